/*
 * Keeps one progress record for each pair of user and segment. The DAO loads its file on
 * construction, and changes, including records made by `getById()`, reach the file only through
 * `save()`, which writes the whole list.
 */
#include "app/data/stores/UserSegmentAggregateDAO.h"

#include "app/data/stores/StoredForms.h"

namespace velmora {

std::optional<std::pair<unsigned, unsigned>>
UserSegmentAggregateCollection::keyOf(const UserSegmentAggregate& aggregate)
{
    if (aggregate.user_id == 0 || aggregate.segment_id == 0)
        return std::nullopt;
    return std::pair(aggregate.user_id, aggregate.segment_id);
}

auto UserSegmentAggregateCollection::getById(unsigned userId, unsigned segmentId, bool create) -> Value
{
    Value aggregate = find({userId, segmentId});
    if (!aggregate && create) {
        aggregate = std::make_shared<UserSegmentAggregate>();
        // Both ids are set before the record is added, because the collection computes the key
        // from them at that moment.
        aggregate->user_id = userId;
        aggregate->segment_id = segmentId;
        addOrUpdateValue(aggregate);
    }
    return aggregate;
}

UserSegmentAggregateDAO::UserSegmentAggregateDAO()
{
    // Registered before `load()`, so the alias is known when stored records are read.
    registerAlias<UserSegmentAggregate>("UserSegmentAggregate");
    load();
}

void UserSegmentAggregateDAO::load()
{
    setValues(_store.get<Values>("values"));
}

void UserSegmentAggregateDAO::save()
{
    _store.set("values", values());
    _store.flush();
}

} // namespace velmora
