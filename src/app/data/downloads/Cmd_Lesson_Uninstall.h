#pragma once

#include "app/data/downloads/IDownloadManager.h"
#include "app/data/events/LibraryEvents.h"
#include "app/data/packages/VMAFileManager.h"
#include "platform/framework/Command.h"

namespace velmora {

/// Deletes the assets of the given versions, and for `LATEST` of every installed one. Packages and folders stay. A
/// version counts as installed until its package, which names the assets, has been read off the window thread.
class Cmd_Lesson_Uninstall : public AsyncCommand {
public:
    Cmd_Lesson_Uninstall(const VMALessonEvent& event, IDownloadManager& downloads)
        : _event(event), _downloads(downloads)
    {}

    void execute() override;

private:
    void uninstall(const VMALessonVersion& version, const VMAFileManager::Package& package);

    const VMALessonEvent& _event;
    IDownloadManager& _downloads;
};

} // namespace velmora
