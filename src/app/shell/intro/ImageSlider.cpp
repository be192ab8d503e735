/*
 * Runs a slide show on two image slots, where even slides use slot A and odd ones slot B. A turn
 * slides the old slot out and the next one in, then reports the change by a bubbling event; a jump
 * sets both slots in place without one.
 */
#include "app/shell/intro/ImageSlider.h"

#include "platform/device/DeviceInfo.h"

namespace velmora {

QString ImageSlider::gesture() const
{
    return DeviceInfo::hasTouchScreen() ? "Tap" : "Click";
}

void ImageSlider::setImages(QList<QUrl> images)
{
    _images = std::move(images);
    Q_EMIT imagesChanged();
    setImageIndex(0);
    updateCurrentImage();
}

void ImageSlider::updateCurrentImage()
{
    fx_moveA.stop();
    fx_moveB.stop();
    const Slot current = slotOf(imageIndex());
    // value() gives an empty address for an index outside the list, so an empty list is allowed
    // here.
    current.image.setSource(_images.value(imageIndex()));
    current.position.setValue(0);
    slotOf(imageIndex() + 1).position.setValue(1);
}

void ImageSlider::tap(bool backward)
{
    if (!slotOf(imageIndex()).position.isPlaying())
        turn(backward);
}

void ImageSlider::turn(bool backward)
{
    if (backward) {
        if (imageIndex() > 0)
            moveBy(-1);
    } else if (imageIndex() + 1 < _images.size()) {
        moveBy(1);
    } else {
        bubble(ImageSliderEvent::SLIDE_COMPLETE, {.slider = this});
    }
}

ImageSlider::Slot ImageSlider::slotOf(int index)
{
    return index % 2 == 0 ? Slot{img_slotA, fx_moveA} : Slot{img_slotB, fx_moveB};
}

// The step must be 1 or -1: neighbours differ in parity and so in slot. Going from slide 3 to 4, B
// runs from 0 to -1 while A takes picture 4, is set to 1 and runs to 0. Going back from 3 to 2, B
// leaves to 1 and A comes in from -1.
void ImageSlider::moveBy(int step)
{
    const int oldIndex = imageIndex();
    const int newIndex = oldIndex + step;
    slotOf(oldIndex).position.playTo(-step);

    const Slot incoming = slotOf(newIndex);
    incoming.image.setSource(_images[newIndex]);
    incoming.position.setValue(step);
    incoming.position.playTo(0);

    setImageIndex(newIndex);
    bubble(ImageSliderEvent::CHANGE, {.slider = this, .oldIndex = oldIndex, .newIndex = newIndex});
}

} // namespace velmora
