/*
 * Flattens a lesson into the ready-made texts and numbers of one list row, so the row needs no
 * logic of its own. Tours and other lessons differ only in where their two subtitles come from.
 */
#include "app/shell/library/LibraryLessonRenderer.h"

#include "app/data/records/lessons/LibraryLesson.h"
#include "app/shell/DateText.h"

namespace velmora {

LibraryLessonRenderer LibraryLessonRenderer::of(const LibraryLesson& lesson)
{
    const bool isTour = lesson.type == LessonType::BOOTCAMP;
    const std::size_t steps = lesson.sections().size();
    const unsigned done = lesson.numSectionsComplete();
    const QDateTime lastPlayed = lesson.lastTimePlayed();
    // With 3 of 8 sections done, the text is "Completed 3 of 8" and the completion 0.375. A lesson
    // without sections gets 0, which avoids dividing by zero. A missing artist yields the name of
    // a default Artist.
    return {.coverArt = coverArtOf(lesson),
            .title = lesson.name,
            .subTitleA = isTour ? lesson.tileTextA : lesson.artist.value_or(Artist()).name,
            .subTitleB = isTour ? lesson.tileTextB : lesson.difficultyText(),
            .isTour = isTour,
            .completed = QString("Completed %1 of %2").arg(done).arg(steps),
            .completion = steps == 0 ? 0 : done / static_cast<double>(steps),
            .lastPracticed =
                lastPlayed.isValid() ? "Last practiced on " + dateText(lastPlayed) : "No practice records"};
}

QUrl coverArtOf(const LibraryLesson& lesson)
{
    return lesson.coverArtAsset ? QUrl(lesson.coverArtAsset->url()) : QUrl();
}

} // namespace velmora
