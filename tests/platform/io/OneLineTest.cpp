/*
 * Runs a table of texts through `oneLine` and compares each result with the single line expected.
 */
#include "platform/io/OneLine.h"

namespace velmora {
namespace {

using namespace std::string_view_literals;

TEST(OneLine, BreaksBecomeSpacesAndControlsAreDropped)
{
    // In the third case the break and the two blanks after it shrink to one space, and the break
    // at the end leaves nothing. Runs of blanks without a break stay as they are.
    const struct {
        std::u16string_view text;
        std::u16string_view line;
    } cases[] = {
        {u"Für Elise"sv, u"Für Elise"sv},
        {u"  kept  as  it  is "sv, u"  kept  as  it  is "sv},
        {u"Title\r\n  Second\tline\u2028third\u2029"sv, u"Title Second line third"sv},
        {u"evil\u202Eexe.txt"sv, u"evilexe.txt"sv},
        {u"\u2066\u200Fשלום\u200E\u2069 \u202Bx\u202C\u061C"sv, u"שלום x"sv},
        {u"bell\u0007\u001B[31m\u007F\u009B"sv, u"bell[31m"sv},
        {u"nul\u0000led"sv, u"nulled"sv},
        // Joiners build emoji and shape scripts; they reorder nothing.
        {u"👩\u200D💻 می\u200Cخواهم"sv, u"👩\u200D💻 می\u200Cخواهم"sv},
    };
    for (const auto& [text, line] : cases) {
        // The length is passed along because the text with a null character would otherwise end
        // there.
        const QString given = QString::fromUtf16(text.data(), qsizetype(text.size()));
        SCOPED_TRACE(given.toStdString());
        EXPECT_EQ(oneLine(given), QString::fromUtf16(line.data(), qsizetype(line.size())));
    }
}

} // namespace
} // namespace velmora
