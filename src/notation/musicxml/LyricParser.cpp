/*
 * Adds a lyric to its chord and links it with the words and extension lines that earlier lyrics
 * left open. Both are looked up by an id made from the lyric's number and the part, so the lines
 * of text stay apart. The links depend on lyrics arriving in the order in which they are sung.
 */
#include "notation/musicxml/LyricParser.h"

namespace velmora::notation {

using namespace XMLUtil;

void LyricParser::parse(XmlElement element, ChordModel& chord)
{
    LyricModel* lyric = _score.add(LyricModel{.text = std::string(element.child("text").text()),
                                              .extend = static_cast<bool>(element.child("extend")),
                                              .position = _style.position(element),
                                              .font = _style.font(element),
                                              .color = StyleParser::color(element),
                                              .chord = &chord});
    readEnum(lyric->placement, element.attribute("placement"));
    readEnum(lyric->justify, element.attribute("justify"));
    chord.lyrics.push_back(lyric);

    const XmlValue syllabic = element.childText("syllabic");
    // Without a syllabic the lyric keeps no number, so all such lyrics of a part share one id.
    if (syllabic)
        lyric->id = numberOf(element);
    const std::string id = BoundedCollections::generateId(lyric->id.value_or(""), part().id);

    lyric->word = syllabic ? wordFor(*syllabic, id) : nullptr;
    if (lyric->word)
        lyric->word->syllables.push_back(lyric);

    // The open extension is taken before this lyric can add its own; the other way round, a lyric
    // with an extend would end its own line.
    if (LyricModel* extended = _state.open.lyricExtensions.take(id)) {
        extended->extendTo = lyric;
        // The line is listed in the system where it ends.
        system().lyricExtensions.push_back(extended);
    }
    if (lyric->extend)
        _state.open.lyricExtensions.add(lyric, id);
}

LyricWordModel* LyricParser::wordFor(std::string_view syllabic, const std::string& id)
{
    BoundedCollection<LyricWordModel>& words = _state.open.lyricWords;
    if (syllabic == "begin") {
        // Editors that write several verses under one number leave words open; the new one ends them.
        if (words.take(id))
            _state.warn(_measure.inThisMeasure("a lyric begins a word while another of its line is open, which ends "
                                               "there."));
        words.add(_score.add<LyricWordModel>(), id);
        return words.get(id);
    }
    // With no word open this gives null, and the syllable stands alone.
    if (syllabic == "middle")
        return words.get(id);
    if (syllabic != "single" && syllabic != "end")
        throw EngravoParseError("Invalid syllabic directive " + std::string(syllabic));
    if (syllabic == "end" && !words.get(id))
        _state.warn(_measure.inThisMeasure("a lyric ends a word that never began, and stands alone."));
    // Taking the word closes it and still returns it, so the last syllable joins it too.
    return words.take(id);
}

} // namespace velmora::notation
