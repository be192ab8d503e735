/*
 * Loads a score in the background and answers on the event bus. The finished document goes out
 * with the path of its file, while a file or XML error is logged and answered with a failure event
 * for the same path.
 */
#include "app/player/commands/Cmd_Engravo_LoadMusicXML.h"

#include "app/data/log/VelmoraLogger.h"
#include "notation/musicxml/Limits.h"
#include "platform/core/Background.h"
#include "platform/io/Conversions.h"
#include "platform/io/Files.h"

#include <QFileInfo>

namespace velmora {

void Cmd_Engravo_LoadMusicXML::execute()
{
    VelmoraLogger::log("XML Loading: " + _file, LogLevel::DEBUG);
    // A score of many megabytes takes longer to read and parse than a frame lasts.
    then(
        inBackground([file = _file] {
            // The worker gets its own copy of the path and touches no member of the command.
            // Limits on bytes and tags bound what one file can cost.
            const QByteArray bytes = readFile(file, notation::Limits::SCORE_BYTES);
            return XmlDocument::parse(std::string_view(bytes.constData(), bytes.size()), notation::Limits::SCORE_TAGS);
        }),
        [this](const XmlDocument& xml) {
            VelmoraLogger::log("XML Loading Complete", LogLevel::DEBUG);
            _bus.dispatch(EngravoMusicXMLEvent::LOAD_COMPLETE, {.file = _file, .xml = xml});
        },
        [this](const Failure& failure) { fail(failure); });
}

void Cmd_Engravo_LoadMusicXML::fail(const Failure& failure)
{
    if (const auto error = failure.as<FileError>()) {
        const QFileInfo file(_file);
        // A file that exists but cannot be read counts as "Security"; a missing one counts as
        // "IO".
        const QString kind = file.exists() && !file.isReadable() ? "Security" : "IO";
        VelmoraLogger::log("XML Loading " + kind + " Error: " + toQString(error->what()), LogLevel::ERROR);
    } else if (const auto error = failure.as<XmlError>()) {
        VelmoraLogger::log("XML Loading Parse Error: " + _file + ": " + toQString(error->what()), LogLevel::ERROR);
    } else {
        // Any other kind of failure is passed on, and no failure event is sent for it.
        failure.rethrow();
    }
    // Else the pane would go on showing the score of the step before.
    _bus.dispatch(EngravoMusicXMLEvent::LOAD_FAILED, {.file = _file});
}

} // namespace velmora
