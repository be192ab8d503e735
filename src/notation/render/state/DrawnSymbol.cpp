/*
 * Maps a symbol's figure, or its whole node, into another node's coordinates.
 */
#include "notation/render/state/DrawnSymbol.h"

namespace velmora::notation {

QRectF DrawnSymbol::boxIn(const DisplayNode& space) const
{
    return figure ? node->transformTo(space).mapRect(*figure) : node->boundsIn(space);
}

} // namespace velmora::notation
