/*
 * Runs a frameless floating tool window whose look comes from a resource dictionary. The
 * constructor loads the dictionary, sets the style and applies the template; OnApplyTemplate then
 * finds the named parts, keeps pointers to them and connects the buttons. From there on properties
 * drive the parts through OnPropertyChanged and UpdateParts, while a click on the pin writes back
 * to the property. An event filter does the dragging and the button highlights. Parts absent from
 * the template are skipped.
 */
#include "bars/toolbars/korvane_toolbar.h"

#include "controls/pictures/korvane_image.h"
#include "include/tevkor/gr_resources.h"
#include "platform/markup/xaml_loader.h"
#include "platform/markup/xaml_parse_exception.h"
#include "platform/runtime/type_registry.h"
#include "platform/ui/content_control.h"
#include "platform/ui/framework_template.h"
#include "platform/ui/resource_dictionary.h"
#include "platform/ui/standard_types.h"
#include "platform/ui/style.h"

#include <QAbstractButton>
#include <QLabel>
#include <QMouseEvent>

#include <cmath>
#include <optional>

namespace KorvaneWpfControls {

namespace {

using GrResources::TEV_IDB_WIN_PIN_OFF_8;
using GrResources::TEV_IDB_WIN_PIN_ON_8;
// The keys and part names here must match the dictionary's markup. FindResource answers a key that
// is not found with null and gives no warning.
constexpr char ResourceDictionaryPath[] = ":/formloom/bars/res.KorvaneToolbarResDict.xaml";
constexpr char StyleKey[] = "korvaneToolbarStyle";
constexpr char CloseButtonTemplateKey[] = "korvaneToolbarCloseButtonTemplate";
constexpr char PinButtonTemplateKey[] = "korvaneToolbarPinButtonTemplate";
constexpr char TitleFont[] = "Tahoma";
// The parts of the window's template and of the buttons' templates.
constexpr char16_t TitleBarPart[] = u"PART_TitleBar";
constexpr char16_t CloseButtonPart[] = u"PART_CloseButton";
constexpr char16_t PinButtonPart[] = u"PART_PinButton";
constexpr char16_t TitlePart[] = u"PART_Title";
constexpr char16_t ContentHostPart[] = u"PART_ContentHost";
constexpr char16_t HighlightPart[] = u"Highlight";
constexpr char16_t IconPart[] = u"Icon";

// The framework's own resources of the window, read once; null when they do not load.
std::shared_ptr<ui::ResourceDictionary> LoadOwnResources() {
    // The static runs its initializer once, so all windows share one dictionary. A failure is kept
    // as well: later windows get null without another attempt or warning.
    static const std::shared_ptr<ui::ResourceDictionary> resources = [] {
        // The templates name standard elements, which the first application registers; a window made
        // before it still finds them.
        ui::RegisterStandardTypes();
        try {
            return markup::XamlLoader::LoadDictionaryResource(QString::fromLatin1(ResourceDictionaryPath));
        } catch (const markup::XamlParseException& error) {
            qWarning("the floating toolbar's resources do not load: %s", error.what());
            return std::shared_ptr<ui::ResourceDictionary>();
        }
    }();
    return resources;
}

template <class T>
std::shared_ptr<const T> FindResource(const ui::ResourceDictionary* resources, const char* key) {
    // A QVariant remembers the exact type stored, so the value is tried as a pointer to const and
    // then as a pointer to non-const. A missing key and a value of another type both end in null.
    if (!resources)
        return nullptr;
    const QVariant value = resources->Find(QString::fromLatin1(key));
    if (value.canConvert<std::shared_ptr<const T>>())
        return value.value<std::shared_ptr<const T>>();
    if (value.canConvert<std::shared_ptr<T>>())
        return value.value<std::shared_ptr<T>>();
    return nullptr;
}

// A null owner is accepted, so callers can pass the result of From straight in.
ui::FrameworkElement* PartOf(const ui::FrameworkElement* owner, QStringView name) {
    return owner ? ui::FrameworkElement::From(owner->GetTemplateChild(name)) : nullptr;
}

} // namespace

// By these defaults a new window shows a close button, shows no pin and is not pinned.
const ui::Property<bool> KorvaneToolbar::IsCloseButtonShownProperty{"IsCloseButtonShown",
                                                                    &KorvaneToolbar::staticMetaObject, true};
const ui::Property<bool> KorvaneToolbar::IsPinButtonShownProperty{"IsPinButtonShown",
                                                                  &KorvaneToolbar::staticMetaObject, false};
const ui::Property<bool> KorvaneToolbar::IsPinnedProperty{"IsPinned", &KorvaneToolbar::staticMetaObject,
                                                          false};
const ui::Property<QString> KorvaneToolbar::ToolbarTitleProperty{
    "ToolbarTitle", &KorvaneToolbar::staticMetaObject, QString()};

struct KorvaneToolbar::Private {
    std::shared_ptr<ui::ResourceDictionary> resources;
    // The widget tree owns the parts. Once one is deleted its QPointer reads null, and the code
    // treats it like a part the template never had.
    QPointer<QWidget> titleBar;
    QPointer<QLabel> title;
    QPointer<QAbstractButton> close;
    QPointer<QAbstractButton> pin;
    ui::ContentControl* contentHost = nullptr;
    // This pointer only observes: the content host, or the window when there is no host, owns the
    // widget.
    QPointer<QWidget> content;
    // Where the caption was grabbed, from the window's top left; empty while no drag runs.
    std::optional<QPoint> grab;
};

KorvaneToolbar::KorvaneToolbar(QWidget* owner) : KorvaneDialog(owner), d(std::make_unique<Private>()) {
    // Without a system frame there is no native caption to drag, which is why eventFilter moves
    // the window by its title bar part.
    setWindowFlags(windowFlags() | Qt::Tool | Qt::FramelessWindowHint);
    // The style below sets the same limit; the widget keeps it even where a style is replaced.
    setMinimumWidth(MinimalWidth);
    // The resources must be in place before ApplyTemplate, since the button templates are looked
    // up in them while the parts are dressed.
    d->resources = LoadOwnResources();
    if (auto style = FindResource<ui::Style>(d->resources.get(), StyleKey))
        SetValue(ui::FrameworkElement::StyleProperty, style);
    // The parts exist before the window shows, so the host can fill it at once.
    ApplyTemplate();
}

KorvaneToolbar::~KorvaneToolbar() = default;

void KorvaneToolbar::AttachTemplateRoot(std::unique_ptr<QWidget> root) {
    // The unique_ptr gives up the root here. The template's root becomes the dialog's content,
    // while the host's own widget goes into the content part through SetToolbarContent.
    SetContent(root.release());
}

void KorvaneToolbar::OnApplyTemplate() {
    KorvaneDialog::OnApplyTemplate();
    d->titleBar = qobject_cast<QWidget*>(GetTemplateChild(TitleBarPart));
    // The title bar is watched for the presses and moves that drag the window.
    if (d->titleBar)
        d->titleBar->installEventFilter(this);
    d->title = qobject_cast<QLabel*>(GetTemplateChild(TitlePart));
    if (d->title) {
        // A label guesses the format by default; as plain text a title such as "<b>A</b>" appears
        // as written.
        d->title->setTextFormat(Qt::PlainText);
        QFont font = d->title->font();
        font.setFamily(QString::fromLatin1(TitleFont));
        d->title->setFont(font);
    }
    d->contentHost = qobject_cast<ui::ContentControl*>(GetTemplateChild(ContentHostPart));
    // Content set while there was no content host moves into it now.
    if (d->contentHost && d->content)
        d->contentHost->SetContent(d->content.data());

    auto dress = [this](QAbstractButton* button, const char* templateKey) {
        auto* element = ui::FrameworkElement::From(button);
        if (!element)
            return;
        element->SetValue(TemplateProperty,
                          FindResource<ui::ControlTemplate>(d->resources.get(), templateKey));
        // The template is applied at once because the highlight part looked up below exists only
        // afterwards.
        element->ApplyTemplate();
        // The template draws the button; the widget itself paints nothing.
        button->setStyleSheet(QStringLiteral("QPushButton { border: none; background: transparent; }"));
        // A click on the button thus leaves the keyboard focus where it was.
        button->setFocusPolicy(Qt::NoFocus);
        button->setAttribute(Qt::WA_Hover);
        button->installEventFilter(this);
        // The button is as large as its template's cell, and the cell lets the pointer through to it.
        auto* highlight = PartOf(element, HighlightPart);
        if (QWidget* cell = highlight ? static_cast<QWidget*>(highlight->Self())->parentWidget() : nullptr) {
            cell->setAttribute(Qt::WA_TransparentForMouseEvents);
            if (auto* cellElement = ui::FrameworkElement::From(cell)) {
                const double w = cellElement->GetValue(WidthProperty),
                             h = cellElement->GetValue(HeightProperty);
                // A size that is not a finite number cannot be converted to int, so the button
                // then keeps its own size. A finite one loses its fraction: 16.8 becomes 16.
                if (std::isfinite(w) && std::isfinite(h))
                    button->setFixedSize(int(w), int(h));
            }
        }
    };
    d->close = qobject_cast<QAbstractButton*>(GetTemplateChild(CloseButtonPart));
    d->pin = qobject_cast<QAbstractButton*>(GetTemplateChild(PinButtonPart));
    if (d->close) {
        dress(d->close, CloseButtonTemplateKey);
        connect(d->close, &QAbstractButton::clicked, this, [this] { Close(); });
    }
    if (d->pin) {
        dress(d->pin, PinButtonTemplateKey);
        connect(d->pin, &QAbstractButton::clicked, this, [this] { OnPinClicked(); });
    }
    // Properties may have been set before these parts existed, so the new parts take over their
    // current values.
    UpdateParts();
}

// Copies the properties to the buttons. setChecked does not emit clicked, so this cannot lead back
// into OnPinClicked.
void KorvaneToolbar::UpdateParts() {
    if (d->close)
        d->close->setVisible(GetValue(IsCloseButtonShownProperty));
    if (d->pin) {
        d->pin->setVisible(GetValue(IsPinButtonShownProperty));
        d->pin->setChecked(GetValue(IsPinnedProperty));
        if (auto* icon = PartOf(ui::FrameworkElement::From(d->pin.data()), IconPart))
            icon->SetValue(KorvaneImage::TevBitmapIdProperty,
                           d->pin->isChecked() ? TEV_IDB_WIN_PIN_ON_8 : TEV_IDB_WIN_PIN_OFF_8);
    }
}

// Works from the button's present state and not from an event, so it can run at any time. Hovered
// or pressed is enough to show the highlight.
void KorvaneToolbar::UpdateHighlight(QAbstractButton* button) {
    auto* highlight = PartOf(ui::FrameworkElement::From(button), HighlightPart);
    if (!highlight)
        return;
    const bool shown = button->underMouse() || button->isDown();
    highlight->SetValue(VisibilityProperty, shown ? ui::Visibility::Visible : ui::Visibility::Collapsed);
}

void KorvaneToolbar::OnPropertyChanged(const ui::PropertyChange& change) {
    KorvaneDialog::OnPropertyChanged(change);
    // Properties are told apart by the address of their static objects, not by name. A change of
    // the title passes by, since UpdateParts does not touch it.
    if (&change.property == &IsCloseButtonShownProperty || &change.property == &IsPinButtonShownProperty ||
        &change.property == &IsPinnedProperty)
        UpdateParts();
}

bool KorvaneToolbar::eventFilter(QObject* watched, QEvent* event) {
    // The two buttons are merely observed: their events go on to the base filter, so clicks still
    // work.
    if (watched == d->close || watched == d->pin) {
        switch (event->type()) {
        case QEvent::Enter:
        case QEvent::Leave:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease: {
            auto* button = static_cast<QAbstractButton*>(watched);
            // After Qt has taken the event, so the pressed and hovered states are current.
            QMetaObject::invokeMethod(
                this,
                [this, button = QPointer<QAbstractButton>(button)] {
                    if (button)
                        UpdateHighlight(button);
                },
                Qt::QueuedConnection);
            break;
        }
        default:
            break;
        }
        return KorvaneDialog::eventFilter(watched, event);
    }
    if (watched != d->titleBar)
        return KorvaneDialog::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::LeftButton)
            break;
        // The offset stays fixed for the whole drag. With the window at (100, 100), a press at
        // (130, 110) stores (30, 10), and a move to (200, 150) puts the window at (170, 140).
        d->grab = mouse->globalPosition().toPoint() - pos();
        return true;
    }
    case QEvent::MouseMove: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const std::optional<QPoint> grab = d->grab;
        // The button state is tested too, so a release that never arrived here does not leave the
        // window stuck to the pointer.
        if (!grab || !(mouse->buttons() & Qt::LeftButton))
            break;
        move(mouse->globalPosition().toPoint() - *grab);
        return true;
    }
    case QEvent::MouseButtonRelease:
        // The release of whichever button ends the drag, and the event still goes on to the base.
        d->grab.reset();
        break;
    default:
        break;
    }
    return KorvaneDialog::eventFilter(watched, event);
}

