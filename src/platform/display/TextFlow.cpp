/*
 * Lays out marked-up text as `TextLine` children. The compositor cuts runs into words, places them
 * from left to right, and lowers a whole line onto its baseline when it ends.
 */
#include "platform/display/TextFlow.h"

#include "platform/display/Markup.h"
#include "platform/display/TextLine.h"

#include <algorithm>

namespace velmora {

namespace {

/// Sets pieces of text side by side and moves them onto their baseline once the line's height is known.
class Compositor {
public:
    Compositor(DisplayNode& target, const TextStyle& style, double wrapWidth)
        : _target(target), _style(style), _wrapWidth(wrapWidth)
    {}

    void add(const MarkupRun& run)
    {
        TextStyle style = _style;
        style.size = run.fontSize.value_or(style.size);
        for (qsizetype start = 0; start < run.text.size();) {
            // Each piece keeps its trailing space: "ab cd" becomes "ab " and "cd". Without a wrap
            // width the run stays whole.
            const qsizetype space = std::isfinite(_wrapWidth) ? run.text.indexOf(' ', start) : -1;
            const qsizetype end = space < 0 ? run.text.size() : space + 1;
            addWord(makeNode<TextLine>(run.text.sliced(start, end - start), style), run.baselineShift);
            start = end;
        }
    }

    void endLine()
    {
        // An empty line takes its height from the flow's own style.
        double size = _line.empty() ? _style.size : 0;
        double ascent = _line.empty() ? shapeText({}, _style).ascent : 0;
        for (const TextLine* piece : _line) {
            size = std::max(size, piece->style().size);
            ascent = std::max(ascent, piece->ascent());
        }
        // The first baseline lies one ascent below the origin; a later line whose largest size is
        // 20 lies 27 below the one before.
        _baseline = _baseline ? *_baseline + size * TextFlow::LINE_HEIGHT : ascent;
        for (TextLine* piece : std::exchange(_line, {}))
            piece->setY(piece->y() + *_baseline);
        _x = 0;
    }

private:
    void addWord(std::shared_ptr<TextLine> word, double baselineShift)
    {
        // A word made of several runs is not torn apart, and one wider than the line stands alone
        // on it. The ink's right edge is compared, not the advance with its trailing space.
        const bool mayBreak = !_line.empty() && _line.back()->text().endsWith(' ');
        if (mayBreak && _x + word->bounds().right() > _wrapWidth)
            endLine();
        word->setPosition({_x, -baselineShift});
        _x += word->textWidth();
        _line.push_back(&_target.addChild(std::move(word)));
    }

    DisplayNode& _target;
    const TextStyle& _style;
    double _wrapWidth;
    std::vector<TextLine*> _line;
    double _x = 0;
    std::optional<double> _baseline;
};

} // namespace

TextFlow::TextFlow(QString markup, TextStyle style, double wrapWidth)
    : _markup(std::move(markup)), _style(std::move(style))
{
    setPointerMode(PointerMode::WHOLE);
    Compositor compositor(*this, _style, wrapWidth);
    for (const MarkupLine& line : readMarkup(_markup)) {
        for (const MarkupRun& run : line)
            compositor.add(run);
        compositor.endLine();
    }
}

} // namespace velmora
