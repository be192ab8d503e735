#pragma once

#include "platform/media/DocumentViewer.h"

namespace velmora {

/// The pane of the read mode.
class DocumentView : public View {
    Q_OBJECT
    VELMORA_PART(DocumentViewer, viewer);

public:
    using View::View;
};

} // namespace velmora
