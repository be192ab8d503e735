/*
 * Changes the state of a control first and sends events afterwards, so that listeners read the new
 * state.
 */
#include "platform/ui/Parts.h"

#include <algorithm>
#include <cmath>

namespace velmora {

void ToggleButton::click()
{
    if (!enabled())
        return;
    setSelected(!selected());
    Button::click();
}

void TextInput::edit(const QString& text)
{
    setText(text);
    dispatch(PartEvent::CHANGE);
}

Slider::Slider(QObject* parent, double minimum, double maximum) : Part(parent)
{
    setMinimum(minimum);
    setMaximum(maximum);
    setValue(minimum);
}

void Slider::moveTo(double value)
{
    // From 0 to 100, a value of 130 becomes 100. NaN would come out as the minimum, which is why
    // the test below looks at the raw value.
    const double inRange = std::max(minimum(), std::min(value, maximum()));
    if (!enabled() || std::isnan(value) || inRange == this->value())
        return;
    setValue(inRange);
    dispatch(PartEvent::CHANGE);
}

void List::setItems(QVariantList items)
{
    _items = std::move(items);
    Q_EMIT itemsChanged();
    // Where a selection is required this selects the first item again, and signals nothing if
    // index 0 was selected before.
    setSelectedIndex(NO_SELECTION);
    setVerticalScrollPosition(0);
}

void List::setSelectedIndex(int index)
{
    if (index < 0 || index >= _items.size())
        index = _requireSelection && !_items.isEmpty() ? 0 : NO_SELECTION;
    if (std::exchange(_selectedIndex, index) != index)
        Q_EMIT selectedIndexChanged();
}

void List::setRequireSelection(bool required)
{
    _requireSelection = required;
    // Puts the present index through the rule again: -1 becomes 0 if there are items. Lifting the
    // requirement leaves the selection as it is.
    setSelectedIndex(_selectedIndex);
}

void List::choose(int index)
{
    if (!enabled() || index < 0 || index >= _items.size())
        return;
    if (index != _selectedIndex) {
        setSelectedIndex(index);
        dispatch(PartEvent::CHANGE);
    }
    click();
}

OptionList::OptionList(QObject* parent, const QStringList& labels) : List(parent)
{
    setRequireSelection(true);
    setLabels(labels);
}

} // namespace velmora
