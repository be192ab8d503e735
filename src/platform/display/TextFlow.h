#pragma once

#include "platform/core/Number.h"
#include "platform/display/DisplayNode.h"
#include "platform/display/TextShape.h"

namespace velmora {

/// Lines of marked-up text (see `readMarkup`) that hang from the node's origin, flush left.
class TextFlow final : public DisplayNode {
public:
    /// From baseline to baseline, in font sizes.
    static constexpr double LINE_HEIGHT = 1.35;

    /// Lines longer than `wrapWidth` are broken at spaces.
    TextFlow(QString markup, TextStyle style, double wrapWidth = Infinity);

    const QString& markup() const { return _markup; }
    const TextStyle& style() const { return _style; }

private:
    QString _markup;
    TextStyle _style;
};

} // namespace velmora
