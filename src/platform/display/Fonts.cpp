#include "platform/display/Fonts.h"

#include "platform/device/ApplicationDirectory.h"

#include <QFont>
#include <QFontDatabase>
#include <QHash>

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
    // Asking the font database goes through the system's font configuration every time, which a score with thousands
    // of texts would pay for each of them; the families do not change once registered.
    static QHash<QString, QString> answers;
    if (const auto known = answers.constFind(family); known != answers.cend())
        return *known;
    const QString available =
        !QFont::substitutes(family).isEmpty() || QFontDatabase::hasFamily(family) ? family : QString(SERIF_FAMILY);
    answers.insert(family, available);
    return available;
}

QString musicFontFile()
{
    return applicationDirectory().filePath("fonts/bravura/bravura.otf");
}

} // namespace velmora
