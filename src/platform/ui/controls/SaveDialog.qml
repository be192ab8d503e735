import QtQuick
import QtQuick.Dialogs

FileDialog {
    id: root

    required property QtObject owner

    fileMode: FileDialog.SaveFile
    onAccepted: owner.finish(root, selectedFile)
    onRejected: owner.finish(root, "")
    Component.onCompleted: open()
}
