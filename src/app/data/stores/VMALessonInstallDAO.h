#pragma once

#include "app/data/records/installs/LessonInstallAggregate.h"
#include "app/data/stores/LocalStores.h"
#include "app/data/stores/SyncableCollection.h"
#include "app/data/util/Singleton.h"

namespace velmora {

class VMALessonInstallCollection
    : public SyncableCollection<VMALessonInstallCollection, VMALessonInstall, std::pair<unsigned, int>> {
public:
    /// Refuses a record that names no lesson.
    static std::optional<std::pair<unsigned, int>> keyOf(const VMALessonInstall& install);

    /// Made on first request, and kept as long as the collection.
    LessonInstallAggregate& getLessonInstallAggregate(unsigned lessonId) { return _aggregates[lessonId]; }
    /// `LATEST` gives the highest version, whatever its status.
    Value getById(unsigned lessonId, int versionNumber = VMALessonVersion::LATEST);
    Value getByHeader(const VMALessonHeader& header, bool create = true);

private:
    void added(const Value& install) override;
    void removed(const Value& install) override;

    std::map<unsigned, LessonInstallAggregate> _aggregates;
};

/// The stored install records.
class VMALessonInstallDAO : public VMALessonInstallCollection, public Singleton<VMALessonInstallDAO> {
public:
    void load();
    void save();

private:
    friend Singleton;
    VMALessonInstallDAO();

    ObjectStore _store = openLocalStore("VMALessonInstall");
};

} // namespace velmora
