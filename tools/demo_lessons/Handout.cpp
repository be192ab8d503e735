/*
 * Lays out a landscape page with a coloured header, a text column on the left and the engraved
 * score on the right. The column keeps a rectangle of free space whose top moves down after each
 * part, so the order of the calls is the order on the page. Nothing starts a second page.
 */
#include "Handout.h"

#include "Drawing.h"
#include "platform/io/Files.h"

#include <QPdfWriter>

namespace velmora::demo {
namespace {

// A4 on its side, which suits a screen, in thirds of a point.
constexpr int DOTS_PER_INCH = 216;
// A4 in dots: 297 mm / 25.4 * 216 is about 2526.
constexpr QRectF PAGE(0, 0, 2526, 1785);
constexpr QRectF HEADER(100, 0, 2326, 220);
constexpr QRectF GUIDE(100, 290, 920, 1415);
constexpr QRectF MUSIC(1100, 270, 1326, 1455);
constexpr double KEYS_HEIGHT = 280;
constexpr double GAP = 28;

constexpr TextStyle BODY{40, CHROME};

/// Lays the parts of the guide one below the other.
class Column {
public:
    explicit Column(QPainter& painter) : _painter(painter) {}

    void paragraph(const QString& text, const TextStyle& style = BODY, double indent = 0)
    {
        // The indent narrows only this text; the free space keeps its left edge for what follows.
        _free.setTop(drawText(_painter, _free.adjusted(indent, 0, 0, 0), text, style) + GAP);
    }

    void heading(const QString& text)
    {
        _free.adjust(0, GAP, 0, 0);
        paragraph(text, {48, ACCENT, QFont::Bold});
    }

    void bullet(const QString& text)
    {
        // The dot is placed from the top of the free space, so it must be drawn before `paragraph`
        // moves that top.
        fillRounded(_painter, {_free.left(), _free.top() + 18, 14, 14}, 7, ACCENT);
        paragraph(text, BODY, 40);
    }

    void keyboard(const std::vector<Placement>& position)
    {
        const Keyboard::Marks marks = marksOf(position);
        const QRectF box(_free.topLeft(), QSizeF(_free.width(), KEYS_HEIGHT));
        fillRounded(_painter, box, 6, CHROME);
        // The map is sorted by pitch, so its ends are the outermost marked keys. One more key is
        // shown on either side, or two where the next one is black.
        const Keyboard keys(box.adjusted(3, 8, -3, -3), marks.begin()->first - 1, marks.rbegin()->first + 1);
        keys.paint(_painter, marks);
        keys.paintNames(_painter);

        _free.setTop(box.bottom() + GAP / 2);
        // These two captions leave the free space alone, so all three share one line; the last
        // goes through `paragraph` and moves on.
        drawText(_painter, _free, "Left hand", {32, badgeOf(Hands::LEFT), QFont::DemiBold});
        drawText(_painter, _free, "Middle C is in bold", {32, MUTED, QFont::Normal, Qt::AlignHCenter});
        paragraph("Right hand", {32, badgeOf(Hands::RIGHT), QFont::DemiBold, Qt::AlignRight});
    }

private:
    QPainter& _painter;
    QRectF _free = GUIDE;
};

} // namespace

void writeHandout(const Lesson& lesson, const QImage& score, const QString& path)
{
    QPdfWriter document(path);
    document.setTitle(lesson.title);
    document.setCreator("Velmora");
    document.setResolution(DOTS_PER_INCH);
    // Without margins, the origin of the boxes above is the corner of the paper.
    document.setPageLayout({QPageSize(QPageSize::A4), QPageLayout::Landscape, {}});
    // Declared after the document, so it is destroyed first and finishes the page while the writer
    // still exists.
    QPainter painter;
    if (!painter.begin(&document))
        throw FileError(path, "Cannot write the document");
    painter.setRenderHint(QPainter::LosslessImageRendering);

    painter.fillRect(PAGE, Qt::white);
    painter.fillRect(QRectF(0, 0, PAGE.width(), HEADER.height()), ACCENT);
    drawText(painter, HEADER, lesson.title, {92, Qt::white, QFont::Bold, Qt::AlignVCenter});
    drawText(painter, HEADER, lesson.artist, {46, Qt::white, QFont::Normal, Qt::AlignVCenter | Qt::AlignRight});

    Column guide(painter);
    guide.paragraph(lesson.about);
    guide.heading("Where your hands begin");
    guide.keyboard(lesson.position);
    guide.heading("Before you play");
    for (const QString& tip : lesson.tips)
        guide.bullet(tip);

    // The score grows or shrinks to fit without distortion: a square one becomes 1326 by 1326,
    // with 64.5 dots free above and below.
    QRectF music({}, QSizeF(score.size()).scaled(MUSIC.size(), Qt::KeepAspectRatio));
    music.moveCenter(MUSIC.center());
    painter.drawImage(music, score);
}

} // namespace velmora::demo
