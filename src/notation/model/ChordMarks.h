#pragma once

#include "notation/model/NoteModel.h"

#include <variant>

namespace velmora::notation {

struct StemModel {
    ColorModel color;
};

/// One level of a beam, or a hook.
struct BeamModel {
    BeamType type = BeamType::CROSS_NOTE;
    bool isRepeater = false;
    std::optional<BeamFanType> fan = BeamFanType::NONE;
    ColorModel color;
    std::vector<ChordModel*> chords;
    /// The level, from 0.
    int index = 0;
};

struct BeamGroupModel {
    std::vector<BeamModel*> beams;

    /// The level-0 beam, which spans every chord of the group. Never null in a read score.
    BeamModel* parentBeam() const;
    int numBeamLevels() const;
};

struct FermataModel {
    DirectionType direction = DirectionType::UP;
    PositionModel position;
    ColorModel color;
};

struct ArticulationModel {
    PrintStyleModel printStyle;
    std::optional<PlacementType> placement = PlacementType::ABOVE;
};

struct AccentModel : ArticulationModel {};
struct DetachedLegatoModel : ArticulationModel {};
struct SpiccatoModel : ArticulationModel {};
struct StaccatissimoModel : ArticulationModel {};
struct StaccatoModel : ArticulationModel {};
struct TenutoModel : ArticulationModel {};

struct StrongAccentModel : ArticulationModel {
    std::optional<DirectionType> direction = DirectionType::UP;
};

using Articulation = std::variant<AccentModel, DetachedLegatoModel, SpiccatoModel, StaccatissimoModel, StaccatoModel,
                                  StrongAccentModel, TenutoModel>;

const ArticulationModel& modelOf(const Articulation& articulation);

inline bool isAbove(const Articulation& articulation)
{
    return modelOf(articulation).placement == PlacementType::ABOVE;
}

/// A trill, turn or the like. None is read or drawn.
class IOrnamentModel {
public:
    virtual ~IOrnamentModel() = default;

    virtual const PrintStyleModel& printStyle() const = 0;
    virtual void setPrintStyle(const PrintStyleModel& printStyle) = 0;
    virtual std::optional<PlacementType> placement() const = 0;
    virtual void setPlacement(std::optional<PlacementType> placement) = 0;
};

struct TechnicalElementModel {
    PrintStyleModel printStyle;
    std::optional<PlacementType> placement = PlacementType::ABOVE;
};

struct FingeringModel : TechnicalElementModel {
    /// The finger, the note's name or nothing, by the score's display flags.
    std::string text;
};

struct BowModel : TechnicalElementModel {
    DirectionType direction = DirectionType::UP;
};

struct HammerPullModel : TechnicalElementModel {
    /// A hammer-on, not a pull-off.
    bool on = false;
    NoteModel* startNote = nullptr;
    NoteModel* endNote = nullptr;
};

struct TechnicalModel {
    /// At most one for each note of the chord.
    std::vector<FingeringModel*> fingerings;
    std::vector<BowModel*> upBows;
    std::vector<BowModel*> downBows;
    std::vector<HammerPullModel*> hammerOns;
    std::vector<HammerPullModel*> pullOffs;
};

/// The signs that a chord carries beside its notes.
struct ChordMarksModel {
    std::optional<FermataModel> fermata;
    std::vector<Articulation> articulations;
    TechnicalModel technical;
    std::vector<IOrnamentModel*> ornaments;

    /// Those of a chord without any.
    static const ChordMarksModel NONE;
};

} // namespace velmora::notation
