#include "controls/buttons/korvane_button.h"

#include "engine/windows/ctev_maske_wpf_window.h"
#include "legacy/model/control_property.h"

#include "legacy/model/tev_maske_wpf_visitor.h"

#include "controls/buttons/button_content.h"
#include "controls/buttons/click_routing.h"
#include "controls/pictures/korvane_image.h"
#include "services/xml_stores/web_address_collection_manager.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPointer>

#include <algorithm>

#include <malloc.h>

namespace KorvaneWpfControls {

namespace {

using Kind = KorvaneButton::TypeButton_Type;
// The vector icon leaves this much of the button's width and height free.
constexpr int VectorInset = 8;
// Bytes of red, green and blue at the start of a colour item's first data block.
constexpr int ColourBytes = 3;

} // namespace

const ui::Property<int> KorvaneButton::BitmapIdProperty{"BitmapId", 0, &KorvaneButton::OnKindPropertyChanged};
const ui::Property<QString> KorvaneButton::VectorImageIdProperty{"VectorImageId", QString(),
                                                                 &KorvaneButton::OnVectorImageIdChanged};
const ui::Property<int> KorvaneButton::TextIdProperty{"TextId", 0, &KorvaneButton::OnTextIdChanged};
const ui::Property<int> KorvaneButton::TooltipTextIdProperty{"TooltipTextId", 0,
                                                             &KorvaneButton::OnTooltipTextIdChanged};
const ui::Property<KorvaneButton::TypeButton_Type> KorvaneButton::TypeProperty{"Type", Kind::TYPE_COMMON,
                                                                               &KorvaneButton::OnTypeChanged};
const ui::Property<KorvaneButton::TypeButton_Type> KorvaneButton::UsedAsFrameButtonProperty{
    "UsedAsFrameButton", &KorvaneButton::staticMetaObject, Kind::TYPE_COMMON};
const ui::Property<QColor> KorvaneButton::FillBrushProperty{"FillBrush", QColor(),
                                                            &KorvaneButton::OnFillBrushChanged};
const ui::Property<QString> KorvaneButton::FullContentProperty{"FullContent", QString(),
                                                               &KorvaneButton::OnFullContentChanged};
const ui::Property<bool> KorvaneButton::DisplayFullContentProperty{"DisplayFullContent",
                                                                   &KorvaneButton::staticMetaObject, false};

KorvaneButton::KorvaneButton(QWidget* parent) : ui::Button(parent) {
    SetValue(UsedAsFrameButtonProperty, Kind::TYPE_COMMON);
    Click.Subscribe([this] {
        // A web link opens its page (or tells the user why not) and is still reported as a click; the box
        // runs a loop of its own, in which the button may go.
        QPointer<KorvaneButton> self = this;
        if (Type() == Kind::TYPE_WEB_ADDRESS)
            AddressCollectionFile::WebAddressCollectionManager::GetInstance().OpenWebLink(
                GetValue(TextIdProperty));
        if (self)
            ReportClick(this);
    });
}

KorvaneButton::~KorvaneButton() = default;

void KorvaneButton::OnKindPropertyChanged(const int&, const int&) {
    SwitchKindOrRebuild(Kind::TYPE_BITMAP);
}

void KorvaneButton::OnVectorImageIdChanged(const QString&, const QString& newValue) {
    if (!newValue.trimmed().isEmpty())
        SwitchKindOrRebuild(Kind::TYPE_VECTOR);
}

void KorvaneButton::OnTextIdChanged(const int&, const int&) {
    // A web link keeps its kind and shows the new entry.
    if (Type() == Kind::TYPE_WEB_ADDRESS)
        Rebuild();
    else
        SwitchKindOrRebuild(Kind::TYPE_TEXT);
}

void KorvaneButton::OnTooltipTextIdChanged(const int&, const int&) {
    Rebuild();
}

void KorvaneButton::OnTypeChanged(const TypeButton_Type&, const TypeButton_Type&) {
    Rebuild();
}

void KorvaneButton::OnFillBrushChanged(const QColor&, const QColor& newValue) {
    if (newValue.isValid())
        SwitchKindOrRebuild(Kind::TYPE_COLOR);
}

void KorvaneButton::SwitchKindOrRebuild(TypeButton_Type kind) {
    if (Type() == kind)
        Rebuild();
    else
        SetValue(TypeProperty, kind); // rebuilds
}

void KorvaneButton::OnFullContentChanged(const QString&, const QString& newValue) {
    if (!m_baseToolTipTaken) {
        m_baseToolTip = GetValue(ToolTipProperty).toString();
        m_baseToolTipTaken = true;
    }
    if (newValue.isEmpty() || !GetValue(DisplayFullContentProperty))
        return;
    // The tool tip shows the caption without its access-key mark.
    const QString plain = PlainCaption(newValue);
    SetValue(ToolTipProperty, m_baseToolTip.isEmpty() ? plain : m_baseToolTip + QLatin1Char('\n') + plain);
}

namespace {

// A web link looks like a hyperlink: flat, underlined, in the link colour, with the pointing hand. Other
// buttons keep the look they inherit; only a former link is put back.
void ApplyLinkLook(QPushButton& button, bool link) {
    static const char* const LinkLook = "formloomWebLinkLook";
    if (link == button.property(LinkLook).toBool())
        return;
    button.setProperty(LinkLook, link);
    button.setFlat(link);
    QFont font = button.font();
    font.setUnderline(link);
    button.setFont(font);
    if (link) {
        QPalette palette = button.palette();
        palette.setColor(QPalette::ButtonText, QApplication::palette().color(QPalette::Link));
        button.setPalette(palette);
        button.setCursor(Qt::PointingHandCursor);
    } else {
        button.setPalette(QPalette());
        button.unsetCursor();
    }
}

} // namespace

void KorvaneButton::Rebuild() {
    ApplyLinkLook(*this, Type() == Kind::TYPE_WEB_ADDRESS);
    if (const int tip = GetValue(TooltipTextIdProperty); tip != 0)
        SetValue(ToolTipProperty, LocalizedPlainText(tip));
    SetButtonContentWidget(*this, nullptr, 0);
    SetValue(ContentProperty, QString());
    switch (Type()) {
    case Kind::TYPE_COMMON:
        break;
    case Kind::TYPE_BITMAP: {
        auto image = std::make_unique<KorvaneImage>();
        image->SetValue(KorvaneImage::TevBitmapIdProperty, GetValue(BitmapIdProperty));
        SetButtonContentWidget(*this, std::move(image), IconPadding);
        break;
    }
    case Kind::TYPE_VECTOR: {
        auto image = std::make_unique<KorvaneImage>();
        image->SetValue(KorvaneImage::TevBitmapIdProperty, GetValue(VectorImageIdProperty).trimmed().toInt());
        SetButtonContentWidget(*this, std::move(image), VectorPadding);
        SizeVectorContent();
        break;
    }
    case Kind::TYPE_TEXT:
        if (const int id = GetValue(TextIdProperty); id != 0) {
            const QString text = LocalizedCaption(id);
            SetValue(ContentProperty, text);
            SetValue(FullContentProperty, text);
        }
        break;
    case Kind::TYPE_COLOR:
        SetButtonContentWidget(*this, std::make_unique<ColourSwatch>(GetValue(FillBrushProperty)),
                               IconPadding);
        break;
    case Kind::TYPE_WEB_ADDRESS:
        // The caption comes from the web-address collection; an unknown entry shows the "missing" caption.
        if (const int id = GetValue(TextIdProperty); id != 0) {
            AddressCollectionFile::AddressDescription description;
            AddressCollectionFile::WebAddressCollectionManager::GetInstance().getDescriptionItemData(
                id, description);
            SetValue(ContentProperty, description.DescriptionText);
        }
        break;
    }
    updateGeometry();
}

void KorvaneButton::SizeVectorContent() {
    if (Type() != Kind::TYPE_VECTOR)
        return;
    if (auto* image = InnerImage()) {
        image->SetValue(KorvaneImage::WidthProperty, double(std::max(0, width() - VectorInset)));
        image->SetValue(KorvaneImage::HeightProperty, double(std::max(0, height() - VectorInset)));
    }
}

void KorvaneButton::SetVariableValue() {
    if (m_variableValue)
        return;
    m_variableValue = true;
    if (Type() == Kind::TYPE_COMMON && Content().typeId() == QMetaType::QString) {
        m_baseContent = Content().toString();
        SetValue(ContentProperty, LocalizedCaption(VariableValueTextId));
    }
}

void KorvaneButton::ResetVariableValue() {
    if (!m_variableValue)
        return;
    m_variableValue = false;
    if (Type() == Kind::TYPE_COMMON)
        SetValue(ContentProperty, m_baseContent);
}

QColor KorvaneButton::GetFillBrushFromDlgItem(const KORWEN_DlgItemTemplate* item) {
    // The block is allocated with malloc, which knows its size.
    if (!item || !item->TypeBlock || malloc_usable_size(item->TypeBlock) < ColourBytes)
        return {};
    const auto* bytes = static_cast<const unsigned char*>(item->TypeBlock);
    return QColor(bytes[0], bytes[1], bytes[2]);
}

KorvaneImage* KorvaneButton::InnerImage() const {
    return qobject_cast<KorvaneImage*>(ButtonContentWidget(*this));
}

QString KorvaneButton::GetText() const {
    if (m_variableValue)
        return LocalizedPlainText(VariableValueTextId);
    const QVariant content = Content();
    return content.typeId() == QMetaType::QString ? content.toString() : QString();
}

QSize KorvaneButton::sizeHint() const {
    return ButtonSizeForContent(*this, ui::Button::sizeHint());
}

void KorvaneButton::mouseReleaseEvent(QMouseEvent* event) {
    ui::Button::mouseReleaseEvent(event);
    if (event->button() == Qt::RightButton && rect().contains(event->position().toPoint()))
        ReportRightButtonUp(this);
}

void KorvaneButton::resizeEvent(QResizeEvent* event) {
    ui::Button::resizeEvent(event);
    SizeVectorContent();
}

void KorvaneButton::accept(ITevMaskeWpfVisitor& visitor) {
    visitor.visit(*this);
}

namespace {

void AdoptElementContent(KorvaneButton& button) {
    // A picture read from XAML arrives as the content element; it belongs in the content frame with the
    // padding a built button gives it, or it sits unframed in the corner.
    const QVariant content = button.Content();
    if (!(content.metaType().flags() & QMetaType::PointerToQObject) || ButtonContentWidget(button))
        return;
    auto* element = qobject_cast<QWidget*>(content.value<QObject*>());
    if (!element)
        return;
    if (ui::FrameworkElement* e = ui::FrameworkElement::From(element); e && e->LogicalParent() == &button)
        button.RemoveLogicalChild(*e);
    // The frame owns the picture from here; the content no longer names it.
    button.ClearValue(KorvaneButton::ContentProperty);
    SetButtonContentWidget(button, std::unique_ptr<QWidget>(element), KorvaneButton::IconPadding);
}

} // namespace

void KorvaneButton::OnInitialized() {
    ui::Button::OnInitialized();
    // The tool tip set up to here is the base the full caption is added to.
    if (!m_baseToolTipTaken) {
        m_baseToolTip = GetValue(ToolTipProperty).toString();
        m_baseToolTipTaken = true;
    }
    if (ControlProperty* model = CTevMaskeWpfWindow::GetSettingsOfControl(this);
        model && !model->IsDisabledOn())
        setEnabled(true);
    AdoptElementContent(*this);
}

} // namespace KorvaneWpfControls
