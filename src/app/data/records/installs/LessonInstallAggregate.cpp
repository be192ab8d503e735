/*
 * Groups one lesson's install records, finds the newest or installed ones among them, and repeats
 * their events to its own listeners. Adding a record also listens to it, and each relayed event
 * makes its record the last active one. Removing a record drops the connections kept for it.
 */
#include "app/data/records/installs/LessonInstallAggregate.h"

#include "app/data/util/Find.h"

namespace velmora {
namespace {

using Install = LessonInstallAggregate::Install;

int versionNumberOf(const Install& install)
{
    return install->header.version.versionNumber;
}

Install newestOf(const std::vector<Install>& installs)
{
    // The highest number wins: of -1 (a draft), 3 and 4 it is 4. An empty list must be caught
    // first, as there is no element to dereference.
    return installs.empty() ? nullptr : *std::ranges::max_element(installs, {}, versionNumberOf);
}

} // namespace

LessonInstallStatus LessonInstallAggregate::lastActiveInstallStatus() const
{
    return _lastActive ? _lastActive->status() : LessonInstallStatus::NOT_INSTALLED;
}

Install LessonInstallAggregate::newestVersion() const
{
    return newestOf(_installs);
}

std::vector<Install> LessonInstallAggregate::installedVersions() const
{
    std::vector<Install> installed;
    std::ranges::copy_if(_installs, std::back_inserter(installed), &VMALessonInstall::isInstalled);
    return installed;
}

Install LessonInstallAggregate::newestInstalledVersion() const
{
    // With version 3 installed and 4 still downloading this gives 3, while `newestVersion` gives
    // 4.
    return newestOf(installedVersions());
}

Install LessonInstallAggregate::getByVersionNumber(int versionNumber) const
{
    return findFirst(_installs, [&](const Install& install) { return versionNumberOf(install) == versionNumber; });
}

bool LessonInstallAggregate::anyVersionsInstalled() const
{
    return std::ranges::any_of(_installs, &VMALessonInstall::isInstalled);
}

void LessonInstallAggregate::addLessonInstall(const Install& install)
{
    _lastActive = _installs.emplace_back(install);
    const auto relay = [this](const LessonInstallEvent& event) {
        // Set before dispatching, so listeners that ask for the last active record get the
        // event's.
        _lastActive = event.lessonInstall;
        dispatch(event);
    };
    // Two connections per record share one key, hence the multimap; one erase by key removes both.
    for (const auto type : {LessonInstallEvent::DOWNLOAD_PROGRESS, LessonInstallEvent::STATUS_CHANGED})
        _relays.emplace(install.get(), install->listen(type, relay));
}

void LessonInstallAggregate::setProblem(std::optional<InstallProblem> problem)
{
    // The comparison includes `retrying`, so going from retrying to giving up is still announced
    // for the same fault.
    if (problem == _problem)
        return;
    _problem = problem;
    dispatch(LessonInstallEvent::PROBLEM_CHANGED);
}

void LessonInstallAggregate::removeLessonInstall(const Install& install)
{
    _relays.erase(install.get());
    // The argument may refer to an element of this very list, which erasing shifts, so the
    // comparison uses a copy.
    std::erase(_installs, Install(install));
}

} // namespace velmora
