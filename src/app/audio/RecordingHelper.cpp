#include "app/audio/RecordingHelper.h"

#include "app/data/log/VelmoraLogger.h"

#include <QDir>

namespace velmora {
namespace {

QString withWavExtension(const QString& path)
{
    const QString extension = ".wav";
    return (path.endsWith(extension, Qt::CaseInsensitive) ? path.chopped(extension.size()) : path) + extension;
}

} // namespace

void RecordingHelper::saveLastRecording()
{
    ask(QDir::home().filePath("untitled.wav"));
}

void RecordingHelper::ask(const QString& suggestedPath)
{
    _file = suggestedPath;
    _scope.then(_dialogs.browseForSave("Save Recording", suggestedPath), [this](const std::optional<QString>& chosen) {
        if (chosen)
            saveAs(*chosen);
        else
            _midi.cancelRecording();
    });
}

void RecordingHelper::saveAs(const QString& chosenPath)
{
    const QString path = withWavExtension(chosenPath);
    // The dialog has confirmed overwriting only the name that was typed.
    if (path != chosenPath && QFileInfo::exists(path))
        return ask(path);

    _file = path;
    // The engine does not say whether it succeeded, and a failure leaves an older file of that name in place.
    const QDateTime earlier = QFileInfo(path).lastModified();
    _midi.saveLastRecording(path);
    if (const QFileInfo saved(path); saved.isFile() && saved.lastModified() != earlier)
        _dialogs.openWithDefaultApplication(path);
    else
        VelmoraLogger::log("The recording could not be saved as " + path, LogLevel::ERROR);
}

} // namespace velmora
