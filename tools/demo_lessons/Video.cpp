#include "Video.h"

#include "Drawing.h"
#include "Encoder.h"
#include "platform/core/Number.h"
#include "platform/display/Ink.h"

#include <QTemporaryDir>

namespace velmora::demo {
namespace {

constexpr int WIDTH = 960;
constexpr int HEIGHT = 540;
constexpr int FRAMES_PER_SECOND = 30;
constexpr double HEADER_HEIGHT = 64;
/// Below the keys, so that the player's scrub bar, 48 high over the picture's bottom, hides no finger and no name of
/// a key while the picture is at least 308 high, as it is beside the score.
constexpr double FLOOR_HEIGHT = 84;
constexpr double KEYS_TOP = 312;
constexpr double MARGIN = 24;
constexpr double PIXELS_PER_SECOND = 90;
/// Semitones shown beyond the song's range on either side.
constexpr int SPARE_KEYS = 5;
/// A key goes dark this long before its note ends, so that a repeated note shows.
constexpr double LIFT_SECONDS = 0.07;
/// The starting position stays lit until this long before the first note.
constexpr double READY_SECONDS = 1;
/// Keeps the accompaniment behind the part that is being taught.
constexpr int ACCOMPANIMENT_SOFTENING = 10;

Keyboard keyboardFor(const Notes& notes)
{
    const auto [lowest, highest] = std::ranges::minmax(notes, {}, &Note::pitch);
    return {
        {0, KEYS_TOP, WIDTH, HEIGHT - FLOOR_HEIGHT - KEYS_TOP}, lowest.pitch - SPARE_KEYS, highest.pitch + SPARE_KEYS};
}

class Scene {
public:
    Scene(const Lesson& lesson, const Song& song) : _song(song), _keyboard(keyboardFor(lesson.song.notes))
    {
        std::ranges::copy_if(lesson.position, std::back_inserter(_position), [&](const Placement& key) {
            return std::ranges::count(song.notes, key.hand, &Note::hand) > 0;
        });

        QPainter painter(&_backdrop);
        QLinearGradient dusk(0, HEADER_HEIGHT, 0, KEYS_TOP);
        dusk.setStops({{0, CHROME}, {1, ACCENT.darker(260)}});
        painter.fillRect(_backdrop.rect(), dusk);
        painter.fillRect(QRectF(0, HEIGHT - FLOOR_HEIGHT, WIDTH, FLOOR_HEIGHT), CHROME);
        const QRectF header(MARGIN, 0, WIDTH - 2 * MARGIN, HEADER_HEIGHT);
        drawText(painter, header, lesson.title, {26, Qt::white, QFont::DemiBold, Qt::AlignVCenter});
        drawText(painter, header, lesson.artist,
                 {18, MUTED.lighter(150), QFont::Normal, Qt::AlignVCenter | Qt::AlignRight});
    }

    /// `now` is score time, and so below 0 during the lead-in.
    const QImage& frameAt(double now)
    {
        QPainter painter(&_frame);
        painter.drawImage(0, 0, _backdrop);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.fillRect(QRectF(0, HEADER_HEIGHT - 2, WIDTH * std::clamp(now / _song.seconds(), 0.0, 1.0), 2), ACCENT);
        paintKeys(painter, now);
        painter.setClipRect(QRectF(0, HEADER_HEIGHT, WIDTH, KEYS_TOP - HEADER_HEIGHT));
        paintInvitation(painter, now);
        paintBarlines(painter, now);
        paintNotes(painter, now);
        painter.fillRect(QRectF(0, KEYS_TOP - 4, WIDTH, 4), ACCENT);
        return _frame;
    }

private:
    static double yOf(double time, double now) { return KEYS_TOP - (time - now) * PIXELS_PER_SECOND; }
    static bool isDown(const Note& note, double now) { return note.start <= now && now < note.end - LIFT_SECONDS; }

    void paintKeys(QPainter& painter, double now) const
    {
        Keyboard::Marks marks;
        if (now < -READY_SECONDS)
            marks = marksOf(_position);
        for (const Note& note : _song.notes)
            if (isDown(note, now))
                marks[note.pitch] = {note.hand, note.finger};
        _keyboard.paint(painter, marks);
        _keyboard.paintNames(painter);
    }

