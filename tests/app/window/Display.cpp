#include "platform/ui/ViewWindow.h"
#include "support/VirtualDisplay.h"

#include <gtest/gtest.h>

/// Keeps the graphics driver loaded to the end. Once it is unloaded, what its globals hold looks like a leak.
extern "C" int dlclose(void*) noexcept
{
    return 0;
}

namespace velmora {
namespace {

class QuickDisplay : public testing::Environment {
    void SetUp() override
    {
        _display.emplace();
        ViewWindow::prepareProcess();
    }

    void TearDown() override { _display.reset(); }

    std::optional<VirtualDisplay> _display;
};

const auto* const display = testing::AddGlobalTestEnvironment(new QuickDisplay);

} // namespace
} // namespace velmora
