#pragma once

#include "notation/model/NoteTypes.h"
#include "notation/model/StyleModels.h"

#include <vector>

namespace velmora::notation {

struct ChordModel;
struct NoteModel;

struct PitchModel {
    /// Semitones.
    int keyAlter = 0;
    std::optional<PitchStepType> keyStep;
    /// Octave 4 begins at middle C.
    int octave = 0;
    /// Only a place on the staff, for a rest or a percussion note.
    bool unpitched = false;
};

struct AccidentalModel {
    std::optional<AccidentalType> type;
    bool parenthesis = false;
};

struct NoteheadModel {
    bool isFilled = false;
    bool hasParentheses = false;
    ColorModel color;
};

struct TimeModificationModel {
    std::uint32_t actualNotes = 0;
    std::uint32_t normalNotes = 0;
    std::optional<NoteType> normalType;
    int numDots = 0;
};

struct TiePointModel {
    NoteModel* anchorNote = nullptr;
};

struct BezierModel {
    double x = 0;
    double y = 0;
    double x2 = NaN;
    double y2 = NaN;
};

/// A tie, or a slur that starts on a grace note.
struct TieModel {
    TiePointModel startPoint;
    /// None when the score never stops the tie.
    std::optional<TiePointModel> endPoint;
    /// A slur is drawn like a tie, but the note it ends on is struck.
    bool isSlur = false;
    std::optional<LineType> lineType = LineType::SOLID;
    std::optional<PlacementType> placement = PlacementType::ABOVE;
    /// Engraving chooses one where the score does not.
    std::optional<OrientationType> orientation;
    BezierModel bezier;
    ColorModel color;
};

/// One note or rest.
struct NoteModel {
    // The fields that engraving reads of every note come first.
    ChordModel* chord = nullptr;
    /// Score divisions; 0 for a grace note.
    int duration = 0;
    int numDots = 0;
    std::optional<PitchModel> pitch;
    bool isCue = false;
    bool isGrace = false;
    bool isRest = false;
    bool printObject = true;
    std::optional<NoteType> type = NoteType::WHOLE;
    /// The sign to print, whether written or derived.
    std::optional<AccidentalModel> accidental;
    /// The line to which engraving moves a rest when voices share the staff.
    double restPlacement = NaN;
    /// The ties and slurs that end or start here.
    std::vector<TieModel*> ties;
    std::optional<NoteheadModel> notehead;
    std::optional<TimeModificationModel> timeModification;

    /// The staff position: the bottom line is 1, and a diatonic step is 0.5.
    double line() const;
    int legerCount() const;
    bool isPrintedRest() const { return isRest && printObject; }
};

} // namespace velmora::notation
