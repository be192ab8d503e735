/*
 * Paints a piano key from the state its look depends on: the colours lit on it and its fingering.
 * A change to either emits lookChanged, and paint draws the whole key from what is then set. touch
 * and letGo turn a pointer into bubbling press and release events, and also add and remove the
 * user's colour. White and black keys share the helpers for shapes, glows and captions, but differ
 * in their layers and badges.
 */
#include "app/player_screens/keyboard/KeyboardKey.h"

#include "app/player_screens/keyboard/OnScreenKeyboardEvent.h"
#include "platform/display/Fonts.h"
#include "platform/display/Ink.h"

#include <QPainter>
#include <QPainterPath>

namespace velmora {
namespace {

constexpr double CORNER_RADIUS = 3;
constexpr std::array PITCH_NAMES{"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"};

QPainterPath rounded(const QRectF& area, double topRadius = 0)
{
    // Two rectangles overlap around the middle, so each covers the other's inner corners. At
    // height 150 without a top radius they span 0 to 78 and 72 to 150. Winding fill keeps the
    // overlap solid.
    const double half = area.height() / 2;
    QPainterPath shape;
    shape.setFillRule(Qt::WindingFill);
    shape.addRoundedRect(area.adjusted(0, 0, 0, topRadius - half + CORNER_RADIUS), topRadius, topRadius);
    shape.addRoundedRect(area.adjusted(0, half - topRadius - CORNER_RADIUS, 0, 0), CORNER_RADIUS, CORNER_RADIUS);
    return shape;
}

QBrush glow(const QColor& centre, const QColor& edge)
{
    QRadialGradient gradient(0.5, 0.5, 0.5);
    gradient.setCoordinateMode(QGradient::ObjectMode);
    gradient.setStops({{0, centre}, {1, edge}});
    return gradient;
}

/// Black or white, whichever can be read on the background.
QColor inkOn(const QColor& background)
{
    return qGray(background.rgb()) < 128 ? Qt::white : Qt::black;
}

void drawCaption(QPainter& painter, const QRectF& key, const QString& text, double aboveBottom, const QColor& color)
{
    QFont font(SANS_FAMILY);
    // Smaller only on keys too narrow for it.
    font.setPixelSize(static_cast<int>(std::clamp(key.width() * 1.1, 6.0, 20.0)));
    painter.setFont(font);
    painter.setPen(color);
    painter.drawText(key.adjusted(0, 0, 0, 2 - aboveBottom), Qt::AlignHCenter | Qt::AlignBottom, text);
}

} // namespace

bool KeyboardKey::isBlack(int midiPitch)
{
    // The pitch must not be negative, or the remainder would index before the table.
    return std::string_view(PITCH_NAMES[midiPitch % 12]).ends_with('#');
}

QString KeyboardKey::name() const
{
    return PITCH_NAMES[midiPitch % 12] + QString::number(midiPitch / 12 - 1);
}

void KeyboardKey::setFingering(std::optional<LessonFingering> fingering)
{
    _fingering = std::move(fingering);
    Q_EMIT lookChanged();
}

void KeyboardKey::addHighlight(QRgb color)
{
    _highlights.insert(color);
    Q_EMIT lookChanged();
}

void KeyboardKey::removeHighlight(QRgb color)
{
    // This takes out one entry of the colour, where erasing by value would take them all, so a key
    // lit twice in one colour stays lit until both are gone.
    if (_highlights.extract(color))
        Q_EMIT lookChanged();
}

void KeyboardKey::touch()
{
    // A second touch while the key is down is ignored, so each press is matched by one release.
    if (std::exchange(_down, true))
        return;
    bubble(OnScreenKeyboardEvent::KEY_PRESSED, {.midiPitch = midiPitch});
    addHighlight(USER_COLOR);
}

void KeyboardKey::letGo()
{
    if (!std::exchange(_down, false))
        return;
    bubble(OnScreenKeyboardEvent::KEY_RELEASED, {.midiPitch = midiPitch});
    removeHighlight(USER_COLOR);
}

QBrush KeyboardKey::highlightBrush(const QRectF& area) const
{
    if (_highlights.empty())
        return Qt::NoBrush;
    QLinearGradient gradient(area.topLeft(), area.bottomLeft());
    // The stops are spread evenly: three colours lie at 0, 0.5 and 1. The minimum of 1 avoids
    // dividing by zero for a single colour, which then fills the whole area.
    const double lastStop = std::max<double>(1, _highlights.size() - 1);
    for (int stop = 0; const QRgb color : _highlights)
        gradient.setColorAt(stop++ / lastStop, color);
    return gradient;
}

QColor KeyboardKey::badgeColor() const
{
    // Call this only while a fingering is set; both paint methods check first.
    return colorOf(_fingering->color, 0.95);
}

void WhiteKeyboardKey::paint(QPainter& painter, const QSizeF& size) const
{
    const QRectF key({}, size);
    for (const QBrush& layer :
         {QBrush(Qt::white), glow(colorOf(0xFFFFFF, 0), colorOf(0xFEFEFE, 0.75)), highlightBrush(key)})
        painter.fillPath(rounded(key), layer);

    const QString letter = name().left(1);
    if (!fingering())
        return drawCaption(painter, key, letter, 25, colorOf(0x000000, 0.5));
    painter.fillPath(rounded({2, size.height() - 52, size.width() - 4, 50}, 5), badgeColor());
    drawCaption(painter, key, letter, 27, inkOn(badgeColor()));
    drawCaption(painter, key, fingering()->text, 4.5, inkOn(badgeColor()));
}

void BlackKeyboardKey::paint(QPainter& painter, const QSizeF& size) const
{
    const QRectF key({}, size);
    painter.fillPath(rounded(key), highlights().empty() ? QBrush(colorOf(baseColor)) : highlightBrush(key));
    // The gloss is laid over the lights too, and the opacity must be restored before the badge is
    // drawn.
    painter.setOpacity(0.45);
    painter.fillPath(rounded({size.width() / 4, 0, size.width() / 2, size.height() * 0.9}),
                     glow(colorOf(0x000000, 0.5), colorOf(0xFFFFFF, 0.5)));
    painter.setOpacity(1);

    if (!fingering())
        return;
    painter.fillPath(rounded({0, size.height() - 25, size.width(), 25}), badgeColor());
    drawCaption(painter, key, fingering()->text, 2.5, inkOn(badgeColor()));
}

} // namespace velmora
