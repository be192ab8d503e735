#pragma once

#include "platform/ui/ViewWindow.h"
#include "support/Eventually.h"

#include <QAccessible>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <gtest/gtest.h>

namespace velmora {

/// Works a real window as a learner would, finding controls by their accessible names. Any QML warning fails the test.
class WindowDriver {
public:
    explicit WindowDriver(RootView& root) : _window(root)
    {
        waitUntil([this] { return window().isExposed(); }, "the window to show");
    }

    ViewWindow& viewWindow() { return _window; }
    QQuickWindow& window() const { return _window.window(); }

    static void waitUntil(const std::function<bool()>& condition, const QString& what)
    {
        if (!eventually(condition))
            throw std::runtime_error("Waited in vain for " + what.toStdString());
    }

    /// The topmost visible item of that name, or null.
    QQuickItem* find(const QString& name) const { return find(*window().contentItem(), name); }

    QQuickItem& waitFor(const QString& name) const
    {
        waitUntil([&] { return find(name) != nullptr; }, name);
        // Drawing settles the layout.
        window().grabWindow();
        return *find(name);
    }

    /// `where` runs from (0, 0) at the item's top left to (1, 1).
    QPoint pointOf(const QString& name, QPointF where = {0.5, 0.5}) const
    {
        const QQuickItem& item = waitFor(name);
        return item.mapToScene({item.width() * where.x(), item.height() * where.y()}).toPoint();
    }

    void click(const QString& name, QPointF where = {0.5, 0.5}) const
    {
        QTest::mouseClick(&window(), Qt::LeftButton, {}, pointOf(name, where));
    }

    void type(const QString& text) const
    {
        for (const QChar character : text)
            QTest::keyClick(&window(), character.toLatin1());
    }

    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) const { QTest::keyClick(&window(), key, modifiers); }

    /// Draws the screen in both orientations, and saves the pictures if VELMORA_SCREENSHOTS names a folder.
    void look(const QString& name) const
    {
        const QString folder = qEnvironmentVariable("VELMORA_SCREENSHOTS");
        for (const char* const orientation : {"portrait", "landscape"}) {
            const QSize turned = window().size().transposed();
            window().resize(turned);
            waitUntil([&] { return window().contentItem()->size() == turned; }, orientation);
            const QImage picture = window().grabWindow();
            if (!folder.isEmpty())
                picture.save(QString("%1/%2-%3.png").arg(folder, name, orientation));
        }
    }

private:
    struct WarningsFail {
        WarningsFail() { previous = qInstallMessageHandler(handle); }
        ~WarningsFail() { qInstallMessageHandler(previous); }

        static void handle(QtMsgType type, const QMessageLogContext& context, const QString& message)
        {
            if (message.contains(".qml") || QByteArrayView(context.file).endsWith(".qml"))
                ADD_FAILURE() << message.toStdString();
            else
                previous(type, context, message);
        }

        static inline QtMessageHandler previous = nullptr;
    };

    static QQuickItem* find(QQuickItem& item, const QString& name)
    {
        if (!item.isVisible())
            return nullptr;
        const QList<QQuickItem*> children = item.childItems();
        for (QQuickItem* const child : children | std::views::reverse)
            if (QQuickItem* const found = find(*child, name))
                return found;
        // Qt's own buttons take their names only once a screen reader is running.
        if (item.inherits("QQuickButton") && item.property("text").toString().remove('&') == name)
            return &item;
        const QAccessibleInterface* const accessible = QAccessible::queryAccessibleInterface(&item);
        return accessible && accessible->text(QAccessible::Name) == name ? &item : nullptr;
    }

    WarningsFail _warningsFail;
    ViewWindow _window;
};

} // namespace velmora
