#pragma once

#include <QString>

namespace velmora {

inline constexpr QLatin1String SERIF_FAMILY{"FreeSerif"};
inline constexpr QLatin1String SANS_FAMILY{"proximaNova"};
/// The name under which scores ask for the sans family.
inline constexpr QLatin1String NOTATION_SANS_FAMILY{"proximaNovaCFF"};
inline constexpr QLatin1String MUSIC_FAMILY{"Bravura"};

/// Makes the families above available by name. Needs the application object; further calls do nothing.
void registerFonts();

/// `family` if there is such a one, else the serif family, so that text looks alike on every computer. UI thread only.
QString availableFamily(const QString& family);

QString musicFontFile();

} // namespace velmora
