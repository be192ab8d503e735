#pragma once

#include "platform/core/Promise.h"

#include <QString>

#include <optional>

namespace velmora {

/// The desktop's ways of letting the user place a file and look at it.
class FileDialogs {
public:
    virtual ~FileDialogs() = default;

    /// Promises the chosen path, or none on cancel. The dialog asks before it lets an existing file be chosen.
    virtual Promise<std::optional<QString>> browseForSave(const QString& title, const QString& suggestedPath) = 0;

    virtual void openWithDefaultApplication(const QString& path) = 0;
};

} // namespace velmora
