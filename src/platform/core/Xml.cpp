#include "platform/core/Xml.h"

#include <algorithm>
#include <map>
#include <string>

namespace velmora {
namespace {

using detail::XmlEntry;

/// Walks without recursion, so that depth costs no stack.
class Indexer : public pugi::xml_tree_walker {
public:
    explicit Indexer(std::vector<XmlEntry>& index) : _index(index) {}

    bool for_each(pugi::xml_node& node) override
    {
        // Only elements have names.
        if (const std::string_view name = node.name(); !name.empty()) {
            closeElementsBelow(depth());
            _open.push_back(_index.size());
            _index.push_back({node, name});
        } else {
            _laterText[node.parent()] += node.value();
        }
        return true;
    }

    bool end(pugi::xml_node&) override
    {
        closeElementsBelow(0);
        for (const auto& [element, text] : _laterText)
            pugi::xml_node(element).text().set((element.value() + text).c_str());
        return true;
    }

private:
    void closeElementsBelow(std::size_t depth)
    {
        for (; _open.size() > depth; _open.pop_back())
            _index[_open.back()].size = _index.size() - _open.back();
    }

    std::vector<XmlEntry>& _index;
    std::vector<std::size_t> _open;
    /// An element holds its leading text itself. What follows a comment, CDATA mark or child is joined on to that.
    std::map<pugi::xml_node, std::string> _laterText;
};

} // namespace

std::string_view XmlElement::text() const
{
    std::string_view text = _entry ? _entry->node.child_value() : "";
    const auto isSpace = [](char c) { return c == ' ' || c == '\n' || c == '\t' || c == '\r'; };
    while (!text.empty() && isSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back()))
        text.remove_suffix(1);
    return text;
}

XmlValue XmlElement::attribute(const char* name) const
{
    if (!_entry)
        return std::nullopt;
    const pugi::xml_attribute attribute = _entry->node.attribute(name);
    return attribute ? XmlValue(attribute.value()) : std::nullopt;
}

std::vector<XmlElement> XmlElement::descendants(std::string_view name) const
{
    std::vector<XmlElement> found;
    for (std::size_t offset = 1; _entry && offset < _entry->size; ++offset)
        if (_entry[offset].name == name)
            found.push_back(XmlElement(_entry + offset));
    return found;
}

struct XmlDocument::Content {
    pugi::xml_document tree;
    std::vector<XmlEntry> index;
};

XmlDocument XmlDocument::parse(std::string_view bytes)
{
    constexpr std::size_t FEWEST_USUAL_BYTES_PER_ELEMENT = 16;
    const auto content = std::make_shared<Content>();
    const auto result =
        content->tree.load_buffer(bytes.data(), bytes.size(), pugi::parse_default | pugi::parse_embed_pcdata);
    if (!result) {
        const auto line = 1 + std::ranges::count(bytes.substr(0, static_cast<std::size_t>(result.offset)), '\n');
        throw XmlError("Malformed XML at line " + std::to_string(line) + ": " + result.description());
    }

    content->index.reserve(bytes.size() / FEWEST_USUAL_BYTES_PER_ELEMENT);
    Indexer indexer(content->index);
    content->tree.traverse(indexer);
    if (content->index.empty() || content->index.front().size != content->index.size())
        throw XmlError("Malformed XML: there must be exactly one root element");

    XmlDocument document;
    document._content = content;
    return document;
}

XmlElement XmlDocument::root() const
{
    return _content ? XmlElement(_content->index.data()) : XmlElement();
}

} // namespace velmora
