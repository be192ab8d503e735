#pragma once

#include "platform/core/EventDispatcher.h"
#include "platform/core/NativeModule.h"

#include <QObject>

#include <map>

namespace velmora {

struct StatusEvent : Event {
    static constexpr EventType<StatusEvent> STATUS{"status"};
    std::string code;
    std::string level;
};

/// One running native module. Its statuses arrive as `StatusEvent`s on the UI thread, never inside a call.
class NativeContext : public EventDispatcher {
public:
    explicit NativeContext(const NativeModule::Factory& factory);

    /// Throws once the context is disposed.
    NativeValue call(std::string_view operation, std::span<const NativeValue> arguments = {});
    void dispose() { _module.reset(); }

private:
    void wake();
    void deliverStatuses();

    /// Receives the wake-ups of other threads.
    QObject _mailbox;
    Connection _delivery;
    /// Last, so that its threads have ended before anything that they wake goes.
    std::unique_ptr<NativeModule> _module;
};

/// The native modules of the program, by extension id.
class NativeBridge {
public:
    void install(std::string extensionId, NativeModule::Factory factory);

    /// Throws when no module is installed under the id.
    std::unique_ptr<NativeContext> open(std::string_view extensionId) const;

private:
    std::map<std::string, NativeModule::Factory, std::less<>> _factories;
};

} // namespace velmora
