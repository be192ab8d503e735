#pragma once

#include "platform/device/FileDialogs.h"

#include <QStringList>

#include <vector>

namespace velmora {

/// Dialogs that stay open until the test answers them.
class FakeFileDialogs final : public FileDialogs {
public:
    struct Dialog {
        QString title;
        QString suggestedPath;
        Deferred<std::optional<QString>> outcome;
    };

    Promise<std::optional<QString>> browseForSave(const QString& title, const QString& suggestedPath) override
    {
        showing.push_back({title, suggestedPath});
        return showing.back().outcome.promise();
    }

    void openWithDefaultApplication(const QString& path) override { opened.append(path); }

    /// Closes the topmost dialog; none is Cancel.
    void answer(std::optional<QString> path)
    {
        const Dialog dialog = showing.back();
        showing.pop_back();
        dialog.outcome.resolve(std::move(path));
    }

    std::vector<Dialog> showing;
    QStringList opened;
};

} // namespace velmora
