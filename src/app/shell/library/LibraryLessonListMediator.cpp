/*
 * Fills the lesson list whenever the library's group changes and reports the tapped row back to
 * the model as the selected lesson. Each change empties the list, drops the earlier request and
 * asks the new group, and every outcome ends in showLessons. The rows are built from _lessons in
 * order, so a row's index is also the lesson's index.
 */
#include "app/shell/library/LibraryLessonListMediator.h"

#include "app/shell/library/LibraryLessonRenderer.h"
#include "app/shell/library/LibraryModel.h"

namespace velmora {
namespace {

constexpr auto NO_LESSONS = "There are no lessons here yet.";
constexpr auto NOT_LOADED = "The lessons could not be loaded. Please check your connection.";

} // namespace

void LibraryLessonListMediator::onRegister()
{
    // A group kept from the last visit is not loaded here; the first list comes with the first
    // change announced after this.
    _scope.on(_bus, LibraryModelEvent::LESSON_GROUP_CHANGED, [this] { requestLessons(); });
    _scope.on(_view.list_lessons, PartEvent::CLICK, [this] { selectTappedRow(); });
}

void LibraryLessonListMediator::requestLessons()
{
    // The copied pointer keeps the group alive through this call, even if the model is given
    // another one meanwhile.
    const auto group = _library.libraryLessonGroup();
    _view.setTitle(group->title());
    _view.list_lessons.setItems({});
    _view.lbl_loading.setVisible(true);
    _view.lbl_noLessons.setVisible(false);

    // Must come before the new request is stored, or a late answer for the previous group could
    // replace the new list.
    cancelRequest();
    _request = group->requestLessonList(_injector);
    if (!_request)
        return showLessons({}, NO_LESSONS);
    _reply.then(
        *_request, [this](const LibraryLessons& lessons) { showLessons(lessons, NO_LESSONS); },
        [this] { showLessons({}, NOT_LOADED); });
}

void LibraryLessonListMediator::cancelRequest()
{
    // The handlers go first, so cancelling cannot reach the failure handler and show NOT_LOADED.
    // The exchange leaves _request empty, which makes a second call harmless.
    _reply.clear();
    if (const auto request = std::exchange(_request, std::nullopt))
        request->cancel("List Changed");
}

void LibraryLessonListMediator::showLessons(LibraryLessons lessons, const QString& textForNone)
{
    _lessons = std::move(lessons);
    QVariantList rows;
    for (const auto& lesson : _lessons)
        rows.append(QVariant::fromValue(LibraryLessonRenderer::of(*lesson)));
    _view.list_lessons.setItems(rows);
    _view.lbl_loading.setVisible(false);
    _view.lbl_noLessons.setText(textForNone);
    _view.lbl_noLessons.setVisible(_lessons.empty());
    restoreSelection();
}

void LibraryLessonListMediator::restoreSelection()
{
    const auto last = _library.selectedLesson();
    // A null last selection matches nothing. Lessons are compared by id and name, not by pointer,
    // because a new reply brings new objects.
    const auto same = std::ranges::find_if(
        _lessons, [&](const auto& lesson) { return last && lesson->id == last->id && lesson->name == last->name; });
    if (same == _lessons.end())
        return;
    _view.list_lessons.setSelectedIndex(static_cast<int>(same - _lessons.begin()));
    _view.list_lessons.setVerticalScrollPosition(_library.previousVerticalScrollPosition);
    // Hands the model the object from the new list in place of the earlier one, and announces the
    // selection again.
    _library.setSelectedLesson(*same);
}

void LibraryLessonListMediator::selectTappedRow()
{
    _library.previousVerticalScrollPosition = _view.list_lessons.verticalScrollPosition();
    _library.setSelectedLesson(_lessons.at(_view.list_lessons.selectedIndex()));
}

} // namespace velmora
