/*
 * Holds the drawing helpers shared by the pictures: wrapped text, rounded boxes, numbered badges
 * and a piano keyboard. The keyboard derives its geometry from counting white keys, which gives
 * each pitch its horizontal place. Marks built from finger placements light the keys and put a
 * badge on each. Names are painted by a separate call, which belongs after `paint`, since that
 * fills the whole box.
 */
#include "Drawing.h"

#include "platform/core/Number.h"
#include "platform/display/Fonts.h"

namespace velmora::demo {
namespace {

// Indexed by semitones above C; a space stands for a black key, so one string gives both the names
// and the colours.
constexpr std::string_view KEY_NAMES = "C D EF G A B";
constexpr int MIDDLE_C = 60;
constexpr QColor IVORY{0xFA, 0xFB, 0xFC};

// In parts of a white key.
constexpr double BLACK_WIDTH = 0.6;
constexpr double BLACK_LENGTH = 0.58;
constexpr double GAP = 0.04;

// For a black key the count includes the white key on its left, so it names the border the black
// key sits on. Pitch 60 gives 35, and both 61 and 62 give 36.
int whiteKeysBelow(int pitch)
{
    const std::string_view inOctave = KEY_NAMES.substr(0, static_cast<std::size_t>(pitch % 12));
    return pitch / 12 * 7 + static_cast<int>(std::ssize(inOctave) - std::ranges::count(inOctave, ' '));
}

} // namespace

double drawText(QPainter& painter, const QRectF& box, const QString& text, const TextStyle& style)
{
    QFont font(availableFamily(SANS_FAMILY));
    font.setPixelSize(style.pixels);
    font.setWeight(style.weight);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::NoSubpixelAntialias);
    painter.setFont(font);
    painter.setPen(style.color);
    QRectF used;
    // Text too long for the box runs on past its bottom, and `used` reports where it really ended,
    // so callers can stack texts.
    painter.drawText(box, style.alignment.toInt() | Qt::TextWordWrap | Qt::TextDontClip, text, &used);
    return used.bottom();
}

void fillRounded(QPainter& painter, const QRectF& box, double radius, const QBrush& brush)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(brush);
    painter.drawRoundedRect(box, radius, radius);
}

void drawBadge(QPainter& painter, QPointF center, double radius, const QColor& color, const QString& text)
{
    // The corner radius is half the side, which turns the box into a circle.
    const QRectF box(center - QPointF(radius, radius), QSizeF(2 * radius, 2 * radius));
    fillRounded(painter, box, radius, color);
    drawText(painter, box, text, {toInt(radius * 1.35), Qt::white, QFont::Bold, Qt::AlignCenter});
}

// `isBlack` counts as 0 or 1 here. The range 61 to 66 grows to 60 to 67, which is 39 - 35 + 1 = 5
// white keys. The width is worked out from the grown ends, so `_keyWidth` must stay declared after
// them.
Keyboard::Keyboard(const QRectF& box, int lowest, int highest)
    : _box(box), _lowest(lowest - isBlack(lowest)), _highest(highest + isBlack(highest)),
      _keyWidth(box.width() / (whiteKeysBelow(_highest) - whiteKeysBelow(_lowest) + 1))
{}

bool Keyboard::isBlack(int pitch)
{
    return KEY_NAMES[static_cast<std::size_t>(pitch % 12)] == ' ';
}

QRectF Keyboard::keyAt(int pitch) const
{
    const double left = _box.left() + (whiteKeysBelow(pitch) - whiteKeysBelow(_lowest)) * _keyWidth;
    if (isBlack(pitch))
        return {left - _keyWidth * BLACK_WIDTH / 2, _box.top(), _keyWidth * BLACK_WIDTH, _box.height() * BLACK_LENGTH};
    return {left + _keyWidth * GAP / 2, _box.top(), _keyWidth * (1 - GAP), _box.height()};
}

void Keyboard::paint(QPainter& painter, const Marks& marks) const
{
    const double corner = _keyWidth / 10;
    painter.save();
    painter.setClipRect(_box);
    painter.fillRect(_box, CHROME);
    // White keys go first, because the black ones lie over their edges.
    for (const bool black : {false, true}) {
        for (int pitch = _lowest; pitch <= _highest; ++pitch) {
            if (isBlack(pitch) != black)
                continue;
            const auto mark = marks.find(pitch);
            const QColor color = mark != marks.end() ? lightOf(mark->second.hand) : black ? CHROME : IVORY;
            // Each key starts a corner's height above the box, where the clip cuts off its rounded
            // top.
            fillRounded(painter, keyAt(pitch).adjusted(0, -corner, 0, 0), corner, color);
        }
    }
    painter.restore();

    for (const auto& [pitch, mark] : marks) {
        const QRectF key = keyAt(pitch);
        const QPointF center(key.center().x(), key.bottom() - _keyWidth * (isBlack(pitch) ? 0.45 : 1));
        drawBadge(painter, center, _keyWidth * 0.36, badgeOf(mark.hand), mark.finger);
    }
}

void Keyboard::paintNames(QPainter& painter) const
{
    for (int pitch = _lowest; pitch <= _highest; ++pitch) {
        const bool isMiddleC = pitch == MIDDLE_C;
        drawText(painter, keyAt(pitch).adjusted(0, 0, 0, -_keyWidth / 10),
                 QChar(KEY_NAMES[static_cast<std::size_t>(pitch % 12)]),
                 {toInt(_keyWidth * 0.38), isMiddleC ? CHROME : MUTED, isMiddleC ? QFont::Black : QFont::Normal,
                  Qt::AlignHCenter | Qt::AlignBottom});
    }
}

Keyboard::Marks marksOf(const std::vector<Placement>& position)
{
    Keyboard::Marks marks;
    // If two placements share a pitch, the later one wins.
    for (const Placement& placement : position)
        marks[placement.pitch] = {placement.hand, QString::number(placement.finger)};
    return marks;
}

} // namespace velmora::demo
