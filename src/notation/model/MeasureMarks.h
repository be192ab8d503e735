#pragma once

#include "notation/model/MeasureTypes.h"
#include "notation/model/NoteTypes.h"
#include "notation/model/StyleModels.h"

#include <variant>
#include <vector>

namespace velmora::notation {

struct ChordModel;
struct MeasureSliceModel;

struct BarlineModel {
    std::optional<BarlineLocationType> location = BarlineLocationType::RIGHT;
    std::optional<BarlineType> type = BarlineType::REGULAR;
    std::optional<RepeatDirectionType> repeatDirection = RepeatDirectionType::NONE;
    int repeatTimes = 0;
};

struct TupletModel {
    bool showBracket = false;
    std::optional<TupletShowTimeType> showTimeType;
    std::optional<LineShapeType> lineShapeType;
    PositionModel position;
    std::optional<PlacementType> placement;
    /// A chord stands here once for each of its notes.
    std::vector<ChordModel*> chords;
};

/// A mark at one division of one measure.
struct BoundlessDirectionModel {
    int divisionIndex = 0;
    MeasureSliceModel* measureSlice = nullptr;
    int staffIndex = 0;
    PositionModel position;
    std::optional<PlacementType> placement = PlacementType::ABOVE;
};

struct DynamicModel : BoundlessDirectionModel {
    DynamicType type = DynamicType::P;
    FontModel* font = nullptr;
    ColorModel color;
};

struct WordsModel : BoundlessDirectionModel {
    /// Plain text, never empty; it may hold line breaks.
    std::string text;
    TextFormatModel textFormat;
};

using BoundlessDirection = std::variant<DynamicModel, WordsModel>;

/// A mark that spans from one place to another.
struct BoundedDirectionModel {
    int staffIndex = 0;
    std::optional<PlacementType> placement = PlacementType::BELOW;
};

struct WedgePointModel {
    PositionModel position;
    MeasureSliceModel* measureSlice = nullptr;
    int divisionIndex = 0;
};

struct WedgeModel : BoundedDirectionModel {
    WedgePointModel startPoint;
    /// None when the score never stops the wedge.
    std::optional<WedgePointModel> endPoint;
    /// The opening at the wide end, in pixels.
    double spread = NaN;
    std::optional<WedgeType> type = WedgeType::CRESCENDO;
    ColorModel color;
};

/// A tempo mark.
struct SoundModel {
    MeasureSliceModel* measure = nullptr;
    int divisionIndex = 0;
    /// Quarter notes a minute, whatever the time signature; 0 when the mark gives none.
    int tempo = 0;
};

struct PartNameDisplayModel {
    bool printObject = false;
    std::optional<FormattedTextModel> displayText;
    std::optional<FormattedTextModel> accidentalText;
};

} // namespace velmora::notation
