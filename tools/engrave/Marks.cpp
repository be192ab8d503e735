/*
 * Describes the engine's rendered score as JSON and can save it to a file. Each system becomes one
 * object with its staves, measures and symbols, whose boxes are built from the positions that the
 * locator holds. Symbols that name no measure are assigned one by where they lie.
 */
#include "engrave/Marks.h"

#include "platform/core/Number.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSaveFile>

#include <stdexcept>

namespace velmora::notation {

namespace {

QJsonArray boxOf(const QRectF& box)
{
    return {box.x(), box.y(), box.width(), box.height()};
}

QString numberOf(const MeasureSliceModel& measure)
{
    return QString::fromStdString(numberText(measure.id));
}

/// A sign that is drawn for the measure it stands in, as a barline or a courtesy key, belongs to the measure under
/// its middle, or else to the nearest.
const MeasureSliceModel* measureUnder(const QRectF& box, const SystemModel& system, EngravoLocator& locator)
{
    // Stays null only if the system has no measures.
    const MeasureSliceModel* nearest = nullptr;
    double distance = Infinity;
    for (const MeasureSliceModel* measure : system.measureSlices) {
        const MeasureSliceState& state = locator.getStateByMeasureSlice(*measure);
        const double x = box.center().x();
        // The distance is 0 inside a measure. For one from 100 to 200, a middle at 90 is 10 away
        // and one at 230 is 30 away.
        const double away = x < state.getLeft() ? state.getLeft() - x : std::max(x - state.getRight(), 0.0);
        // On an edge shared by two measures the earlier one wins, as an equal distance does not
        // replace it.
        if (away < distance) {
            distance = away;
            nearest = measure;
        }
    }
    return nearest;
}

QJsonObject marksOfSystem(const SystemModel& system, EngravoLocator& locator)
{
    const SystemState& state = locator.getStateBySystem(system);
    const SystemView& view = *locator.getViewBySystem(system);
    const ScoreModel& score = *system.score;
    // The first and last measures are used below, so an empty system ends here, with the same
    // three keys as the others.
    if (system.measureSlices.empty())
        return {{"staves", QJsonArray()}, {"measures", QJsonArray()}, {"symbols", QJsonArray()}};

    const double left = locator.getStateByMeasureSlice(*system.measureSlices.front()).getLeft();
    const double right = locator.getStateByMeasureSlice(*system.measureSlices.back()).getRight();
    QJsonArray staves;
    for (const StaffModel* staff : score.staves()) {
        const StaffMetrics lines = state.getStaffMetrics(*staff);
        staves.append(QJsonObject{{"index", staff->index},
                                  {"box", boxOf({QPointF(left, lines.top), QPointF(right, lines.bottom)})}});
    }

    // A measure's box reaches from the top of the first staff to the bottom of the last. Without
    // staves both are 0 and the box has no height.
    const double top = score.staves().empty() ? 0 : state.getStaffMetrics(*score.staves().front()).top;
    const double bottom = score.staves().empty() ? 0 : state.getStaffMetrics(*score.staves().back()).bottom;
    QJsonArray measures;
    for (const MeasureSliceModel* measure : system.measureSlices) {
        const MeasureSliceState& place = locator.getStateByMeasureSlice(*measure);
        measures.append(
            QJsonObject{{"number", numberOf(*measure)},
                        {"box", boxOf({QPointF(place.getLeft(), top), QPointF(place.getRight(), bottom)})}});
    }

    QJsonArray symbols;
    for (const DrawnSymbol& symbol : state.symbols) {
        const QRectF box = symbol.boxIn(view);
        // The symbol's own measure comes first; its position is used only when it has none.
        const MeasureSliceModel* measure = symbol.measure ? symbol.measure : measureUnder(box, system, locator);
        // An absent measure or staff is written as null, so the keys are the same for every
        // symbol.
        symbols.append(QJsonObject{
            {"kind", QString::fromLatin1(textOf(symbol.kind))},
            {"measure", measure ? QJsonValue(numberOf(*measure)) : QJsonValue()},
            {"staff", symbol.staff ? QJsonValue(symbol.staff->index) : QJsonValue()},
            {"box", boxOf(box)},
        });
    }
    return {{"staves", staves}, {"measures", measures}, {"symbols", symbols}};
}

} // namespace

// Without a score the list of systems is empty.
QJsonObject marksOf(Engravo& engine)
{
    QJsonArray systems;
    if (const auto& score = engine.score())
        for (const SystemModel* system : score->systems)
            systems.append(marksOfSystem(*system, engine.locator()));
    return {{"systems", systems}};
}

void writeMarks(Engravo& engine, const QString& path)
{
    // QSaveFile writes to a temporary file and replaces the target on commit, so a failure leaves
    // an earlier file as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(QJsonDocument(marksOf(engine)).toJson(QJsonDocument::Compact)) < 0 || !file.commit())
        throw std::runtime_error("Cannot write the marks " + path.toStdString() + ": " +
                                 file.errorString().toStdString());
}

} // namespace velmora::notation
