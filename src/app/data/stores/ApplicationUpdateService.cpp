/*
 * Keeps the ids of skipped versions as one list in a local store, adding an id only once and
 * flushing after each addition.
 */
#include "app/data/stores/ApplicationUpdateService.h"

namespace velmora {

void ApplicationUpdateService::ignoreUpdate(const ApplicationVersion& version)
{
    if (isIgnored(version))
        return;
    _store.set("ignored", ignoredIds() << version.id);
    _store.flush();
}

QList<unsigned> ApplicationUpdateService::ignoredIds() const
{
    return _store.get<QList<unsigned>>("ignored");
}

} // namespace velmora
