#pragma once

#include "notation/render/NodeTable.h"
#include "notation/render/engravers/EngraverBase.h"

namespace velmora::notation {

/// Draws syllables verse under verse, then the lines that hold them and the hyphens that join them.
class LyricEngraver : public SystemEngraverBase {
public:
    using SystemEngraverBase::SystemEngraverBase;
    void render();

private:
    void renderVerticalLyricGroup(const ChordModel& chord, bool above);
    /// The baseline of the first verse.
    double getGroupYCursor(const StaffModel& staff, bool above, double groupHeight) const;
    /// Tells whether the verses stand clear of the staves.
    bool placeVerses(const std::vector<const LyricModel*>& verses, double lineHeight, bool asGiven);
    /// Moves a syllable right as far as it takes to keep clear of the one before it in its verse. `verse` is its
    /// place in the chord's group, which names the verse where the score gives no number.
    void keepClearOfSyllableBefore(const LyricModel& lyric, std::size_t verse);
    /// Notes the verses that stand at heights of the score's own, for `keepGivenLinesClearOfNotes`.
    void rememberGiven(const std::vector<const LyricModel*>& verses);
    /// Moves each line of verses that stands at the heights the score gives off the stems and notes of the measures
    /// it passes, as one, so that its syllables stay on one baseline.
    void keepGivenLinesClearOfNotes();
    double getLyricX(const LyricModel& lyric) const;
    double getLyricXAnchor(const LyricModel& lyric) const;
    void drawExtensionLine(const LyricModel& lyric);
    void hyphenate(const LyricWordModel& word);
    /// Null for a syllable that is not drawn in this system.
    const TextLine* textHere(const LyricModel& lyric) const;

    /// In order of appearance.
    std::vector<const LyricWordModel*> _words;
    /// Whether a word is listed there yet. A long system has thousands of words, which a table of their own addresses
    /// finds without a piece of the heap for each.
    NodeTable<LyricWordModel, bool> _knownWords;
    /// The last syllable set in each verse of a staff, on either side.
    struct VerseEnd {
        const StaffModel* staff;
        bool above;
        std::string verse;
        const LyricModel* last;
    };
    std::vector<VerseEnd> _verseEnds;
    /// The syllables that stand where the score puts them, by staff and side.
    struct GivenLine {
        const StaffModel* staff;
        bool above;
        std::vector<const LyricModel*> syllables;
    };
    std::vector<GivenLine> _givenLines;
};

} // namespace velmora::notation
