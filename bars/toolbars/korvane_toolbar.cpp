#include "bars/toolbars/korvane_toolbar.h"

#include "include/tevkor/icon_store.h"
#include "platform/runtime/type_registry.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QToolButton>
#include <QVBoxLayout>

namespace KorvaneWpfControls {

namespace {

// The icons of the control kit's resources.
constexpr int TEV_IDB_WIN_CLOSE = 18201;
constexpr int TEV_IDB_WIN_PIN_OFF_8 = 18202;
constexpr int TEV_IDB_WIN_PIN_ON_8 = 18203;
constexpr int CellSize = 14;
constexpr int IconSize = 8;
constexpr int ButtonMargin = 3;
constexpr int TitleMargin = 7;
constexpr int TitleFontSize = 11;

// The host's brushes.
const QColor BlueBorder(0x7a, 0x9c, 0xc8);
const QColor White(0xff, 0xff, 0xff);
const QColor HighlightFill(0xd9, 0xe8, 0xf8);
const QColor HighlightBorder(0x59, 0x8c, 0xc8);
const QColor GradientTop(0xf4, 0xf8, 0xfd);
const QColor GradientBottom(0xd6, 0xe3, 0xf2);

QIcon Icon(int number, const QWidget* widget) {
    QIcon icon;
    const QImage image = IconStore_GetIcon(number, IconSize * 2, widget->devicePixelRatioF());
    if (!image.isNull())
        icon.addPixmap(QPixmap::fromImage(image));
    return icon;
}

// A 14 x 14 title-bar button that shows its highlight only while hovered or pressed.
QToolButton* TitleButton(QWidget* parent, const QString& name) {
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setFocusPolicy(Qt::NoFocus);
    button->setFixedSize(CellSize, CellSize);
    button->setIconSize(QSize(IconSize, IconSize));
    button->setAutoRaise(true);
    button->setStyleSheet(QStringLiteral("QToolButton { border: none; background: #01000000; }"
                                         "QToolButton:hover, QToolButton:pressed { background: %1;"
                                         " border: 1px solid %2; border-radius: 2px; }")
                              .arg(HighlightFill.name(), HighlightBorder.name()));
    return button;
}

} // namespace

const ui::Property<bool> KorvaneToolbar::IsCloseButtonShownProperty{"IsCloseButtonShown",
                                                                    &KorvaneToolbar::staticMetaObject, true};
const ui::Property<bool> KorvaneToolbar::IsPinButtonShownProperty{"IsPinButtonShown",
                                                                  &KorvaneToolbar::staticMetaObject, false};
const ui::Property<bool> KorvaneToolbar::IsPinnedProperty{"IsPinned", &KorvaneToolbar::staticMetaObject,
                                                          false};
const ui::Property<QString> KorvaneToolbar::ToolbarTitleProperty{
    "ToolbarTitle", &KorvaneToolbar::staticMetaObject, QString()};

struct KorvaneToolbar::Private {
    QWidget* frame = nullptr;
    QWidget* titleBar = nullptr;
    QLabel* title = nullptr;
    QToolButton* close = nullptr;
    QToolButton* pin = nullptr;
    QVBoxLayout* contentLayout = nullptr;
    QPointer<QWidget> content;
};

KorvaneToolbar::KorvaneToolbar(QWidget* owner) : KorvaneDialog(owner), d(std::make_unique<Private>()) {
    setWindowFlags(windowFlags() | Qt::Tool | Qt::FramelessWindowHint);
    SetValue(ui::Window::ResizeModeProperty, ui::Window::ResizeMode::NoResize);
    SetValue(ui::Window::ShowInTaskbarProperty, false);
    SetValue(ui::FrameworkElement::MinWidthProperty, double(MinimalWidth));
    setMinimumWidth(MinimalWidth);
    OnApplyTemplate();
}

KorvaneToolbar::~KorvaneToolbar() = default;

void KorvaneToolbar::OnApplyTemplate() {
    if (d->frame)
        return;
    d->frame = new QWidget;
    auto* column = new QVBoxLayout(d->frame);
    column->setContentsMargins(1, 1, 1, 1);
    column->setSpacing(0);

    d->titleBar = new QWidget(d->frame);
    d->titleBar->setObjectName(QStringLiteral("TitleBar"));
    d->titleBar->setFixedHeight(TitleBarHeight);
    d->titleBar->setAutoFillBackground(false);
    auto* bar = new QHBoxLayout(d->titleBar);
    bar->setContentsMargins(TitleMargin, 0, 0, 1);
    bar->setSpacing(0);
    d->title = new QLabel(d->titleBar);
    d->title->setTextFormat(Qt::PlainText);
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(TitleFontSize);
    d->title->setFont(font);
    bar->addWidget(d->title, 1, Qt::AlignVCenter);
    // Docked right: the close button outermost, the pin button left of it.
    d->pin = TitleButton(d->titleBar, QStringLiteral("PART_PinButton"));
    d->pin->setCheckable(true);
    QIcon pinIcon;
    pinIcon.addPixmap(Icon(TEV_IDB_WIN_PIN_OFF_8, this).pixmap(IconSize * 2), QIcon::Normal, QIcon::Off);
    pinIcon.addPixmap(Icon(TEV_IDB_WIN_PIN_ON_8, this).pixmap(IconSize * 2), QIcon::Normal, QIcon::On);
    d->pin->setIcon(pinIcon);
    bar->addSpacing(ButtonMargin);
    bar->addWidget(d->pin, 0, Qt::AlignVCenter);
    bar->addSpacing(ButtonMargin);
    d->close = TitleButton(d->titleBar, QStringLiteral("PART_CloseButton"));
    d->close->setIcon(Icon(TEV_IDB_WIN_CLOSE, this));
    bar->addSpacing(ButtonMargin);
    bar->addWidget(d->close, 0, Qt::AlignVCenter);
    bar->addSpacing(ButtonMargin);
    column->addWidget(d->titleBar);

    auto* body = new QWidget(d->frame);
    d->contentLayout = new QVBoxLayout(body);
    d->contentLayout->setContentsMargins(ContentMargin, ContentMargin, ContentMargin, ContentMargin);
    column->addWidget(body, 1);
    SetContent(d->frame);

    connect(d->close, &QToolButton::clicked, this, [this] { Close(); });
    connect(d->pin, &QToolButton::clicked, this, [this] { OnPinClicked(); });
    UpdateParts();
}

void KorvaneToolbar::UpdateParts() {
    if (!d->frame)
        return;
    d->close->setVisible(GetValue(IsCloseButtonShownProperty));
    d->pin->setVisible(GetValue(IsPinButtonShownProperty));
    d->pin->setChecked(GetValue(IsPinnedProperty));
    d->title->setText(GetValue(ToolbarTitleProperty));
}

void KorvaneToolbar::OnPropertyChanged(const ui::PropertyChange& change) {
    KorvaneDialog::OnPropertyChanged(change);
    if (&change.property == &IsCloseButtonShownProperty || &change.property == &IsPinButtonShownProperty ||
        &change.property == &IsPinnedProperty || &change.property == &ToolbarTitleProperty)
        UpdateParts();
}

void KorvaneToolbar::OnPinClicked() {
    SetIsPinned(d->pin->isChecked());
    PinButtonClick.Raise(*this);
}

void KorvaneToolbar::SetToolbarContent(QWidget* content) {
    if (d->content == content)
        return;
    delete d->content.data();
    d->content = content;
    if (content)
        d->contentLayout->addWidget(content);
}

QWidget* KorvaneToolbar::ToolbarContent() const {
    return d->content;
}

QAbstractButton* KorvaneToolbar::CloseButton() const {
    return d->close;
}

QToolButton* KorvaneToolbar::PinButton() const {
    return d->pin;
}

QLabel* KorvaneToolbar::TitleLabel() const {
    return d->title;
}

void KorvaneToolbar::paintEvent(QPaintEvent* event) {
    KorvaneDialog::paintEvent(event);
    QPainter p(this);
    p.fillRect(rect(), White);
    if (d->titleBar) {
        const QRect bar(0, 0, width(), TitleBarHeight + 1);
        QLinearGradient gradient(bar.topLeft(), bar.bottomLeft());
        gradient.setColorAt(0, GradientTop);
        gradient.setColorAt(1, GradientBottom);
        p.fillRect(bar, gradient);
        p.setPen(BlueBorder);
        p.drawLine(0, TitleBarHeight + 1, width(), TitleBarHeight + 1);
    }
    p.setPen(BlueBorder);
    p.setBrush(Qt::NoBrush);
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

} // namespace KorvaneWpfControls

namespace KorvaneWpfControls {

namespace {

// Named for host code that creates the window late-bound.
const bool g_registered = [] {
    runtime::TypeRegistry::Register<KorvaneToolbar>(QStringLiteral("KorvaneWpfControls"),
                                                    QStringLiteral("KorvaneToolbar"));
    return true;
}();

} // namespace

} // namespace KorvaneWpfControls
