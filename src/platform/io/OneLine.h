#pragma once

#include <QString>

namespace velmora {

/// Text from outside made fit for one line: a title, a file name or a log line. Line breaks and tabs become single
/// spaces, and the other control characters are dropped, with the bidirectional ones that would reorder the rest of the
/// line ("evil\u202Eexe.txt" drawn as "eviltxt.exe").
QString oneLine(const QString& text);

} // namespace velmora
