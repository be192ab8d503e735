#include "platform/ui/ViewWindow.h"

#include "platform/display/Fonts.h"
#include "platform/ui/CachedImage.h"
#include "platform/ui/IconProvider.h"
#include "platform/ui/PaintedView.h"
#include "platform/ui/StageView.h"

#include <QCoreApplication>
#include <QQuickWindow>

#include <malloc.h>
#include <unistd.h>

namespace velmora {

void ViewWindow::prepareProcess()
{
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
    // Every thread of a video's decoder would take a heap of its own and keep what it freed there, some hundreds of MB
    // over a few videos.
    mallopt(M_ARENA_MAX, 2);
    // The web view's sandbox refuses to start for root.
    if (geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
}

ViewWindow::ViewWindow(RootView& root)
{
    registerFonts();
    qmlRegisterType<CachedImage>("Velmora.Items", 1, 0, "CachedImage");
    qmlRegisterType<PaintedViewItem>("Velmora.Items", 1, 0, "PaintedViewItem");
    qmlRegisterType<StageItem>("Velmora.Items", 1, 0, "StageItem");
    _engine.addImageProvider("icon", new IconProvider);
    _engine.setInitialProperties({{"view", QVariant::fromValue<QObject*>(&root)}});
    _engine.load(QUrl("qrc:/qml/" + root.className() + ".qml"));
    if (_engine.rootObjects().isEmpty())
        throw std::runtime_error("The window could not be created");
}

QQuickWindow& ViewWindow::window() const
{
    return static_cast<QQuickWindow&>(*_engine.rootObjects().first());
}

} // namespace velmora
