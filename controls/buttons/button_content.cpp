#include "controls/buttons/button_content.h"

#include "services/localization/localize_extension.h"

#include "platform/ui/framework_element.h"

#include <QAbstractButton>
#include <QHBoxLayout>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>

namespace KorvaneWpfControls {

namespace {

constexpr char ContentName[] = "korvane_button_content";

QHBoxLayout* ContentLayout(QAbstractButton& button) {
    auto* layout = qobject_cast<QHBoxLayout*>(button.layout());
    if (!layout) {
        layout = new QHBoxLayout(&button);
        layout->setSpacing(0);
    }
    return layout;
}

} // namespace

void SetButtonContentWidget(QAbstractButton& button, std::unique_ptr<QWidget> content, int padding) {
    ui::FrameworkElement* owner = ui::FrameworkElement::From(&button);
    if (QWidget* old = ButtonContentWidget(button)) {
        if (auto* element = ui::FrameworkElement::From(old); element && owner)
            owner->RemoveLogicalChild(*element);
        delete old;
    }
    QHBoxLayout* layout = ContentLayout(button);
    layout->setContentsMargins(padding, padding, padding, padding);
    if (!content) {
        button.updateGeometry();
        return;
    }
    content->setObjectName(QLatin1String(ContentName));
    // The button takes the clicks; its content only shows.
    content->setAttribute(Qt::WA_TransparentForMouseEvents);
    content->setFocusPolicy(Qt::NoFocus);
    // The content belongs to the button's logical tree, so it finds the button's legacy identity.
    if (auto* element = ui::FrameworkElement::From(content.get()); element && owner)
        owner->AddLogicalChild(*element);
    layout->addWidget(content.release());
    button.updateGeometry();
}

QWidget* ButtonContentWidget(const QAbstractButton& button) {
    return button.findChild<QWidget*>(QLatin1String(ContentName), Qt::FindDirectChildrenOnly);
}

QSize ButtonSizeForContent(const QAbstractButton& button, QSize base) {
    const QWidget* content = ButtonContentWidget(button);
    if (!content || !button.layout())
        return base;
    const QMargins m = button.layout()->contentsMargins();
    const QSize inner = content->sizeHint().expandedTo(content->minimumSizeHint());
    return base.expandedTo(
        QSize(inner.width() + m.left() + m.right(), inner.height() + m.top() + m.bottom()));
}

QString LocalizedCaption(int textId) {
    if (textId == 0)
        return {};
    return WpfGuiHelpers::LocalizeExtension(QString::number(textId)).ProvideValue();
}

QString LocalizedPlainText(int textId) {
    return PlainCaption(LocalizedCaption(textId));
}

QString PlainCaption(const QString& text) {
    // "__" is a literal underscore; a single one marks the access key.
    QString plain;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('_')) {
            if (i + 1 < text.size() && text[i + 1] == QLatin1Char('_')) {
                plain += QLatin1Char('_');
                ++i;
            }
            continue;
        }
        plain += text[i];
    }
    return plain;
}

ColourSwatch::ColourSwatch(QColor colour, QWidget* parent) : QWidget(parent), m_colour(colour) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void ColourSwatch::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::Mid));
    painter.setBrush(m_colour);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

} // namespace KorvaneWpfControls
