#pragma once

#include "app/data/records/ApplicationVersion.h"
#include "app/data/stores/LocalStores.h"

namespace velmora {

/// Remembers the versions that the user chose to skip.
class ApplicationUpdateService {
public:
    void ignoreUpdate(const ApplicationVersion& version);
    bool isIgnored(const ApplicationVersion& version) const { return ignoredIds().contains(version.id); }

private:
    QList<unsigned> ignoredIds() const;

    ObjectStore _store = openLocalStore("ApplicationUpdates");
};

} // namespace velmora
