#pragma once

#include "notation/render/Engravo.h"
#include "platform/core/ManualClock.h"

#include <QImage>

#include <limits>

namespace velmora::notation {

/// Engraves scores as the lesson player shows them, but at once and without a window. It brings its own clock.
class Sheet {
public:
    static constexpr double WIDTH = 700;

    /// Reads a score and fits it to the sheet. Throws what the reader throws.
    static std::shared_ptr<ScoreModel> read(std::string_view musicXml);

    Sheet();

    /// Returns when the render is complete. The errors of failed tasks go to the current `ErrorReporter`.
    void render(std::shared_ptr<ScoreModel> score);

    Engravo& engine() { return _engine; }

    /// The systems of the last score one below the other, on white. Null when they are too large for one picture.
    QImage picture(double scale);

private:
    ManualClock _clock;
    Engravo _engine;
};

/// The pitched notes of a score, printed or not, in reading order.
std::vector<const NoteModel*> pitchedNotes(const ScoreModel& score);

/// The whole of a file that the tool was given. Throws, naming the file and why it cannot be read, also before reading
/// a file of more than `maxBytes`.
QByteArray fileContents(const QString& path, qint64 maxBytes = std::numeric_limits<qint64>::max());
/// A score file, refused unread when it is larger than the reader takes.
QByteArray scoreContents(const QString& path);

} // namespace velmora::notation
