#pragma once

#include "include/formloom/formloom_export.h"
#include "legacy/model/tev_maske_wpf_control.h"

#include "platform/ui/check_box.h"

namespace KorvaneWpfControls {

// A legacy check-box item; its clicks go to the window helper.
class FORMLOOM_EXPORT KorvaneCheckBox : public ui::CheckBox, public ITevMaskeWpfControl {
    Q_OBJECT
public:
    explicit KorvaneCheckBox(QWidget* parent = nullptr);
    // Legacy-control answers: type 5 (CheckBox), the caption when it is a text.
    QString GetText() const override;
    KorWEN_TypeItem GetKorvaneType() const override { return KorWEN_TypeItem::Checkbox; }
    void accept(ITevMaskeWpfVisitor& visitor) override;

protected:
    // A legacy item that is not disabled starts enabled.
    void OnInitialized() override;
};

} // namespace KorvaneWpfControls
