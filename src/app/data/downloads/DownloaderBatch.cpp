/*
 * Works through the children by listening to them: resume() starts one, and its completion, heard
 * in hearChild(), starts the next through runNextChild(). The batch reports its own completion
 * once nextChild() finds nothing left. A pause keeps _current, so the same child carries on
 * afterwards.
 */
#include "app/data/downloads/DownloaderBatch.h"

namespace velmora {

void DownloaderBatch::addDownloader(std::shared_ptr<IDownloader> child)
{
    for (const auto type :
         {DownloaderEvent::DOWNLOAD_START, DownloaderEvent::DOWNLOAD_PROGRESS, DownloaderEvent::DOWNLOAD_COMPLETE,
          DownloaderEvent::DOWNLOAD_CANCELLED, DownloaderEvent::DOWNLOAD_FAULT})
        _scope.on(*child, type, [this, type](const DownloaderEvent& event) { hearChild(type, event); });
    _children.push_back(std::move(child));
}

void DownloaderBatch::resume()
{
    const auto self = shared_from_this();
    runNextChild(nullptr);
}

void DownloaderBatch::pause()
{
    // Set first, so that a completion heard while the child stops does not start another child.
    _paused = true;
    if (_current)
        _current->pause();
}

void DownloaderBatch::cancel()
{
    _paused = true;
    if (_current)
        _current->cancel();
}

double DownloaderBatch::sumOf(double (IDownloader::*bytes)() const) const
{
    double sum = 0;
    for (const auto& child : _children)
        sum += std::invoke(bytes, child);
    return sum;
}

IDownloader* DownloaderBatch::nextChild() const
{
    if (_current && !_current->isComplete())
        return _current;
    IDownloader* next = nullptr;
    // Strictly greater keeps the earlier of equals: priorities 5, 9, 9 pick the second child.
    for (const auto& child : _children)
        if (!child->isComplete() && (!next || child->priority() > next->priority()))
            next = child.get();
    return next;
}

void DownloaderBatch::hearChild(EventType<DownloaderEvent> type, const DownloaderEvent& event)
{
    const auto self = shared_from_this();
    // An event from inside a child batch names a deeper node, so it skips this block and is only
    // passed on.
    if (event.downloader == _current) {
        if (type != DownloaderEvent::DOWNLOAD_COMPLETE)
            report(type, &event);
        else if (!_paused)
            runNextChild(&event);
    }
    dispatch(type, {.downloader = event.downloader, .referrencedEvent = event.referrencedEvent});
}

void DownloaderBatch::runNextChild(const Event* cause)
{
    _current = nextChild();
    if (_current) {
        // Cleared before resume(), which can complete a child at once, as a nested batch with
        // nothing left does; hearChild() would otherwise not go on to the next.
        _paused = false;
        _current->resume();
    } else {
        _status = DownloaderStatus::COMPLETE;
        report(DownloaderEvent::DOWNLOAD_COMPLETE, cause);
    }
}

} // namespace velmora
