#pragma once

#include "notation/render/engravers/EngraverBase.h"

namespace velmora::notation {

/// Draws text directions. Those above the first system become the score's description instead, if it needs one.
class WordsEngraver : public SystemEngraverBase {
public:
    using SystemEngraverBase::SystemEngraverBase;
    void render();

private:
    bool isDescription(const WordsModel& words) const;
    void drawWords(const WordsModel& words);
    double getXPos(const WordsModel& words) const;
    double getYPos(const WordsModel& words, const StaffModel& staff, const TextFlow& text) const;
    /// Words with no height of their own between two staves of one instrument stand in the middle of the room that
    /// the notes of both leave them.
    void centreBetweenStaves(TextFlow& text, const WordsModel& words, const StaffModel& staff) const;

    MarksInLine _placed{TEXT_GAP * _space};
};

} // namespace velmora::notation
