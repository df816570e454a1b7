#pragma once

#include "include/formloom/formloom_export.h"

#include "platform/ui/group_box.h"

namespace KorvaneWpfControls {

// A legacy group-box item.
class FORMLOOM_EXPORT KorvaneGroupBox : public ui::GroupBox {
    Q_OBJECT
public:
    explicit KorvaneGroupBox(QWidget* parent = nullptr) : ui::GroupBox(parent) {}
    // Legacy-control answers: type 4 (Groupbox), the header.
    QString GetText() const { return GetValue(HeaderProperty); }
    int GetKorvaneType() const { return 4; }
};

} // namespace KorvaneWpfControls
