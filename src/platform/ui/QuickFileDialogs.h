#pragma once

#include "platform/device/FileDialogs.h"
#include "platform/ui/ViewWindow.h"

namespace velmora {

class QuickFileDialogs final : public QObject, public FileDialogs {
    Q_OBJECT

public:
    explicit QuickFileDialogs(ViewWindow& window) : _window(window) {}

    Promise<std::optional<QString>> browseForSave(const QString& title, const QString& suggestedPath) override;
    void openWithDefaultApplication(const QString& path) override;

    Q_INVOKABLE bool exists(const QUrl& file) const;
    /// How a dialog reports its end; `file` is empty when it was cancelled.
    Q_INVOKABLE void finish(QObject* dialog, const QUrl& file);

private:
    ViewWindow& _window;
    std::map<QObject*, Deferred<std::optional<QString>>> _open;
};

} // namespace velmora