    /// Fades as the first notes come down. It stands high, since the player's play button covers the middle of the
    /// picture, and the more of it the smaller the player shows the video.
    static void paintInvitation(QPainter& painter, double now)
    {
        const double opacity = std::min(-now - READY_SECONDS, 1.0);
        if (opacity > 0)
            drawText(painter, {0, HEADER_HEIGHT + MARGIN, WIDTH, 48}, "Rest your fingers on the lit keys",
                     {24, colorOf(0xFFFFFF, opacity), QFont::Medium, Qt::AlignCenter});
    }

    void paintBarlines(QPainter& painter, double now) const
    {
        for (const Measure& measure : _song.measures) {
            const double y = yOf(measure.start, now);
            if (measure.number == 0 || y < HEADER_HEIGHT || y > HEIGHT)
                continue;
            painter.fillRect(QRectF(0, y, WIDTH, 1), QColor(255, 255, 255, 40));
            drawText(painter, {MARGIN, y - 24, WIDTH, 24}, QString::number(measure.number), {16, MUTED.lighter(150)});
        }
    }

    void paintNotes(QPainter& painter, double now) const
    {
        for (const Note& note : _song.notes) {
            const QRectF key = _keyboard.keyAt(note.pitch);
            const QRectF bar(QPointF(key.left() + 1, yOf(note.end, now) + 3),
                             QPointF(key.right() - 1, yOf(note.start, now)));
            if (bar.bottom() < HEADER_HEIGHT || bar.top() > KEYS_TOP)
                continue;
            fillRounded(painter, bar, 7, lightOf(note.hand).darker(isDown(note, now) ? 100 : 118));
            const QRectF foot = bar.adjusted(0, std::max(bar.height() - 30, 0.0), 0, 0);
            drawText(painter, foot, note.finger,
                     {toInt(std::min(foot.height(), 18.0)), CHROME, QFont::Bold, Qt::AlignCenter});
        }
    }

    const Song& _song;
    Keyboard _keyboard;
    std::vector<Placement> _position;
    QImage _backdrop{WIDTH, HEIGHT, QImage::Format_RGB32};
    QImage _frame{WIDTH, HEIGHT, QImage::Format_RGB32};
};

Notes soundtrackOf(const Lesson& lesson, const Song& song)
{
    Notes notes = song.notes;
    for (Note note : lesson.accompaniment) {
        // On the one piano, an accompanying note would cut off a note of the song on the same key.
        const auto sharesKey = [&](const Note& other) {
            return other.pitch == note.pitch && other.start < note.end && note.start < other.end;
        };
        note.velocity -= ACCOMPANIMENT_SOFTENING;
        if (std::ranges::none_of(song.notes, sharesKey))
            notes.push_back(note);
    }
    return notes;
}

QStringList encoderArguments(const QString& soundPath, const QString& path)
{
    const QString pictures =
        QString("-f rawvideo -pix_fmt rgb32 -s %1x%2 -r %3 -i - -i").arg(WIDTH).arg(HEIGHT).arg(FRAMES_PER_SECOND);
    // FLV cannot tell a player to skip an encoder's delay. So there are no B-frames, and the sound gives up as much of
    // its opening silence as AAC puts in front of it. A keyframe every half second lets a seek land close.
    const QString output = QString("-c:v libx264 -preset superfast -threads 2 -crf 24 -pix_fmt yuv420p -bf 0 -g %1 "
                                   "-af atrim=start_sample=1024 -c:a aac -b:a 128k -flvflags add_keyframe_index")
                               .arg(FRAMES_PER_SECOND / 2);
    return pictures.split(' ') << soundPath << output.split(' ') << path;
}

} // namespace

void writeVideo(const Lesson& lesson, const Song& song, Studio& studio, const QString& path)
{
    const QTemporaryDir scratch;
    const QString soundPath = scratch.filePath("sound.wav");
    studio.record(soundtrackOf(lesson, song), {.leadInSeconds = VIDEO_LEAD_IN_SECONDS}, soundPath);

    Scene scene(lesson, song);
    Encoder encoder(encoderArguments(soundPath, path));
    const int numFrames = toInt((VIDEO_LEAD_IN_SECONDS + song.seconds() + Studio::TAIL_SECONDS) * FRAMES_PER_SECOND);
    for (int frame = 0; frame < numFrames; ++frame) {
        // A frame shows the middle of the time for which it stands.
        const QImage& image = scene.frameAt((frame + 0.5) / FRAMES_PER_SECOND - VIDEO_LEAD_IN_SECONDS);
        encoder.write({image.constBits(), image.sizeInBytes()});
    }
    encoder.finish();
}

} // namespace velmora::demo
