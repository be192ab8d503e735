#pragma once

#include "notation/musicxml/ParseState.h"

#include <span>

namespace velmora::notation {

/// One part's share of a measure slice.
struct PartMeasure {
    PartParseState* part;
    XmlElement element;
};

/// Reads one measure of every part into one measure slice.
class MeasureParser {
public:
    MeasureParser(ParseState& state, MeasureSliceModel& slice) : _state(state), _score(state.score), _measure{slice} {}

    /// The first slice also fixes the score's time base and creates its staves.
    void parse(std::span<const PartMeasure> measures);

private:
    void setUpScore(std::span<const PartMeasure> measures);
    static int scoreDivisions(std::span<const PartMeasure> measures);
    void enter(const PartMeasure& measure);
    void addStaves(PartModel& part, XmlElement attributes);
    void readMeasure(const PartMeasure& measure);
    void readChild(XmlElement element);
    void backUp(XmlElement element);
    double readMove(XmlElement element) const;
    void readPrint(XmlElement element);
    PartNameDisplayModel readPartNameDisplay(XmlElement element) const;
    int emptyMeasureLength() const;
    void finish();

    ParseState& _state;
    ScoreModel& _score;
    MeasureParseState _measure;
};

} // namespace velmora::notation
