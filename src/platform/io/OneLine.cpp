#include "platform/io/OneLine.h"

#include <algorithm>

namespace velmora {
namespace {

bool breaksLine(QChar c)
{
    return c == '\n' || c == '\r' || c == '\t' || c == '\v' || c == '\f' || c == QChar(0x85) ||
           c == QChar::LineSeparator || c == QChar::ParagraphSeparator;
}

/// Embeddings, overrides, isolates and the directional marks. The joiners stay: scripts and emoji need them.
bool isBidiControl(QChar c)
{
    const char16_t code = c.unicode();
    return code == 0x061C || code == 0x200E || code == 0x200F || (code >= 0x202A && code <= 0x202E) ||
           (code >= 0x2066 && code <= 0x2069);
}

bool isKept(QChar c)
{
    return c.category() != QChar::Other_Control && !isBidiControl(c) && !breaksLine(c);
}

} // namespace

QString oneLine(const QString& text)
{
    if (std::ranges::all_of(text, isKept))
        return text;
    QString line;
    line.reserve(text.size());
    bool broken = false;
    for (const QChar c : text) {
        if (breaksLine(c)) {
            line += ' ';
            broken = true;
        } else if (isKept(c)) {
            line += c;
        }
    }
    // "Title\r\n  Subtitle" reads as "Title Subtitle".
    return broken ? line.simplified() : line;
}

} // namespace velmora
