#pragma once

#include "notation/musicxml/ParseState.h"

#include <span>

namespace velmora::notation {

/// Applies an `attributes` element to the part being read and its staves.
class AttributesParser : MeasureElementParser {
public:
    using MeasureElementParser::MeasureElementParser;

    /// The number in a `divisions` element, which must be there and be at least 1.
    static double readDivisions(XmlElement divisions);

    void parse(XmlElement attributes);

private:
    std::span<StaffParseState> stavesAddressedBy(XmlElement element) const;
    ClefModel readClef(XmlElement element) const;
    KeyModel readKey(XmlElement element) const;
};

} // namespace velmora::notation
