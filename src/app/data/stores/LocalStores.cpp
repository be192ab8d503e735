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

EncryptedLocalStore::EncryptedLocalStore()
    : EncryptedStore(ApplicationUtil::storageDirectory().filePath("encrypted"), keyring, logProblem)
{}

} // namespace velmora
