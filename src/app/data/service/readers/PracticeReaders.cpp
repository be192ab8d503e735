/*
 * Reads practice records and badges from replies, and writes practice records into forms. How much
 * of a record is read depends on its "detail": the minimal overview adds session points to the
 * members of the stub, and any other text stops the reading early. Dates travel as Unix seconds
 * both ways. The members read and those sent are not the same set, so a record does not survive a
 * round trip whole.
 */
#include "app/data/service/readers/PracticeReaders.h"

namespace velmora {
namespace {

// Rounds to whole seconds: 1499 ms goes out as 1 and 1500 ms as 2. An invalid date goes out as 0,
// which `ReplyObject::date` would read back as the start of 1970, not as invalid.
double unixSecondsOf(const QDateTime& date)
{
    return date.isValid() ? roundHalfUp(static_cast<double>(date.toMSecsSinceEpoch()) / 1000) : 0;
}

} // namespace

PracticeRecord PracticeRecordFactory::deserializePracticeRecord(const ReplyObject& reply)
{
    PracticeRecord record;
    record.detail = reply.text("detail");
    // Points are read only for the overview, which then goes on to the shared members below. The
    // early return leaves those at their defaults, and `detail` is how a caller can tell.
    if (record.detail == PracticeRecordDetail::MINIMAL_OVERVIEW)
        record.sessionPoints = reply.real("sessionPoints");
    else if (record.detail != PracticeRecordDetail::STUB)
        return record;

    record.id = reply.natural("id");
    record.date = reply.date("date");
    record.user_id = reply.natural("user_id");
    record.lesson_id = reply.natural("lesson_id");
    record.segment_id = reply.natural("segment_id");
    record.duration = reply.real("duration");
    record.noteScore = reply.real("noteScore");
    record.bonusScore = reply.real("bonusScore");
    record.totalScore = reply.real("totalScore");
    record.starScore = reply.integer("starScore");
    record.scorePercentage = reply.real("scorePercentage");
    record.mode = reply.text("mode");
    record.hands = reply.text("hands");
    record.tempo = reply.real("tempo");
    record.rhythmAccNotes = reply.integer("rhythmAccNotes");
    record.rhythmInAccNotes = reply.integer("rhythmInAccNotes");
    record.wrongNotes = reply.integer("wrongNotes");
    record.missedNotes = reply.integer("missedNotes");
    record.totalNotes = reply.natural("totalNotes");
    record.progress = reply.integer("progress");
    return record;
}

void PracticeRecordFactory::packURLVariables(Form& form, std::size_t index, const PracticeRecord& record)
{
    // With index 2 the lesson id goes out as "practiceRecords[2][lesson_id]", so records in one
    // form need different indexes to stay apart. The uuid is sent as "guid". It, the difficulty,
    // the longest streak and the metronome and recorded flags are sent but not read back above.
    form.setEntry("practiceRecords", index,
                  Form()
                      .set("id", record.id)
                      .set("guid", record.uuid)
                      .set("user_id", record.user_id)
                      .set("lesson_id", record.lesson_id)
                      .set("segment_id", record.segment_id)
                      .set("date", unixSecondsOf(record.date))
                      .set("duration", record.duration)
                      .set("difficulty", record.difficulty)
                      .set("rhythmAccNotes", record.rhythmAccNotes)
                      .set("rhythmInAccNotes", record.rhythmInAccNotes)
                      .set("missedNotes", record.missedNotes)
                      .set("wrongNotes", record.wrongNotes)
                      .set("totalNotes", record.totalNotes)
                      .set("noteScore", record.noteScore)
                      .set("bonusScore", record.bonusScore)
                      .set("totalScore", record.totalScore)
                      .set("starScore", record.starScore)
                      .set("scorePercentage", record.scorePercentage)
                      .set("longestStreak", record.longestStreak)
                      .set("mode", record.mode)
                      .set("hands", record.hands)
                      .set("metronome", record.metronome)
                      .set("recorded", record.recorded)
                      .set("tempo", record.tempo)
                      .set("progress", record.progress));
}

Badge BadgeFactory::deserializeBadge(const ReplyObject& reply)
{
    // The badge is read even if "user_badge" is missing or odd; `userBadge` is then empty.
    return {.id = reply.natural("id"),
            .order = reply.natural("order"),
            .name = reply.text("name"),
            .description = reply.text("description"),
            .imageURL = reply.text("imageURL"),
            .userBadge = reply.optional("user_badge", deserializeUserBadge)};
}

UserBadge BadgeFactory::deserializeUserBadge(const ReplyObject& reply)
{
    return {.id = reply.natural("id"), .user_id = reply.natural("user_id"), .time_earned = reply.date("time_earned")};
}

} // namespace velmora
