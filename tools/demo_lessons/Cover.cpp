/*
 * Paints a square picture from back to front, so that each layer covers the lower edge of the one
 * before: sky and sun, ridges, piano keys, then the words. The ridges are a graph of the
 * right-hand notes, smoothed over time and scaled to the melody's own range. The finished image is
 * saved to the given path, and a failed save throws.
 */
#include "Cover.h"

#include "Drawing.h"
#include "platform/io/Files.h"

#include <QPainterPath>

namespace velmora::demo {
namespace {

constexpr int SIDE = 640;
constexpr double MARGIN = 44;
constexpr double HORIZON = 400;
constexpr double KEYS_TOP = 536;
constexpr double SUN_RADIUS = 104;
constexpr int NUM_RIDGES = 4;
constexpr double RIDGE_HEIGHT = 64;
constexpr double RIDGE_DISTANCE = 36;

void paintSky(QPainter& painter, const Lesson& lesson)
{
    // The gradient ends at the horizon, and below it the last colour simply continues until the
    // hills cover it.
    QLinearGradient sky(0, 0, 0, HORIZON);
    sky.setStops({{0, ACCENT.darker(250)}, {0.55, ACCENT}, {1, lesson.color}});
    painter.fillRect(0, 0, SIDE, SIDE, sky);

    // The sun travels on as the lessons grow harder.
    const QPointF sun(SIDE * (0.2 + 0.07 * lesson.difficulty), HORIZON - 76);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 20));
    // The discs overlap, so the faint white adds up towards the sun and the glow fades outwards in
    // steps.
    for (const double halo : {2.3, 1.8, 1.36})
        painter.drawEllipse(sun, SUN_RADIUS * halo, SUN_RADIUS * halo);
    painter.setBrush(lesson.color.lighter(128));
    painter.drawEllipse(sun, SUN_RADIUS, SUN_RADIUS);
}

/// The melody's pitch around `time`, blurred over about `blur` seconds.
double contourAt(const Notes& melody, double time, double blur)
{
    double sum = 0;
    double weights = 0;
    for (const Note& note : melody) {
        // A note whose middle lies one `blur` from `time` weighs about 0.37, at two only about
        // 0.02.
        const double weight = std::exp(-std::pow(((note.start + note.end) / 2 - time) / blur, 2));
        sum += weight * note.pitch;
        weights += weight;
    }
    return sum / weights;
}

void paintHills(QPainter& painter, const Song& song)
{
    Notes melody;
    std::ranges::copy_if(song.notes, std::back_inserter(melody),
                         [](const Note& note) { return note.hand == Hands::RIGHT; });
    const auto [lowest, highest] = std::ranges::minmax(melody, {}, &Note::pitch);
    const double phrase = song.seconds() / NUM_RIDGES;

    for (int ridge = 0; ridge < NUM_RIDGES; ++ridge) {
        QPainterPath hill({0, SIDE});
        for (double x = 0; x <= SIDE; x += 2) {
            // Each ridge spans one phrase but starts 0.9 of a phrase after the last, so neighbours
            // share a tenth of the tune.
            const double pitch = contourAt(melody, phrase * (ridge * 0.9 + x / SIDE), phrase / 7);
            const double rise = (pitch - lowest.pitch) / (highest.pitch - lowest.pitch);
            // Y grows downwards: the lowest pitch lies 19.2 below the ridge's base line, the
            // highest 44.8 above it.
            hill.lineTo(x, HORIZON + ridge * RIDGE_DISTANCE + RIDGE_HEIGHT * (0.3 - rise));
        }
        hill.lineTo(SIDE, SIDE);
        // Nearer ridges darken ever faster: 100, 144, 216, 316.
        painter.fillPath(hill, ACCENT.darker(100 + ridge * (30 + ridge * 14)));
    }
}

} // namespace

void writeCover(const Lesson& lesson, const QString& path)
{
    QImage cover(SIDE, SIDE, QImage::Format_RGB32);
    QPainter painter(&cover);
    painter.setRenderHint(QPainter::Antialiasing);
    paintSky(painter, lesson);
    paintHills(painter, lesson.song);
    Keyboard({0, KEYS_TOP, SIDE, SIDE - KEYS_TOP}, pitchNamed("C3"), pitchNamed("E5")).paint(painter);

    QRectF text = QRectF(cover.rect()).adjusted(MARGIN, MARGIN, -MARGIN, 0);
    text.setTop(drawText(painter, text, lesson.title, {68, Qt::white, QFont::Bold}));
    drawText(painter, text, lesson.artist, {28, QColor(255, 255, 255, 215), QFont::Medium});
    if (!cover.save(path))
        throw FileError(path, "Cannot write the picture");
}

} // namespace velmora::demo
