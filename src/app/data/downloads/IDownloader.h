#pragma once

#include "platform/core/EventDispatcher.h"
#include "platform/core/Promise.h"

namespace velmora {

enum class DownloaderStatus { QUEUED, DOWNLOADING, DOWNLOAD_PROGRESS, INSTALLING, COMPLETE };

class IDownloader;

/// Its pointers are valid while it is being delivered.
struct DownloaderEvent : Event {
    static constexpr EventType<DownloaderEvent> DOWNLOAD_START{"DownloaderEvent-DOWNLOAD_START"};
    static constexpr EventType<DownloaderEvent> DOWNLOAD_PROGRESS{"DownloaderEvent-DOWNLOAD_PROGRESS"};
    static constexpr EventType<DownloaderEvent> DOWNLOAD_COMPLETE{"DownloaderEvent-DOWNLOAD_COMPLETE"};
    static constexpr EventType<DownloaderEvent> DOWNLOAD_CANCELLED{"DownloaderEvent-DOWNLOAD_CANCELLED"};
    static constexpr EventType<DownloaderEvent> DOWNLOAD_FAULT{"DownloaderEvent-DOWNLOAD_FAULT"};

    /// The node the event is about, which may lie below the one that sends it.
    IDownloader* downloader = nullptr;
    /// What caused it, if anything did.
    const Event* referrencedEvent = nullptr;
    /// Of failed digest checks, for the file's own listeners.
    std::optional<Failure> error;
};

/// A node of a download tree: a file or a batch. Make it with `std::make_shared`: a listener may drop the whole tree,
/// so a node holds on to itself while it reports.
class IDownloader : public EventDispatcher, public std::enable_shared_from_this<IDownloader> {
public:
    virtual ~IDownloader() = default;

    virtual double bytesTotal() const = 0;
    virtual double bytesLoaded() const = 0;
    virtual DownloaderStatus status() const = 0;
    /// Within a batch, the highest goes first.
    virtual double priority() const = 0;

    virtual void resume() = 0;
    virtual void pause() = 0;
    virtual void cancel() = 0;

    bool isComplete() const { return status() == DownloaderStatus::COMPLETE; }

protected:
    void report(EventType<DownloaderEvent> type, const Event* cause = nullptr, std::optional<Failure> error = {})
    {
        const auto self = shared_from_this();
        dispatch(type, {.downloader = this, .referrencedEvent = cause, .error = std::move(error)});
    }
};

} // namespace velmora
