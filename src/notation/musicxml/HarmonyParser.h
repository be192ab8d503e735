#pragma once

#include "notation/musicxml/ParseState.h"

namespace velmora::notation {

/// Reads a chord symbol and its fretboard diagram.
class HarmonyParser : MeasureElementParser {
public:
    using MeasureElementParser::MeasureElementParser;

    HarmonyModel parse(XmlElement element) const;

private:
    HarmonyFrameModel getFrame(XmlElement element) const;
};

} // namespace velmora::notation
