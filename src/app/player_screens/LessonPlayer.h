#pragma once

#include "app/player_screens/document/DocumentView.h"
#include "app/player_screens/notation/NotationView.h"
#include "app/player_screens/selector/SegmentSelector.h"
#include "app/player_screens/toolbar/LessonPlayerToolbar.h"
#include "app/player_screens/video/LessonVideoPlayer.h"

namespace velmora {

/// The screen on which a lesson is learnt. Its added views are the overlays. A hidden pane still does its work.
class LessonPlayer : public View {
    Q_OBJECT
    VELMORA_PART(LessonPlayerToolbar, toolbar);
    VELMORA_PART(SegmentSelector, segmentSelector);
    VELMORA_PART(LessonVideoPlayer, box_video);
    VELMORA_PART(NotationView, box_notation);
    VELMORA_PART(DocumentView, box_document);
    VELMORA_PART(Part, box_loading);
    /// Its items are the paragraphs of the description.
    VELMORA_PART(List, box_notationText);
    /// The opacity of the description.
    VELMORA_PART(Effect, fx_fade, 0, 400ms);
    /// How far the description's box is open: at 1 it is as high as the text.
    VELMORA_PART(Effect, fx_resize, 0, 250ms);

public:
    LessonPlayer() { segmentSelector.lessonPlayer = true; }
};

} // namespace velmora
