#pragma once

#include <QDir>

namespace velmora {

/// The folder of the files that ship with the programs: fonts, sounds, demo lessons.
QDir applicationDirectory();

} // namespace velmora
