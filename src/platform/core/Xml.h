#pragma once

#include <cstdint>
#include <iterator>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <utility>
#include <vector>

namespace velmora {

/// A text that is not well-formed XML.
struct XmlError : std::runtime_error {
    using runtime_error::runtime_error;
};

/// The UTF-8 text of an attribute or element, which may be empty, or nothing when there is no such node.
using XmlValue = std::optional<std::string_view>;

namespace detail {

/// An element or attribute in a document's index, where each element is followed by its attributes and then by its
/// descendants. Queries are then short scans of adjacent memory, several times faster than walking the parser's tree.
struct XmlEntry {
    std::string_view name;
    const char* text = nullptr;
    std::uint32_t numAttributes = 0;
    /// Of this entry and all that belong to it.
    std::uint32_t size = 1;

    const XmlEntry* afterAttributes() const { return this + 1 + numAttributes; }
    const XmlEntry* end() const { return this + size; }
};

} // namespace detail

/// A read-only handle on an element, valid, like the texts it gives, while its document lives. An absent element is
/// false and answers every query with nothing, so queries can be chained.
class XmlElement {
public:
    class Iterator;
    struct Range;

    XmlElement() = default;

    explicit operator bool() const { return _entry; }

    std::string_view name() const { return _entry ? _entry->name : ""; }
    /// The text directly inside the element, without the white space around it.
    std::string_view text() const;
    XmlValue value() const { return _entry ? XmlValue(text()) : std::nullopt; }
    XmlValue attribute(std::string_view name) const;

    /// The first child of that name.
    XmlElement child(std::string_view name) const;
    XmlValue childText(std::string_view name) const { return child(name).value(); }
    /// The child elements in document order: all of them, or those of one name.
    Range children(std::string_view name = {}) const;
    /// The elements of that name at any depth below this one, in document order.
    std::vector<XmlElement> descendants(std::string_view name) const;

private:
    friend class XmlDocument;

    explicit XmlElement(const detail::XmlEntry* entry) : _entry(entry) {}

    const detail::XmlEntry* _entry = nullptr;
};

class XmlElement::Iterator {
public:
    using value_type = XmlElement;
    using difference_type = std::ptrdiff_t;

    Iterator() = default;
    Iterator(const detail::XmlEntry& parent, std::string_view name) : _end(parent.end()), _name(name)
    {
        seekFrom(parent.afterAttributes());
    }

    XmlElement operator*() const { return XmlElement(_entry); }
    bool operator==(const Iterator& other) const { return _entry == other._entry; }

    Iterator& operator++()
    {
        seekFrom(_entry->end());
        return *this;
    }

    Iterator operator++(int) { return std::exchange(*this, ++Iterator(*this)); }

private:
    void seekFrom(const detail::XmlEntry* sibling)
    {
        while (sibling != _end && !_name.empty() && sibling->name != _name)
            sibling = sibling->end();
        _entry = sibling == _end ? nullptr : sibling;
    }

    const detail::XmlEntry* _entry = nullptr;
    const detail::XmlEntry* _end = nullptr;
    std::string_view _name;
};

struct XmlElement::Range {
    Iterator first;

    Iterator begin() const { return first; }
    Iterator end() const { return {}; }
};

inline XmlElement::Range XmlElement::children(std::string_view name) const
{
    return {_entry ? Iterator(*_entry, name) : Iterator()};
}

inline XmlValue XmlElement::attribute(std::string_view name) const
{
    for (std::uint32_t number = 1; _entry && number <= _entry->numAttributes; ++number)
        if (_entry[number].name == name)
            return _entry[number].text;
    return std::nullopt;
}

inline XmlElement XmlElement::child(std::string_view name) const
{
    return *children(name).first;
}

/// A parsed document. It never changes, so copies are cheap and share it. A default one has an absent root.
class XmlDocument {
public:
    XmlDocument() = default;

    /// Throws `XmlError`. Skips a byte-order mark and a DOCTYPE; loads nothing external and expands no custom entity.
    /// A document of more than `maxTags` start and end tags is refused before it takes the memory of its tree.
    static XmlDocument parse(std::string_view bytes, std::size_t maxTags = SIZE_MAX);

    XmlElement root() const;

private:
    struct Content;

    std::shared_ptr<const Content> _content;
};

} // namespace velmora
