#pragma once

#include "Lesson.h"

#include <QPainter>

namespace velmora::demo {

inline constexpr QColor ACCENT{0x1D, 0x9A, 0xA9};
inline constexpr QColor CHROME{0x16, 0x1C, 0x22};
inline constexpr QColor MUTED{0x62, 0x70, 0x7B};

/// The colours in which the on-screen keyboard lights the keys of each hand.
constexpr QColor lightOf(Hands hand)
{
    return hand == Hands::LEFT ? QColor(0x9E, 0xBD, 0xD6) : QColor(0xF2, 0xE4, 0x6A);
}

/// Strong enough to carry a white finger number.
constexpr QColor badgeOf(Hands hand)
{
    return hand == Hands::LEFT ? QColor(0x4A, 0x6F, 0xB5) : ACCENT;
}

struct TextStyle {
    int pixels = 0;
    QColor color;
    QFont::Weight weight = QFont::Normal;
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop;
};

/// Wraps the text to the box, and tells where it ends.
double drawText(QPainter& painter, const QRectF& box, const QString& text, const TextStyle& style);
void fillRounded(QPainter& painter, const QRectF& box, double radius, const QBrush& brush);
void drawBadge(QPainter& painter, QPointF center, double radius, const QColor& color, const QString& text);

/// A stretch of piano keys that fills a box.
class Keyboard {
public:
    struct Mark {
        Hands hand = Hands::NONE;
        QString finger;
    };
    /// By pitch.
    using Marks = std::map<int, Mark>;

    /// A range that begins or ends on a black key grows to the white one beyond.
    Keyboard(const QRectF& box, int lowest, int highest);

    static bool isBlack(int pitch);
    QRectF keyAt(int pitch) const;

    /// Lights and numbers the marked keys.
    void paint(QPainter& painter, const Marks& marks = {}) const;
    void paintNames(QPainter& painter) const;

private:
    QRectF _box;
    int _lowest;
    int _highest;
    double _keyWidth;
};

Keyboard::Marks marksOf(const std::vector<Placement>& position);

} // namespace velmora::demo
