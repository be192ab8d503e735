#include "platform/core/Xml.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <utility>

namespace velmora {
namespace {

bool isText(pugi::xml_node node)
{
    const auto type = node.type();
    return type == pugi::node_pcdata || type == pugi::node_cdata;
}

pugi::xml_node elementFrom(pugi::xml_node node)
{
    while (node && node.type() != pugi::node_element)
        node = node.next_sibling();
    return node;
}

/// Walks without recursion, so that depth costs no stack.
template <typename Visit>
void forEachDescendant(pugi::xml_node top, Visit visit)
{
    struct Walker : pugi::xml_tree_walker {
        explicit Walker(Visit& visit) : visit(visit) {}

        bool for_each(pugi::xml_node& node) override
        {
            visit(node);
            return true;
        }

        Visit& visit;
    } walker(visit);
    top.traverse(walker);
}

/// Comments, CDATA sections and child elements cut an element's text into pieces; the first piece takes them all.
void joinTextPieces(pugi::xml_node first)
{
    if (!isText(first) || !first.next_sibling())
        return;
    std::string text = first.value();
    for (pugi::xml_node next = first.next_sibling(); next;) {
        if (const pugi::xml_node piece = std::exchange(next, next.next_sibling()); isText(piece)) {
            text += piece.value();
            first.parent().remove_child(piece);
        }
    }
    first.set_value(text.c_str());
}

} // namespace

std::string_view XmlElement::text() const
{
    std::string_view text = _node.child_value();
    const auto isSpace = [](char c) { return c == ' ' || c == '\n' || c == '\t' || c == '\r'; };
    while (!text.empty() && isSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back()))
        text.remove_suffix(1);
    return text;
}

XmlValue XmlElement::attribute(const char* name) const
{
    const pugi::xml_attribute attribute = _node.attribute(name);
    return attribute ? XmlValue(attribute.value()) : std::nullopt;
}

XmlElement::Range XmlElement::children(const char* name) const
{
    return {Iterator(*this, name)};
}

std::vector<XmlElement> XmlElement::descendants(const char* name) const
{
    std::vector<XmlElement> found;
    forEachDescendant(_node, [&](pugi::xml_node node) {
        if (std::strcmp(node.name(), name) == 0)
            found.push_back(XmlElement(node));
    });
    return found;
}

XmlElement::Iterator::Iterator(XmlElement parent, const char* name)
    : _node(name ? parent._node.child(name) : elementFrom(parent._node.first_child())), _name(name)
{}

XmlElement::Iterator& XmlElement::Iterator::operator++()
{
    _node = _name ? _node.next_sibling(_name) : elementFrom(_node.next_sibling());
    return *this;
}

XmlElement::Iterator XmlElement::Iterator::operator++(int)
{
    const Iterator before = *this;
    ++*this;
    return before;
}

XmlDocument XmlDocument::parse(std::string_view bytes)
{
    auto document = std::make_shared<pugi::xml_document>();
    if (const auto result = document->load_buffer(bytes.data(), bytes.size()); !result) {
        const auto line = 1 + std::ranges::count(bytes.substr(0, static_cast<std::size_t>(result.offset)), '\n');
        throw XmlError("Malformed XML at line " + std::to_string(line) + ": " + result.description());
    }
    if (elementFrom(document->document_element().next_sibling()))
        throw XmlError("Malformed XML: more than one root element");
    forEachDescendant(*document, joinTextPieces);

    XmlDocument parsed;
    parsed._document = std::move(document);
    return parsed;
}

XmlElement XmlDocument::root() const
{
    return _document ? XmlElement(_document->document_element()) : XmlElement();
}

} // namespace velmora
