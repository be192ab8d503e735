/*
 * Shows the selected lesson with its install state, and turns clicks into install, uninstall and
 * play requests on the bus. Selecting a lesson moves the subscriptions to its install aggregate;
 * from then on status, progress and problem events redraw the parts they touch. A problem is drawn
 * last, over the normal state, because it reuses the same label and progress box. The requests
 * change nothing here: the view follows only when the aggregate reports back.
 */
#include "app/shell/library/LibraryLessonDetailMediator.h"

#include "app/data/records/installs/LessonInstallAggregate.h"
#include "app/shell/library/LibraryLessonRenderer.h"
#include "app/shell/library/LibraryModel.h"

namespace velmora {

using enum LessonInstallStatus;

namespace {

// DOWNLOADING_META_INFORMATION does not count, so the tap label stays and the progress box remains
// closed in redraw.
bool isUnderWay(LessonInstallStatus status)
{
    return status == QUEUED_FOR_INSTALL || status == DOWNLOADING || status == INSTALLING;
}

QString wordsFor(InstallFault fault)
{
    switch (fault) {
    case InstallFault::OFFLINE:
        return "Velmora cannot reach the lesson service. Check your internet connection.";
    case InstallFault::REFUSED:
        return "The lesson service would not send this lesson.";
    case InstallFault::UNREADABLE:
        return "The lesson arrived, but it cannot be read.";
    case InstallFault::CONNECTION:
        return "The connection was lost.";
    case InstallFault::STALLED:
        return "The download stopped moving.";
    case InstallFault::SERVER_ERROR:
        return "The lesson service could not send a file.";
    case InstallFault::DAMAGED:
        return "A file of this lesson arrived damaged.";
    case InstallFault::DEVICE:
        return "The lesson could not be saved on this device.";
    }
    // Reached only by a value outside the named faults; it then gives an empty text.
    return {};
}

} // namespace

void LibraryLessonDetailMediator::onRegister()
{
    _scope.on(_bus, LibraryLessonEvent::LESSON_SELECTED, [this](const LibraryLessonEvent& event) {
        if (event.lesson)
            follow(event.lesson);
    });
    _scope.on(_view.btn_download, PartEvent::CLICK, [this] { request(VMALessonEvent::INSTALL_REQUEST); });
    _scope.on(_view.btn_uninstall, PartEvent::CLICK, [this] { request(VMALessonEvent::UNINSTALL_REQUEST); });
    _scope.on(_view.btn_play, PartEvent::CLICK, [this] { request(VMALessonEvent::PLAY_REQUEST); });
    // The whole box acts as one button: it plays an installed lesson and downloads any other.
    _scope.on(_view.box_content, PartEvent::CLICK,
              [this] { request(isInstalled() ? VMALessonEvent::PLAY_REQUEST : VMALessonEvent::INSTALL_REQUEST); });
}

void LibraryLessonDetailMediator::follow(std::shared_ptr<LibraryLesson> lesson)
{
    _currentLesson = std::move(lesson);
    // Drops the handlers of the previous lesson; otherwise its downloads would go on drawing over
    // the new one.
    _installs.clear();
    LessonInstallAggregate& installs = _currentLesson->lessonInstallAggregate();
    _installs.on(installs, LessonInstallEvent::STATUS_CHANGED,
                 [this](const LessonInstallEvent& event) { showStatusChange(*event.lessonInstall); });
    _installs.on(installs, LessonInstallEvent::DOWNLOAD_PROGRESS, [this](const LessonInstallEvent& event) {
        // Progress that arrives in another state is ignored, so it cannot bring the bar back after
        // the download has ended.
        if (event.lessonInstall->status() == DOWNLOADING)
            showProgress(*event.lessonInstall);
    });
    _installs.on(installs, LessonInstallEvent::PROBLEM_CHANGED, [this] { redraw(); });
    redraw();
}

// Needs a current lesson. It is called only from follow and from the handlers set up there, so one
// is always set.
void LibraryLessonDetailMediator::redraw()
{
    _view.setTitle(_currentLesson->name);
    _view.lbl_subTitleA.setText(_currentLesson->tileTextA);
    _view.lbl_subTitleB.setText(_currentLesson->tileTextB);
    _view.img_albumArt.setSource(coverArtOf(*_currentLesson));

    const bool installed = isInstalled();
    _view.btn_download.setVisible(!installed);
    _view.btn_play.setVisible(installed);
    _view.btn_uninstall.setVisible(installed);
    _view.box_buttonLabel.setText(installed ? "Tap here to open this lesson" : "Tap here to download this lesson");

    const LessonInstallAggregate& installs = _currentLesson->lessonInstallAggregate();
    const LessonInstallStatus status = installs.lastActiveInstallStatus();
    // An installed lesson shows no progress here, even if another install of it is under way.
    const bool underWay = !installed && isUnderWay(status);
    _view.box_buttonLabel.setVisible(!underWay);
    _view.box_downloadContainer.setVisible(underWay);
    if (underWay)
        showProgress(*installs.lastActiveInstall());
    // Must stay last, since showProblem overrides the label and the box set above.
    if (!installed && installs.problem())
        showProblem(*installs.problem());
}

void LibraryLessonDetailMediator::showProblem(const InstallProblem& problem)
{
    // The bar keeps what was downloaded before, for that is not lost; an install that never started has no bar.
    _view.box_downloadContainer.setVisible(true);
    _view.rect_downloadProgress.setVisible(
        isUnderWay(_currentLesson->lessonInstallAggregate().lastActiveInstallStatus()));
    if (problem.retrying) {
        _view.lbl_downloadProgress.setText(wordsFor(problem.fault) + " Trying again...");
        _view.box_buttonLabel.setVisible(false);
    } else {
        // The label asks for a tap only when no retry is running. That tap lands on box_content
        // and, as the lesson is not installed, requests the install again.
        _view.lbl_downloadProgress.setText(wordsFor(problem.fault));
        _view.box_buttonLabel.setText("Tap here to try again");
        _view.box_buttonLabel.setVisible(true);
    }
}

// The order matters, as later steps override earlier ones. For INSTALLED, redraw swaps the
// buttons, then the box is opened again to say "Installed, Ready to Play". For NOT_INSTALLED the
// box is closed and showProgress leaves it alone.
void LibraryLessonDetailMediator::showStatusChange(const VMALessonInstall& install)
{
    if (install.status() == INSTALLED || install.status() == NOT_INSTALLED) {
        redraw();
        _view.box_buttonLabel.setVisible(true);
    }
    // While the progress box tells how the install goes, the label must not invite another download.
    if (isUnderWay(install.status()))
        _view.box_buttonLabel.setVisible(false);
    _view.box_downloadContainer.setVisible(install.status() != NOT_INSTALLED);
    showProgress(install);
    // Comes after showProgress, which would otherwise replace the problem's words with the plain
    // state.
    if (const auto& problem = _currentLesson->lessonInstallAggregate().problem(); problem && !isInstalled())
        showProblem(*problem);
}

void LibraryLessonDetailMediator::showProgress(const VMALessonInstall& install)
{
    const auto show = [this](const QString& text, double percent) {
        _view.rect_downloadProgress.setVisible(true);
        _view.lbl_downloadProgress.setText(text);
        // 42.5 percent gives a fraction of 0.425; anything above 100 fills the bar and no more.
        _view.rect_downloadProgress.setFraction(std::clamp(percent / 100, 0.0, 1.0));
    };
    // A NaN would pass through the clamp unchanged, so a value that is not finite counts as 0.
    const double percent = std::isfinite(install.percentComplete()) ? install.percentComplete() : 0;
    switch (install.status()) {
    case QUEUED_FOR_INSTALL:
        return show("Download queued...", 0);
    case DOWNLOADING:
        return show("Downloading... " + QString::number(percent, 'f', 2) + "%", percent);
    case INSTALLING:
        return show("Lesson Installing...", percent);
    case INSTALLED:
        return show("Installed, Ready to Play", 100);
    // These two leave the text and the bar as they were.
    case NOT_INSTALLED:
    case DOWNLOADING_META_INFORMATION:
        return;
    }
}

bool LibraryLessonDetailMediator::isInstalled() const
{
    // False before the first selection too, since the content box can be clicked by then; request
    // then stops for want of a lesson.
    return _currentLesson && _currentLesson->lessonInstallAggregate().anyVersionsInstalled();
}

void LibraryLessonDetailMediator::request(EventType<VMALessonEvent> type)
{
    if (!_currentLesson)
        return;
    // A copy, so the course id set below goes out with this request and does not change the
    // lesson.
    VMALessonVersion version = _currentLesson->vmaVersion();
    const bool installs = type == VMALessonEvent::INSTALL_REQUEST;
    // The cast gives null when the open group is not a course or there is no group; the version
    // then keeps its own course id.
    const auto* const courseGroup = dynamic_cast<const LibraryCourseLessonGroup*>(_library.libraryLessonGroup().get());
    if (installs && courseGroup)
        version.lessonCourseId = courseGroup->course.id;
    // Only installs are forced to start now; play and uninstall send false.
    _bus.dispatch(type, {.vmaLessonVersions = {version}, .forceInstallNow = installs});
}

} // namespace velmora
