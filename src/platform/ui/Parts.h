#pragma once

#include "platform/framework/Part.h"

#include <QStringList>
#include <QUrl>
#include <QVariantList>

// The invokable functions are what the learner does, and alone send events. Setters are for code and send none.
namespace velmora {

class Label : public Part {
    Q_OBJECT
    VELMORA_PROPERTY(QString, text, setText);

public:
    explicit Label(QObject* parent, const QString& text = {}) : Part(parent) { setText(text); }
};

class Image : public Part {
    Q_OBJECT
    VELMORA_PROPERTY(QUrl, source, setSource);

public:
    using Part::Part;
};

class ProgressBar : public Part {
    Q_OBJECT
    /// From 0 to 1.
    VELMORA_PROPERTY(double, fraction, setFraction);

public:
    using Part::Part;
};

class Button : public Part {
    Q_OBJECT
    /// The name of a picture in assets/icons, where code chooses it.
    VELMORA_PROPERTY(QString, icon, setIcon);

public:
    explicit Button(QObject* parent, const QString& icon = {}) : Part(parent) { setIcon(icon); }
};

/// A click flips the selection before it is heard.
class ToggleButton : public Button {
    Q_OBJECT
    VELMORA_PROPERTY(bool, selected, setSelected);

public:
    using Button::Button;

    void click() override;
};

/// Sends `CHANGE` as the learner types, and `ENTER`.
class TextInput : public Part {
    Q_OBJECT
    VELMORA_PROPERTY(QString, text, setText);
    /// Shown beneath the input, one label each.
    VELMORA_PROPERTY(QStringList, errors, setErrors);

public:
    using Part::Part;

    Q_INVOKABLE void edit(const QString& text);
    Q_INVOKABLE void enter() { dispatch(PartEvent::ENTER); }
};

/// A number in a range, for sliders, steppers and scrub bars. Sends `CHANGE`, and `PRESS` and `RELEASE` for its thumb.
class Slider : public Part {
    Q_OBJECT
    VELMORA_PROPERTY(double, minimum, setMinimum);
    VELMORA_PROPERTY(double, maximum, setMaximum);
    VELMORA_PROPERTY(double, value, setValue);

public:
    explicit Slider(QObject* parent, double minimum = 0, double maximum = 100);

    Q_INVOKABLE void moveTo(double value);
    Q_INVOKABLE void press() { dispatch(PartEvent::PRESS); }
    Q_INVOKABLE void release() { dispatch(PartEvent::RELEASE); }
};

/// Items of which at most one is selected. Choosing one sends `CHANGE` if the selection moved, and then `CLICK`.
class List : public Part {
    Q_OBJECT
    Q_PROPERTY(QVariantList items READ items NOTIFY itemsChanged)
    Q_PROPERTY(int selectedIndex READ selectedIndex NOTIFY selectedIndexChanged)
    VELMORA_PROPERTY(double, verticalScrollPosition, setVerticalScrollPosition);

public:
    static constexpr int NO_SELECTION = -1;

    using Part::Part;

    const QVariantList& items() const { return _items; }
    /// Clears the selection.
    void setItems(QVariantList items);

    int selectedIndex() const { return _selectedIndex; }
    void setSelectedIndex(int index);

    /// While a selection is required, the first item stands in for none.
    void setRequireSelection(bool required);

    Q_INVOKABLE void choose(int index);
    Q_INVOKABLE void scrollTo(double position) { setVerticalScrollPosition(position); }

Q_SIGNALS:
    void itemsChanged();
    void selectedIndexChanged();

private:
    QVariantList _items;
    int _selectedIndex = NO_SELECTION;
    bool _requireSelection = false;
};

/// A bar of labelled options, one of which is selected unless that is switched off.
class OptionList : public List {
    Q_OBJECT

public:
    explicit OptionList(QObject* parent, const QStringList& labels = {});

    void setLabels(const QStringList& labels) { setItems({labels.begin(), labels.end()}); }
    QString selectedLabel() const { return items().value(selectedIndex()).toString(); }
};

} // namespace velmora
