#pragma once

#include "app/data/records/users/UserSegment.h"
#include "platform/framework/View.h"
#include "platform/ui/Parts.h"

namespace velmora {

/// A step's mode and completion, on the line that runs through all the steps.
class SegmentSelectorItemIcon : public Part {
    Q_OBJECT
    /// The name of an icon; empty for a mode that has none.
    VELMORA_PROPERTY(QString, modeIcon, setModeIcon);
    VELMORA_PROPERTY(bool, done, setDone);
    /// The dashed line ends at the last step.
    VELMORA_PROPERTY(bool, last, setLast);
    // The solid lines, which join steps that are complete.
    VELMORA_PART(Part, lineTop);
    VELMORA_PART(Part, lineBottom);

public:
    SegmentSelectorItemIcon(QObject* parent, std::shared_ptr<const UserSegment> step);

private:
    void updateDisplay();

    std::shared_ptr<const UserSegment> _step;
    Scope _scope;
};

/// What a row and a tile have in common. A click bubbles `UserSegmentEvent::CHANGE_SEGMENT`.
class SegmentSelectorItem : public View {
    Q_OBJECT
    Q_PROPERTY(bool isPerformance READ isPerformance CONSTANT)

public:
    const std::shared_ptr<UserSegment> userSegment;
    VELMORA_PART(SegmentSelectorItemIcon, itemIcon, userSegment);
    VELMORA_PART(Label, lbl_name, QString::number(userSegment->index + 1));

    explicit SegmentSelectorItem(std::shared_ptr<UserSegment> step) : userSegment(std::move(step)) {}

    bool isPerformance() const { return userSegment->mode == LessonModeType::PERFORM; }
    void click() override;
};

/// A tile of the closed selector.
class SegmentSelectorMiniItemRenderer : public SegmentSelectorItem {
    Q_OBJECT

public:
    using SegmentSelectorItem::SegmentSelectorItem;
};

/// A row of the open selector.
class SegmentSelectorItemRenderer : public SegmentSelectorItem {
    Q_OBJECT
    VELMORA_PART(Label, lbl_title);
    VELMORA_PART(Label, lbl_subTitle);
    VELMORA_PART(Label, lbl_score);

public:
    explicit SegmentSelectorItemRenderer(std::shared_ptr<UserSegment> step);

private:
    Scope _scope;
};

} // namespace velmora
