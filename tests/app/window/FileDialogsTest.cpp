/*
 * Clicks through the save dialog in a real window and checks the path that comes back.
 */
#include "app/shell/Velmora.h"
#include "platform/ui/QuickFileDialogs.h"
#include "platform/ui/WindowDriver.h"

#include <QTemporaryDir>

namespace velmora {
namespace {

TEST(QuickFileDialogs, GivesTheChosenPathButAsksBeforeReplacing)
{
    Velmora view;
    WindowDriver window(view);
    QuickFileDialogs dialogs(window.viewWindow());
    const QTemporaryDir folder;

    // Opens the dialog, presses the buttons in order and waits for the answer, which is empty
    // after a cancel.
    const auto answerWith = [&](const QStringList& buttons) {
        const auto choice = dialogs.browseForSave("Save the take", folder.filePath("take.wav"));
        for (const QString& button : buttons)
            window.click(button);
        WindowDriver::waitUntil([&] { return !choice.isPending(); }, "the choice");
        return choice.value().value();
    };
    EXPECT_EQ(answerWith({"Save"}), folder.filePath("take.wav"));
    EXPECT_EQ(answerWith({"Cancel"}), std::nullopt);

    QFile(folder.filePath("take.wav")).open(QIODevice::WriteOnly);
    // The file now exists, so Save asks first. "No" leads back to the dialog, which then needs its
    // own Cancel.
    EXPECT_EQ(answerWith({"Save", "No", "Cancel"}), std::nullopt);
    EXPECT_EQ(answerWith({"Save", "Yes"}), folder.filePath("take.wav"));
}

} // namespace
} // namespace velmora
