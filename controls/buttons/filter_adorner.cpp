#include "controls/buttons/filter_adorner.h"

#include "controls/buttons/filter_button_rules.h"
#include "include/tevkor/control_kit.h"

#include "platform/ui/image.h"

#include <QAbstractButton>
#include <QEvent>
#include <QMouseEvent>
#include <QVBoxLayout>

namespace KorvaneWpfControls {

namespace Rules = FilterButtonRules;

FilterAdorner::FilterAdorner(QAbstractButton& adorned, int iconNumber, Corner corner,
                             std::function<void()> action)
    : QWidget(&adorned), m_iconNumber(iconNumber), m_corner(corner), m_action(std::move(action)) {
    setFixedSize(Rules::SymbolSide, Rules::SymbolSide);
    setCursor(Qt::PointingHandCursor);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // Without the framework's services (design time) the symbol is an empty picture.
    std::unique_ptr<ui::Image> icon;
    if (const auto services = ControlKit_Services())
        icon = services->GetKorvaneIcon(iconNumber);
    if (!icon)
        icon = std::make_unique<ui::Image>();
    icon->setAttribute(Qt::WA_TransparentForMouseEvents);
    layout->addWidget(icon.release());
    adorned.installEventFilter(this);
    Place();
}

FilterAdorner::~FilterAdorner() = default;

void FilterAdorner::Place() {
    const auto* button = parentWidget();
    if (!button)
        return;
    move(m_corner == Corner::TopRight ? Rules::ResetSymbolPosition(button->width())
                                      : Rules::SelectLoadedSymbolPosition());
    raise();
}

bool FilterAdorner::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        Place();
    return QWidget::eventFilter(watched, event);
}

void FilterAdorner::mousePressEvent(QMouseEvent* event) {
    // The press stays with the symbol, so the button under it is not pressed.
    event->accept();
}

void FilterAdorner::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    if (event->button() != Qt::LeftButton || !rect().contains(event->position().toPoint()))
        return;
    if (m_action)
        m_action();
}

} // namespace KorvaneWpfControls
