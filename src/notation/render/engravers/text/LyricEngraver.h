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
};

} // namespace velmora::notation
