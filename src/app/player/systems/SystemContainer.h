#pragma once

#include "notation/render/Views.h"

namespace velmora {

/// Lies over a system and shows which stretch of it is selected.
class SystemSelectionOverlay final : public DisplayNode {
public:
    static constexpr QRgb SELECTION_COLOR = 0x7AC0C7;
    static constexpr double SELECTION_ALPHA = 0.2;
    static constexpr QRgb INVERSE_SELECTION_COLOR = 0xFFFFFF;
    static constexpr double INVERSE_SELECTION_ALPHA = 0.8;

    explicit SystemSelectionOverlay(QSizeF systemSize);

    double systemWidth() const { return _systemSize.width(); }
    double systemHeight() const { return _systemSize.height(); }

    /// Tints the stretch, which runs to the system's edge where it has no end. With `inverse` it veils what lies
    /// outside instead, and the whole system when neither end is given.
    void draw(std::optional<double> start = {}, std::optional<double> end = {}, bool inverse = false);
    void clear() { graphics().clear(); }

private:
    void fill(double from, double to);

    QSizeF _systemSize;
};

/// Holds one rendered system so that its drawing starts at y 0, and takes presses anywhere on it.
class SystemContainer : public DisplayNode {
public:
    explicit SystemContainer(std::shared_ptr<notation::SystemView> system);

    const std::shared_ptr<notation::SystemView>& system() const { return _system; }
    SystemSelectionOverlay& selectionOverlay() const { return *_selectionOverlay; }

    /// That of the system as it was engraved. Unlike `width` and `height`, marks and cursors leave it as it is.
    QSizeF size() const { return _engravedBounds.size(); }
    double topStaffTop() const { return -_engravedBounds.top(); }
    double bottomStaffBottom() const { return topStaffTop() + _system->bottomStaffBottom; }

private:
    std::shared_ptr<notation::SystemView> _system;
    QRectF _engravedBounds;
    std::shared_ptr<SystemSelectionOverlay> _selectionOverlay;
};

using SystemContainers = std::vector<std::shared_ptr<SystemContainer>>;

/// A bar that marks one end of a selection.
class SelectionHandle final : public DisplayNode {
public:
    static constexpr QRgb HANDLE_COLOR = 0x7AC0C7;
    static constexpr double WIDTH = 5;

    void size(double height);
    /// Allows a little for a finger on either side. `point` is in the coordinates of `holder`.
    bool hitTest(const DisplayNode& holder, QPointF point) const;
};

} // namespace velmora
