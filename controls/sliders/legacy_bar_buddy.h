#pragma once

#include <QPointer>

#include <functional>

class QObject;

namespace ui {
class FrameworkElement;
class RangeBase;
} // namespace ui

namespace KorvaneWpfControls {

class KorvaneEditBox;

// The buddy edit box of a legacy scroll bar or slider: it shows the bar's value and, when the user leaves
// it with a valid value, moves the bar there. The box takes its configuration from the bar's item model;
// without one it is an integer box with the bar's limits.
class LegacyBarBuddy {
public:
    // `bar` is the legacy control; `typeError` is the text of the error a box of another type raises.
    LegacyBarBuddy(ui::RangeBase& bar, const char* typeError);
    ~LegacyBarBuddy();
    LegacyBarBuddy(const LegacyBarBuddy&) = delete;
    LegacyBarBuddy& operator=(const LegacyBarBuddy&) = delete;

    // Takes the template's box (null when the template has none) and its spacer.
    void Attach(KorvaneEditBox* box, ui::FrameworkElement* spacer);
    KorvaneEditBox* Box() const { return m_box; }
    // Shows or hides the box and sizes the spacer for the bar's orientation.
    void SetShown(bool shown);
    // Shows the bar's value in the box.
    void ShowValue();
    // Called after the user's value from the box moved the bar.
    std::function<void()> committed;

    // Passes a movement of a bar to the top mask window, with the event that lets the action carry the
    // bar's value.
    static void Report(QObject* bar);

    // The value of a box: its int or its double. Throws runtime::ArgumentException with `typeError` for
    // any other box type.
    static double BuddyValue(KorvaneEditBox& box, const char* typeError);

private:
    void Initialise();
    void OnLostFocus();

    ui::RangeBase& m_bar;
    const char* m_typeError;
    QPointer<KorvaneEditBox> m_box;
    ui::FrameworkElement* m_spacer = nullptr;
    bool m_shown = false;
};

} // namespace KorvaneWpfControls
