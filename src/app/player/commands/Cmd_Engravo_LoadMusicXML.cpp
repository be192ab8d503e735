#include "app/player/commands/Cmd_Engravo_LoadMusicXML.h"

#include "app/data/log/VelmoraLogger.h"
#include "notation/musicxml/Limits.h"
#include "platform/io/Conversions.h"
#include "platform/io/Files.h"

#include <QFileInfo>

namespace velmora {

void Cmd_Engravo_LoadMusicXML::execute()
{
    VelmoraLogger::log("XML Loading: " + _file, LogLevel::DEBUG);
    after(0ms, [this] { load(); });
}

void Cmd_Engravo_LoadMusicXML::load()
{
    try {
        const QByteArray bytes = readFile(_file, notation::Limits::SCORE_BYTES);
        VelmoraLogger::log("XML Loading Complete", LogLevel::DEBUG);
        const XmlDocument xml =
            XmlDocument::parse(std::string_view(bytes.constData(), bytes.size()), notation::Limits::SCORE_TAGS);
        _bus.dispatch(EngravoMusicXMLEvent::LOAD_COMPLETE, {.file = _file, .xml = xml});
        return;
    } catch (const FileError& error) {
        const QFileInfo file(_file);
        const QString kind = file.exists() && !file.isReadable() ? "Security" : "IO";
        VelmoraLogger::log("XML Loading " + kind + " Error: " + toQString(error.what()), LogLevel::ERROR);
    } catch (const XmlError& error) {
        VelmoraLogger::log("XML Loading Parse Error: " + _file + ": " + toQString(error.what()), LogLevel::ERROR);
    }
    // Else the pane would go on showing the score of the step before.
    _bus.dispatch(EngravoMusicXMLEvent::LOAD_FAILED, {.file = _file});
}

} // namespace velmora
