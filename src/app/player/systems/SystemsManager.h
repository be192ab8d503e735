/*
 * Joins paging, selection and chord presses behind one display node, mostly by passing calls on to
 * the member in charge. The holders and the available size live in one area that the paging layout
 * reads through a pointer. Paging is in force from construction until another layout is set.
 */
#pragma once

#include "app/player/systems/ChordPresser.h"
#include "app/player/systems/PagingRowsLayout.h"
#include "app/player/systems/SelectionManager.h"
#include "platform/core/Enum.h"

namespace velmora {

enum class NotationLayoutType { PAGING, VERTICAL };

constexpr auto enumTexts(NotationLayoutType)
{
    using enum NotationLayoutType;
    return enumTable<NotationLayoutType>({{PAGING, "paging"}, {VERTICAL, "vertical"}});
}

/// Shows rendered systems as turning pages or as one column, and lets a range be dragged out across them. Sends
/// `NotationSelectionChangeEvent`s, and `DeviceEvent`s for presses on notes.
class SystemsManager final : public DisplayNode {
public:
    using View = std::shared_ptr<notation::SystemView>;

    SystemsManager();

    /// Replaces the systems that are shown.
    void addSystems(const std::vector<View>& views);
    void removeSystems();
    // Refers to the live list, which addSystems() and removeSystems() replace.
    const SystemContainers& systemContainers() const { return _area.holders; }

    void setSize(QSizeF size);
    /// The width that the widest system so far needs.
    double actualWidth() const { return _actualWidth; }
    void setNotationLayout(NotationLayoutType layout);
    // In the vertical layout the line is only remembered, and it takes effect when paging returns.
    void setCurrentLineIndex(int line) { _pagingRowsLayout.setCurrentLineIndex(line); }
    PagingRowsLayout& pagingRowsLayout() { return _pagingRowsLayout; }

    SelectionManager& selectionManager() { return _selectionManager; }
    bool selectionEnabled() const { return _selectionManager.enabled(); }
    // Turning this off ends a running drag and clears the selection.
    void setSelectionEnabled(bool enabled) { _selectionManager.setEnabled(enabled); }
    bool selectionChangeable() const { return _selectionManager.selectionChangeable; }
    // Only sets a flag that is read at the next press, release on the reset area or
    // setSelection(). A shown range stays, and a running drag goes on.
    void setSelectionChangeable(bool changeable) { _selectionManager.selectionChangeable = changeable; }
    void setSelectionAutoScrollGroup(std::weak_ptr<ScrollGroup> group)
    {
        _selectionManager.selectionAutoScrollGroup = std::move(group);
    }
    void setSelectionResetHitArea(DisplayNode* area) { _selectionManager.setSelectionResetHitArea(area); }

    void setSelection(const View& startView, double startX, const View& endView, double endX);
    void clearSelection() { _selectionManager.clear(); }

    void onNoteMouseDown(const notation::NoteEvent& event) { _chordPresser.onNoteMouseDown(event); }
    void onNoteMouseUp() { _chordPresser.onNoteMouseUp(); }

private:
    void layOut();

    SystemsArea _area;
    // Reported until a wider system is added. Removing systems does not lower it.
    double _actualWidth = 1050;
    const std::shared_ptr<PageRip> _pageRip = std::make_shared<PageRip>();
    // Binds to the object behind `_pageRip`, which must therefore be declared earlier.
    PagingRowsLayout _pagingRowsLayout{*_pageRip};
    SelectionManager _selectionManager;
    ChordPresser _chordPresser{*this};
    // Declared last, so it is destroyed before the selection manager whose events it relays.
    Scope _scope;
};

} // namespace velmora
