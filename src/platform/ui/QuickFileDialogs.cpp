/*
 * Opens a QML dialog for each request and keeps its promise in `_open`, under the dialog's
 * address, until `finish()` takes it out and resolves it.
 */
#include "platform/ui/QuickFileDialogs.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QQmlComponent>
#include <QQuickWindow>

namespace velmora {

Promise<std::optional<QString>> QuickFileDialogs::browseForSave(const QString& title, const QString& suggestedPath)
{
    QQmlComponent component(qmlEngine(&_window.window()), QUrl("qrc:/qml/SaveDialog.qml"));
    QObject* const dialog = component.createWithInitialProperties(
        {{"owner", QVariant::fromValue<QObject*>(this)},
         {"parentWindow", QVariant::fromValue(&_window.window())},
         {"title", title},
         {"currentFolder", QUrl::fromLocalFile(QFileInfo(suggestedPath).absolutePath())},
         {"selectedFile", QUrl::fromLocalFile(suggestedPath)}});
    if (!dialog)
        return Promise<std::optional<QString>>::rejected(std::runtime_error(component.errorString().toStdString()));
    // The caller owns a created object; as a child, the dialog is destroyed with this one at the
    // latest.
    dialog->setParent(this);
    return _open[dialog].promise();
}

bool QuickFileDialogs::exists(const QUrl& file) const
{
    return QFileInfo::exists(file.toLocalFile());
}

void QuickFileDialogs::finish(QObject* dialog, const QUrl& file)
{
    // Taking the entry out first makes a second report for the same dialog do nothing.
    if (const auto open = _open.extract(dialog)) {
        // Not deleted at once, because the dialog may itself be the caller.
        dialog->deleteLater();
        // An empty address is not a local file, so cancelling resolves to no path.
        open.mapped().resolve(file.isLocalFile() ? std::optional(file.toLocalFile()) : std::nullopt);
    }
}

void QuickFileDialogs::openWithDefaultApplication(const QString& path)
{
    QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

} // namespace velmora
