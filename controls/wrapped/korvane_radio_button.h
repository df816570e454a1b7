#pragma once

#include "include/formloom/formloom_export.h"
#include "legacy/model/tev_maske_wpf_control.h"

#include "platform/ui/radio_button.h"

namespace KorvaneWpfControls {

// A legacy radio item; its clicks go to the window helper.
class FORMLOOM_EXPORT KorvaneRadioButton : public ui::RadioButton, public ITevMaskeWpfControl {
    Q_OBJECT
public:
    explicit KorvaneRadioButton(QWidget* parent = nullptr);
    // Legacy-control answers: type 6 (Radio), the caption when it is a text.
    QString GetText() const override;
    KorWEN_TypeItem GetKorvaneType() const override { return KorWEN_TypeItem::Radiobutton; }
    // Push-style radio items are visited as radio buttons.
    void accept(ITevMaskeWpfVisitor& visitor) override;

protected:
    // A legacy item that is not disabled starts enabled.
    void OnInitialized() override;
};

// A push-style legacy radio item: drawn as a button that stays pressed while it is the chosen one.
class FORMLOOM_EXPORT KorvaneRadioPushButton : public KorvaneRadioButton {
    Q_OBJECT
public:
    explicit KorvaneRadioPushButton(QWidget* parent = nullptr);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
};

} // namespace KorvaneWpfControls
