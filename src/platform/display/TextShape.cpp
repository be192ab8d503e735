#include "platform/display/TextShape.h"

#include <QCache>
#include <QFontMetricsF>
#include <QTransform>

namespace velmora {

namespace {

/// Qt's fonts have whole sizes and round their metrics, so text is set large and scaled down.
constexpr int SETTING_SIZE = 256;
constexpr double MAX_SIZE = 10'000;
constexpr qsizetype CACHED_PATH_ELEMENTS = 400'000;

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

TextShape makeShape(const ShapeKey& key)
{
    QFont font(availableFamily(key.family));
    font.setPixelSize(SETTING_SIZE);
    font.setBold(key.bold);
    font.setItalic(key.italic);
    font.setHintingPreference(QFont::PreferNoHinting);

    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    path.addText(0, 0, font, key.text);
    const QFontMetricsF metrics(font);
    const double scale = key.size / SETTING_SIZE;
    return {.path = QTransform::fromScale(scale, scale).map(path),
            .advance = metrics.horizontalAdvance(key.text) * scale,
            .ascent = metrics.ascent() * scale,
            .descent = metrics.descent() * scale};
}

} // namespace

TextShape shapeText(const QString& text, const TextStyle& style)
{
    if (!(style.size > 0 && style.size < MAX_SIZE))
        return {};

    // Fingerings and syllables come again and again, and a score is engraved anew for every change of view.
    static QCache<ShapeKey, TextShape> cache(CACHED_PATH_ELEMENTS);
    const ShapeKey key{text, style.family, style.size, style.bold, style.italic};
    if (const TextShape* known = cache.object(key))
        return *known;
    TextShape shape = makeShape(key);
    cache.insert(key, new TextShape(shape), shape.path.elementCount() + 1);
    return shape;
}

} // namespace velmora
