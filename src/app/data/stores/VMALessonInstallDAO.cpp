/*
 * Keeps lesson installs by lesson id and version number, and mirrors them into one aggregate per
 * lesson, which answers the lookups. The base class calls `added()` and `removed()` on each change
 * to its own list, and that keeps the aggregates in step. The DAO loads on construction and writes
 * the whole list in `save()`.
 */
#include "app/data/stores/VMALessonInstallDAO.h"

#include "app/data/stores/StoredForms.h"

namespace velmora {

std::optional<std::pair<unsigned, int>> VMALessonInstallCollection::keyOf(const VMALessonInstall& install)
{
    const VMALessonVersion& version = install.header.version;
    if (version.lessonId == 0)
        return std::nullopt;
    return std::pair(version.lessonId, version.versionNumber);
}

auto VMALessonInstallCollection::getById(unsigned lessonId, int versionNumber) -> Value
{
    const LessonInstallAggregate& aggregate = getLessonInstallAggregate(lessonId);
    return versionNumber == VMALessonVersion::LATEST ? aggregate.newestVersion()
                                                     : aggregate.getByVersionNumber(versionNumber);
}

auto VMALessonInstallCollection::getByHeader(const VMALessonHeader& header, bool create) -> Value
{
    Value install = getById(header.version.lessonId, header.version.versionNumber);
    if (!install && create) {
        install = std::make_shared<VMALessonInstall>();
        // The header comes first, as the key and the aggregate are both found through its version.
        install->header = header;
        addOrUpdateValue(install);
    }
    return install;
}

void VMALessonInstallCollection::added(const Value& install)
{
    getLessonInstallAggregate(install->header.version.lessonId).addLessonInstall(install);
}

void VMALessonInstallCollection::removed(const Value& install)
{
    // Looks up the aggregate by the install's present lesson id, so that id must not change while
    // the install is in the collection.
    getLessonInstallAggregate(install->header.version.lessonId).removeLessonInstall(install);
}

VMALessonInstallDAO::VMALessonInstallDAO()
{
    registerAlias<VMALessonInstall>("VMALessonInstall");
    registerAlias<VMALessonHeader>("VMALessonHeader");
    registerAlias<VMALessonVersion>("VMALessonVersion");
    load();
}

void VMALessonInstallDAO::load()
{
    setValues(_store.get<Values>("values"));
}

void VMALessonInstallDAO::save()
{
    _store.set("values", values());
    _store.flush();
}

} // namespace velmora
