#pragma once

#include "platform/ui/RootView.h"

#include <QQmlApplicationEngine>

class QQuickWindow;

namespace velmora {

/// Shows a root view in a window, through the QML file named after its class. The view must outlive it.
class ViewWindow {
public:
    /// What Qt must know before the application object exists, so that a web view can be loaded later.
    static void prepareProcess();

    /// Throws `std::runtime_error` if the QML cannot be loaded.
    explicit ViewWindow(RootView& root);

    QQuickWindow& window() const;

private:
    QQmlApplicationEngine _engine;
};

} // namespace velmora
