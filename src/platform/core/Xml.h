#pragma once

#include <pugixml.hpp>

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

/// An entry in a document's index, which lists the elements in document order. Finding a child is then a short inline
/// scan, several times faster than asking the library.
struct XmlEntry {
    pugi::xml_node node;
    std::string_view name;
    /// This entry and all its descendants, which follow it.
    std::size_t size = 1;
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
    XmlValue attribute(const char* name) const;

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
    Iterator(const detail::XmlEntry& parent, std::string_view name) : _end(&parent + parent.size), _name(name)
    {
        seekFrom(&parent + 1);
    }

    XmlElement operator*() const { return XmlElement(_entry); }
    bool operator==(const Iterator& other) const { return _entry == other._entry; }

    Iterator& operator++()
    {
        seekFrom(_entry + _entry->size);
        return *this;
    }

    Iterator operator++(int) { return std::exchange(*this, ++Iterator(*this)); }

private:
    void seekFrom(const detail::XmlEntry* sibling)
    {
        while (sibling != _end && !_name.empty() && sibling->name != _name)
            sibling += sibling->size;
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

inline XmlElement XmlElement::child(std::string_view name) const
{
    return *children(name).first;
}

/// A parsed document. It never changes, so copies are cheap and share it. A default one has an absent root.
class XmlDocument {
public:
    XmlDocument() = default;

    /// Throws `XmlError`. Skips a byte-order mark and a DOCTYPE; loads nothing external and expands no custom entity.
    static XmlDocument parse(std::string_view bytes);

    XmlElement root() const;

private:
    struct Content;

    std::shared_ptr<const Content> _content;
};

} // namespace velmora
