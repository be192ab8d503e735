/*
 * Checks how a parsed document is read and what the parser refuses: malformed text and documents
 * over a tag limit. Elements are taken from a document and compared by their text, with textsOf
 * turning a range of them into a list.
 */
#include "platform/core/Xml.h"

#include <gmock/gmock.h>

namespace velmora {
namespace {

using namespace testing;

// The views own no characters, so the text they point to must outlive the list.
std::vector<std::string_view> textsOf(const auto& elements)
{
    std::vector<std::string_view> texts;
    std::ranges::transform(elements, std::back_inserter(texts), &XmlElement::text);
    return texts;
}

TEST(Xml, TellsAbsentFromEmpty)
{
    const auto document = XmlDocument::parse("<a empty=''><b/></a>");
    const XmlElement root = document.root();
    EXPECT_EQ(root.attribute("empty"), "");
    EXPECT_EQ(root.childText("b"), "");
    EXPECT_FALSE(root.attribute("other"));
    // Lookup goes on through two missing levels without throwing and ends in an absent text.
    EXPECT_FALSE(root.child("c").child("d").childText("e"));
    EXPECT_THAT(textsOf(root.child("c").children()), IsEmpty());
    EXPECT_THAT(root.child("c").descendants("d"), IsEmpty());
}

TEST(Xml, WalksElementsInDocumentOrderAndJoinsTheirText)
{
    const auto document = XmlDocument::parse(
        "<a b='0'>x<b> 1\n</b><c><![CDATA[2]]><b>3 &amp;<!-- no --><![CDATA[<4>]]></b></c>y<b>5</b></a>");
    const XmlElement root = document.root();
    EXPECT_EQ(root.text(), "xy");
    EXPECT_THAT(textsOf(root.children()), ElementsAre("1", "2", "5"));
    EXPECT_THAT(textsOf(root.children("b")), ElementsAre("1", "5"));
    // In the middle b, the escaped ampersand joins the CDATA across the comment, which adds
    // nothing.
    EXPECT_THAT(textsOf(root.descendants("b")), ElementsAre("1", "3 &<4>", "5"));
}

TEST(Xml, SkipsThePrologAndLoadsNothingExternal)
{
    const auto document = XmlDocument::parse("\xEF\xBB\xBF<?xml version='1.0'?><!DOCTYPE a SYSTEM 'a.dtd' "
                                             "[<!ENTITY secret SYSTEM 'file:///etc/passwd'>]><a>&secret;</a>");
    // The declared entity is not resolved; its reference stays in the text as written.
    EXPECT_EQ(document.root().text(), "&secret;");
}

TEST(Xml, RefusesWhatIsNotWellFormed)
{
    for (const char* text : {"", "words", "<a>", "<a/><b/>", "<a b=c/>"})
        EXPECT_THROW(XmlDocument::parse(text), XmlError) << text;
    EXPECT_THAT([] { XmlDocument::parse("<a>\n\n</b>"); }, ThrowsMessage<XmlError>(HasSubstr("line 3")));
}

TEST(Xml, TakesAnyDepth)
{
    constexpr std::size_t DEPTH = 200'000;
    std::string text;
    for (const char* tag : {"<a>", "</a>"})
        for (std::size_t level = 0; level < DEPTH; ++level)
            text += tag;
    // The root is not its own descendant, hence one less than DEPTH.
    EXPECT_EQ(XmlDocument::parse(text).root().descendants("a").size(), DEPTH - 1);
}

TEST(Xml, RefusesADocumentOfMoreTagsThanAllowedWhateverItsLength)
{
    // The tags are counted in blocks: the lengths run across several block ends, and a tag may sit at either side.
    for (std::size_t elements = 1; elements < 80; ++elements) {
        std::string text = "<l>";
        for (std::size_t element = 0; element < elements; ++element)
            text += element % 3 ? "<a/>" : "<b>.</b>";
        text += "</l>";
        // End tags count too: one element gives four tags, so a limit of 4 passes and 3 fails.
        const auto tags = static_cast<std::size_t>(std::ranges::count(text, '<'));
        EXPECT_NO_THROW(XmlDocument::parse(text, tags)) << text;
        EXPECT_THROW(XmlDocument::parse(text, tags - 1), XmlError) << text;
    }
}

} // namespace
} // namespace velmora
