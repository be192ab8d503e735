/*
 * Lays the target's holders out as pages of equally high rows and hides those that are not on the
 * page. Each change of target, line or gap ends in update(), which places every holder anew, so
 * nothing carries over from the previous page. The target is kept as a pointer: it must outlive
 * its use here, and a change to its holders or size needs a call of update().
 */
#include "app/player/systems/PagingRowsLayout.h"

#include <QImage>
#include <QPainter>

namespace velmora {
namespace {

/// One tooth of the torn edge.
QImage pageRipTile()
{
    QImage tile(16, toInt(PageRip::HEIGHT), QImage::Format_ARGB32_Premultiplied);
    tile.fill(Qt::transparent);
    QPainter painter(&tile);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(colorOf(0x9AA3A8), 1.5));
    // The zigzag repeats every 16 pixels, the tile's width, and is drawn past both sides so that
    // neighbouring tiles join.
    painter.drawPolyline(QPolygonF({{-8, 7.5}, {0, 15.5}, {8, 7.5}, {16, 15.5}, {24, 7.5}}));
    return tile;
}

} // namespace

void PageRip::setWidth(double width)
{
    graphics().clear();
    graphics().setFill(pageRipTile());
    graphics().drawRect({0, 0, width, HEIGHT});
}

void PagingRowsLayout::setTarget(const SystemsArea* target)
{
    // Runs before the pointer changes, while the old target's holders can still be reached.
    setAllVisible(true);
    _target = target;
    update();
}

void PagingRowsLayout::setCurrentLineIndex(int line)
{
    if (std::exchange(_currentLineIndex, line) != line)
        update();
}

void PagingRowsLayout::setVerticalGap(double gap)
{
    if (std::exchange(_verticalGap, gap) != gap)
        update();
}

void PagingRowsLayout::setAllVisible(bool visible)
{
    if (_target)
        for (const auto& holder : _target->holders)
            holder->setVisible(visible);
}

void PagingRowsLayout::update()
{
    _pageRip.setVisible(false);
    if (!_target)
        return;
    double tallestStaves = 0;
    double widest = 0;
    for (const auto& holder : _target->holders) {
        tallestStaves = std::max(tallestStaves, holder->bottomStaffBottom() - holder->topStaffTop());
        widest = std::max(widest, holder->size().width());
    }
    const double rowPitch = tallestStaves + 2 * _verticalGap;
    // With a gap of 20 and staves up to 100 high, the pitch is 140, so a height of 500 gives 460 /
    // 140, or 3 rows. No systems, or too little height, gives none, and everything is hidden.
    const int rows = std::min(numSystems(), toInt((_target->size.height() - 2 * _verticalGap) / rowPitch));
    if (rows <= 0)
        return setAllVisible(false);

    const auto placeOf = [&](double width, int row) {
        return QPointF((_target->size.width() - width) / 2, _verticalGap + row * rowPitch);
    };
    const int line = std::max(_currentLineIndex, 0);
    const bool isOnLastRow = line % rows == rows - 1;
    const int firstShown = isOnLastRow && line != numSystems() - 1 ? line : line - line % rows;
    for (int index = 0; index < numSystems(); ++index) {
        SystemContainer& holder = *_target->holders[index];
        holder.setPosition(placeOf(holder.size().width(), index % rows));
        holder.setVisible(index >= firstShown && index - firstShown < rows);
    }
    if (isOnLastRow && rows > 1) {
        _pageRip.setWidth(widest);
        _pageRip.setPosition(placeOf(widest, rows - 1) - QPointF(0, PageRip::HEIGHT / 2));
        _pageRip.setVisible(true);
    }
}

} // namespace velmora
