#pragma once

#include "notation/musicxml/ParseState.h"

namespace velmora::notation {

/// Reads the dynamics, words, wedges and tempo of a `direction` element.
class DirectionParser : MeasureElementParser {
public:
    using MeasureElementParser::MeasureElementParser;

    void parse(XmlElement direction);

private:
    void readDynamics(XmlElement element, BoundlessDirectionModel place);
    void readWords(XmlElement element, BoundlessDirectionModel place);
    void readWedge(XmlElement element, const BoundlessDirectionModel& place);
    void endWedge(WedgeModel& wedge, const WedgePointModel& point);
    void readTempo(XmlElement direction, int divisionIndex);
    /// A metronome mark such as a dotted quarter at 60 as quarter notes a minute; 0 when it gives no number.
    static int quartersPerMinute(XmlElement metronome);
};

} // namespace velmora::notation
