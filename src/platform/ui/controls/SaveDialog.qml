import QtQuick
import QtQuick.Dialogs

FileDialog {
    id: root

    required property QtObject owner

    fileMode: FileDialog.SaveFile
    acceptLabel: "Save"
    // Qt's own dialog never asks, so we ask for every kind of dialog alike.
    options: FileDialog.DontConfirmOverwrite
    onAccepted: owner.exists(selectedFile) ? confirmation.open() : owner.finish(root, selectedFile)
    onRejected: owner.finish(root, "")
    Component.onCompleted: open()

    MessageDialog {
        id: confirmation
        parentWindow: root.parentWindow
        text: "A file of that name exists. Replace it?"
        buttons: MessageDialog.Yes | MessageDialog.No
        onButtonClicked: button => button === MessageDialog.Yes ? root.owner.finish(root, root.selectedFile) : root.open()
    }
}
