#pragma once

#include <QtCore/qtestsupport_core.h>

namespace velmora {

/// Runs the event loop until another thread or process makes `condition` hold, and tells whether that happened. The
/// limit only ends a test that would hang.
bool eventually(auto condition)
{
    return QTest::qWaitFor(condition, 60'000);
}

} // namespace velmora
