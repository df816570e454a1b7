#pragma once

#include "include/formloom/formloom_export.h"

#include "platform/ui/check_box.h"

namespace KorvaneWpfControls {

// A legacy check-box item; its clicks go to the window helper.
class FORMLOOM_EXPORT KorvaneCheckBox : public ui::CheckBox {
    Q_OBJECT
public:
    explicit KorvaneCheckBox(QWidget* parent = nullptr);
    // Legacy-control answers: type 5 (CheckBox), the caption when it is a text.
    QString GetText() const;
    int GetKorvaneType() const { return 5; }
};

} // namespace KorvaneWpfControls
