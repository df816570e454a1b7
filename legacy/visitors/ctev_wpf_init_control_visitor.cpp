#include "legacy/visitors/ctev_wpf_init_control_visitor.h"

#include "controls/buttons/button_content.h"
#include "controls/buttons/korvane_button.h"
#include "controls/buttons/korvane_ref_point_button.h"
#include "controls/buttons/korvane_resource_button.h"
#include "controls/buttons/korvane_toggle_button.h"
#include "controls/buttons/position_number_ref_point_button.h"
#include "controls/buttons/precast_ref_point_button.h"
#include "controls/combos/korvane_color_combo_box.h"
#include "controls/combos/korvane_face_style_tree_control.h"
#include "controls/combos/korvane_filling_combo_box.h"
#include "controls/combos/korvane_hatching_combo_box.h"
#include "controls/combos/korvane_layer_combo_box.h"
#include "controls/combos/korvane_line_thickness_combo_box.h"
#include "controls/combos/korvane_line_type_combo_box.h"
#include "controls/combos/korvane_pattern_combo_box.h"
#include "controls/combos/korvane_scale_combo_box.h"
#include "controls/combos/korvane_symbol_combo_box.h"
#include "controls/combos/korvane_symbol_size_combo_box.h"
#include "controls/edit/korvane_edit_box.h"
#include "controls/edit/korvane_text_box.h"
#include "controls/grid/korvane_grid_control.h"
#include "controls/lists/korvane_adaptive_list_box.h"
#include "controls/pictures/korvane_image.h"
#include "controls/pictures/vector_drawing.h"
#include "controls/sliders/korvane_scroll_bar.h"
#include "controls/sliders/korvane_slider.h"
#include "controls/wrapped/korvane_check_box.h"
#include "controls/wrapped/korvane_combo_box.h"
#include "controls/wrapped/korvane_group_box.h"
#include "controls/wrapped/korvane_label.h"
#include "controls/wrapped/korvane_list_box.h"
#include "controls/wrapped/korvane_radio_button.h"
#include "controls/wrapped/korvane_tab_control.h"
#include "engine/windows/ctev_maske_wpf_window.h"
#include "engine/windows/cwpf_window_helper.h"
#include "engine/windows/i_wpf_control_init_object_consumer.h"
#include "engine/windows/korvane_dialog.h"
#include "include/formloom/korwen_dlg_item_template.h"
#include "include/formloom/korwen_types.h"
#include "legacy/model/tev_maske_wpf_control.h"
#include "legacy/visitors/init_control_rules.h"
#include "legacy/visitors/label_image_content.h"
#include "services/diagnostics/perf_count_helper.h"
#include "services/localization/provide_tool_tip_extension.h"
#include "services/utilities/korvane_logical_tree_helper.h"

#include "platform/ui/automation_id.h"
#include "platform/ui/canvas.h"
#include "platform/ui/tab_item.h"

#include <QDebug>
#include <QPointer>

#include <climits>
#include <cwchar>
#include <limits>
#include <utility>

