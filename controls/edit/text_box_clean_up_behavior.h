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
class KorvaneImage;
} // namespace KorvaneWpfControls

namespace WpfGuiHelpers {

// The clean-up icon at the right end of an edit box: shown while the box is visible and holds text, a
// click on it empties the box. A box that does not take the empty text keeps its text. Attach it with
// `IsTextBoxCleanUpAttached`; each box gets one icon however often it is loaded. A read-only box is left
// alone.
class FORMLOOM_EXPORT TextBoxCleanUpBehavior : public QWidget {
    Q_OBJECT
public:
    // The host icon shown, and its size.
    static constexpr int CleanUpIconId = 14563;
    static constexpr int IconSize = 16;

    // Attached to a `KorvaneEditBox` only: true gives the box its clean-up icon.
    static const ui::Property<bool> IsTextBoxCleanUpAttachedProperty;
    static bool GetIsTextBoxCleanUpAttached(const ui::DependencyObject& element);
    // Throws runtime::ArgumentException for anything but an edit box.
    static void SetIsTextBoxCleanUpAttached(ui::DependencyObject& element, bool attached);

    // The clean-up adorner of `box`; null when it has none.
    static TextBoxCleanUpBehavior* Of(const KorvaneWpfControls::KorvaneEditBox& box);
    // The icon's place in a box of `width` x `height`: centred in the square at the right end.
    static QRect IconRect(int width, int height);

    // The icon.
    KorvaneWpfControls::KorvaneImage* Icon() const { return m_icon; }
    // Empties the box, as a click on the icon does.
    void CleanUp();
    // Shows the icon exactly while the box is visible and holds text.
    void UpdateVisibility();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    explicit TextBoxCleanUpBehavior(KorvaneWpfControls::KorvaneEditBox& box);
    static void OnAttachedChanged(ui::DependencyObject& element, bool attached);
    static void Attach(KorvaneWpfControls::KorvaneEditBox& box);
    void Place();

    QPointer<KorvaneWpfControls::KorvaneEditBox> m_box;
    KorvaneWpfControls::KorvaneImage* m_icon;
    unsigned long long m_textChanged = 0;
};

} // namespace WpfGuiHelpers
