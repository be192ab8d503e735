#pragma once

#include "notation/musicxml/ParseState.h"

namespace velmora::notation {

/// Reads one syllable, and joins it to its word and to the extension line that ends on it.
class LyricParser : MeasureElementParser {
public:
    using MeasureElementParser::MeasureElementParser;

    void parse(XmlElement element, ChordModel& chord);

private:
    LyricWordModel* wordFor(std::string_view syllabic, const std::string& id);
};

} // namespace velmora::notation
