/*
 * Declares the parts of the lesson player's toolbar and no behaviour of its own.
 * LessonPlayerToolbarMediator listens to these parts, fills in the labels and decides which of
 * them are enabled, selected or visible.
 */
#pragma once

#include "platform/framework/View.h"
#include "platform/ui/Parts.h"

namespace velmora {

class LessonPlayerToolbar : public View {
    Q_OBJECT
    VELMORA_PART(Button, btn_close, "back");
    VELMORA_PART(Part, box_returnTo);
    VELMORA_PART(Label, lbl_lessonTitle);
    VELMORA_PART(Label, lbl_lessonSubTitle);
    VELMORA_PART(Button, btn_previous, "previous");
    VELMORA_PART(ToggleButton, btn_play, "play");
    VELMORA_PART(Button, btn_next, "next");
    VELMORA_PART(ToggleButton, btn_loop, "loop");
    VELMORA_PART(ToggleButton, btn_metronome, "metronome");
    VELMORA_PART(Button, btn_tempo, "speed");
    VELMORA_PART(Label, lbl_tempo);
    // The mediator picks these items by index, 0 for slow and 1 for full speed, so their order
    // must match its constants.
    VELMORA_PART(OptionList, inp_tempoAccompaniments, {"Slow tempo", "Full speed"});
    VELMORA_PART(ToggleButton, btn_accompaniments, "accompaniments");
    // The item order must match NOTE_STYLES in the mediator, which turns the index into a label
    // style.
    VELMORA_PART(OptionList, inp_noteStyle, {"Fingerings", "Note names", "No labels"});
    VELMORA_PART(ToggleButton, btn_autoPlayLeft, "hands-left");
    VELMORA_PART(ToggleButton, btn_autoPlayRight, "hands-right");
    VELMORA_PART(Label, lbl_pianoDemo, "Auto-play");
    VELMORA_PART(ToggleButton, btn_instantFeedback, "instant-feedback");

public:
    using View::View;
};

} // namespace velmora
