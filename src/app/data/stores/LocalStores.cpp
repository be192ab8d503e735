/*
 * Opens the local stores: JSON files by name, and one encrypted store shared by the whole process.
 * `_opening` holds the promise of the latter, so `open()` starts the work once and `getInstance()`
 * just collects the result.
 */
#include "app/data/stores/LocalStores.h"

#include "app/data/log/VelmoraLogger.h"
#include "app/data/util/ApplicationUtil.h"

namespace velmora {
namespace {

void logProblem(const QString& message)
{
    VelmoraLogger::log(message, LogLevel::ERROR);
}

} // namespace

ObjectStore openLocalStore(const QString& name)
{
    ApplicationUtil::registerAllAliases();
    return {ApplicationUtil::storageDirectory().filePath("stores/" + name + ".json"), logProblem};
}

Promise<> EncryptedLocalStore::open()
{
    if (!_opening)
        _opening = EncryptedStore::open(ApplicationUtil::storageDirectory().filePath("encrypted"), keyring, logProblem);
    return _opening->then([] {});
}

EncryptedStore& EncryptedLocalStore::getInstance()
{
    const Promise<> opened = open();
    // A failed opening stays remembered: later calls throw the same error until
    // `discardInstance()` clears it.
    if (const auto& failure = _opening->failure())
        failure->rethrow();
    if (opened.isPending())
        throw std::logic_error("The encrypted store is wanted before the keyring has answered");
    return **_opening->value();
}

} // namespace velmora
