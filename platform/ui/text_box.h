#pragma once

#include "platform/ui/framework_element.h"

#include <QLineEdit>

namespace ui {

// A line of editable text. Text binds two-way by default and updates its source when the keyboard focus
// leaves; typing stores the text as the current value, so a binding on it stays.
class PLATFORM_EXPORT TextBox : public QLineEdit, public FrameworkElement, public IAddChild {
    Q_OBJECT
public:
    static const Property<QString> TextProperty;
    static const Property<int> MaxLengthProperty; // 0: no limit
    static const Property<bool> IsReadOnlyProperty;
    // Kept for markup; a line edit never takes a line break, and with it Enter does not press the
    // window's default button.
    static const Property<bool> AcceptsReturnProperty;
    static const Property<int> CaretIndexProperty;

    explicit TextBox(QWidget* parent = nullptr);

    QString Text() const { return GetValue(TextProperty); }
    void SetText(const QString& text) { SetValue(TextProperty, text); }
    void SelectAll() { selectAll(); }

    // Raised after every change of Text, by typing or by code.
    Event<> TextChanged;

    void AddChild(QObject* child) override;
    void AddText(const QString& text) override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void OnPropertyChanged(const PropertyChange& change) override;
};

} // namespace ui
