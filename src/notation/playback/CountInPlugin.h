#pragma once

#include "notation/playback/SelectionPlugin.h"

namespace velmora::notation {

/// Measures the count-in to the start of the selection, or of the score.
class CountInPlugin : public PluginBase {
public:
    CountInPlugin(SelectionPlugin& selectionPlugin, TempoPlugin& tempoPlugin, Engravo& engravo, PluginHelper& helper)
        : PluginBase(engravo, helper), _selectionPlugin(selectionPlugin), _tempoPlugin(tempoPlugin)
    {}

    /// The beats of the start's measure that precede it, after `measures` whole measures. A short count-in adds only
    /// the whole beats needed to reach two.
    double getCountInBeatCount(double measures, bool shortCountIn = false) const;
    /// Without the tempo factor.
    int countInBeatMilliseconds() const;

private:
    const ChordSliceModel& startChordSlice() const;

    SelectionPlugin& _selectionPlugin;
    TempoPlugin& _tempoPlugin;
};

} // namespace velmora::notation
