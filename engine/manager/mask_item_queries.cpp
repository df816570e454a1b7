/*
 * Reads the state, value, text or selection of one mask control for native code, and carries out
 * native tab and item commands on it. A query finds out what the control is by casting, and reads
 * its answer from the control's own properties, its settings model or the legacy interface
 * ITevMaskeWpfControl. An empty optional from that interface means the control has no answer, and
 * the query goes on to its next rule. GetItemState gathers several answers in one record, whose
 * single type block is shared by the button record, the fill colour and the placement. Tab
 * commands are first worked out as plain numbers by TabMessage and then applied by SendMessage.
 */
#include "engine/manager/mask_item_queries.h"

#include "bars/dialog_bar/korvane_standard_dialog_bar.h"
#include "controls/buttons/korvane_button.h"
#include "controls/buttons/korvane_ref_point_button.h"
#include "controls/pictures/korvane_image.h"
#include "controls/wrapped/korvane_label.h"
#include "controls/wrapped/korvane_tab_control.h"
#include "engine/startup/gui_thread_task.h"
#include "engine/windows/ctev_maske_wpf_window.h"
#include "include/formloom/korwen_types.h"
#include "include/tevkor/button_text.h"
#include "include/tevkor/resource_store.h"
#include "legacy/model/control_property.h"
#include "legacy/model/tev_maske_wpf_control.h"
#include "platform/runtime/exceptions.h"
#include "platform/ui/button_base.h"
#include "platform/ui/framework_element.h"
#include "services/localization/localize_extension.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QWidget>

#include <array>
#include <cstdlib>
#include <cstring>

using KorvaneWpfControls::ControlProperty;
using KorvaneWpfControls::CTevMaskeWpfWindow;
using KorvaneWpfControls::ITevMaskeWpfControl;
using KorvaneWpfControls::KorvaneButton;
using KorvaneWpfControls::KorvaneImage;
using KorvaneWpfControls::KorvaneLabel;

