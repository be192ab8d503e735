#pragma once

#include "app/player/systems/SystemContainer.h"

namespace velmora {

/// A torn edge between the rows of the next page and the line being played.
class PageRip final : public DisplayNode {
public:
    static constexpr double HEIGHT = 23;

    void setWidth(double width);
};

/// The holders that a layout places, and the room it has for them.
struct SystemsArea {
    SystemContainers holders;
    QSizeF size{0, 0};
};

/// Shows a page of systems. While its last row is being played, the rows above already show the next page.
class PagingRowsLayout {
public:
    explicit PagingRowsLayout(PageRip& pageRip) : _pageRip(pageRip) {}

    /// `target` may be null. The holders of the old one are all shown again.
    void setTarget(const SystemsArea* target);
    bool hasTarget() const { return _target; }
    int numSystems() const { return _target ? std::ssize(_target->holders) : 0; }

    int currentLineIndex() const { return _currentLineIndex; }
    void setCurrentLineIndex(int line);
    double verticalGap() const { return _verticalGap; }
    void setVerticalGap(double gap);

    void update();

private:
    void setAllVisible(bool visible);

    PageRip& _pageRip;
    const SystemsArea* _target = nullptr;
    int _currentLineIndex = 0;
    double _verticalGap = 20;
};

} // namespace velmora
