#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace velmora {

/// Live records in the order of adding, at most one per key.
template <typename Record>
class ISyncableCollection {
public:
    using Value = std::shared_ptr<Record>;
    using Values = std::vector<Value>;

    virtual ~ISyncableCollection() = default;

    virtual const Values& values() const = 0;
    virtual void setValues(Values values) = 0;
    virtual void reset() = 0;
    /// Appends the record, in place of any with its key. False if the collection refuses it.
    virtual bool addOrUpdateValue(Value value) = 0;
    /// Takes out the record with this record's key. False if there is none.
    virtual bool deprecateValue(Value value) = 0;
};

/// `Self` says what the key of a record is, in `static std::optional<Key> keyOf(const Record&)`; none refuses it.
template <typename Self, typename Record, typename Key>
class SyncableCollection : public ISyncableCollection<Record> {
public:
    using typename ISyncableCollection<Record>::Value;
    using typename ISyncableCollection<Record>::Values;

    const Values& values() const override { return _values; }
    Values getAll() const { return _values; }

    void setValues(Values values) override
    {
        reset();
        for (Value& value : values)
            addOrUpdateValue(std::move(value));
    }

    void reset() override
    {
        _byKey.clear();
        for (const Value& value : std::exchange(_values, {}))
            removed(value);
    }

    bool addOrUpdateValue(Value value) override
    {
        const auto key = value ? Self::keyOf(*value) : std::nullopt;
        if (!key)
            return false;
        deprecateValue(value);
        _byKey.emplace(*key, value);
        _values.push_back(value);
        added(value);
        return true;
    }

    bool deprecateValue(Value value) override
    {
        const auto key = value ? Self::keyOf(*value) : std::nullopt;
        const Value present = key ? find(*key) : nullptr;
        if (!present)
            return false;
        _byKey.erase(*key);
        std::erase(_values, present);
        removed(present);
        return true;
    }

    /// Another collection of the same records.
    std::unique_ptr<Self> clone() const
    {
        auto copy = std::make_unique<Self>();
        copy->setValues(_values);
        return copy;
    }

protected:
    Value find(const Key& key) const
    {
        const auto found = _byKey.find(key);
        return found == _byKey.end() ? nullptr : found->second;
    }

private:
    virtual void added(const Value&) {}
    virtual void removed(const Value&) {}

    Values _values;
    std::map<Key, Value> _byKey;
};

} // namespace velmora
