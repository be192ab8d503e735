#pragma once

#include <pugixml.hpp>

#include <iterator>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace velmora {

/// A text that is not well-formed XML.
struct XmlError : std::runtime_error {
    using runtime_error::runtime_error;
};

/// The UTF-8 text of an attribute or element, which may be empty, or nothing when there is no such node.
using XmlValue = std::optional<std::string_view>;

/// A read-only handle on an element, valid, like the texts it gives, while its document lives. An absent element is
/// false and answers every query with nothing, so queries can be chained.
class XmlElement {
public:
    class Iterator;
    struct Range;

    XmlElement() = default;

    explicit operator bool() const { return !_node.empty(); }

    std::string_view name() const { return _node.name(); }
    /// The text directly inside the element, without the white space around it.
    std::string_view text() const;
    XmlValue value() const { return *this ? XmlValue(text()) : std::nullopt; }
    XmlValue attribute(const char* name) const;

    /// The first child of that name.
    XmlElement child(const char* name) const { return XmlElement(_node.child(name)); }
    XmlValue childText(const char* name) const { return child(name).value(); }
    /// The child elements in document order: all of them, or those of one name.
    Range children(const char* name = nullptr) const;
    /// The elements of that name at any depth below this one, in document order.
    std::vector<XmlElement> descendants(const char* name) const;

private:
    friend class XmlDocument;

    explicit XmlElement(pugi::xml_node node) : _node(node) {}

    pugi::xml_node _node;
};

class XmlElement::Iterator {
public:
    using value_type = XmlElement;
    using difference_type = std::ptrdiff_t;

    Iterator() = default;
    Iterator(XmlElement parent, const char* name);

    XmlElement operator*() const { return XmlElement(_node); }
    Iterator& operator++();
    Iterator operator++(int);

    bool operator==(const Iterator& other) const { return _node == other._node; }

private:
    pugi::xml_node _node;
    const char* _name = nullptr;
};

struct XmlElement::Range {
    Iterator first;

    Iterator begin() const { return first; }
    Iterator end() const { return {}; }
};

/// A parsed document. It never changes, so copies are cheap and share it. A default one has an absent root.
class XmlDocument {
public:
    XmlDocument() = default;

    /// Throws `XmlError`. Skips a byte-order mark and a DOCTYPE; loads nothing external and expands no custom entity.
    static XmlDocument parse(std::string_view bytes);

    XmlElement root() const;

private:
    std::shared_ptr<const pugi::xml_document> _document;
};

} // namespace velmora
