import QtWebEngine

WebEngineView {
    onContextMenuRequested: request => request.accepted = true
}
