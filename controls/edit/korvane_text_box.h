#pragma once

#include "controls/edit/korvane_edit_box.h"
#include "include/formloom/formloom_export.h"

namespace KorvaneWpfControls {

// The edit box of legacy masks. It configures itself from its item model, reports a finished edit to
// the waiting legacy code (a KillFocus action record and the mask's idle event) instead of raising the
// finished event, and moves the focus on after Enter.
class FORMLOOM_EXPORT KorvaneTextBox : public KorvaneEditBox {
    Q_OBJECT
public:
    // Automatic unit conversion off, automatic focus on.
    explicit KorvaneTextBox(QWidget* parent = nullptr);
    ~KorvaneTextBox() override;

    // Reports an edit to the legacy mask: while the content is OK, inside a mask window and with the text
    // edited, a KillFocus action record is queued, the edited flag cleared and the native code woken.
    // True when reported.
    bool FireEventToKorvane();

    void accept(ITevMaskeWpfVisitor& visitor) override;

protected:
    void OnInitialized() override;
    void OnEditBoxKeyDown(ui::KeyEventArgs& args) override;
    void OnEditBoxGotFocus(ui::RoutedEventArgs& args) override;
    void OnEditBoxLostFocus(ui::RoutedEventArgs& args) override;
    void OnEditBoxLostKeyboardFocus(ui::KeyboardFocusChangedEventArgs& args) override;

private:
    // Initialises the box from its item model; false when it has none.
    bool InitialiseFromItemModel();
    void OnEnter(ui::KeyEventArgs& args);
    void OnEscape(ui::KeyEventArgs& args);

    struct Private;
    std::unique_ptr<Private> m;
};

} // namespace KorvaneWpfControls
