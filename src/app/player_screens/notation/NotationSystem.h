#pragma once

#include "app/player/systems/ChordPresser.h"
#include "app/player/systems/SystemContainer.h"
#include "platform/ui/Parts.h"
#include "platform/ui/StageView.h"

#include <functional>
#include <optional>

namespace velmora {

struct TabletSystemContainer final : SystemContainer {
    using SystemContainer::SystemContainer;

    /// Where it was stacked, before any scrolling.
    unsigned layoutY = 0;
};

/// The systems of a score in one column that scrolls, and the play cursor. The holders stand in the layer, whose scale
/// fits them to the pane. Sends `DeviceEvent`s for presses on notes.
class NotationSystem : public StageView {
    Q_OBJECT
    /// In the pane's coordinates, and without height while nothing plays. It lies over the holders rather than in one,
    /// so that moving it repaints nothing.
    VELMORA_PROPERTY(QRectF, cursor, setCursor);
    /// How high the pane must be to show any one system whole.
    VELMORA_PROPERTY(double, systemHeight, setSystemHeight);
    /// Shown in place of a score that cannot be read.
    VELMORA_PART(Label, lbl_unreadable, "This score cannot be read. Remove the lesson and download it again.");

public:
    using Holder = std::shared_ptr<TabletSystemContainer>;

    static constexpr double CURSOR_WIDTH = 3;
    /// How long holders are stacked before the window gets its turn.
    static inline Millis StackingSlice = 20ms;

    using StageView::StageView;

    using Callback = std::function<void()>;

    /// Replaces the systems that are shown, and calls `stacked` once all are in. A long score's are stacked in slices
    /// between frames, the first at once.
    void addSystems(std::vector<std::shared_ptr<notation::SystemView>> views, Callback stacked = {});
    /// Stacks the rest of the systems at once, as play needs them all.
    void finishStacking();
    /// Also ends a stacking under way.
    void removeSystems();
    const std::vector<Holder>& systemContainers() const { return _systemContainers; }
    /// Null for a system that is not shown here.
    Holder holderOf(const notation::SystemView* view) const;

    Q_INVOKABLE void setPaneWidth(double width);

    /// Brings a holder to the top: at once, or if `limited` by one step of a smooth scroll.
    void scrollToSystem(const TabletSystemContainer& target, bool limited);
    /// Moves the music up, but never the first system below the top or the last one above it.
    void scrollByY(double delta);

    /// To be called on every tick of the play clock, since it also scrolls.
    void updateCursor(const Holder& holder, double x);
    void clearCursor();

    void onNoteMouseDown(const notation::NoteEvent& event) { _chordPresser.onNoteMouseDown(event); }
    void onNoteMouseUp() { _chordPresser.onNoteMouseUp(); }

private:
    /// Systems being stacked, which are taken from the render's score view first.
    struct Stacking {
        std::vector<std::shared_ptr<notation::SystemView>> views;
        /// How many views are still in the score view.
        std::size_t unstacked = 0;
        unsigned nextY = TOP;
        bool scaled = false;
        Callback stacked;
    };

    static constexpr unsigned TOP = 10;

    /// Stacks until done or the time is up, and tells whether any are left.
    bool stackFor(Millis time);
    bool stackOne();
    void endStacking();
    void updateScale();
    void placeCursor();

    std::vector<Holder> _systemContainers;
    double _paneWidth = 0;
    /// Where the first system's ink begins; a brace reaches left of the staves.
    double _leftEdge = 0;
    /// The one that the cursor is in.
    Holder _previousSystemContainer;
    double _cursorX = 0;
    ChordPresser _chordPresser{*this};
    std::optional<Stacking> _stacking;
    Connection _stackingSlices;
};

} // namespace velmora
