/*
 * Turns a `direction` element into dynamics, words, hairpins and tempo marks. `parse` works out
 * the time, staff and placement that the marks have in common and hands them to one reader for
 * each kind. Dynamics, words and tempos are stored by value in the measure. A hairpin is a node of
 * the score that waits among the open marks until its stop, perhaps measures later, so directions
 * must come in document order.
 */
#include "notation/musicxml/DirectionParser.h"

namespace velmora::notation {

void DirectionParser::parse(XmlElement direction)
{
    // The readers of dynamics and words take this by value, because each sets the position of its
    // own element in it.
    BoundlessDirectionModel place{.divisionIndex = _measure.divisionOf(direction),
                                  .measureSlice = &_measure.slice,
                                  .staffIndex = part().staffIndex(direction.child("staff"))};
    XMLUtil::readEnum(place.placement, direction.attribute("placement"));

    for (const XmlElement type : direction.children("direction-type")) {
        for (const XmlElement dynamics : type.descendants("dynamics"))
            readDynamics(dynamics, place);
        for (const XmlElement words : type.descendants("words"))
            readWords(words, place);
        if (const XmlElement wedge = type.child("wedge"))
            readWedge(wedge, place);
    }
    readTempo(direction, place.divisionIndex);
}

void DirectionParser::readTempo(XmlElement direction, int divisionIndex)
{
    // The sound's tempo is what plays; a metronome mark alone is what the player reads and so plays as shown.
    int tempo = std::max(0, XMLUtil::getXMLValueInt(direction.child("sound").attribute("tempo"), 0));
    // The first metronome that yields a tempo wins; one that cannot be read gives 0 and leaves the
    // choice to the next.
    for (const XmlElement metronome : direction.descendants("metronome"))
        if (tempo == 0)
            tempo = quartersPerMinute(metronome);
    if (tempo > 0)
        _measure.slice.sounds.push_back({.measure = &_measure.slice, .divisionIndex = divisionIndex, .tempo = tempo});
}

int DirectionParser::quartersPerMinute(XmlElement metronome)
{
    const auto unit = getByType<NoteType>(metronome.childText("beat-unit").value_or(""));
    const double perMinute = XMLUtil::getXMLValueNumber(metronome.childText("per-minute"));
    // Written as a negation so that NaN is turned down along with 0 and negative numbers.
    if (!unit || !(perMinute > 0))
        return 0;
    const auto dots = std::ranges::distance(metronome.children("beat-unit-dot"));
    // Each dot adds half of what the one before added, so the factor is 1, 1.5, 1.75 for none, one
    // and two dots. A dotted quarter at 60 thus comes to 90 quarters a minute.
    const double quarters = proportionalValue(*unit) * 4 * (2 - std::pow(0.5, dots));
    // Limited while still a double, since a value beyond the range of int cannot be converted.
    return toInt(std::min(perMinute * quarters, double(std::numeric_limits<int>::max())));
}

void DirectionParser::readDynamics(XmlElement element, BoundlessDirectionModel place)
{
    place.position = _style.position(element);
    // One element can hold several marks, which then share its position. Children that are not a
    // known dynamic are passed over.
    for (const XmlElement mark : element.children())
        if (const auto type = getByType<DynamicType>(mark.name()))
            _measure.slice.boundlessDirections.emplace_back(
                DynamicModel{place, *type, _style.font(element), StyleParser::color(element)});
}

void DirectionParser::readWords(XmlElement element, BoundlessDirectionModel place)
{
    if (element.text().empty())
        return;
    place.position = _style.position(element);
    _measure.slice.boundlessDirections.emplace_back(
        WordsModel{place, std::string(element.text()), _style.textFormat(element)});
}

void DirectionParser::readWedge(XmlElement element, const BoundlessDirectionModel& place)
{
    // The part's id is included because parts number their hairpins independently, and a stop must
    // not end a hairpin of another part.
    const std::string id = BoundedCollections::generateId(XMLUtil::numberOf(element), part().id);
    const std::string_view type = element.attribute("type").value_or("");
    const WedgePointModel point{_style.position(element), &_measure.slice, place.divisionIndex};
    // The spread is written at the hairpin's open end.
    const auto readSpreadOf = [&](WedgeModel& wedge, WedgeType opensHere) {
        // A crescendo is open at its stop and a diminuendo at its start, so a spread given at the
        // closed end is ignored.
        if (wedge.type == opensHere)
            _state.scaler.readLength(wedge.spread, element.attribute("spread"));
    };

    if (type == "stop") {
        // Taking the hairpin out frees its number for the next one. A stop that matches no open
        // hairpin is ignored.
        WedgeModel* wedge = _state.open.wedges.take(id);
        if (!wedge)
            return;
        readSpreadOf(*wedge, WedgeType::CRESCENDO);
        endWedge(*wedge, point);
    } else if (type != "continue") {
        // Exported piano scores often start a hairpin without stopping the one before.
        if (WedgeModel* open = _state.open.wedges.take(id)) {
            // The old hairpin ends exactly where the new one starts. It also had to leave the
            // collection, as `add` throws on an id that is still held.
            endWedge(*open, point);
            _state.warn(_measure.inThisMeasure("a hairpin starts while another of its number is open, which ends "
                                               "there."));
        }
        WedgeModel* wedge = _score.add<WedgeModel>();
        wedge->staffIndex = place.staffIndex;
        wedge->placement = place.placement;
        wedge->startPoint = point;
        // Must be set before the spread is read, which depends on it.
        wedge->type = getByType<WedgeType>(type);
        wedge->color = StyleParser::color(element);
        readSpreadOf(*wedge, WedgeType::DIMINUENDO);
        system().wedges.push_back(wedge);
        _state.open.wedges.add(wedge, id);
    }
}

void DirectionParser::endWedge(WedgeModel& wedge, const WedgePointModel& point)
{
    wedge.endPoint = point;
    // The starting system already lists the hairpin, so it is added here only if it ends in
    // another one.
    if (wedge.startPoint.measureSlice->system != &system())
        system().wedges.push_back(&wedge);
}

} // namespace velmora::notation
