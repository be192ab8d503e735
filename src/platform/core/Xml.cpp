#include "platform/core/Xml.h"

#include <pugixml.hpp>

#include <algorithm>
#include <map>
#include <string>

namespace velmora {
namespace {

using detail::XmlEntry;

/// By place in the index, the texts that comments, CDATA marks or child elements had cut into pieces.
using JoinedTexts = std::map<std::size_t, std::string>;

/// Walks without recursion, so that depth costs no stack.
class Indexer : public pugi::xml_tree_walker {
public:
    Indexer(std::vector<XmlEntry>& index, JoinedTexts& joinedTexts) : _index(index), _joinedTexts(joinedTexts) {}

    bool for_each(pugi::xml_node& node) override
    {
        closeElementsBelow(depth());
        // Only elements have names, and they hold their leading text themselves.
        if (const std::string_view name = node.name(); !name.empty())
            openElement(node, name);
        else if (!_open.empty())
            appendText(_open.back(), node.value());
        return true;
    }

    bool end(pugi::xml_node&) override
    {
        closeElementsBelow(0);
        return true;
    }

private:
    void openElement(pugi::xml_node node, std::string_view name)
    {
        _open.push_back(_index.size());
        _index.push_back({name, node.value()});
        for (auto attribute = node.first_attribute(); attribute; attribute = attribute.next_attribute()) {
            _index.push_back({attribute.name(), attribute.value()});
            ++_index[_open.back()].numAttributes;
        }
    }

    void appendText(std::size_t element, const char* piece)
    {
        const char*& text = _index[element].text;
        text = _joinedTexts.try_emplace(element, text).first->second.append(piece).c_str();
    }

    void closeElementsBelow(std::size_t depth)
    {
        for (; _open.size() > depth; _open.pop_back())
            _index[_open.back()].size = static_cast<std::uint32_t>(_index.size() - _open.back());
    }

    std::vector<XmlEntry>& _index;
    JoinedTexts& _joinedTexts;
    std::vector<std::size_t> _open;
};

/// How often `wanted` stands in `text`. The bytes are counted in blocks of a fixed length, which the compiler turns
/// into vector instructions: counted one by one, they cost a fifth of what parsing the document does.
std::size_t countOf(char wanted, std::string_view text)
{
    // A byte holds the count of one block.
    constexpr std::size_t BLOCK = 64;
    std::size_t count = 0;
    std::size_t start = 0;
    for (; start + BLOCK <= text.size(); start += BLOCK) {
        std::uint8_t inBlock = 0;
        for (std::size_t i = start; i < start + BLOCK; ++i)
            inBlock += text[i] == wanted;
        count += inBlock;
    }
    for (; start < text.size(); ++start)
        count += text[start] == wanted;
    return count;
}

} // namespace

std::string_view XmlElement::text() const
{
    std::string_view text = _entry ? _entry->text : "";
    const auto isSpace = [](char c) { return c == ' ' || c == '\n' || c == '\t' || c == '\r'; };
    while (!text.empty() && isSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back()))
        text.remove_suffix(1);
    return text;
}

std::vector<XmlElement> XmlElement::descendants(std::string_view name) const
{
    std::vector<XmlElement> found;
    if (_entry)
        for (auto* entry = _entry->afterAttributes(); entry != _entry->end(); entry = entry->afterAttributes())
            if (entry->name == name)
                found.push_back(XmlElement(entry));
    return found;
}

struct XmlDocument::Content {
    pugi::xml_document tree;
    std::vector<XmlEntry> index;
    JoinedTexts joinedTexts;
};

XmlDocument XmlDocument::parse(std::string_view bytes, std::size_t maxTags)
{
    constexpr std::size_t FEWEST_USUAL_BYTES_PER_ENTRY = 12;
    // Every tag begins with a '<', which text and attributes may hold only escaped.
    if (maxTags < bytes.size() && countOf('<', bytes) > maxTags)
        throw XmlError("The document has more than " + std::to_string(maxTags) + " tags");
    const auto content = std::make_shared<Content>();
    const auto result =
        content->tree.load_buffer(bytes.data(), bytes.size(), pugi::parse_default | pugi::parse_embed_pcdata);
    if (!result) {
        const auto line = 1 + std::ranges::count(bytes.substr(0, static_cast<std::size_t>(result.offset)), '\n');
        throw XmlError("Malformed XML at line " + std::to_string(line) + ": " + result.description());
    }

    content->index.reserve(bytes.size() / FEWEST_USUAL_BYTES_PER_ENTRY);
    Indexer indexer(content->index, content->joinedTexts);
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
