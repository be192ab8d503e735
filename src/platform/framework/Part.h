/*
 * Joins C++ state to QML through two macros and the Part class built on them. VELMORA_PART builds
 * the member with the enclosing object as its first argument and exposes its address, which is why
 * the property can be CONSTANT. Its braces allow the trailing comma that is left when no further
 * arguments are given. VELMORA_PROPERTY stores a value before it signals and stays silent when
 * nothing changes: with visible at true, setVisible(true) emits nothing and setVisible(false)
 * emits once. A type with a bare comma, such as a map's, would be split into two macro arguments.
 */
#pragma once

#include "platform/core/EventDispatcher.h"

#include <QObject>

/// Declares a named part of a view: a public member for the mediator, and a property of the same name for QML.
#define VELMORA_PART(Type, name, ...)                                                                                  \
    Q_PROPERTY(QObject* name READ name##Object CONSTANT)                                                               \
private:                                                                                                               \
    QObject* name##Object()                                                                                            \
    {                                                                                                                  \
        return &name;                                                                                                  \
    }                                                                                                                  \
                                                                                                                       \
public:                                                                                                                \
    Type name                                                                                                          \
    {                                                                                                                  \
        this, __VA_ARGS__                                                                                              \
    }

/// Declares a value that code sets and QML shows: `name()`, `setter(value)` and the property with its signal.
#define VELMORA_PROPERTY(Type, name, setter, ...)                                                                      \
    Q_PROPERTY(Type name READ name NOTIFY name##Changed)                                                               \
public:                                                                                                                \
    Q_SIGNAL void name##Changed();                                                                                     \
    const Type& name() const                                                                                           \
    {                                                                                                                  \
        return _##name;                                                                                                \
    }                                                                                                                  \
    void setter(const Type& value)                                                                                     \
    {                                                                                                                  \
        if (_##name == value)                                                                                          \
            return;                                                                                                    \
        _##name = value;                                                                                               \
        Q_EMIT name##Changed();                                                                                        \
    }                                                                                                                  \
                                                                                                                       \
private:                                                                                                               \
    Type _##name                                                                                                       \
    {                                                                                                                  \
        __VA_ARGS__                                                                                                    \
    }

namespace velmora {

/// What the learner did to a part. A value set by code sends none of these.
struct PartEvent : Event {
    // Pairs the text with the class PartEvent. A command mapped by mapEventOfAnyClass matches on
    // the text alone, so an event of another class that is also called "click" would run it too.
    static constexpr EventType<PartEvent> CLICK{"click"};
    // PartEvent adds no fields of its own, so a handler reads the new state from the part.
    static constexpr EventType<PartEvent> CHANGE{"change"};
    static constexpr EventType<PartEvent> ENTER{"enter"};
    // Separate from CLICK: click() sends neither this nor RELEASE, so a handler waiting for the
    // pair hears nothing when code calls click().
    static constexpr EventType<PartEvent> PRESS{"press"};
    static constexpr EventType<PartEvent> RELEASE{"release"};
};

/// The state of something on a screen. Mediators set it and hear its events; QML binds to it and reports input.
class Part : public QObject, public EventDispatcher {
    Q_OBJECT
    /// A part that is not visible takes no room either.
    VELMORA_PROPERTY(bool, visible, setVisible, true);
    // In this class it holds back click() alone; setters work on a disabled part as before. The
    // macro ends in a private section, so whatever follows it needs its own access label.
    VELMORA_PROPERTY(bool, enabled, setEnabled, true);

public:
    // A part that is a member of its parent is destroyed before the parent's QObject base. It has
    // then left the list of children, so Qt does not delete it a second time.
    explicit Part(QObject* parent = nullptr) : QObject(parent) {}

    // Invokable so that QML can call it by name, and virtual so that a subclass can give a click
    // its own meaning. On a disabled part the call does nothing and reports nothing.
    Q_INVOKABLE virtual void click()
    {
        if (enabled())
            dispatch(PartEvent::CLICK);
    }
};

} // namespace velmora
