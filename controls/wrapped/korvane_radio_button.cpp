/*
 * Implements the legacy radio item and its push-style variant. Both report clicks through the
 * subscription made in the base item's constructor and share text, visiting and initialization.
 * The variant measures and paints itself from one common style option, so its size and its drawing
 * agree on icon and state.
 */
#include "controls/wrapped/korvane_radio_button.h"

#include "engine/windows/ctev_maske_wpf_window.h"
#include "legacy/model/control_property.h"

#include "legacy/model/tev_maske_wpf_visitor.h"

#include "controls/buttons/click_routing.h"

#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace KorvaneWpfControls {

KorvaneRadioButton::KorvaneRadioButton(QWidget* parent) : ui::RadioButton(parent) {
    Click.Subscribe([this] { ReportClick(this); });
}

QString KorvaneRadioButton::GetText() const {
    const QVariant content = Content();
    return content.typeId() == QMetaType::QString ? content.toString() : QString();
}

KorvaneRadioPushButton::KorvaneRadioPushButton(QWidget* parent) : KorvaneRadioButton(parent) {}

namespace {

QStyleOptionButton PushOption(const QRadioButton& button) {
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    option.icon = button.icon();
    option.iconSize = button.iconSize();
    option.features = QStyleOptionButton::None;
    // A checked button is sunken even with the mouse up, which keeps the chosen one looking
    // pressed.
    if (button.isDown() || button.isChecked())
        option.state |= QStyle::State_Sunken;
    if (button.isChecked())
        option.state |= QStyle::State_On;
    return option;
}

} // namespace

QSize KorvaneRadioPushButton::sizeHint() const {
    QStyleOptionButton option = PushOption(*this);
    // With the mnemonic flag, the & marker does not count towards the width.
    const QSize caption = fontMetrics().size(Qt::TextShowMnemonic, text());
    return style()->sizeFromContents(QStyle::CT_PushButton, &option, caption, this);
}

void KorvaneRadioPushButton::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    painter.drawControl(QStyle::CE_PushButton, PushOption(*this));
}

void KorvaneRadioButton::accept(ITevMaskeWpfVisitor& visitor) {
    visitor.visit(*this);
}

void KorvaneRadioButton::OnInitialized() {
    // The base initialization comes first; afterwards the item is only ever enabled here, so
    // without a model the state stays as the base left it.
    ui::RadioButton::OnInitialized();
    if (ControlProperty* model = CTevMaskeWpfWindow::GetSettingsOfControl(this);
        model && !model->IsDisabledOn())
        setEnabled(true);
}

} // namespace KorvaneWpfControls