namespace MaskItemQueries {

namespace {

namespace State = KorWenState;

// The button type for which the fill brush counts as the button's content; both GetItemState and
// GetItemValue test for it before they read a colour.
constexpr int kColourButtonType = 16;
// A placement whose element has no size yet stands for a mask-sized picture.
constexpr double kUnsizedPlacementWidth = 495;
constexpr double kUnsizedPlacementHeight = 300;
// Status codes accepted by GetDboxIndex.
constexpr int kSelectedIndexStatus = 1;
constexpr int kIsSelectedStatus = 2;
// Message numbers of the tab commands. They must stay consecutive, because IsTabMessage tests the
// range from the first to the last.
constexpr int kTabCountMessage = 1;
constexpr int kTabSelectMessage = 2;
constexpr int kTabEnableMessage = 3;

// A widget is reached through its FrameworkElement; other objects, and widgets without one, are
// cast directly. The result is null when neither way works, which includes a null control.
ui::DependencyObject* DependencyOf(QObject* control) {
    if (auto* widget = qobject_cast<QWidget*>(control))
        if (ui::FrameworkElement* element = ui::FrameworkElement::From(widget))
            return element;
    return dynamic_cast<ui::DependencyObject*>(control);
}

// The legacy answers of a mask control.
struct LegacyAnswers {
    // Tells a control without the legacy interface apart from one that answers type 0 and an empty
    // text.
    bool known = false;
    int type = 0;
    QString text;
};

// Asks for type and text together, so a caller needs only one cast and can test `known` before
// using either.
LegacyAnswers LegacyOf(QObject* control) {
    if (auto* legacy = dynamic_cast<ITevMaskeWpfControl*>(control))
        return {true, int(legacy->GetKorvaneType()), legacy->GetText()};
    return {};
}

// The element shown as content of a button or label, if any.
QObject* ContentElement(QObject* control) {
    QVariant content;
    if (auto* button = dynamic_cast<ui::ButtonBase*>(control))
        content = button->GetValue(ui::ButtonBase::ContentProperty);
    else if (auto* label = qobject_cast<ui::Label*>(control))
        content = label->GetValue(ui::Label::ContentProperty);
    // A control that is neither button nor label leaves the variant invalid, which cannot be
    // converted and so gives null. Text content gives null in the same way.
    return content.canConvert<QObject*>() ? content.value<QObject*>() : nullptr;
}

// A null string means that the content is not text, for example a picture. Callers test isNull
// rather than isEmpty, so text that is empty but not null still counts as text.
QString ContentText(QObject* control) {
    QVariant content;
    if (auto* button = dynamic_cast<ui::ButtonBase*>(control))
        content = button->GetValue(ui::ButtonBase::ContentProperty);
    else if (auto* label = qobject_cast<ui::Label*>(control))
        content = label->GetValue(ui::Label::ContentProperty);
    return content.typeId() == QMetaType::QString ? content.toString() : QString();
}

// The background number of a generated image shown by the control; 0.0 when none.
double ImageBackgroundNumber(QObject* control) {
    // The cast accepts null, so a control without an element as content ends at the same 0.0 as
    // one showing another kind of element.
    auto* image = qobject_cast<KorvaneImage*>(ContentElement(control));
    if (!image)
        return 0.0;
    const int type = int(image->GetValue(KorvaneImage::GeneratedImageBackGroundTypeProperty));
    // The number is handed on unchanged, so type -17 gives -17.0; a type other than these three
    // counts as no background.
    return (type == -16 || type == -17 || type == -18) ? double(type) : 0.0;
}

double ValueOfText(ui::DependencyObject* dep, const QString& text) {
    ControlProperty* model = CTevMaskeWpfWindow::GetSettingsOfControl(dep);
    if (!model)
        return 0.0;
    bool ok = false;
    return model->GetVariableFromString(text, false, ok);
}

// Zeroed memory, so bytes that a writer leaves alone read as 0. It comes from calloc because
// SetTypeBlock releases blocks with std::free; new must not be mixed in here.
void* NewBlock(std::size_t bytes) {
    return std::calloc(1, bytes);
}

// Replaces the record's type block; the old one is freed, so no combination of bits leaks one.
bool SetTypeBlock(KORWEN_DlgItemTemplate& record, std::size_t bytes) {
    // Allocated before the old block is freed, so a failed allocation leaves the record with its
    // previous block intact.
    void* block = NewBlock(bytes);
    if (!block)
        return false;
    std::free(record.TypeBlock);
    record.TypeBlock = block;
    return true;
}

// Writes four doubles, left, top, right and bottom, as the type block. Left and top are taken as
// ControlsPlacement gives them; only width and height are multiplied by the DPI factor. With left
// 10, width 200 and factor 1.5 the right edge is 10 + 300 = 310.
void AddPlacement(QObject* control, KORWEN_DlgItemTemplate& record) {
    auto* widget = qobject_cast<QWidget*>(control);
    if (!widget || !ui::FrameworkElement::From(widget))
        return;
    const double f = GetDpiScale(false);
    std::array<double, 4> rect{};
    if (auto* label = qobject_cast<KorvaneLabel*>(control)) {
        // A label is measured by the image size attached to it, not by its own extent;
        // ControlsPlacement supplies only its corner. One side may be 0, since only a size of 0 by
        // 0 is refused.
        const double w = CTevMaskeWpfWindow::GetImageWidth(DependencyOf(label));
        const double h = CTevMaskeWpfWindow::GetImageHeight(DependencyOf(label));
        // A label without image size is a caller error: it is reported here, on the GUI thread, and the
        // native caller gets its answer without a rectangle block.
        if (w == 0 && h == 0) {
            gui_channel::ReportTaskException(
                "GetStateItemKorWenDialog", std::make_exception_ptr(runtime::ArgumentException(QStringLiteral(
                                                "ImageWidth & GetImageHeight must be different from zero"))));
            return;
        }
        const auto r = CTevMaskeWpfWindow::ControlsPlacement(widget);
        rect = {double(r.left), double(r.top), r.left + f * w, r.top + f * h};
    } else {
        // For a control showing a KorvaneImage, the rectangle is that of the picture inside, not
        // that of the control around it.
        QWidget* measured = widget;
        if (auto* image = qobject_cast<KorvaneImage*>(ContentElement(control)))
            measured = image;
        const auto r = CTevMaskeWpfWindow::ControlsPlacement(measured);
        double w = r.right - r.left;
        double h = r.bottom - r.top;
        // Each side falls back on its own, and the substitute is scaled like a measured size. An
        // element at left 10 without width gets, at factor 1.25, the right edge 10 + 618.75 =
        // 628.75.
        if (w == 0)
            w = kUnsizedPlacementWidth;
        if (h == 0)
            h = kUnsizedPlacementHeight;
        rect = {double(r.left), double(r.top), r.left + f * w, r.top + f * h};
    }
    if (SetTypeBlock(record, sizeof(rect)))
        std::memcpy(record.TypeBlock, rect.data(), sizeof(rect));
}

// The picture is held as base64 text on the content element, not on the button or label itself.
// Without such text the record's raw data is left untouched.
void AddImageBytes(QObject* control, KORWEN_DlgItemTemplate& record) {
    if (!qobject_cast<KorvaneLabel*>(control) && !qobject_cast<KorvaneButton*>(control))
        return;
    QObject* content = ContentElement(control);
    const QString base64 = CTevMaskeWpfWindow::GetTevBinaryData(DependencyOf(content));
    if (base64.isEmpty())
        return;
    const QByteArray bytes = QByteArray::fromBase64(base64.toLatin1());
    record.RawData.SetRawData(std::uint64_t(bytes.size()), bytes.constData());
}

bool IsSeparator(const QComboBox& combo, int index) {
    // How QComboBox marks the entries insertSeparator adds.
    return combo.itemData(index, Qt::AccessibleDescriptionRole).toString() == QLatin1String("separator");
}

} // namespace

// The range check comes first, so the separator test sees valid entries only. With the entries A,
// separator, B, C the index 3 has one separator before it and becomes 2, while index 1 is the
// separator itself and gives -1.
int GetIndex_NoSeparatorInc(QObject* control, int originalIndex) {
    auto* combo = qobject_cast<QComboBox*>(control);
    if (!combo || originalIndex < 0 || originalIndex >= combo->count() || IsSeparator(*combo, originalIndex))
        return -1;
    int separators = 0;
    for (int i = 0; i < originalIndex; ++i)
        separators += IsSeparator(*combo, i) ? 1 : 0;
    return originalIndex - separators;
}

int GetSelectedIndex_NoSeparatorInc(QObject* control, int) {
    auto* combo = qobject_cast<QComboBox*>(control);
    // With nothing selected currentIndex is -1, which the range check of GetIndex_NoSeparatorInc
    // turns into -1.
    return combo ? GetIndex_NoSeparatorInc(combo, combo->currentIndex()) : -1;
}

// The bits of `stateType` can be combined, and the steps run in a fixed order in which later ones
// may overwrite the internal value or the type block set by earlier ones.
KORWEN_DlgItemTemplate* GetItemState(QObject* control, int ablauf, int bereich, std::uint32_t stateType) {
    if (!control)
        return nullptr;
    auto* record = new KORWEN_DlgItemTemplate();
    // Both numbers are cut to 16 bits, so -1 is stored as 65535.
    record->Ablauf = std::uint16_t(ablauf);
    record->Bereich = std::uint16_t(bereich);
    ui::DependencyObject* dep = DependencyOf(control);
    auto* widget = qobject_cast<QWidget*>(control);
    const LegacyAnswers legacy = LegacyOf(control);

    if (stateType & State::GeneralState) {
        if (widget && ui::FrameworkElement::From(widget)) {
            // Visible within its window: a mask is asked about before it is shown.
            record->State |= widget->isVisibleTo(widget->window()) ? State::Visible : State::Hidden;
            record->State |= widget->isEnabled() ? State::Enable : State::Disable;
        }
        record->InternalValue = CTevMaskeWpfWindow::GetActualisedInternal(dep);
        if (legacy.known)
            record->ItemType = legacy.type;
        // Buttons that cannot be checked get neither bit, so a missing Checked bit alone does not
        // mean unchecked.
        if (auto* toggle = qobject_cast<QAbstractButton*>(control); toggle && toggle->isCheckable())
            record->State |= toggle->isChecked() ? State::Checked : State::NotChecked;
    }
    // The text goes out as the control gives it; GetItemText, by contrast, removes double
    // underscores.
    if ((stateType & State::Text) && legacy.known)
        record->Text = legacy.text.toStdWString();

    ControlProperty* model = CTevMaskeWpfWindow::GetSettingsOfControl(dep);
    // These branches exclude each other because they fill the same type block. The model's record
    // comes before the format's, and the fill colour is reached only when no button record was
    // asked for or the control has no model.
    if ((stateType & (State::ButtonRecordFromModel | State::ButtonLook)) && model) {
        if (SetTypeBlock(*record, sizeof(BUTTONTEXT))) {
            model->UpdateButtonTextStruct(static_cast<BUTTONTEXT*>(record->TypeBlock));
            record->InternalValue = model->GetButtonProperty();
        }
    } else if ((stateType & State::ButtonRecordFromFormat) && model) {
        if (SetTypeBlock(*record, sizeof(BUTTONTEXT))) {
            // Here the button record is built from the format text attached to the control, and
            // the internal value is the stored one, not the actualised one.
            model->CreateButtonTextStruct(CTevMaskeWpfWindow::GetButtonText(dep),
                                          static_cast<BUTTONTEXT*>(record->TypeBlock));
            record->InternalValue = CTevMaskeWpfWindow::GetInternal(dep);
        }
    } else if (stateType & State::FillColour) {
        auto* button = qobject_cast<KorvaneButton*>(control);
        if (button && int(button->Type()) == kColourButtonType) {
            if (!SetTypeBlock(*record, 3))
                return record;
            const QColor colour = button->GetValue(KorvaneButton::FillBrushProperty);
            // Three bytes in the order red, green, blue.
            auto* rgb = static_cast<std::uint8_t*>(record->TypeBlock);
            rgb[0] = std::uint8_t(colour.red());
            rgb[1] = std::uint8_t(colour.green());
            rgb[2] = std::uint8_t(colour.blue());
        }
    }
    // Comes after the button branches, so the actualised value replaces whatever internal value
    // they stored.
    if (stateType & State::InternalValue)
        record->InternalValue = CTevMaskeWpfWindow::GetActualisedInternal(dep);
    if (stateType & State::ImageBytes)
        AddImageBytes(control, *record);
    // Comes last and replaces the type block, so when a button record or colour is asked for
    // together with the placement, the caller finds the rectangle there.
    if (stateType & State::Placement)
        AddPlacement(control, *record);
    return record;
}

// `valueType` is compared as a whole, not bit by bit as in GetItemState, so a combination of bits
// matches none of the rows below.
double GetItemValue(QObject* control, std::uint32_t valueType) {
    if (!control)
        return 0.0;
    // The control's own answer goes before all the rows below.
    if (auto* legacy = dynamic_cast<ITevMaskeWpfControl*>(control))
        if (const auto answer = legacy->GetItemValue(valueType))
            return *answer;
    ui::DependencyObject* dep = DependencyOf(control);
    if (auto* combo = qobject_cast<QComboBox*>(control)) {
        if (valueType != State::Value || combo->currentIndex() < 0)
            return 0.0;
        // Native code gets a 1-based number, with 0 for no entry. With A, separator, B and B
        // selected, the separator-free index is 1 and the answer 2; a selected separator gives -1
        // + 1 = 0.
        return GetSelectedIndex_NoSeparatorInc(combo, -1) + 1;
    }
    if (auto* button = qobject_cast<KorvaneButton*>(control)) {
        if (valueType == State::Value) {
            // Text content goes before the colour, so a colour button that shows text answers with
            // the value of that text.
            const QString text = ContentText(button);
            if (!text.isNull())
                return ValueOfText(dep, text);
            if (int(button->Type()) == kColourButtonType) {
                // The value the model displays is preferred; the brush is read only when the model
                // is missing or holds no such value.
                ControlProperty* model = CTevMaskeWpfWindow::GetSettingsOfControl(dep);
                const QVariant shown =
                    model ? model->GetValue(ControlProperty::DisplayedIValProperty) : QVariant();
                if (shown.isValid())
                    return shown.toDouble();
                const QColor c = button->GetValue(KorvaneButton::FillBrushProperty);
                // Packs the colour with red in the highest place: red 1, green 2, blue 3 gives
                // 65536 + 512 + 3 = 66051.
                return c.red() * 65536.0 + c.green() * 256.0 + c.blue();
            }
        }
        return valueType == State::ImageBackground ? ImageBackgroundNumber(button) : 0.0;
    }
    if (auto* label = qobject_cast<KorvaneLabel*>(control)) {
        if (valueType == State::Value) {
            const QString text = ContentText(label);
            return text.isNull() ? 0.0 : ValueOfText(dep, text);
        }
        return valueType == State::ImageBackground ? ImageBackgroundNumber(label) : 0.0;
    }
    if (auto* refPoint = qobject_cast<KorvaneWpfControls::KorvaneRefPointButton*>(control))
        return valueType == State::Value ? RefPointLegacyNumber(int(refPoint->RefPointPosition())) : 0.0;
    if (auto* tabs = qobject_cast<KorvaneWpfControls::KorvaneTabControl*>(control))
        return valueType == State::SelectedIndex ? tabs->ForwardSelectedTabIndexToKorvane() : 0.0;
    return 0.0;
}

QString GetItemText(QObject* control, std::uint32_t valueType) {
    const LegacyAnswers legacy = LegacyOf(control);
    // Also catches a null control, since casting null finds no legacy interface.
    if (!legacy.known)
        return {};
    if (valueType == State::Text)
        return WpfGuiHelpers::LocalizeExtension::RemoveDoubleUnderscores(legacy.text);
    ControlProperty* model = CTevMaskeWpfWindow::GetSettingsOfControl(DependencyOf(control));
    if (valueType == State::FirstInvisibleText)
        return model ? model->GetValue(ControlProperty::InvisibleText1Property) : QString();
    if (valueType == State::SecondInvisibleText)
        return model ? model->GetValue(ControlProperty::InvisibleText2Property) : QString();
    if (valueType == State::LabelText)
        return model ? model->GetValue(ControlProperty::LabelProperty) : QString();
    // Here the control is asked only after the rows above, the reverse of GetItemValue, so it
    // cannot override the text, label or invisible texts.
    if (auto* own = dynamic_cast<ITevMaskeWpfControl*>(control))
        if (const auto answer = own->GetItemText(valueType))
            return *answer;
    // Text typed into an editable combo box that matches no entry.
    if (auto* combo = qobject_cast<QComboBox*>(control); combo && valueType == State::Value) {
        const bool writable = combo->isEditable() && combo->lineEdit() && !combo->lineEdit()->isReadOnly();
        // Once an entry is selected the typed text is not reported, and the answer stays empty.
        if (writable && combo->currentIndex() < 0)
            return combo->currentText();
    }
    return {};
}

int GetDboxIndex(QObject* control, int status, int number) {
    if (auto* legacy = dynamic_cast<ITevMaskeWpfControl*>(control))
        if (const auto answer = legacy->GetDboxIndex(status, number))
            return *answer;
    if (auto* combo = qobject_cast<QComboBox*>(control)) {
        const int selected = GetSelectedIndex_NoSeparatorInc(combo, -1);
        // 1-based, so 0 means that nothing or a separator is selected.
        if (status == kSelectedIndexStatus)
            return selected + 1;
        // `number` is compared with the 0-based separator-free index, so 0 stands for the first
        // entry, unlike the 1-based answer of status 1.
        if (status == kIsSelectedStatus)
            return selected == number ? 1 : 0;
    }
    return -1;
}

bool IsTabMessage(int message) {
    return message >= kTabCountMessage && message <= kTabEnableMessage;
}

QObject* FirstTabControl(CTevMaskeWpfWindow* window) {
    return window ? window->findChild<KorvaneWpfControls::KorvaneTabControl*>() : nullptr;
}

// Works on numbers alone and touches no widget; SendMessage carries out the effect. With 3 pages
// and page 1 selected, message 2 with parameter 2 selects page 2 and answers 2, while parameter 5
// selects nothing and answers the current page 1.
TabMessageEffect TabMessage(int count, int selected, int message, int ablauf, int parameter) {
    TabMessageEffect effect;
    const auto isPage = [count](int page) { return page >= 0 && page < count; };
    switch (message) {
    case kTabCountMessage:
        effect.result = count;
        break;
    case kTabSelectMessage:
        effect.selectPage = isPage(parameter) ? parameter : -1;
        effect.result = isPage(parameter) ? parameter : selected;
        break;
    case kTabEnableMessage:
        // The page comes from `ablauf` here, because `parameter` carries the on or off switch. The
        // result stays 0 either way.
        if (isPage(ablauf)) {
            effect.enablePage = ablauf;
            effect.enable = parameter != 0;
        }
        break;
    default:
        break;
    }
    return effect;
}

int SendMessage(QObject* control, int ablauf, int message, int parameter) {
    if (!control)
        return 0;
    // A tab control takes this path only for messages 1 to 3; other messages reach it through the
    // legacy interface below, as they do any other control.
    if (auto* tabs = qobject_cast<KorvaneWpfControls::KorvaneTabControl*>(control);
        tabs && IsTabMessage(message)) {
        const TabMessageEffect effect =
            TabMessage(tabs->count(), tabs->currentIndex(), message, ablauf, parameter);
        if (effect.selectPage >= 0)
            tabs->ApplySelectedTabIndexFromKorvane(effect.selectPage);
        if (effect.enablePage >= 0)
            tabs->setTabEnabled(effect.enablePage, effect.enable);
        return effect.result;
    }
    if (auto* legacy = dynamic_cast<ITevMaskeWpfControl*>(control))
        if (const auto answer = legacy->SendItemMessage(message, parameter))
            return *answer;
    return 0;
}

// Positions 1 to 9 map to the numbers 1 to 9 in another order, each used once: position 1 gives 4,
// position 2 gives 8. Position 0 shares its answer 0 with positions outside the table.
int RefPointLegacyNumber(int position) {
    static constexpr std::array<int, 10> numbers{0, 4, 8, 3, 9, 5, 7, 1, 6, 2};
    return position >= 0 && position < int(numbers.size()) ? numbers[std::size_t(position)] : 0;
}

// The values are assigned one by one because their order differs from that of the RECT members.
// {40, 10, 200, 5, 190, 35} gives left 10, top 5, right 200, bottom 40, dx 190 and dy 35. The
// array parameter is a plain pointer, so the caller must provide all six ints.
void StoreDialogRect(const int values[DialogRectValueCount], win::RECT* rect, int* dx, int* dy) {
    if (rect) {
        rect->bottom = values[0];
        rect->left = values[1];
        rect->right = values[2];
        rect->top = values[3];
    }
    if (dx)
        *dx = values[4];
    if (dy)
        *dy = values[5];
}

} // namespace MaskItemQueries
