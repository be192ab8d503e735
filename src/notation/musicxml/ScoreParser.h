#pragma once

#include "notation/musicxml/MeasureParser.h"

#include <set>

namespace velmora::notation {

/// Reads the parts of a document into systems and measure slices. The first part decides which measures there are
/// and where the lines break.
class ScoreParser {
public:
    ScoreParser(ScoreModel& score, Scaler scaler) : _score(score), _state{score, scaler} {}

    void parse(XmlElement root);

private:
    /// For each measure of the first part, the measures of all parts that go with it.
    using Columns = std::vector<std::vector<PartMeasure>>;

    Columns alignParts(XmlElement root, XmlElement partList);
    std::string_view partId(XmlElement part, std::size_t place, XmlElement partList);
    void leaveOutPartsWithoutMusic(const std::set<const PartParseState*>& given);
    void readSystems(const Columns& columns);
    void openSystem();
    void closeSystem();
    void placeInTime(MeasureSliceModel& measure);

    ScoreModel& _score;
    ParseState _state;
    int _divisionsSoFar = 0;
    double _beatsSoFar = 0;
};

} // namespace velmora::notation
