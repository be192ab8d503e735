#pragma once

#include "app/shell/intro/ImageSlider.h"

namespace velmora {

/// The introduction: one slide show for each aspect of the window, of which one is visible.
class IntroView : public View {
    Q_OBJECT
    VELMORA_PART(ImageSlider, portraitSlider);
    VELMORA_PART(ImageSlider, landscapeSlider);

public:
    IntroView();

    void setPortrait(bool portrait);
};

} // namespace velmora
