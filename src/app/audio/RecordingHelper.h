#pragma once

#include "app/audio/native/IVelmoraJUCE.h"
#include "platform/core/Scope.h"
#include "platform/device/FileDialogs.h"

namespace velmora {

/// Asks the learner where to keep the take that the engine has recorded.
class RecordingHelper {
public:
    RecordingHelper(IVelmoraJUCE& midi, FileDialogs& dialogs) : _midi(midi), _dialogs(dialogs) {}

    /// Returns at once. When the dialog closes, the take is saved as WAV and opened, or discarded.
    void saveLastRecording();

    /// The path offered in the dialog, then the one saved.
    const QString& file() const { return _file; }

private:
    void ask(const QString& suggestedPath);
    void saveAs(const QString& chosenPath);

    IVelmoraJUCE& _midi;
    FileDialogs& _dialogs;
    QString _file;
    Scope _scope;
};

} // namespace velmora
