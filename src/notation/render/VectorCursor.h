#pragma once

#include <cstddef>
#include <span>

namespace velmora::notation {

/// A place in a list that lies elsewhere. It starts on the first item and may stand beyond either end.
template <typename Item>
class VectorCursor {
public:
    explicit VectorCursor(std::span<const Item> collection) : _collection(collection) {}

    std::ptrdiff_t length() const { return std::ssize(_collection); }
    std::ptrdiff_t currentIndex() const { return _index; }
    bool beforeFirst() const { return _index < 0; }
    bool afterLast() const { return _index >= length(); }
    bool hasPrevious() const { return _index > 0; }
    bool hasNext() const { return _index < length() - 1; }

    void seekBeforeFirst() { _index = -1; }
    void seekFirst() { _index = 0; }
    void seekLast() { _index = length() - 1; }
    void seekAfterLast() { _index = length(); }

    // Null beyond the ends.
    const Item* current() const { return beforeFirst() || afterLast() ? nullptr : &_collection[_index]; }
    const Item* movePrevious() { return moveBy(-1); }
    const Item* moveNext() { return moveBy(1); }

    auto begin() const { return _collection.begin(); }
    auto end() const { return _collection.end(); }

private:
    const Item* moveBy(std::ptrdiff_t step)
    {
        _index += step;
        return current();
    }

    std::span<const Item> _collection;
    std::ptrdiff_t _index = 0;
};

} // namespace velmora::notation
