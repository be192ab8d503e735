#pragma once

#include "app/player_screens/selector/SegmentSelectorItems.h"

namespace velmora {

struct SegmentSelectorEvent : Event {
    static constexpr EventType<SegmentSelectorEvent> LESSON_CHANGED{"SegmentSelectorEvent-LESSON_CHANGED"};
    static constexpr EventType<SegmentSelectorEvent> SECTION_SELECTION_CHANGED{
        "SegmentSelectorEvent-SECTION_SELECTION_CHANGED"};

    std::shared_ptr<Lesson> lesson;
    std::shared_ptr<UserSegment> section;
};

/// The side panel with the steps of a lesson: full rows while it is open, a strip of tiles while it is closed.
class SegmentSelector : public View {
    Q_OBJECT
    VELMORA_PROPERTY(double, width, setWidth, 20);
    VELMORA_PART(Label, lbl_title);
    VELMORA_PART(Part, box_content);
    /// Its items are `SegmentSelectorItemRenderer`s.
    VELMORA_PART(List, list_segments);
    VELMORA_PART(Part, box_minifiedContent);
    /// Its items are `SegmentSelectorMiniItemRenderer`s.
    VELMORA_PART(List, list_miniSegments);
    VELMORA_PART(Button, btn_toggle);
    VELMORA_PART(Label, lbl_toggle);

public:
    using View::View;

    void setLesson(std::shared_ptr<Lesson> lesson);
    void showSteps(const UserSegments& steps);

    /// It stands in the lesson player, and shows the player's own steps.
    bool lessonPlayer = false;

private:
    std::shared_ptr<Lesson> _lesson;
};

} // namespace velmora
