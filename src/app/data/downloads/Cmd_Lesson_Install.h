#pragma once

#include "app/data/downloads/IDownloadManager.h"
#include "app/data/events/LibraryEvents.h"
#include "app/data/packages/VMAFileManager.h"
#include "platform/framework/Command.h"

namespace velmora {

class LessonInstallAggregate;

/// Fetches the requested packages and queues their files for download. A fetch that fails is told on the lessons'
/// install aggregates.
class Cmd_Lesson_Install : public AsyncCommand {
public:
    Cmd_Lesson_Install(const VMALessonEvent& event, IDownloadManager& downloads, VMAFileManager& packages)
        : _event(event), _downloads(downloads), _packages(packages)
    {}

    void execute() override;

private:
    void queueInstalls(const VMALessons& lessons);
    static LessonInstallAggregate& aggregateOf(const VMALessonVersion& version);

    const VMALessonEvent& _event;
    IDownloadManager& _downloads;
    VMAFileManager& _packages;
};

} // namespace velmora
