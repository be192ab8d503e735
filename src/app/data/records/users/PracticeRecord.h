#pragma once

#include "notation/playback/Selection.h"
#include "platform/core/Number.h"

#include <QDateTime>

#include <optional>

namespace velmora {

/// The modes of records that are not takes; those of takes are the texts of their lesson modes.
namespace PracticeRecordMode {
inline constexpr QLatin1String VIDEO("time");
inline constexpr QLatin1String DOCUMENT("read");
} // namespace PracticeRecordMode

namespace PracticeRecordDetail {
inline constexpr QLatin1String STUB("stub");
inline constexpr QLatin1String MINIMAL_OVERVIEW("min_overview");
} // namespace PracticeRecordDetail

/// The result of one take, of watching a segment's video once, or of opening its document.
class PracticeRecord {
public:
    /// A new value for `uuid`, by which the web service knows a record that reaches it twice.
    static QString makeUuid(unsigned userId, const QDateTime& date);

    /// The range the take was limited to. Neither it nor the four positions it sets are stored or sent.
    const std::optional<notation::Selection>& selection() const { return _selection; }
    void setSelection(const std::optional<notation::Selection>& selection);

    unsigned numOfNotesPlayed() const { return 0U + rhythmAccNotes + rhythmInAccNotes + wrongNotes; }

    /// Given by the web service.
    unsigned id = 0;
    unsigned user_id = 0;
    unsigned lesson_id = 0;
    QString detail;
    unsigned segment_id = 0;
    /// When it began.
    QDateTime date;
    /// Milliseconds.
    double duration = NaN;
    unsigned totalNotes = 0;
    double noteScore = NaN;
    double bonusScore = NaN;
    double totalScore = NaN;
    double sessionPoints = NaN;
    unsigned longestStreak = 0;
    bool metronome = false;
    bool recorded = false;
    QString mode;
    /// The segment's hands in lower case.
    QString hands;
    double difficulty = 0;
    int rhythmAccNotes = 0;
    int rhythmInAccNotes = 0;
    int missedNotes = 0;
    int wrongNotes = 0;
    int starScore = 0;
    double scorePercentage = 0;
    /// 1 at the lesson's default tempo, 0.5 at any other.
    double tempo = 1;
    int progress = 0;
    QString uuid;

    double totalOverallScore = NaN;
    double startMeasureId = -1;
    int startDivisionIndex = -1;
    double endMeasureId = -1;
    int endDivisionIndex = -1;

private:
    std::optional<notation::Selection> _selection;
};

} // namespace velmora
