/*
 * Combines the platform group box with the legacy control interface, so that code holding only the
 * interface can ask for the type and the header text or send a visitor to the control.
 */
#pragma once

#include "include/formloom/formloom_export.h"
#include "legacy/model/tev_maske_wpf_control.h"

#include "platform/ui/group_box.h"

namespace KorvaneWpfControls {

// A legacy group-box item.
class FORMLOOM_EXPORT KorvaneGroupBox : public ui::GroupBox, public ITevMaskeWpfControl {
    Q_OBJECT
public:
    explicit KorvaneGroupBox(QWidget* parent = nullptr) : ui::GroupBox(parent) {}
    // Legacy-control answers: type 4 (Groupbox), the header.
    QString GetText() const override { return GetValue(HeaderProperty); }
    KorWEN_TypeItem GetKorvaneType() const override { return KorWEN_TypeItem::Groupbox; }
    void accept(ITevMaskeWpfVisitor& visitor) override;
};

} // namespace KorvaneWpfControls
