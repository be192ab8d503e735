/*
 * Gives playback tests the rig as a base, with shorthands for building measures and finding slices
 * and points in the current score.
 */
#pragma once

#include "notation/musicxml/ScoreText.h"
#include "notation/playback/PlaybackRig.h"

#include <gmock/gmock.h>

namespace velmora::notation {

class PlaybackTest : public testing::Test, public PlaybackRig {
protected:
    /// Measures of four quarter notes.
    static std::vector<std::string> quarters(std::size_t numMeasures)
    {
        using musicxml::note;
        return std::vector(numMeasures, note("C4") + note("D4") + note("E4") + note("F4"));
    }

    const ChordSliceModel& slice(double measureId, int division) const
    {
        return helper.getContainingChordSlice({measureId, division});
    }
    SystemViewPoint pointAt(double measureId, int division) const
    {
        return helper.getSystemViewPoint({measureId, division});
    }

    // Base classes are destroyed after members, so the engine and its clock outlive this.
    Scope scope;
};

} // namespace velmora::notation
