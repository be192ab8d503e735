#pragma once

#include "notation/model/EngravoError.h"
#include "notation/playback/MeasureModelPoint.h"
#include "notation/playback/SystemViewPoint.h"
#include "notation/playback/TreeMap.h"
#include "notation/render/Engravo.h"

namespace velmora::notation {

struct EngravoAddonError : EngravoError {
    using EngravoError::EngravoError;
};

/// An index of the engine's score, and the questions about positions that several plug-ins ask. Make it before the
/// plug-ins, so that it is the first to hear of a new score. A lookup that finds nothing throws `EngravoAddonError`.
///
/// A long score has a hundred thousand measures, so they are indexed in slices between frames from the moment the
/// score is set; a question asked before they all are has the rest indexed at once.
class PluginHelper {
public:
    /// Short, as the slices share their frames with those of the render.
    static inline Millis IndexingSlice = 4ms;

    explicit PluginHelper(Engravo& engravo);

    /// With `clamp`, an id beyond either end of the score gives the measure at that end.
    MeasureSliceModel& getMeasureById(double id, bool clamp = false) const;
    bool hasMeasureById(double id) const { return measuresById().containsKey(id); }
    bool isLastMeasure(double id) const { return measuresById().lastKey() == id; }
    bool isIndexing() const { return _indexing.isActive(); }
    // Null at the ends of the score.
    MeasureSliceModel* getPreviousMeasure(const MeasureSliceModel& measure) const
    {
        return getPreviousMeasureById(measure.id);
    }
    MeasureSliceModel* getNextMeasure(const MeasureSliceModel& measure) const { return getNextMeasureById(measure.id); }
    MeasureSliceModel* getPreviousMeasureById(double id) const;
    MeasureSliceModel* getNextMeasureById(double id) const;

    /// The last slice of the point's measure that starts at or before it.
    ChordSliceModel& getContainingChordSlice(MeasureModelPoint point, bool attackableOnly = false) const;
    int getNumDivisionsBetweenPoints(MeasureModelPoint start, MeasureModelPoint end) const;
    /// Counts each measure in its own beat unit; with `inclusive`, through the end's division.
    double getNumBeatsBetweenPoints(MeasureModelPoint start, MeasureModelPoint end, bool inclusive) const;

    static bool isMidiPitchPresentInChord(const ChordModel& chord, int midiPitch);
    static bool isChordSliceAttackable(const ChordSliceModel& slice);

    /// The x of the slice's anchor on its system.
    double getChordSliceX(const ChordSliceModel& slice) const;
    SystemViewPoint getSystemViewPoint(MeasureModelPoint point) const;
    MeasureModelPoint getMeasureModelPointFromSystemViewPoint(const SystemViewPoint& point) const;

private:
    using MeasureIndex = TreeMap<double, MeasureSliceModel*>;

    void indexMeasures(std::shared_ptr<ScoreModel> score);
    /// Tells whether any measure is left.
    bool indexNextMeasure() const;
    void finishIndex() const;
    const MeasureIndex& measuresById() const;
    MeasureSliceModel& getMeasureSliceFromSystemPoint(const SystemViewPoint& point) const;
    double divisionsFromScoreStart(MeasureModelPoint point) const;

    EngravoLocator& _locator;
    std::shared_ptr<ScoreModel> _score;
    // Completed on the first question that needs them.
    mutable MeasureIndex _measuresById;
    /// The measures whose beat unit is not that of the measure before.
    mutable std::vector<const MeasureSliceModel*> _beatUnitChanges;
    mutable std::size_t _nextMeasure = 0;
    mutable Connection _indexing;
    Scope _scope;
};

} // namespace velmora::notation
