#include "platform/display/Fonts.h"

#include "platform/device/ApplicationDirectory.h"

#include <QFont>
#include <QFontDatabase>

#include <utility>

namespace velmora {

void registerFonts()
{
    static bool registered = false;
    if (std::exchange(registered, true))
        return;

    // The text faces are installed with the system; only the music font ships with the programs.
    for (const QLatin1String family : {SANS_FAMILY, NOTATION_SANS_FAMILY})
        QFont::insertSubstitution(family, "Inter");
    if (QFontDatabase::addApplicationFont(musicFontFile()) < 0)
        qWarning("Cannot load the music font %s", qUtf8Printable(musicFontFile()));
}

QString availableFamily(const QString& family)
{
    registerFonts();
    return !QFont::substitutes(family).isEmpty() || QFontDatabase::hasFamily(family) ? family : SERIF_FAMILY;
}

QString musicFontFile()
{
    return applicationDirectory().filePath("fonts/bravura/bravura.otf");
}

} // namespace velmora
