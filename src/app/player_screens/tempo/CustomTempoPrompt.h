#pragma once

#include "platform/framework/View.h"
#include "platform/ui/Parts.h"

namespace velmora {

/// The overlay that asks for a tempo in beats per minute.
class CustomTempoPrompt : public View {
    Q_OBJECT
    VELMORA_PROPERTY(QString, title, setTitle, "Set Custom Tempo");
    VELMORA_PART(Slider, inp_slider, 1);
    VELMORA_PART(Slider, inp_stepper, 1);
    // The marks of the presets, each at a fraction of the slider's width.
    VELMORA_PART(ProgressBar, line_slow);
    VELMORA_PART(ProgressBar, line_normal);
    VELMORA_PART(Button, btn_slow);
    VELMORA_PART(Button, btn_normal);
    VELMORA_PART(Label, lbl_information);
    VELMORA_PART(Label, lbl_accompanimentNotice, "Accompaniment plays only at the slow and normal tempos.");
    VELMORA_PART(Button, btn_submit);
    VELMORA_PART(Button, btn_close);
};

} // namespace velmora