namespace KorvaneWpfControls {

namespace {

using namespace InitControlRules;

constexpr char TimingSection[] = "CTevWpfInitControlVisitor";
constexpr double Automatic = std::numeric_limits<double>::quiet_NaN();

QString TextOf(const std::wstring& text) {
    return QString::fromStdWString(text);
}

// The item text read as a number the way the host reads it: leading blanks, a sign and digits; 0 when none.
int LeadingInt(const std::wstring& text) {
    const long value = std::wcstol(text.c_str(), nullptr, 10);
    return int(std::clamp<long>(value, INT_MIN, INT_MAX));
}

void SetSize(ui::FrameworkElement& e, double width, double height) {
    e.SetValue(ui::FrameworkElement::WidthProperty, width);
    e.SetValue(ui::FrameworkElement::HeightProperty, height);
}

void RaiseSizeToOne(ui::FrameworkElement& e) {
    SetSize(e, AtLeastOne(e.GetValue(ui::FrameworkElement::WidthProperty)),
            AtLeastOne(e.GetValue(ui::FrameworkElement::HeightProperty)));
}

// The empty drawing that stands for an item's geometry block, whose contents are not read.
std::unique_ptr<KorvaneImage> GeometryImage() {
    auto image = std::make_unique<KorvaneImage>();
    image->SetValue(KorvaneImage::TevBitmapIdProperty, 0);
    image->SetVectorSource(VectorDrawing::Read(QStringLiteral("<Canvas/>")));
    return image;
}

CTevMaskeWpfWindow* TopMaskWindow() {
    return dynamic_cast<CTevMaskeWpfWindow*>(CWPFWindowHelper::instance().GetTopWindow());
}

} // namespace

struct CTevWpfInitControlVisitor::Private {
    // The record being processed, held by the caller for the call; no copy is needed, since only the GUI
    // thread touches it while the visit runs. An empty record stands in between calls.
    const KORWEN_DlgItemTemplate* item = &Empty();
    static const KORWEN_DlgItemTemplate& Empty() {
        static const KORWEN_DlgItemTemplate empty;
        return empty;
    }
    WpfControlInitObjectPtr initObject;
    bool parentIsDynamic = false;
    // Kept across masks; a tab control that is gone, or lies in another window, has no pages here.
    QPointer<KorvaneTabControl> tabControl;

    int Width() const { return item->cx; }
    int Height() const { return item->cy; }

