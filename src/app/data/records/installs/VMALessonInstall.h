#pragma once

#include "app/data/records/installs/VMALessonHeader.h"

namespace velmora {

/// The values are stored.
enum class LessonInstallStatus {
    NOT_INSTALLED = 0,
    QUEUED_FOR_INSTALL = 1,
    DOWNLOADING = 2,
    INSTALLING = 3,
    INSTALLED = 4,
    DOWNLOADING_META_INFORMATION = 5
};

class VMALessonInstall;

/// Why an install stopped, as the learner is to be told.
enum class InstallFault {
    /// The lesson service could not be reached to fetch the package.
    OFFLINE,
    /// The lesson service answered the package fetch with an error.
    REFUSED,
    /// The package came but cannot be read.
    UNREADABLE,
    /// A file's transfer broke off.
    CONNECTION,
    /// A file's transfer stopped moving.
    STALLED,
    /// The server answered a file's request with an error status.
    SERVER_ERROR,
    /// A file arrived, but not as the package describes it.
    DAMAGED,
    /// A file could not be written on the device.
    DEVICE
};

/// Lives in memory only: after a restart an unfinished install simply starts again.
struct InstallProblem {
    InstallFault fault = InstallFault::CONNECTION;
    /// The install tries again by itself before it gives up.
    bool retrying = false;

    bool operator==(const InstallProblem&) const = default;
};

struct LessonInstallEvent : Event {
    static constexpr EventType<LessonInstallEvent> DOWNLOAD_PROGRESS{"downloadProgress"};
    static constexpr EventType<LessonInstallEvent> STATUS_CHANGED{"statusChanged"};
    /// Sent by the aggregate alone, without a record.
    static constexpr EventType<LessonInstallEvent> PROBLEM_CHANGED{"problemChanged"};

    std::shared_ptr<VMALessonInstall> lessonInstall;
};

/// Whether one lesson version is on the device, and how far its download has got. No setter saves.
class VMALessonInstall : public EventDispatcher, public std::enable_shared_from_this<VMALessonInstall> {
public:
    static constexpr EventType<Event> BYTES_TOTAL_CHANGED{"bytesTotalChanged"};

    double bytesLoaded() const { return _bytesLoaded; }
    void setBytesLoaded(double bytes);
    double bytesTotal() const { return _bytesTotal; }
    void setBytesTotal(double bytes);
    /// NaN until the total is known.
    double percentComplete() const { return _bytesLoaded / _bytesTotal * 100; }

    LessonInstallStatus status() const { return _status; }
    void setStatus(LessonInstallStatus status);
    bool isInstalled() const { return _status == LessonInstallStatus::INSTALLED; }

    /// Writes the whole install store.
    void save() const;
    /// Forgets the progress too, and saves.
    void markNotInstalled();

    QDateTime timeInstalled;
    VMALessonHeader header;

private:
    friend StoredForm<VMALessonInstall>;

    double _bytesLoaded = 0;
    double _bytesTotal = NaN;
    LessonInstallStatus _status = LessonInstallStatus::NOT_INSTALLED;
};

} // namespace velmora