void KorvaneToolbar::OnPinClicked() {
    // The button has already toggled when clicked arrives, so isChecked gives the new state. The
    // property and the icon are updated before the event is raised, so that handlers see the
    // window in its new state.
    SetIsPinned(d->pin->isChecked());
    UpdateParts();
    PinButtonClick.Raise(*this);
}

void KorvaneToolbar::SetToolbarContent(QWidget* content) {
    // Setting the same widget again must stop here, because both branches below delete the old
    // content, which would be the very widget being set.
    if (d->content == content)
        return;
    if (d->contentHost) {
        // The host deletes what it showed before.
        d->contentHost->SetContent(content);
    } else {
        // Without a host the window does the host's work: it deletes the old widget and becomes
        // the parent of the new one. Null just clears the content.
        delete d->content.data();
        if (content)
            content->setParent(this);
    }
    d->content = content;
}

QWidget* KorvaneToolbar::ToolbarContent() const {
    return d->content;
}

// Like the two getters that follow, this gives null when the template has no such part or the part
// has been deleted.
QAbstractButton* KorvaneToolbar::CloseButton() const {
    return d->close;
}

QAbstractButton* KorvaneToolbar::PinButton() const {
    return d->pin;
}

QLabel* KorvaneToolbar::TitleLabel() const {
    return d->title;
}

} // namespace KorvaneWpfControls

namespace KorvaneWpfControls {

namespace {

// Named for host code that creates the window late-bound.
const bool g_registered = [] {
    // Runs while the module's static objects are initialized, so no code has to call it. The two
    // strings are the lookup names; changing them breaks callers that create the window by name.
    runtime::TypeRegistry::Register<KorvaneToolbar>(QStringLiteral("KorvaneWpfControls"),
                                                    QStringLiteral("KorvaneToolbar"));
    // The value just gives the initializer something to store.
    return true;
}();

} // namespace

} // namespace KorvaneWpfControls
