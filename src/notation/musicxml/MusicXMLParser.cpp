/*
 * Builds a score from a parsed document or from text: the caller's options go in first, then the
 * scale and appearance from `defaults`, and then everything `ScoreParser` finds under the root.
 */
#include "notation/musicxml/MusicXMLParser.h"

#include "notation/musicxml/LayoutParser.h"
#include "notation/musicxml/Limits.h"
#include "notation/musicxml/ScoreParser.h"

namespace velmora::notation {

std::shared_ptr<ScoreModel> MusicXMLParser::parse(const XmlDocument& document) const
{
    const XmlElement root = document.root();
    if (!root)
        throw EngravoParseError("The data supplied is not XML or an XML-formatted string.");

    auto score = std::make_shared<ScoreModel>();
    // The options must be in the score before `ScoreParser` runs, because the readers consult them
    // on the way; `NoteMarkParser`, for one, orders and renames fingerings by them.
    score->fingeringsAsNoteNames = fingeringsAsNoteNames;
    score->hideNoteNames = hideNotesNames;
    score->showCourtesyAccidentalsOnNextBar = showCourtesyAccidentalsOnNextBar;
    score->showCourtesyAccidentalsAcrossOctaves = showCourtesyAccidentalsAcrossOctaves;

    // A document without `defaults` is accepted, as the empty element is simply passed on.
    const XmlElement defaults = root.child("defaults");
    const Scaler scaler = LayoutParser::scaling(defaults.child("scaling"));
    score->appearance = LayoutParser(scaler).appearance(defaults);
    ScoreParser(*score, scaler).parse(root);
    return score;
}

std::shared_ptr<ScoreModel> MusicXMLParser::parse(std::string_view text) const
{
    if (static_cast<std::int64_t>(text.size()) > Limits::SCORE_BYTES)
        throw EngravoParseError("The score is too large.");
    return parse(XmlDocument::parse(text, Limits::SCORE_TAGS));
}

} // namespace velmora::notation
