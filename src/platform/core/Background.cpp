#include "platform/core/Background.h"

#include "platform/core/Clock.h"

#include <algorithm>

namespace velmora {
namespace {

std::vector<Background*>& backgrounds()
{
    static std::vector<Background*> living;
    return living;
}

} // namespace

Background& Background::current()
{
    // Made only while nothing is in charge, so it stays at the bottom and takes over again when the rest are gone.
    if (backgrounds().empty())
        static LaterOnThisThread fallback;
    return *backgrounds().back();
}

Background::Background()
{
    backgrounds().push_back(this);
}

Background::~Background()
{
    std::erase(backgrounds(), this);
}

void LaterOnThisThread::start(std::function<void()> work, std::function<void()> done)
{
    std::erase_if(_waiting, [](const Connection& waiting) { return !waiting.isActive(); });
    _waiting.push_back(Clock::current().after(0ms, [work = std::move(work), done = std::move(done)] {
        work();
        done();
    }));
}

} // namespace velmora
