#pragma once

#include "notation/model/NoteTypes.h"
#include "notation/model/StyleModels.h"
#include "notation/render/glyphs/GlyphType.h"
#include "platform/display/PathNode.h"
#include "platform/display/TextFlow.h"
#include "platform/display/TextLine.h"

namespace velmora::notation {

/// A music symbol. Its origin lies in the horizontal middle of its ink, on the staff position it stands for.
class Glyph final : public PathNode {
public:
    /// The staff space for which the pictures are drawn.
    static constexpr double STAFF_SPACE = 10;

    Glyph(GlyphType::Name name, const QPainterPath& picture) : PathNode(picture), _name(name) {}

    GlyphType::Name name() const { return _name; }

private:
    GlyphType::Name _name;
};

/// The engine's one source of music symbols and text. Every call makes a new node.
class IGlyphLib : public EventDispatcher {
public:
    static constexpr EventType<Event> INIT{"init"};

    virtual ~IGlyphLib() = default;

    /// Turns true with `INIT`.
    virtual bool initialized() const = 0;

    /// Given to every glyph made from now on: the score's staff space over `Glyph::STAFF_SPACE`.
    virtual double scale() const = 0;
    virtual void setScale(double scale) = 0;

    virtual bool hasGlyph(GlyphType::Name name) const = 0;
    /// Throws for a name without a picture.
    virtual std::shared_ptr<Glyph> getGlyph(GlyphType::Name name) const = 0;
    /// Always in the serif family.
    virtual std::shared_ptr<TextLine> getTextLine(const QString& text, TextStyle style = {}) const = 0;
    /// Always opaque.
    virtual std::shared_ptr<TextFlow> getTextFlow(const QString& markup, TextStyle style = {},
                                                  double wrapWidth = Infinity) const = 0;

    std::shared_ptr<TextLine> getTextLineByModels(const QString& text, const FontModel& font,
                                                  ColorModel color = {}) const;
    std::shared_ptr<TextFlow> getTextFlowByModels(const QString& markup, const FontModel& font, ColorModel color = {},
                                                  double wrapWidth = Infinity) const;

    // These throw what `GlyphConversionUtil` throws.
    std::shared_ptr<Glyph> getGlyphForNoteType(std::optional<NoteType> type) const;
    std::shared_ptr<Glyph> getGlyphForRestType(std::optional<NoteType> type) const;
    std::shared_ptr<Glyph> getGlyphForAccidentalType(std::optional<AccidentalType> type) const;
};

inline QColor qtColor(ColorModel color)
{
    return colorOf(color.color, color.alpha);
}

/// The style of text in a font of the score. Text lines are set in the serif family whatever it names.
TextStyle styleOf(const FontModel& font, ColorModel color = {});

} // namespace velmora::notation
