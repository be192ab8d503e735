#pragma once

#include "app/data/records/lessons/LibraryLesson.h"
#include "platform/core/Event.h"

namespace velmora {

struct LibraryLessonEvent : Event {
    static constexpr EventType<LibraryLessonEvent> LESSON_SELECTED{"LibraryLessonEvent-LESSON_SELECTED"};

    /// Null when the selection is cleared.
    std::shared_ptr<LibraryLesson> lesson;
};

struct VMALessonEvent : Event {
    static constexpr EventType<VMALessonEvent> INSTALL_REQUEST{"LessonEvent-InstallRequest"};
    static constexpr EventType<VMALessonEvent> UNINSTALL_REQUEST{"LessonEvent-UnInstallRequest"};
    static constexpr EventType<VMALessonEvent> PLAY_REQUEST{"LessonEvent-PlayRequest"};
    static constexpr EventType<VMALessonEvent> CANCEL_INSTALL{"LessonEvent-CancelInstall"};
    static constexpr EventType<VMALessonEvent> PAUSE_INSTALL{"LessonEvent-PAUSE_INSTALL"};

    std::vector<VMALessonVersion> vmaLessonVersions;
    /// The step to open, on a play request that chooses one.
    unsigned segmentId = 0;
    std::optional<LessonModeType> mode;
    /// Install at once rather than behind other installs.
    bool forceInstallNow = false;
};

} // namespace velmora
