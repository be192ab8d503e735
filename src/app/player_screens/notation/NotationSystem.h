#pragma once

#include "app/player/systems/ChordPresser.h"
#include "app/player/systems/SystemContainer.h"
#include "platform/ui/Parts.h"
#include "platform/ui/StageView.h"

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

    using StageView::StageView;

    /// Replaces the systems that are shown.
    void addSystems(const std::vector<std::shared_ptr<notation::SystemView>>& views);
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
};

} // namespace velmora
