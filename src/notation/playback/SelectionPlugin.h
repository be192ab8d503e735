#pragma once

#include "notation/playback/TempoPlugin.h"

namespace velmora::notation {

/// Holds the selected range, which outlasts a change of score. Sends `SelectionEvent::SELECTION_CHANGE`. The two ends
/// are kept in the order given; one that cannot be placed throws and leaves no selection.
class SelectionPlugin : public PluginBase {
public:
    SelectionPlugin(TempoPlugin& tempoPlugin, Engravo& engravo, PluginHelper& helper)
        : PluginBase(engravo, helper), _tempoPlugin(tempoPlugin)
    {}

    const std::optional<Selection>& selection() const { return _selection; }

    /// Selects whole attacks. A drag that leaves its system or stays in its header changes nothing, but is announced.
    void setPixelBasedSelection(SystemViewPoint start, SystemViewPoint end);
    void setDivisionSelection(MeasureModelPoint start, MeasureModelPoint end);
    void resetSelection();
    /// Announces a selection again.
    void prepareForPlay();

private:
    void onScoreChange() override { prepareForPlay(); }
    void onScoreRendered() override { prepareForPlay(); }

    void announce();
    bool selectionNeedsReset(const SystemViewPoint& start, const SystemViewPoint& end) const;
    MeasureModelPoint getSnappedStartSelectionPoint(const SystemViewPoint& point) const;
    MeasureModelPoint getSnappedEndSelectionPoint(const SystemViewPoint& point) const;
    SelectionPoint getSelectionPoint(MeasureModelPoint point, bool isEnd) const;

    TempoPlugin& _tempoPlugin;
    std::optional<Selection> _selection;
};

} // namespace velmora::notation
