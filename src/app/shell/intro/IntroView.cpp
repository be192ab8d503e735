/*
 * Gives both sliders the same slides, so an index from one is valid in the other, and shows
 * exactly one of them at a time.
 */
#include "app/shell/intro/IntroView.h"

namespace velmora {

IntroView::IntroView()
{
    QList<QUrl> slides;
    for (const char* name : {"welcome", "watch", "connect", "feedback", "stars"})
        slides.append(QString("qrc:/pictures/intro-%1.svg").arg(name));
    portraitSlider.setImages(slides);
    landscapeSlider.setImages(slides);
    setPortrait(true);
}

void IntroView::setPortrait(bool portrait)
{
    portraitSlider.setVisible(portrait);
    landscapeSlider.setVisible(!portrait);
}

} // namespace velmora
