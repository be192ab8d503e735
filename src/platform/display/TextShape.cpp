#include "platform/display/TextShape.h"

#include <QCache>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QTextLayout>
#include <QTransform>

#include <numeric>

namespace velmora {

namespace {

/// Qt's fonts have whole sizes and round their metrics, so text is set large and scaled down.
constexpr int SETTING_SIZE = 256;
constexpr double MAX_SIZE = 10'000;
constexpr qsizetype CACHED_OUTLINE_ELEMENTS = 400'000;
constexpr qsizetype CACHED_SHAPE_GLYPHS = 100'000;

struct ShapeKey {
    QString text;
    QString family;
    double size;
    bool bold;
    bool italic;

    bool operator==(const ShapeKey&) const = default;
    friend std::size_t qHash(const ShapeKey& key, std::size_t seed = 0)
    {
        return qHashMulti(seed, key.text, key.family, key.size, key.bold, key.italic);
    }
};

struct GlyphKey {
    /// The face at the setting size, as the text's run chose it: a character missing from the family asked for is
    /// set in another.
    QRawFont face;
    quint32 index;
    double size;

    bool operator==(const GlyphKey&) const = default;
    friend std::size_t qHash(const GlyphKey& key, std::size_t seed = 0)
    {
        return qHashMulti(seed, key.face, key.index, key.size);
    }
};

/// At the text's size, with its origin where the glyph stands on the baseline. Its bounds are found here, once for
/// every text that shares the outline.
QPainterPath glyphOutline(const GlyphKey& key)
{
    static QCache<GlyphKey, QPainterPath> outlines(CACHED_OUTLINE_ELEMENTS);
    if (const QPainterPath* known = outlines.object(key))
        return *known;
    const double scale = key.size / SETTING_SIZE;
    QPainterPath outline = QTransform::fromScale(scale, scale).map(key.face.pathForGlyph(key.index));
    outline.setFillRule(Qt::WindingFill);
    outline.boundingRect();
    outlines.insert(key, new QPainterPath(outline), outline.elementCount() + 1);
    return outline;
}

TextShape makeShape(const ShapeKey& key)
{
    QFont font(availableFamily(key.family));
    font.setPixelSize(SETTING_SIZE);
    font.setBold(key.bold);
    font.setItalic(key.italic);
    font.setHintingPreference(QFont::PreferNoHinting);

    const QFontMetricsF metrics(font);
    const double scale = key.size / SETTING_SIZE;
    TextShape shape{.advance = metrics.horizontalAdvance(key.text) * scale,
                    .ascent = metrics.ascent() * scale,
                    .descent = metrics.descent() * scale};

    QTextLayout layout(key.text, font);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    if (!line.isValid())
        return shape;
    // Runs place their glyphs below the top of the line.
    const QPointF baseline(0, line.ascent());
    const QList<QGlyphRun> runs = line.glyphRuns();
    shape.glyphs.reserve(
        std::accumulate(runs.begin(), runs.end(), qsizetype{0},
                        [](qsizetype sum, const QGlyphRun& run) { return sum + run.glyphIndexes().size(); }));
    for (const QGlyphRun& run : runs) {
        const QList<quint32> indexes = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        for (qsizetype glyph = 0; glyph < indexes.size(); ++glyph) {
            QPainterPath outline = glyphOutline({run.rawFont(), indexes[glyph], key.size});
            if (outline.isEmpty())
                continue;
            const QPointF offset = (positions[glyph] - baseline) * scale;
            shape.glyphs.push_back({std::move(outline), offset});
        }
    }
    return shape;
}

} // namespace

TextShape shapeText(const QString& text, const TextStyle& style)
{
    if (!(style.size > 0 && style.size < MAX_SIZE))
        return {};

    // Fingerings and syllables come again and again, and a score is engraved anew for every change of view.
    static QCache<ShapeKey, TextShape> cache(CACHED_SHAPE_GLYPHS);
    const ShapeKey key{text, style.family, style.size, style.bold, style.italic};
    if (const TextShape* known = cache.object(key))
        return *known;
    TextShape shape = makeShape(key);
    cache.insert(key, new TextShape(shape), shape.glyphs.size() + 1);
    return shape;
}

} // namespace velmora
