#pragma once

#include "notation/model/MeasureSliceModel.h"
#include "platform/core/Enum.h"
#include "platform/display/DisplayNode.h"

#include <cstdint>
#include <optional>

namespace velmora::notation {

// clang-format off
enum class SymbolKind : std::uint8_t {
    NOTEHEAD, REST, ACCIDENTAL, STEM, FLAG, BEAM, DOT, LEGER, CLEF, KEY, TIME, BARLINE, TIE, TUPLET, ARTICULATION,
    FINGERING, DYNAMIC, WEDGE, WORDS, HARMONY, LYRIC,
};
constexpr auto enumTexts(SymbolKind)
{
    using enum SymbolKind;
    return enumTable<SymbolKind>({
        {NOTEHEAD, "notehead"}, {REST, "rest"}, {ACCIDENTAL, "accidental"}, {STEM, "stem"}, {FLAG, "flag"},
        {BEAM, "beam"}, {DOT, "dot"}, {LEGER, "leger"}, {CLEF, "clef"}, {KEY, "key"}, {TIME, "time"},
        {BARLINE, "barline"}, {TIE, "tie"}, {TUPLET, "tuplet"}, {ARTICULATION, "articulation"},
        {FINGERING, "fingering"}, {DYNAMIC, "dynamic"}, {WEDGE, "wedge"}, {WORDS, "words"}, {HARMONY, "harmony"},
        {LYRIC, "lyric"},
    });
}
// clang-format on

/// One symbol that a pass drew into a system: a whole node, or one figure of a node's own drawing. It points into the
/// system's view, so it is good as long as that view is.
struct DrawnSymbol {
    SymbolKind kind = SymbolKind::NOTEHEAD;
    /// Null where the symbol belongs to the measure it stands in, as a barline or a courtesy sign does.
    const MeasureSliceModel* measure = nullptr;
    const StaffModel* staff = nullptr;
    const DisplayNode* node = nullptr;
    /// One figure of the node's drawing, in the node's coordinates; none for the whole node.
    std::optional<QRectF> figure;

    /// Where the ink lies in the coordinates of `space`, as the nodes stand now.
    QRectF boxIn(const DisplayNode& space) const;
};

} // namespace velmora::notation
