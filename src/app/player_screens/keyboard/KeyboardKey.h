#pragma once

#include "app/data/records/lessons/LessonSegment.h"
#include "platform/ui/PaintedView.h"

#include <QBrush>

#include <set>

namespace velmora {

/// One key of the on-screen keyboard, with its lights and its fingering badge.
class KeyboardKey : public PaintedView {
    Q_OBJECT
    Q_PROPERTY(QString name READ name CONSTANT)
    /// In the keyboard's coordinates.
    VELMORA_PROPERTY(QRectF, frame, setFrame);

public:
    static constexpr QRgb USER_COLOR = 0xCCCCCC;
    static constexpr QRgb LEFT_HAND_COLOR = 0x9EBDD6;
    static constexpr QRgb RIGHT_HAND_COLOR = 0xF2E46A;

    explicit KeyboardKey(int midiPitch) : midiPitch(midiPitch) {}

    static bool isBlack(int midiPitch);

    /// "C#4"
    QString name() const;

    const std::optional<LessonFingering>& fingering() const { return _fingering; }
    void setFingering(std::optional<LessonFingering> fingering);

    /// In ascending order, which is top to bottom on the key. A colour may stand here more than once.
    const std::multiset<QRgb>& highlights() const { return _highlights; }
    void addHighlight(QRgb color);
    void removeHighlight(QRgb color);

    Q_INVOKABLE void touch();
    Q_INVOKABLE void letGo();

    const int midiPitch;

protected:
    /// No brush while there are no lights.
    QBrush highlightBrush(const QRectF& area) const;
    QColor badgeColor() const;

private:
    std::optional<LessonFingering> _fingering;
    std::multiset<QRgb> _highlights;
    bool _down = false;
};

class WhiteKeyboardKey final : public KeyboardKey {
public:
    using KeyboardKey::KeyboardKey;

    void paint(QPainter& painter, const QSizeF& size) const override;
};

class BlackKeyboardKey final : public KeyboardKey {
public:
    static constexpr QRgb baseColor = 0x000000;

    using KeyboardKey::KeyboardKey;

    void paint(QPainter& painter, const QSizeF& size) const override;
};

} // namespace velmora
