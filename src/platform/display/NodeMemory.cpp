#include "platform/display/NodeMemory.h"

#include <algorithm>
#include <memory>

namespace velmora {

namespace {

constexpr std::size_t BLOCK_SIZE = 64 * 1024;
/// Larger requests get a block of their own, so that they leave no large gap at the end of a shared one.
constexpr std::size_t MAX_SHARED_REQUEST = 4 * 1024;

} // namespace

thread_local NodeMemory* NodeMemory::current = nullptr;

NodeMemory::Handle NodeMemory::make(std::pmr::memory_resource& upstream)
{
    return Handle(new NodeMemory(upstream));
}

std::pmr::memory_resource& NodeMemory::forNodes()
{
    return current ? *current : *std::pmr::new_delete_resource();
}

NodeMemory::~NodeMemory()
{
    for (const Block& block : _blocks)
        _upstream.deallocate(block.start, block.size, block.alignment);
}

void* NodeMemory::do_allocate(std::size_t bytes, std::size_t alignment)
{
    void* place = _free;
    if (bytes > MAX_SHARED_REQUEST) {
        place = takeBlock(bytes, alignment);
    } else if (std::align(alignment, bytes, place, _freeBytes)) {
        _free = static_cast<std::byte*>(place) + bytes;
        _freeBytes -= bytes;
    } else {
        place = takeBlock(BLOCK_SIZE, alignment);
        _free = static_cast<std::byte*>(place) + bytes;
        _freeBytes = BLOCK_SIZE - bytes;
    }
    ++_holders;
    return place;
}

std::byte* NodeMemory::takeBlock(std::size_t size, std::size_t alignment)
{
    // Room first, so that a block once taken is always given back.
    if (_blocks.size() == _blocks.capacity())
        _blocks.reserve(std::max<std::size_t>(16, 2 * _blocks.size()));
    alignment = std::max(alignment, alignof(std::max_align_t));
    auto* start = static_cast<std::byte*>(_upstream.allocate(size, alignment));
    _blocks.push_back({start, size, alignment});
    return start;
}

void NodeMemory::do_deallocate(void*, std::size_t, std::size_t)
{
    letGo();
}

void NodeMemory::letGo()
{
    if (--_holders == 0)
        delete this;
}

} // namespace velmora
