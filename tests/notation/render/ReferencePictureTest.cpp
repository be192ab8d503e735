/*
 * Engraves a score, turns the picture grey and compares it pixel by pixel with a stored PNG of the
 * same name. The test runs once for each name listed at the end, and after a mismatch it saves the
 * new picture in the working directory.
 */
#include "notation/musicxml/MusicXMLParser.h"
#include "notation/render/Engraved.h"
#include "support/TestFiles.h"

namespace velmora::notation {

namespace {

/// Antialiasing may differ a little between machines; one missing dot is still more than this.
constexpr int GREY_TOLERANCE = 96;
constexpr int MAX_DIFFERING_PIXELS = 10;

// Expects two images of one size with one byte per pixel, as the loops follow the size of the
// first. A difference of 96 still passes and 97 counts.
int differingPixels(const QImage& first, const QImage& second)
{
    int count = 0;
    for (int y = 0; y < first.height(); ++y)
        for (int x = 0; x < first.width(); ++x)
            count += std::abs(first.constScanLine(y)[x] - second.constScanLine(y)[x]) > GREY_TOLERANCE;
    return count;
}

class ReferencePicture : public testing::TestWithParam<std::string> {};

TEST_P(ReferencePicture, Matches)
{
    const std::filesystem::path base = testFile("notation/render/pictures") / GetParam();
    Sheet sheet;
    sheet.render(MusicXMLParser().parse(contentsOf(base.string() + ".musicxml")));
    const QImage actual = sheet.picture(2).convertToFormat(QImage::Format_Grayscale8);
    const QImage reference =
        QImage(QString::fromStdString(base.string() + ".png")).convertToFormat(QImage::Format_Grayscale8);

    // The sizes are compared first, so the pixel loop does not run past a smaller reference. A PNG
    // that cannot be loaded has size 0 and fails here too.
    if (reference.size() != actual.size() || differingPixels(actual, reference) > MAX_DIFFERING_PIXELS) {
        const QString kept = QDir::current().absoluteFilePath(QString::fromStdString(GetParam() + ".actual.png"));
        actual.save(kept);
        FAIL() << "The picture differs from " << base << ".png; see " << kept.toStdString();
    }
}

// The parameter becomes part of the test's name, so it may hold just letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Engraving, ReferencePicture, testing::Values("piano", "song"),
                         [](const auto& info) { return info.param; });

} // namespace

} // namespace velmora::notation
