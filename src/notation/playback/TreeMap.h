#pragma once

#include <algorithm>
#include <functional>
#include <optional>
#include <span>
#include <vector>

namespace velmora::notation {

template <typename Key, typename Value>
struct MapEntry {
    Key key;
    Value value;
};

/// Any map that lists its entries, whatever their order.
template <typename Map, typename Key, typename Value>
concept IMap = requires(const Map& map)
{
    {
        map.entries()
        } -> std::convertible_to<std::span<const MapEntry<Key, Value>>>;
};

/// A map in key order, with lookups by position, neighbour and range. It lies in one sorted vector, so filling it in
/// rising order is cheap. Pointers into it last until it changes.
template <typename Key, typename Value, typename Less = std::less<>>
class TreeMap {
public:
    using Entry = MapEntry<Key, Value>;
    /// Range maps always ascend, whatever the order of their source.
    using Ascending = TreeMap<Key, Value>;

    explicit TreeMap(Less less = {}) : _less(std::move(less)) {}

    std::span<const Entry> entries() const { return _entries; }
    std::vector<Key> keys() const { return column(&Entry::key); }
    std::vector<Value> values() const { return column(&Entry::value); }
    std::size_t length() const { return _entries.size(); }
    bool isEmpty() const { return _entries.empty(); }

    bool containsKey(const Key& key) const { return indexOf(key).has_value(); }
    bool containsValue(const Value& value) const { return std::ranges::count(_entries, value, &Entry::value) > 0; }
    const Value* getValue(const Key& key) const { return valueOf(entryBeside(key, 0)); }
    const Value* getValueByIndex(std::size_t index) const { return valueOf(entryAt(index)); }

    const Entry* firstEntry() const { return entryAt(0); }
    const Entry* lastEntry() const { return entryAt(length() - 1); }
    std::optional<Key> firstKey() const { return keyOf(firstEntry()); }
    std::optional<Key> lastKey() const { return keyOf(lastEntry()); }

    // Only a key of the map has neighbours.
    const Entry* nextEntry(const Key& key) const { return entryBeside(key, 1); }
    const Entry* previousEntry(const Key& key) const { return entryBeside(key, -1); }
    std::optional<Key> nextKey(const Key& key) const { return keyOf(nextEntry(key)); }
    std::optional<Key> previousKey(const Key& key) const { return keyOf(previousEntry(key)); }
    bool hasPrevious(const Key& key) const { return previousEntry(key); }
    /// False for the last key alone, so true for an absent one.
    bool hasNext(const Key& key) const { return lastKey() != key; }

    // The first key at or after, and strictly after, one that need not be in the map.
    std::optional<Key> ceilingKey(const Key& key) const { return keyOf(entryAt(lowerBound(key))); }
    std::optional<Key> higherKey(const Key& key) const { return keyOf(entryAt(upperBound(key))); }

    /// A key that is already present is listed again, and both places answer with the new value.
    void put(const Key& key, Value value)
    {
        // Maps are mostly filled in rising order, which needs no search.
        if (isEmpty() || _less(_entries.back().key, key)) {
            _entries.push_back({key, std::move(value)});
            return;
        }
        const std::size_t end = upperBound(key);
        for (std::size_t index = lowerBound(key); index < end; ++index)
            _entries[index].value = value;
        _entries.insert(_entries.begin() + end, {key, std::move(value)});
    }

    void putAll(const IMap<Key, Value> auto& other)
    {
        for (const auto& [key, value] : other.entries())
            put(key, value);
    }

    void remove(const Key& key) { take(indexOf(key).value_or(length())); }
    std::optional<Entry> shift() { return take(0); }
    std::optional<Entry> pop() { return take(length() - 1); }
    void clear() { _entries.clear(); }

    void setSortCompareFunction(Less less)
    {
        _less = std::move(less);
        std::ranges::stable_sort(_entries, _less, &Entry::key);
    }

    /// The entries of `other` in the order of this map.
    TreeMap clone(const IMap<Key, Value> auto& other) const
    {
        TreeMap copy(_less);
        copy.putAll(other);
        return copy;
    }

    // None when a given key is absent.
    std::optional<Ascending> headMap(const Key& key, bool inclusive = false) const
    {
        return range(0, indexOf(key), true, inclusive);
    }

    std::optional<Ascending> tailMap(const Key& key, bool inclusive = false) const
    {
        return range(indexOf(key), length() - 1, inclusive, true);
    }

    std::optional<Ascending> subMap(const Key& from, const Key& to, bool fromInclusive = false,
                                    bool toInclusive = false) const
    {
        return range(indexOf(from), indexOf(to), fromInclusive && from != to, toInclusive);
    }

    std::vector<Key> descendingKeys() const
    {
        std::vector<Key> all = keys();
        std::ranges::reverse(all);
        return all;
    }

    /// Like every range map, it ascends.
    Ascending descendingMap() const { return Ascending().clone(*this); }

private:
    using Index = std::optional<std::size_t>;

    static std::optional<Key> keyOf(const Entry* entry) { return entry ? std::optional(entry->key) : std::nullopt; }
    static const Value* valueOf(const Entry* entry) { return entry ? &entry->value : nullptr; }

    std::size_t lowerBound(const Key& key) const
    {
        return std::ranges::lower_bound(_entries, key, _less, &Entry::key) - _entries.begin();
    }

    std::size_t upperBound(const Key& key) const
    {
        return std::ranges::upper_bound(_entries, key, _less, &Entry::key) - _entries.begin();
    }

    Index indexOf(const Key& key) const
    {
        const std::size_t index = lowerBound(key);
        return keyOf(entryAt(index)) == key ? Index(index) : std::nullopt;
    }

    /// An index before the first wraps around, and so is out of range too.
    const Entry* entryAt(std::size_t index) const { return index < length() ? &_entries[index] : nullptr; }

    const Entry* entryBeside(const Key& key, int offset) const
    {
        const Index index = indexOf(key);
        return index ? entryAt(*index + offset) : nullptr;
    }

    std::optional<Entry> take(std::size_t index)
    {
        if (index >= length())
            return std::nullopt;
        Entry entry = std::move(_entries[index]);
        _entries.erase(_entries.begin() + index);
        return entry;
    }

    template <typename T>
    std::vector<T> column(T Entry::*field) const
    {
        std::vector<T> all;
        std::ranges::transform(_entries, std::back_inserter(all), field);
        return all;
    }

    std::optional<Ascending> range(Index from, Index to, bool fromInclusive, bool toInclusive) const
    {
        if (!from || !to)
            return std::nullopt;
        Ascending part;
        for (std::size_t index = *from + !fromInclusive; index < *to + toInclusive; ++index)
            part.put(_entries[index].key, _entries[index].value);
        return part;
    }

    std::vector<Entry> _entries;
    [[no_unique_address]] Less _less;
};

} // namespace velmora::notation
