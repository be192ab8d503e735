#pragma once

#include "app/data/records/installs/VMALessonInstall.h"

#include <map>

namespace velmora {

/// All install records of one lesson. It repeats their `LessonInstallEvent`s.
class LessonInstallAggregate : public EventDispatcher {
public:
    using Install = std::shared_ptr<VMALessonInstall>;

    /// The record that was added or changed last.
    const Install& lastActiveInstall() const { return _lastActive; }
    LessonInstallStatus lastActiveInstallStatus() const;

    /// Whatever its status.
    Install newestVersion() const;
    std::vector<Install> installedVersions() const;
    Install newestInstalledVersion() const;
    Install getByVersionNumber(int versionNumber) const;
    bool anyVersionsInstalled() const;

    void addLessonInstall(const Install& install);
    void removeLessonInstall(const Install& install);

    /// What stopped the lesson's install last; none while it goes well or has not begun.
    const std::optional<InstallProblem>& problem() const { return _problem; }
    /// Sends `PROBLEM_CHANGED` when it changes.
    void setProblem(std::optional<InstallProblem> problem);

private:
    std::vector<Install> _installs;
    Install _lastActive;
    std::optional<InstallProblem> _problem;
    std::multimap<const VMALessonInstall*, Connection> _relays;
};

} // namespace velmora
