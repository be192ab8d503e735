#pragma once

#include "platform/ui/PaintedView.h"
#include "platform/ui/Parts.h"

#include <QColor>

#include <functional>

namespace velmora {

struct VelmoraSetting;

struct AccuracyShare {
    QString slice;
    /// In percent.
    double value = 0;
};

/// A pie of the perfect, close and wrong notes of a take, with a label that counts up to the first share.
class AccuracyChart : public PaintedView {
    Q_OBJECT
    /// For the legend: the `name` and `color` of each wedge.
    Q_PROPERTY(QVariantList legendSwatches READ legendSwatches NOTIFY pieFillsChanged)
    VELMORA_PROPERTY(QColor, upArrow, setUpArrow, QColor(LEVEL_COLOR));
    VELMORA_PROPERTY(QColor, downArrow, setDownArrow, QColor(LEVEL_COLOR));
    VELMORA_PART(Label, accuracyLabel);

public:
    using Shares = std::array<AccuracyShare, 3>;
    /// Perfect, close and wrong, as the marks on the score show them.
    using Fills = std::array<QRgb, 3>;

    explicit AccuracyChart(View* owner = nullptr);

    static Shares sharesOf(double perfect, double close, double wrong);
    /// The colours of the marks, by the settings that `valueOf` reads.
    static Fills fillsOf(const std::function<QVariant(const VelmoraSetting&)>& valueOf);

    const Shares& dataProvider() const { return _dataProvider; }
    /// Shows with the next frame.
    void setDataProvider(const Shares& shares);
    /// Lights the arrow that has the sign of `progress`.
    void setProgressArrow(int progress);
    void setPieFills(const Fills& fills);

    /// The wedge that is picked out as a piece of a ring.
    std::optional<std::size_t> selectedIndex() const { return _selectedIndex; }
    /// Picks the wedge under a point, given in radii from the middle.
    Q_INVOKABLE void rollOver(double x, double y);

    QVariantList legendSwatches() const;
    Q_SIGNAL void pieFillsChanged();
    void paint(QPainter& painter, const QSizeF& size) const override;

    bool performMode = false;

private:
    static constexpr QRgb LEVEL_COLOR = 0x848484;

    static Fills defaultFills();

    void commit(const Shares& shares);
    void showNumber(double number);
    /// The part of a full turn that a wedge takes.
    double turnOf(std::size_t index) const;

    Shares _dataProvider = sharesOf(0, 50, 50);
    Fills _pieFills;
    std::optional<std::size_t> _selectedIndex;
    Connection _validation;
    Connection _countUp;
};

} // namespace velmora
