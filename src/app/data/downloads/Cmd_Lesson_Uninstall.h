#pragma once

#include "app/data/downloads/IDownloadManager.h"
#include "app/data/events/LibraryEvents.h"
#include "app/data/packages/VMAFileManager.h"
#include "platform/framework/Command.h"

namespace velmora {

/// Deletes the assets of the given versions, and for `LATEST` of every installed one. Packages and folders stay.
class Cmd_Lesson_Uninstall : public Command {
public:
    Cmd_Lesson_Uninstall(const VMALessonEvent& event, VMAFileManager& packages, IDownloadManager& downloads)
        : _event(event), _packages(packages), _downloads(downloads)
    {}

    void execute() override;

private:
    void uninstall(const VMALessonVersion& version);
    void deleteAssets(const VMALessonVersion& version);

    const VMALessonEvent& _event;
    VMAFileManager& _packages;
    IDownloadManager& _downloads;
};

} // namespace velmora
