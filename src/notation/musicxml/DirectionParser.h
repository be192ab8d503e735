#pragma once

#include "notation/musicxml/ParseState.h"

namespace velmora::notation {

/// Reads the dynamics, words and wedges of a `direction` element.
class DirectionParser : MeasureElementParser {
public:
    using MeasureElementParser::MeasureElementParser;

    void parse(XmlElement direction);

private:
    void readDynamics(XmlElement element, BoundlessDirectionModel place);
    void readWords(XmlElement element, BoundlessDirectionModel place);
    void readWedge(XmlElement element, const BoundlessDirectionModel& place);
    void endWedge(WedgeModel& wedge, const WedgePointModel& point);
};

} // namespace velmora::notation
