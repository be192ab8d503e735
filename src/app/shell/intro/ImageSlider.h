#pragma once

#include "platform/framework/View.h"
#include "platform/ui/Effect.h"
#include "platform/ui/Parts.h"

namespace velmora {

class ImageSlider;

/// Bubbles.
struct ImageSliderEvent : Event {
    static constexpr EventType<ImageSliderEvent> CHANGE{"change"};
    /// The learner went forward from the last slide.
    static constexpr EventType<ImageSliderEvent> SLIDE_COMPLETE{"slideComplete"};

    ImageSlider* slider = nullptr;
    int oldIndex = 0;
    int newIndex = 0;
};

/// A slide show in two slots that take turns: one leaves while the other comes in.
class ImageSlider : public View {
    Q_OBJECT
    Q_PROPERTY(QList<QUrl> images MEMBER _images NOTIFY imagesChanged)
    VELMORA_PROPERTY(int, imageIndex, setImageIndex);
    /// The gesture that turns a slide on this machine: "Tap" on a touch screen, "Click" at a desk.
    Q_PROPERTY(QString gesture READ gesture CONSTANT)
    VELMORA_PART(Image, img_slotA);
    VELMORA_PART(Image, img_slotB);
    // Where each slot stands, in widths of the slider.
    VELMORA_PART(Effect, fx_moveA, 0, MOVE_TIME);
    VELMORA_PART(Effect, fx_moveB, 1, MOVE_TIME);

public:
    using View::View;

    void setImages(QList<QUrl> images);
    QString gesture() const;
    /// Jumps to the slide at `imageIndex`, telling nobody.
    void updateCurrentImage();

    /// Does nothing while a slide is moving.
    Q_INVOKABLE void tap(bool backward = false);
    /// An offset of 1 is a swipe to the right, which goes back.
    void swipe(int offsetX) { turn(offsetX == 1); }

Q_SIGNALS:
    void imagesChanged();

private:
    static constexpr Millis MOVE_TIME = 300ms;

    struct Slot {
        Image& image;
        Effect& position;
    };

    Slot slotOf(int index);
    void turn(bool backward);
    void moveBy(int step);

    QList<QUrl> _images;
};

} // namespace velmora