    ui::Panel* TargetCanvas() const;
    // Adds the control to its canvas, at the record's position when `positioned`.
    void Place(ui::FrameworkElement& e, bool positioned) const;
    void SetToolTip(ui::FrameworkElement& e, ContentRule rule, bool withKind) const;
    // The marker and the provided tool tip, whatever the parent.
    void SetToolTipMarker(ui::FrameworkElement& e, ContentRule rule, bool withKind) const;
    // The content rules for a button or a label; returns the rule that applied.
    ContentRule InitializeContentControlOnly(ui::FrameworkElement& e, QAbstractButton* button,
                                             KorvaneLabel* label, bool pushButton);
    void ShowImage(QAbstractButton* button, KorvaneLabel* label, std::unique_ptr<KorvaneImage> image) const;
    // Size, position, content and tool tip of a push or toggle button.
    void InitButton(ui::FrameworkElement& e, QAbstractButton& button, double height, bool pushButton);
    // The reference-point pickers keep their own size and place.
    void InitRefPointButton(RefPointButtonBase& button);
    // Width, position, text, focus rule and tool tip of an edit box.
    void InitEditBox(KorvaneEditBox& box);
    // Size, position, orientation, buddy and range of a scroll bar or slider.
    void InitBar(ui::FrameworkElement& bar, const ui::Property<bool>& textBoxShown);
};

CTevWpfInitControlVisitor::CTevWpfInitControlVisitor() : d(std::make_unique<Private>()) {}

CTevWpfInitControlVisitor::~CTevWpfInitControlVisitor() = default;

CTevWpfInitControlVisitor& CTevWpfInitControlVisitor::instance() {
    static CTevWpfInitControlVisitor visitor;
    return visitor;
}

void CTevWpfInitControlVisitor::Initialize(ITevMaskeWpfControl* control, const KORWEN_DlgItemTemplate* item,
                                           WpfControlInitObjectPtr initObject, bool parentIsDynamic) {
    if (!control || !item)
        return;
    WpfGuiHelpers::PerfCountHelper::instance().StartDistributed(QLatin1String(TimingSection));
    auto* object = dynamic_cast<ui::DependencyObject*>(control);
    if (object && initObject && dynamic_cast<IWpfControlInitObjectConsumer*>(control))
        KorvaneDialog::SetWpfControlInitObject(*object, initObject);
    d->initObject = std::move(initObject);
    // Put back afterwards, so that a visit that builds another control leaves this one's record in place.
    const KORWEN_DlgItemTemplate* outer = std::exchange(d->item, item);
    d->parentIsDynamic = parentIsDynamic;
    control->accept(*this);
    d->item = outer;
    WpfGuiHelpers::PerfCountHelper::instance().StopDistributed(QLatin1String(TimingSection));
}

QString CTevWpfInitControlVisitor::ToolTipMarker(const QObject* control) {
    return control ? control->property(ToolTipMarkerName).toString() : QString();
}

QWidget* CTevWpfInitControlVisitor::RememberedTabControl() const {
    return d->tabControl;
}

// --- Shared steps

ui::Panel* CTevWpfInitControlVisitor::Private::TargetCanvas() const {
    CTevMaskeWpfWindow* top = TopMaskWindow();
    if (!top)
        return nullptr;
    // A page only of the tab control of this mask: the one remembered may belong to a mask gone before.
    if (tabControl && item->TabPage > 0 && top->isAncestorOf(tabControl)) {
        const std::vector<ui::TabItem*> pages = tabControl->Items();
        if (std::size_t(item->TabPage) <= pages.size()) {
            if (auto* canvas =
                    qobject_cast<ui::Panel*>(pages[std::size_t(item->TabPage) - 1]->ContentWidget()))
                return canvas;
        }
    }
    return WpfGuiHelpers::KorvaneLogicalTreeHelper::FindChild<ui::Canvas>(top);
}

void CTevWpfInitControlVisitor::Private::Place(ui::FrameworkElement& e, bool positioned) const {
    if (positioned) {
        ui::Canvas::SetLeft(e, item->x);
        ui::Canvas::SetTop(e, item->y);
    }
    if (ui::Panel* canvas = TargetCanvas())
        canvas->AddChild(e.Widget());
}

void CTevWpfInitControlVisitor::Private::SetToolTip(ui::FrameworkElement& e, ContentRule rule,
                                                    bool withKind) const {
    if (!parentIsDynamic)
        SetToolTipMarker(e, rule, withKind);
}

void CTevWpfInitControlVisitor::Private::SetToolTipMarker(ui::FrameworkElement& e, ContentRule rule,
                                                          bool withKind) const {
    // The marker is what an export writes; users see what the tool-tip extension gives for the control.
    const QString& placeholder = WpfGuiHelpers::ProvideToolTipExtension::PlaceHolderString;
    e.Widget()->setProperty(ToolTipMarkerName, InitControlRules::ToolTipMarker(
                                                   placeholder, withKind ? ContentKindName(rule) : ""));
    if (const std::optional<QString> shown =
            WpfGuiHelpers::ProvideToolTipExtension().ProvideValue(e.Widget()))
        e.SetValue(ui::FrameworkElement::ToolTipProperty, *shown);
}

void CTevWpfInitControlVisitor::Private::ShowImage(QAbstractButton* button, KorvaneLabel* label,
                                                   std::unique_ptr<KorvaneImage> image) const {
    if (label)
        SetLabelImage(*label, std::move(image));
    else if (button)
        SetButtonContentWidget(*button, std::move(image), 0);
}

ContentRule CTevWpfInitControlVisitor::Private::InitializeContentControlOnly(ui::FrameworkElement& e,
                                                                             QAbstractButton* button,
                                                                             KorvaneLabel* label,
                                                                             bool pushButton) {
    std::unique_ptr<KorvaneImage> graphics;
    if (!item->GraphicsText.empty()) {
        QString error;
        graphics = KorvaneImage::FromVectorXaml(TextOf(item->GraphicsText), &error);
        if (graphics)
            graphics->SetValue(KorvaneImage::EdgeModeProperty, KorvaneImage::EdgeModeEnum::Aliased);
        else
            qDebug().noquote() << QStringLiteral("Item %1/%2: its graphics text is no drawing (%3); the next "
                                                 "content rule applies.")
                                      .arg(item->Ablauf)
                                      .arg(item->Bereich)
                                      .arg(error);
    }
    ContentFacts facts;
    facts.readableGraphics = graphics != nullptr;
    facts.state = item->State;
    facts.hasRedrawFunction = item->RedrawFunction != nullptr;
    facts.isPushButton = pushButton;
    facts.hasText = !item->Text.empty();
    facts.hasTypeBlock = item->TypeBlock != nullptr;
    const ContentRule rule = ChooseContent(facts);

    const auto setText = [&](const QString& text) {
        if (label)
            label->SetValue(KorvaneLabel::ContentProperty, text);
        else if (auto* b = dynamic_cast<ui::ButtonBase*>(&e))
            b->SetContent(text);
    };
    switch (rule) {
    case ContentRule::VectorGraphics:
        ShowImage(button, label, std::move(graphics));
        break;
    case ContentRule::Icon: {
        auto image = std::make_unique<KorvaneImage>();
        image->SetValue(KorvaneImage::TevBitmapIdProperty, LeadingInt(item->Text) - 1);
        SetSize(*image, IconSize, IconSize);
        image->setFixedSize(IconSize, IconSize);
        image->SetValue(ui::FrameworkElement::HorizontalAlignmentProperty, ui::HorizontalAlignment::Center);
        image->SetValue(ui::FrameworkElement::VerticalAlignmentProperty, ui::VerticalAlignment::Center);
        ShowImage(button, label, std::move(image));
        break;
    }
    case ContentRule::OwnerDraw: {
        auto image = std::make_unique<KorvaneImage>();
        image->SetValue(KorvaneImage::TevBitmapIdProperty, 0);
        CTevMaskeWpfWindow::AssignData(image.get(), item);
        image->SetOwnerDrawFunctions(item->RedrawFunction);
        if (item->RawData.GetRawDataLength() > 0) {
            const QByteArray bytes(reinterpret_cast<const char*>(item->RawData.GetRawData()),
                                   qsizetype(item->RawData.GetRawDataLength()));
            CTevMaskeWpfWindow::SetTevBinaryData(image.get(), QString::fromLatin1(bytes.toBase64()));
        }
        ShowImage(button, label, std::move(image));
        break;
    }
    case ContentRule::ColourButton:
        if (auto* colour = qobject_cast<KorvaneButton*>(e.Widget())) {
            colour->SetValue(KorvaneButton::FillBrushProperty, KorvaneButton::GetFillBrushFromDlgItem(item));
            colour->SetValue(KorvaneButton::TypeProperty, KorvaneButton::TypeButton_Type::TYPE_COLOR);
        }
        break;
    case ContentRule::Text:
        setText(TextOf(item->Text));
        break;
    case ContentRule::GeometryImage:
        ShowImage(button, label, GeometryImage());
        break;
    case ContentRule::Empty:
        setText(QString());
        break;
    }
    return rule;
}

void CTevWpfInitControlVisitor::Private::InitButton(ui::FrameworkElement& e, QAbstractButton& button,
                                                    double height, bool pushButton) {
    CTevMaskeWpfWindow::AssignData(&e, item);
    SetSize(e, Width(), height);
    const ContentRule rule = InitializeContentControlOnly(e, &button, nullptr, pushButton);
    RaiseSizeToOne(e);
    Place(e, true);
    SetToolTip(e, rule, true);
}

void CTevWpfInitControlVisitor::Private::InitRefPointButton(RefPointButtonBase& button) {
    CTevMaskeWpfWindow::AssignData(&button, item);
    // A picker's picture shows its position and is held by it: the picture rules leave it in place.
    const ContentRule rule = InitializeContentControlOnly(button, nullptr, nullptr, false);
    RaiseSizeToOne(button);
    Place(button, false);
    SetToolTip(button, rule, true);
}

void CTevWpfInitControlVisitor::Private::InitEditBox(KorvaneEditBox& box) {
    CTevMaskeWpfWindow::AssignData(&box, item);
    // An edit box keeps the height of its one line; the record gives its width.
    box.SetValue(ui::FrameworkElement::WidthProperty, double(Width()));
    Place(box, true);
    // The line's height depends on the font alone; Qt works it out anew at every question, so it is asked
    // once here, where the box has joined its mask and took its style.
    box.SetValue(ui::FrameworkElement::HeightProperty,
                 double(box.sizeHint().expandedTo(box.minimumSizeHint()).height()));
    // A box of a small dynamic mask still says what it wants when nothing else does. Before the box is
    // initialised, which takes the tool tip as the base of its own.
    const QVariant tip = box.GetValue(ui::FrameworkElement::ToolTipProperty);
    if (!parentIsDynamic || tip.toString().isEmpty())
        SetToolTipMarker(box, ContentRule::Empty, false);
    // An element made in code is initialised when it joins its tree: the box configures itself from the
    // item model now, so that the native code's set-state calls before the first show meet its type.
    if (!box.IsInitialized()) {
        box.BeginInit();
        box.EndInit();
    }
    box.SetTextToEditBox(TextOf(item->Text), false);
    if (item->ExtraFlags & KorWenExtraFlag::NoFocusMoveAfterEdit)
        box.SetValue(KorvaneEditBox::IsAutomaticFocusOnProperty, false);
}

void CTevWpfInitControlVisitor::Private::InitBar(ui::FrameworkElement& bar,
                                                 const ui::Property<bool>& textBoxShown) {
    CTevMaskeWpfWindow::AssignData(&bar, item);
    SetSize(bar, Width(), Height());
    // The values are set before the bar joins the mask, so that they are not taken for the user's.
    if (const std::optional<BarBlock> block =
            ReadBarBlock(item->TypeBlock, KorWenBlockSize(item->TypeBlock))) {
        bar.SetValue(ui::RangeBase::OrientationProperty, block->vertical ? Qt::Vertical : Qt::Horizontal);
        bar.SetValue(textBoxShown, block->showTextBox);
        bar.SetValue(ui::RangeBase::MinimumProperty, block->minimum);
        bar.SetValue(ui::RangeBase::MaximumProperty, block->maximum);
        bar.SetValue(ui::RangeBase::ValueProperty, block->value);
        bar.SetValue(ui::RangeBase::SmallChangeProperty, BarSmallChange);
        bar.SetValue(ui::RangeBase::LargeChangeProperty, BarLargeChange);
    }
    Place(bar, true);
    SetToolTip(bar, ContentRule::Empty, false);
}

// --- Visits

void CTevWpfInitControlVisitor::visit(KorvaneButton& control) {
    d->InitButton(control, control, ButtonHeight(d->item->Bereich, d->Height()), true);
}

void CTevWpfInitControlVisitor::visit(KorvaneResourceButton& control) {
    d->InitButton(control, control, ButtonHeight(d->item->Bereich, d->Height()), false);
}

void CTevWpfInitControlVisitor::visit(KorvaneToggleButton& control) {
    d->InitButton(control, control, Automatic, false);
}

void CTevWpfInitControlVisitor::visit(KorvaneRefPointButton& control) {
    d->InitRefPointButton(control);
}

void CTevWpfInitControlVisitor::visit(PrecastRefPointButton& control) {
    d->InitRefPointButton(control);
}

void CTevWpfInitControlVisitor::visit(PositionNumberRefPointButton& control) {
    d->InitRefPointButton(control);
}

void CTevWpfInitControlVisitor::visit(KorvaneRadioButton& control) {
    CTevMaskeWpfWindow::AssignData(&control, d->item);
    control.SetValue(ui::RadioButton::GroupNameProperty, QString::number(d->item->Bereich));
    const ContentRule rule = d->InitializeContentControlOnly(control, &control, nullptr, false);
    const bool text = rule == ContentRule::Text || rule == ContentRule::Empty;
    const Size size = RadioSize(text, rule == ContentRule::Empty, d->Width(), d->Height());
    SetSize(control, size.width, size.height);
    RaiseSizeToOne(control);
    d->Place(control, true);
    d->SetToolTip(control, rule, true);
}

void CTevWpfInitControlVisitor::visit(KorvaneLabel& control) {
    CTevMaskeWpfWindow::AssignData(&control, d->item);
    control.setContentsMargins(0, 0, 0, 0);
    control.setMargin(0);
    const ContentRule rule = d->InitializeContentControlOnly(control, nullptr, &control, false);
    if (rule == ContentRule::Text || rule == ContentRule::Empty) {
        SetSize(control, Automatic, Automatic);
    } else {
        SetSize(control, d->Width(), d->Height());
        CTevMaskeWpfWindow::SetImageWidth(&control, d->Width());
        CTevMaskeWpfWindow::SetImageHeight(&control, d->Height());
    }
    RaiseSizeToOne(control);
    d->Place(control, true);
    d->SetToolTip(control, rule, true);
}

void CTevWpfInitControlVisitor::visit(KorvaneCheckBox& control) {
    CTevMaskeWpfWindow::AssignData(&control, d->item);
    SetSize(control, Automatic, Automatic);
    control.SetContent(TextOf(d->item->Text));
    d->Place(control, true);
    d->SetToolTip(control, ContentRule::Empty, false);
}

void CTevWpfInitControlVisitor::visit(KorvaneGroupBox& control) {
    CTevMaskeWpfWindow::AssignData(&control, d->item);
    SetSize(control, d->Width(), d->Height());
    control.setContentsMargins(0, 0, 0, 0);
    // The frame's title is the item text, as the legacy mask showed it.
    control.SetValue(KorvaneGroupBox::HeaderProperty, TextOf(d->item->Text));
    d->Place(control, true);
    d->SetToolTip(control, ContentRule::Empty, false);
}

void CTevWpfInitControlVisitor::visit(KorvaneListBox& control) {
    CTevMaskeWpfWindow::AssignData(&control, d->item);
    SetSize(control, d->Width(), d->Height());
    control.setContentsMargins(0, 0, 0, 0);
    d->Place(control, true);
    d->SetToolTip(control, ContentRule::Empty, false);
}

// The list's title is the item text; without one the list shows none.
void CTevWpfInitControlVisitor::visit(KorvaneAdaptiveListBox& control) {
    CTevMaskeWpfWindow::AssignData(&control, d->item);
    SetSize(control, d->Width(), d->Height());
    const QString title = TextOf(d->item->Text);
    control.SetValue(KorvaneAdaptiveListBox::IsTitleVisibleProperty, !title.isEmpty());
    if (!title.isEmpty())
        control.SetValue(KorvaneAdaptiveListBox::ListBoxTitleProperty, title);
    control.ConfigureEditBoxFromControlProperty();
    d->Place(control, true);
    d->SetToolTip(control, ContentRule::Empty, false);
}

void CTevWpfInitControlVisitor::visit(KorvaneComboBox& control) {
    CTevMaskeWpfWindow::AssignData(&control, d->item);
    // A combo keeps the height of its closed field; the record's height was that of its open list.
    control.SetValue(ui::FrameworkElement::WidthProperty, double(d->Width()));
    // The field's height does not depend on the entries, but Qt measures every entry to answer it; an
    // empty combo answers at once, so its height is fixed now, before native code fills the list.
    if (control.count() == 0) {
        const QSize field = control.sizeHint().expandedTo(control.minimumSizeHint());
        control.SetValue(ui::FrameworkElement::HeightProperty, double(field.height()));
    }
    d->Place(control, true);
    d->SetToolTip(control, ContentRule::Empty, false);
}

// The attribute combos: pens, line types and colours keep the closed combo's height like the general
// combo; fillings, hatchings and patterns take the record's height less the open list's.
void CTevWpfInitControlVisitor::visit(KorvaneColorComboBox& control) {
    visit(static_cast<KorvaneComboBox&>(control));
}

void CTevWpfInitControlVisitor::visit(KorvaneLineThicknessComboBox& control) {
    visit(static_cast<KorvaneComboBox&>(control));
}

void CTevWpfInitControlVisitor::visit(KorvaneLineTypeComboBox& control) {
    visit(static_cast<KorvaneComboBox&>(control));
}

namespace {

void InitPictureCombo(CTevWpfInitControlVisitor& visitor, KorvaneComboBox& control, int height) {
    visitor.visit(control);
    control.SetValue(ui::FrameworkElement::HeightProperty,
                     double(InitControlRules::PictureComboHeight(height)));
}

} // namespace

void CTevWpfInitControlVisitor::visit(KorvaneFillingComboBox& control) {
    InitPictureCombo(*this, control, d->Height());
}

void CTevWpfInitControlVisitor::visit(KorvaneHatchingComboBox& control) {
    InitPictureCombo(*this, control, d->Height());
}

void CTevWpfInitControlVisitor::visit(KorvanePatternComboBox& control) {
    InitPictureCombo(*this, control, d->Height());
}

void CTevWpfInitControlVisitor::visit(KorvaneTabControl& control) {
    CTevMaskeWpfWindow::AssignData(&control, d->item);
    SetSize(control, d->Width(), d->Height());
    d->tabControl = &control;
    const std::size_t blockBytes = KorWenBlockSize(d->item->TypeBlock);
    const int pages = TabPageCount(d->item->TypeBlock, blockBytes);
    for (int page = 1; page <= pages; ++page) {
        auto* item = new ui::TabItem;
        ui::AutomationId::Set(*item, QStringLiteral("TabItem_%1").arg(page));
        auto* canvas = new ui::Canvas;
        canvas->SetValue(ui::FrameworkElement::HorizontalAlignmentProperty, ui::HorizontalAlignment::Left);
        canvas->SetValue(ui::FrameworkElement::VerticalAlignmentProperty, ui::VerticalAlignment::Top);
        item->SetContent(canvas);
        control.AddItem(item);
    }
    d->Place(control, true);
    d->SetToolTip(control, ContentRule::Empty, false);
}

void CTevWpfInitControlVisitor::visit(KorvaneImage& control) {
    CTevMaskeWpfWindow::AssignData(&control, d->item);
    SetSize(control, d->Width(), d->Height());
    if (d->item->TypeBlock)
        control.SetVectorSource(VectorDrawing::Read(QStringLiteral("<Canvas/>")));
    d->Place(control, true);
    d->SetToolTip(control, ContentRule::Empty, false);
}

// The symbol, scale and layer combos keep the record's width and height.
void CTevWpfInitControlVisitor::visit(KorvaneSymbolComboBox& control) {
    CTevMaskeWpfWindow::AssignData(&control, d->item);
    SetSize(control, d->Width(), d->Height());
    d->Place(control, true);
    d->SetToolTip(control, ContentRule::Empty, false);
}

void CTevWpfInitControlVisitor::visit(KorvaneScaleComboBox& control) {
    CTevMaskeWpfWindow::AssignData(&control, d->item);
    SetSize(control, d->Width(), d->Height());
    d->Place(control, true);
    d->SetToolTip(control, ContentRule::Empty, false);
}

void CTevWpfInitControlVisitor::visit(KorvaneSymbolSizeComboBox& control) {
    CTevMaskeWpfWindow::AssignData(&control, d->item);
    SetSize(control, d->Width(), d->Height());
    d->Place(control, true);
    d->SetToolTip(control, ContentRule::Empty, false);
}

void CTevWpfInitControlVisitor::visit(KorvaneLayerComboBox& control) {
    CTevMaskeWpfWindow::AssignData(&control, d->item);
    SetSize(control, d->Width(), d->Height());
    d->Place(control, true);
    d->SetToolTip(control, ContentRule::Empty, false);
}

// The attribute grid keeps the record's width and height.
void CTevWpfInitControlVisitor::visit(KorvaneGridControl& control) {
    CTevMaskeWpfWindow::AssignData(&control, d->item);
    SetSize(control, d->Width(), d->Height());
    d->Place(control, true);
    d->SetToolTip(control, ContentRule::Empty, false);
}

// The face-style tree keeps the height of its closed field, as every combo does.
void CTevWpfInitControlVisitor::visit(KorvaneFaceStyleTreeControl& control) {
    CTevMaskeWpfWindow::AssignData(&control, d->item);
    control.SetValue(ui::FrameworkElement::WidthProperty, double(d->Width()));
    d->Place(control, true);
    d->SetToolTip(control, ContentRule::Empty, false);
}

void CTevWpfInitControlVisitor::visit(KorvaneEditBox& control) {
    d->InitEditBox(control);
}

void CTevWpfInitControlVisitor::visit(KorvaneTextBox& control) {
    d->InitEditBox(control);
}

void CTevWpfInitControlVisitor::visit(KorvaneSlider& control) {
    d->InitBar(control, KorvaneSlider::IsTextBoxShownProperty);
}

void CTevWpfInitControlVisitor::visit(KorvaneScrollBar& control) {
    d->InitBar(control, KorvaneScrollBar::IsTextBoxShownProperty);
}

} // namespace KorvaneWpfControls
