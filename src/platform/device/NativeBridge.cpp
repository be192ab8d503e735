/*
 * Opens native modules by id and turns the statuses they hold ready into events. A module calls
 * `wake`, from its own threads too; that only schedules `deliverStatuses`, which takes the
 * statuses on the mailbox's thread and dispatches them. So a listener runs in a later turn of the
 * event loop and not inside `call`.
 */
#include "platform/device/NativeBridge.h"

#include "platform/core/Clock.h"
#include "platform/core/Guard.h"

#include <QThread>

namespace velmora {

NativeContext::NativeContext(const NativeModule::Factory& factory) : _module(factory([this] { wake(); })) {}

NativeValue NativeContext::call(std::string_view operation, std::span<const NativeValue> arguments)
{
    if (!_module)
        throw std::logic_error("The native context is disposed");
    return _module->call(operation, arguments);
}

void NativeContext::wake()
{
    const auto deliver = [this] { deliverStatuses(); };
    // Another thread must not touch `_delivery`, so it posts to the mailbox; on the mailbox's own
    // thread one pending delivery serves further wake-ups too.
    if (QThread::currentThread() != _mailbox.thread())
        QMetaObject::invokeMethod(&_mailbox, deliver, Qt::QueuedConnection);
    else if (!_delivery.isActive())
        _delivery = Clock::current().after(0ms, deliver);
}

void NativeContext::deliverStatuses()
{
    // A flood must leave room for painting and input.
    constexpr int MOST_PER_TURN = 256;
    for (int delivered = 0; delivered < MOST_PER_TURN; ++delivered) {
        // Looks at the module anew each round, since a listener may have disposed the context.
        std::optional<NativeStatus> status = _module ? _module->takeStatus() : std::nullopt;
        if (!status)
            return;
        guarded("native status", [&] {
            dispatch(StatusEvent::STATUS, {.code = std::move(status->code), .level = std::move(status->level)});
        });
    }
    // Reached only after 256 statuses in one turn, so more may be waiting.
    wake();
}

void NativeBridge::install(std::string extensionId, NativeModule::Factory factory)
{
    _factories.insert_or_assign(std::move(extensionId), std::move(factory));
}

std::unique_ptr<NativeContext> NativeBridge::open(std::string_view extensionId) const
{
    const auto found = _factories.find(extensionId);
    if (found == _factories.end())
        throw std::runtime_error("No native module is installed as " + std::string(extensionId));
    return std::make_unique<NativeContext>(found->second);
}

} // namespace velmora
