#pragma once

#include "notation/model/AttributeModels.h"
#include "notation/model/ScoreAppearanceModel.h"

#include <memory>
#include <string_view>
#include <vector>

namespace velmora::notation {

struct PartGroupModel;
struct PartModel;
struct ScoreModel;

struct StaffModel {
    PartModel* part = nullptr;
    int numLines = 0;
    /// Counted from 0 across all parts.
    int index = 0;

    double middleLine() const { return (numLines + 1) / 2.0; }
};

struct InstrumentModel {
    virtual ~InstrumentModel() = default;

    std::string id;
    std::string name;
    std::string abbreviation;
};

struct MidiInstrumentModel : InstrumentModel {
    int channel = 0;
    int bank = 0;
    double elevation = 0;
    double pan = 0;
    int program = 0;
    std::uint32_t unpitched = 0;
    int volume = 0;
};

struct PartNameModel {
    std::string name;
    TextFormatModel textFormat;
};

using PartGroupNameModel = PartNameModel;

struct PartAbbreviationModel {
    std::string abbreviation;
    TextFormatModel textFormat;
};

struct PartModel {
    PartGroupModel* partGroup = nullptr;
    std::optional<PartAbbreviationModel> abbreviation;
    std::optional<PartNameModel> name;
    std::vector<InstrumentModel*> instruments;
    std::vector<StaffModel*> staves;
    int startStaffIndex = 0;
    /// Counted in the order of the document's parts, which may differ from that of its part list.
    int index = 0;
    /// The reader leaves this null: notes are played as written.
    const TransposeModel* transpose = nullptr;
    StaffLayoutModel* staffLayout = nullptr;
    /// By staff number from 1, where the score gives it: the gap from the staff above, in this part or the one before,
    /// to that staff. Null elsewhere, where the gap is that of the staff layout of the part above it.
    std::vector<StaffLayoutModel*> staffLayoutsAbove;

    InstrumentModel* getInstrumentById(std::string_view id) const;
};

/// Parts joined by a brace or bracket. A part that stands alone is a group of one.
struct PartGroupModel {
    bool groupBarline = false;
    std::uint32_t groupBarlineColor = 0;
    bool groupTime = false;
    std::optional<PartGroupNameModel> name;
    /// Never empty in a read score.
    std::vector<PartModel*> parts;
    std::optional<GroupSymbolType> symbol = GroupSymbolType::NONE;
    ColorModel symbolColor;
    ScoreModel* score = nullptr;

    int startStaffIndex() const { return parts.front()->startStaffIndex; }
    int numStaves() const;
};

} // namespace velmora::notation
