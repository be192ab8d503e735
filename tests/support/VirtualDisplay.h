#pragma once

#include <gtest/gtest.h>
#include <sys/types.h>

namespace velmora {

/// An X server of the test program's own, so that its windows are real and no desktop is needed.
class VirtualDisplay : public testing::Environment {
public:
    void SetUp() override;
    void TearDown() override;

private:
    pid_t _server = 0;
};

} // namespace velmora
