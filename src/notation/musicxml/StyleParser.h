#pragma once

#include "notation/model/ScoreModel.h"
#include "notation/musicxml/Scaler.h"

namespace velmora::notation {

/// Reads how an element looks. An absent element gives the defaults.
class StyleParser {
public:
    StyleParser(ScoreModel& score, Scaler scaler) : _score(score), _scaler(scaler) {}

    static ColorModel color(XmlElement element);
    /// Only the element's own attributes count: nothing is inherited from the score's fonts.
    static FontModel ownFont(XmlElement element);
    /// A new font of the score, or its word font itself for an absent element.
    FontModel* font(XmlElement element) const;
    PositionModel position(XmlElement element) const;
    PrintStyleModel printStyle(XmlElement element) const;
    TextFormatModel textFormat(XmlElement element) const;

private:
    ScoreModel& _score;
    Scaler _scaler;
};

} // namespace velmora::notation
