#pragma once

#include "app/data/records/users/UserSegmentAggregate.h"
#include "app/data/stores/LocalStores.h"
#include "app/data/stores/SyncableCollection.h"
#include "app/data/util/Singleton.h"

namespace velmora {

class UserSegmentAggregateCollection
    : public SyncableCollection<UserSegmentAggregateCollection, UserSegmentAggregate, std::pair<unsigned, unsigned>> {
public:
    static std::optional<std::pair<unsigned, unsigned>> keyOf(const UserSegmentAggregate& aggregate);

    /// A record created with an id of 0 is given but not kept.
    Value getById(unsigned userId, unsigned segmentId, bool create = false);
};

/// The stored progress of every user.
class UserSegmentAggregateDAO : public UserSegmentAggregateCollection, public Singleton<UserSegmentAggregateDAO> {
public:
    void load();
    void save();

private:
    friend Singleton;
    UserSegmentAggregateDAO();

    ObjectStore _store = openLocalStore("UserSegmentAggregate");
};

} // namespace velmora
