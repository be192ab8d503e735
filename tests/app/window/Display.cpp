#include "platform/ui/ViewWindow.h"
#include "support/VirtualDisplay.h"

namespace velmora {
namespace {

class QuickDisplay : public VirtualDisplay {
    void SetUp() override
    {
        VirtualDisplay::SetUp();
        ViewWindow::prepareProcess();
    }
};

const auto* const display = testing::AddGlobalTestEnvironment(new QuickDisplay);

} // namespace
} // namespace velmora
