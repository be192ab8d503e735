#pragma once

#include "notation/render/engravers/EngraverBase.h"

namespace velmora::notation {

/// What plain and beamed stems have in common.
class StemEngraverHelper : public EngraverBase {
public:
    /// In staff spaces, from the note closest to the flags.
    static constexpr double NATURAL_STEM_LENGTH = 3.5;

    explicit StemEngraverHelper(const EngraverBase& pass) : EngraverBase(pass) {}

    /// A stem from far outside the staff runs on to its middle line.
    static bool shouldStemExtendToMidStaff(const NoteModel& note);
    /// In the coordinates of the chord's slice. The chord must have a printed note.
    StemMetrics getNaturalStemMetrics(const ChordModel& chord) const;
    void drawStem(DisplayNode& target, const ChordModel& chord, const StemMetrics& stem) const;
};

} // namespace velmora::notation
