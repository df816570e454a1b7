#pragma once

#include "include/formloom/formloom_export.h"
#include "legacy/model/tev_maske_wpf_control.h"

#include "platform/ui/repeat_button.h"

namespace KorvaneWpfControls {

// One button of an edit box's spin pair. It repeats while held and paints an arrow in the direction the
// host theme's `KorvaneStyles::SpinArrowDirection` gives. It takes no focus, so a click leaves the focus
// in the edit box.
class FORMLOOM_EXPORT KorvaneSpinControl : public ui::RepeatButton, public ITevMaskeWpfControl {
    Q_OBJECT
public:
    explicit KorvaneSpinControl(QWidget* parent = nullptr);

    // Legacy-control answers: a spin button takes no visitor, has no text and is type 39.
    void accept(ITevMaskeWpfVisitor& visitor) override;
    QString GetText() const override { return {}; }
    KorWEN_TypeItem GetKorvaneType() const override { return KorWEN_TypeItem::SpinControl; }

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace KorvaneWpfControls
