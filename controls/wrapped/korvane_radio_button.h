#pragma once

#include "include/formloom/formloom_export.h"

#include "platform/ui/radio_button.h"

namespace KorvaneWpfControls {

// A legacy radio item; its clicks go to the window helper.
class FORMLOOM_EXPORT KorvaneRadioButton : public ui::RadioButton {
    Q_OBJECT
public:
    explicit KorvaneRadioButton(QWidget* parent = nullptr);
    // Legacy-control answers: type 6 (Radio), the caption when it is a text.
    QString GetText() const;
    int GetKorvaneType() const { return 6; }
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
