#pragma once

#include "notation/musicxml/BoundedCollections.h"
#include "notation/musicxml/DivisionCursor.h"
#include "notation/musicxml/StaffParseState.h"
#include "notation/musicxml/StyleParser.h"

namespace velmora::notation {

struct PartParseState {
    std::string id;
    PartModel* part = nullptr;
    /// Score divisions in one of the part's own.
    double divisionFactor = NaN;
    std::map<std::uint32_t, const ChordModel*> lastChordOfVoice;

    /// The score-wide index of the staff that a `staff` element names, or of the first staff when it is absent.
    int staffIndex(XmlElement staff) const;
};

/// Everything that lasts for one read of a document.
struct ParseState {
    ScoreModel& score;
    const Scaler scaler;
    const StyleParser style{score, scaler};
    std::map<std::string, PartParseState, std::less<>> parts;
    /// By staff index.
    std::vector<StaffParseState> staves;
    BoundedCollections open;
    /// Fingerings that no note has taken yet. They pass on across chords, staves and measures.
    std::vector<FingeringModel*> pushFingerings;

    /// Notes a slip that the read survives, once for each text.
    void warn(std::string message);
};

/// The point that the read has reached within one measure slice.
struct MeasureParseState {
    struct OpenTuplet {
        const PartParseState* part;
        std::uint32_t voiceIndex;
        std::string_view number;
        TupletModel* tuplet;
    };

    MeasureSliceModel& slice;
    PartParseState* part = nullptr;
    /// The number that the document gives the part's measure.
    std::string_view number;
    DivisionCursor cursor;
    /// The chord that a chord note joins, and the one before it in its voice.
    ChordModel* workingChord = nullptr;
    const ChordModel* previousChordOfVoice = nullptr;
    std::vector<OpenTuplet> tuplets;

    /// Where a direction or chord symbol stands: at the cursor, moved by its own offset.
    int divisionOf(XmlElement mark) const;
    /// "Measure 12 of part P1: " and `what`.
    std::string inThisMeasure(std::string_view what) const;
};

/// Base of the readers of what a measure holds.
class MeasureElementParser {
public:
    MeasureElementParser(ParseState& state, MeasureParseState& measure)
        : _state(state), _score(state.score), _style(state.style), _measure(measure)
    {}

protected:
    SystemModel& system() const { return *_measure.slice.system; }
    PartParseState& part() const { return *_measure.part; }

    ParseState& _state;
    ScoreModel& _score;
    const StyleParser& _style;
    MeasureParseState& _measure;
};

} // namespace velmora::notation
