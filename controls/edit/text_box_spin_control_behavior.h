#pragma once

#include "include/formloom/formloom_export.h"

#include "platform/ui/dependency_property.h"

#include <QPointer>
#include <QWidget>

namespace ui {
class DependencyObject;
}

namespace KorvaneWpfControls {
class KorvaneEditBox;
class KorvaneSpinControl;
} // namespace KorvaneWpfControls

namespace WpfGuiHelpers {

// The up and down buttons at the right end of an edit box. Attach them with `IsTextBoxAttached`; each box
// gets one pair when it is loaded, however often that happens. A click steps the box's value by
// `IncrementalStepAttached`; a step the box refuses (a limit) is taken back and reported to nobody. Inside a
// legacy mask a click is queued as a value change for the waiting native code, elsewhere the box raises its
// spin events. A read-only box is left alone.
class FORMLOOM_EXPORT TextBoxSpinControlBehavior : public QWidget {
    Q_OBJECT
public:
    // The width of the buttons, taken from the box's right end.
    static constexpr double AdornerSize = 22.0;
    // Which button was clicked.
    enum class Direction { Up, Down };

    // Attached to a `KorvaneEditBox` only: true gives the box its spin buttons.
    static const ui::Property<bool> IsTextBoxAttachedProperty;
    // Attached: the step of one click.
    static const ui::Property<double> IncrementalStepAttachedProperty;
    // Attached: a click also commits the box.
    static const ui::Property<bool> IsValidationAndNotificationOnProperty;

    static bool GetIsTextBoxAttached(const ui::DependencyObject& element);
    // Throws runtime::ArgumentException for anything but an edit box.
    static void SetIsTextBoxAttached(ui::DependencyObject& element, bool attached);
    static double GetIncrementalStepAttached(const ui::DependencyObject& element);
    static void SetIncrementalStepAttached(ui::DependencyObject& element, double step);
    static bool GetIsValidationAndNotificationOn(const ui::DependencyObject& element);
    static void SetIsValidationAndNotificationOn(ui::DependencyObject& element, bool on);

    // The spin adorner of `box`; null when it has none.
    static TextBoxSpinControlBehavior* Of(const KorvaneWpfControls::KorvaneEditBox& box);

    // The buttons.
    KorvaneWpfControls::KorvaneSpinControl* UpButton() const { return m_up; }
    KorvaneWpfControls::KorvaneSpinControl* DownButton() const { return m_down; }

    // One click of a button, as the buttons call it.
    void Spin(Direction direction);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit TextBoxSpinControlBehavior(KorvaneWpfControls::KorvaneEditBox& box);
    static void OnIsTextBoxAttachedChanged(ui::DependencyObject& element, bool attached);
    static void Attach(KorvaneWpfControls::KorvaneEditBox& box);
    void Place();

    QPointer<KorvaneWpfControls::KorvaneEditBox> m_box;
    KorvaneWpfControls::KorvaneSpinControl* m_up;
    KorvaneWpfControls::KorvaneSpinControl* m_down;
};

} // namespace WpfGuiHelpers
