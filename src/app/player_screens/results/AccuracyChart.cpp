/*
 * Holds the three shares of a take, turns them into wedges and runs the number in the label. New
 * shares wait for the next frame, when `commit` stores them, drops the picked wedge and starts the
 * count. `paint` and `rollOver` both size the wedges with `turnOf`, so what is drawn and what is
 * hit agree. Shares and fills are matched by index, so both must keep the order perfect, close,
 * wrong.
 */
#include "app/player_screens/results/AccuracyChart.h"

#include "app/data/settings/VelmoraSetting.h"
#include "platform/io/Conversions.h"

#include <QPainter>

#include <numbers>

namespace velmora {
namespace {

constexpr QRgb RISING_COLOR = 0x60B757;
constexpr QRgb LOWERING_COLOR = 0xE0192E;
constexpr double SELECTED_INNER_RADIUS = 0.84;

} // namespace

AccuracyChart::AccuracyChart(View* owner) : PaintedView(owner), _pieFills(defaultFills())
{
    setDataProvider(_dataProvider);
}

AccuracyChart::Fills AccuracyChart::fillsOf(const std::function<QVariant(const VelmoraSetting&)>& valueOf)
{
    using namespace PerformanceEvaluationSetting;
    // A close note is a mistimed one, and a wrong one was either struck amiss or missed, which share one colour.
    return {valueOf(CORRECT_COLOR).toUInt(), valueOf(INCORRECT_COLOR).toUInt(), valueOf(ABSENT_COLOR).toUInt()};
}

AccuracyChart::Fills AccuracyChart::defaultFills()
{
    return fillsOf([](const VelmoraSetting& setting) { return setting.defaultValue; });
}

AccuracyChart::Shares AccuracyChart::sharesOf(double perfect, double close, double wrong)
{
    return {{{"Perfect", perfect}, {"Close", close}, {"Wrong", wrong}}};
}

void AccuracyChart::setDataProvider(const Shares& shares)
{
    // The shares are captured by value, so the caller's copy may be gone by the next frame.
    _validation = Clock::current().nextFrame([this, shares] { commit(shares); });
}

void AccuracyChart::commit(const Shares& shares)
{
    // Twenty ticks of 50 ms make the count last one second. From 50 to 90, the first tick shows 52
    // and the twentieth 90.
    constexpr int STEPS = 20;
    _dataProvider = shares;
    _selectedIndex.reset();
    Q_EMIT lookChanged();

    // Counting starts from the number now on the label, so a change of data does not jump back to
    // zero.
    const double start = toNumber(accuracyLabel.text().toStdString());
    _countUp = Clock::current().every(50ms, [this, start, step = 0.0]() mutable {
        showNumber(std::lerp(start, _dataProvider.front().value, ++step / STEPS));
        if (step == STEPS)
            _countUp.end();
    });
}

void AccuracyChart::showNumber(double number)
{
    accuracyLabel.setText(QString::number(toInt(roundHalfUp(number))));
}

void AccuracyChart::setProgressArrow(int progress)
{
    setUpArrow(progress > 0 ? RISING_COLOR : LEVEL_COLOR);
    setDownArrow(progress < 0 ? LOWERING_COLOR : LEVEL_COLOR);
}

// Shares need not add up to 100: 50, 50 and 100 take 0.25, 0.25 and 0.5 of the turn. A negative
// share counts as zero, and a total of zero gives no wedge at all, which also avoids dividing by
// zero.
double AccuracyChart::turnOf(std::size_t index) const
{
    double total = 0;
    for (const AccuracyShare& share : _dataProvider)
        total += std::max(0.0, share.value);
    return total > 0 ? std::max(0.0, _dataProvider[index].value) / total : 0;
}

void AccuracyChart::rollOver(double x, double y)
{
    if (std::hypot(x, y) > 1)
        return;
    // The wedges run clockwise from the top.
    double turn = std::fmod(1 + std::atan2(x, -y) / (2 * std::numbers::pi), 1);
    for (std::size_t index = 0; index < _dataProvider.size(); ++index) {
        // With shares 60, 30 and 10, the point (-0.5, 0) lies at turn 0.75. Taking off 0.6 leaves
        // 0.15, and taking off 0.3 goes below zero, so the second wedge is picked. A wedge of no
        // width is passed over.
        turn -= turnOf(index);
        if (turn >= 0)
            continue;
        showNumber(_dataProvider[index].value);
        if (std::exchange(_selectedIndex, index) != index)
            Q_EMIT lookChanged();
        return;
    }
}

void AccuracyChart::setPieFills(const Fills& fills)
{
    if (std::exchange(_pieFills, fills) == fills)
        return;
    Q_EMIT pieFillsChanged();
    Q_EMIT lookChanged();
}

QVariantList AccuracyChart::legendSwatches() const
{
    QVariantList swatches;
    for (std::size_t index = 0; index < _dataProvider.size(); ++index)
        swatches.append(QVariantMap{{"name", _dataProvider[index].slice}, {"color", QColor(_pieFills[index])}});
    return swatches;
}

void AccuracyChart::paint(QPainter& painter, const QSizeF& size) const
{
    const QRectF rim = QRectF({}, size).adjusted(1, 1, -1, -1);
    // Qt measures angles anticlockwise from three o'clock, so 90 is the top and a negative sweep
    // runs clockwise.
    double angle = 90;
    for (std::size_t index = 0; index < _dataProvider.size(); ++index) {
        const double sweep = -360 * turnOf(index);
        // An empty selection equals no index, so every wedge then reaches the centre.
        QRectF hole({}, rim.size() * (index == _selectedIndex ? SELECTED_INNER_RADIUS : 0));
        hole.moveCenter(rim.center());

        QPainterPath wedge;
        wedge.arcMoveTo(rim, angle);
        wedge.arcTo(rim, angle, sweep);
        if (hole.isEmpty())
            wedge.lineTo(rim.center());
        else
            wedge.arcTo(hole, angle + sweep, -sweep);
        painter.fillPath(wedge, QColor(_pieFills[index]));
        angle += sweep;
    }
}

} // namespace velmora
