import Velmora.Items

// A view that paints itself.
PaintedViewItem {
    pixelScale: Theme.scale
}
