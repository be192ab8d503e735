#pragma once

#include "app/player_screens/results/AccuracyChart.h"

namespace velmora {

/// The overlay that tells how a take went.
class LessonPlayerResultsView : public View {
    Q_OBJECT
    VELMORA_PART(AccuracyChart, chart);
    VELMORA_PART(Part, box_stars);
    /// How many of the three stars are full.
    VELMORA_PROPERTY(int, fullStars, setFullStars);
    VELMORA_PART(Label, lbl_scoreLineOne);
    VELMORA_PART(Label, lbl_scoreLineTwo);
    VELMORA_PART(Label, lbl_scoreTotal);
    VELMORA_PART(Button, btn_ok);
    VELMORA_PART(Button, btn_close);
    VELMORA_PART(Button, btn_retry);
};

} // namespace velmora
