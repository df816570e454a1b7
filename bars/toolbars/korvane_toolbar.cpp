#include "bars/toolbars/korvane_toolbar.h"

#include "include/tevkor/gr_resources.h"
#include "include/tevkor/icon_store.h"
#include "platform/markup/xaml_loader.h"
#include "platform/markup/xaml_parse_exception.h"
#include "platform/runtime/type_registry.h"
#include "platform/ui/resource_dictionary.h"
#include "platform/ui/style.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QToolButton>
#include <QVBoxLayout>

#include <optional>

namespace KorvaneWpfControls {

namespace {

using GrResources::TEV_IDB_WIN_CLOSE;
using GrResources::TEV_IDB_WIN_PIN_OFF_8;
using GrResources::TEV_IDB_WIN_PIN_ON_8;
constexpr int CellSize = 14;
constexpr int IconSize = 8;
constexpr int ButtonMargin = 3;
constexpr int TitleMargin = 7;
constexpr int TitleFontSize = 11;
constexpr char ResourceDictionaryPath[] = ":/formloom/bars/res.KorvaneToolbarResDict.xaml";
constexpr char StyleKey[] = "korvaneToolbarStyle";

// The host's brushes by their keys in its style dictionaries, with the colours used where a dictionary has
// none.
struct HostBrush {
    const char* key;
    QColor fallback;
};
const HostBrush BlueBorder{"Brush_Color_Blue_2", QColor(0x7a, 0x9c, 0xc8)};
const HostBrush White{"Brush_Color_White", QColor(0xff, 0xff, 0xff)};
const HostBrush HighlightFill{"Brush_Color_Blue_6", QColor(0xd9, 0xe8, 0xf8)};
const HostBrush HighlightBorder{"Brush_Color_Blue_3", QColor(0x59, 0x8c, 0xc8)};
const HostBrush TitleGradient{"Gradient_1", QColor(0xd6, 0xe3, 0xf2)};

QColor ColourOf(const ui::FrameworkElement& element, const HostBrush& brush) {
    const QVariant value = element.TryFindResource(QString::fromLatin1(brush.key));
    return value.canConvert<QColor>() && value.value<QColor>().isValid() ? value.value<QColor>()
                                                                         : brush.fallback;
}

QIcon Icon(int number, const QWidget* widget) {
    QIcon icon;
    const QImage image = IconStore_GetIcon(number, IconSize * 2, widget->devicePixelRatioF());
    if (!image.isNull())
        icon.addPixmap(QPixmap::fromImage(image));
    return icon;
}

// A 14 x 14 title-bar button that shows its highlight only while hovered or pressed.
QToolButton* TitleButton(QWidget* parent, const QString& name, const ui::FrameworkElement& style) {
    auto* button = new QToolButton(parent);
    button->setObjectName(name);
    button->setFocusPolicy(Qt::NoFocus);
    button->setFixedSize(CellSize, CellSize);
    button->setIconSize(QSize(IconSize, IconSize));
    button->setAutoRaise(true);
    button->setStyleSheet(
        QStringLiteral("QToolButton { border: none; background: #01000000; }"
                       "QToolButton:hover, QToolButton:pressed { background: %1;"
                       " border: 1px solid %2; border-radius: 2px; }")
            .arg(ColourOf(style, HighlightFill).name(), ColourOf(style, HighlightBorder).name()));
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
    // Where the caption was grabbed, from the window's top left; empty while no drag runs.
    std::optional<QPoint> grab;
};

KorvaneToolbar::KorvaneToolbar(QWidget* owner) : KorvaneDialog(owner), d(std::make_unique<Private>()) {
    setWindowFlags(windowFlags() | Qt::Tool | Qt::FramelessWindowHint);
    // The style below sets the same limit; the widget keeps it even where a style is replaced.
    setMinimumWidth(MinimalWidth);
    // The look of the framework's own resources, when they hold it.
    try {
        if (const std::shared_ptr<ui::ResourceDictionary> resources =
                markup::XamlLoader::LoadDictionaryResource(QString::fromLatin1(ResourceDictionaryPath))) {
            const QVariant style = resources->Find(QString::fromLatin1(StyleKey));
            if (style.canConvert<std::shared_ptr<const ui::Style>>())
                SetValue(ui::FrameworkElement::StyleProperty,
                         style.value<std::shared_ptr<const ui::Style>>());
            else if (style.canConvert<std::shared_ptr<ui::Style>>())
                SetValue(ui::FrameworkElement::StyleProperty,
                         std::shared_ptr<const ui::Style>(style.value<std::shared_ptr<ui::Style>>()));
        }
    } catch (const markup::XamlParseException& error) {
        qWarning("the floating toolbar's resources do not load: %s", error.what());
    }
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
    // The window has no frame of the system's, so the title bar is its caption.
    d->titleBar->installEventFilter(this);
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
    d->pin = TitleButton(d->titleBar, QStringLiteral("PART_PinButton"), *this);
    d->pin->setCheckable(true);
    QIcon pinIcon;
    pinIcon.addPixmap(Icon(TEV_IDB_WIN_PIN_OFF_8, this).pixmap(IconSize * 2), QIcon::Normal, QIcon::Off);
    pinIcon.addPixmap(Icon(TEV_IDB_WIN_PIN_ON_8, this).pixmap(IconSize * 2), QIcon::Normal, QIcon::On);
    d->pin->setIcon(pinIcon);
    bar->addSpacing(ButtonMargin);
    bar->addWidget(d->pin, 0, Qt::AlignVCenter);
    bar->addSpacing(ButtonMargin);
    d->close = TitleButton(d->titleBar, QStringLiteral("PART_CloseButton"), *this);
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

bool KorvaneToolbar::eventFilter(QObject* watched, QEvent* event) {
    if (watched != d->titleBar)
        return KorvaneDialog::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::LeftButton)
            break;
        d->grab = mouse->globalPosition().toPoint() - pos();
        return true;
    }
    case QEvent::MouseMove: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (!d->grab || !(mouse->buttons() & Qt::LeftButton))
            break;
        move(mouse->globalPosition().toPoint() - *d->grab);
        return true;
    }
    case QEvent::MouseButtonRelease:
        d->grab.reset();
        break;
    default:
        break;
    }
    return KorvaneDialog::eventFilter(watched, event);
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
    const QColor border = ColourOf(*this, BlueBorder);
    p.fillRect(rect(), ColourOf(*this, White));
    if (d->titleBar) {
        const QRect bar(0, 0, width(), TitleBarHeight + 1);
        QLinearGradient gradient(bar.topLeft(), bar.bottomLeft());
        gradient.setColorAt(0, ColourOf(*this, White));
        gradient.setColorAt(1, ColourOf(*this, TitleGradient));
        p.fillRect(bar, gradient);
        p.setPen(border);
        p.drawLine(0, TitleBarHeight + 1, width(), TitleBarHeight + 1);
    }
    p.setPen(border);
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
