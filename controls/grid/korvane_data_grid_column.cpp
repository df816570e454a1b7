/*
 * Turns one attribute column of the grid into live cell widgets and fills them from their row. The
 * constructor copies the host's settings and looks up the column's kind, which later decides the
 * widget. UpdateElement serves new and reused panels alike: it picks between the empty-row button
 * and the full cell, builds only when the panel lacks the right one, then calls Refresh. Building
 * connects the user's actions to the grid, which acts on them; Refresh only writes the row's
 * values into what was built. The panel carries the state these steps share: its item, its widgets
 * and its flags.
 */
#include "controls/grid/korvane_data_grid_column.h"

#include "controls/combos/korvane_face_style_tree_control.h"
#include "controls/combos/korvane_filling_combo_box.h"
#include "controls/combos/korvane_hatching_combo_box.h"
#include "controls/combos/korvane_pattern_combo_box.h"
#include "controls/grid/grid_cell_combo_boxes.h"
#include "controls/grid/grid_cell_controls.h"
#include "controls/grid/grid_cell_panel.h"
#include "controls/grid/korvane_grid_control.h"
#include "controls/grid/korvane_grid_control_data.h"
#include "controls/grid/korvane_grid_control_data_item.h"
#include "engine/windows/korvane_dialog.h"

#include "include/tevkor/layer_values.h"

#include <QCheckBox>
#include <QHBoxLayout>

#include <array>

namespace KorvaneWpfControls {

namespace {

namespace A = GridAttribute;
using namespace KorvaneGridInternalControls;

constexpr int kCellHeight = 22;
constexpr int kFileNumberWidth = 44;
constexpr int kCheckLeftMargin = 5;
constexpr int kCheckRightPadding = 4;
constexpr int kTextMargin = 5;
constexpr int kPrecisionWithoutFormat = 4;
constexpr int kGridColors = 256;
// Reals in the host's length unit.
constexpr std::array<int, 4> kLengthAttributes{131, 132, 167, 1035};

Qt::Alignment AlignmentOf(eColumnContentAlignment alignment) {
    switch (alignment) {
    case eColumnContentAlignment::Left:
        return Qt::AlignLeft | Qt::AlignVCenter;
    case eColumnContentAlignment::Centred:
        return Qt::AlignHCenter | Qt::AlignVCenter;
    case eColumnContentAlignment::Right:
        return Qt::AlignRight | Qt::AlignVCenter;
    case eColumnContentAlignment::NotSpecified:
        break;
    }
    return Qt::AlignLeft | Qt::AlignVCenter;
}

// A check-or-text column counts as a button only with its check box; without it MakeControl gives
// an edit box or plain text.
bool IsButtonKind(GridCellKind kind, bool withCheck) {
    return kind == GridCellKind::Button || kind == GridCellKind::FileIdButton ||
           (kind == GridCellKind::CheckOrEditText && withCheck);
}

// The maximum string length a text format asks for: the integer after its first character.
int MaxLengthOfFormat(const std::wstring& format) {
    int length = 0;
    bool any = false;
    // The first character is skipped unread and reading stops at the first non-digit: x12y gives
    // 1, then 1 * 10 + 2 = 12. The cap of 100000 is applied at each digit, so the next step
    // reaches 1000009 at most and cannot overflow an int.
    for (std::size_t i = 1; i < format.size() && format[i] >= L'0' && format[i] <= L'9'; ++i) {
        length = std::min(length * 10 + (format[i] - L'0'), 100000);
        any = true;
    }
    // The flag tells a written zero from no number at all: x0 gives 0, while x or an empty format
    // gives -1.
    return any ? length : -1;
}

} // namespace

KorvaneDataGridColumn::KorvaneDataGridColumn(int attribute, const CGridControlColumnFlags& flags)
    : m_attr(attribute), m_kind(GridColumnKindOf(attribute)) {
    m_InitialWidth = flags.initialWidth;
    m_bDisabled = flags.disabled != 0;
    m_bWithCheck = flags.withCheckBox != 0;
    m_bWithMoreButton = flags.withMoreButton != 0;
    m_ContentHorizontalAlignment = flags.alignment;
    // A null format leaves m_format empty; otherwise the text is copied, so the column does not
    // depend on the host's record staying alive.
    if (flags.format)
        m_format = flags.format;
}

GridCellPanel* KorvaneDataGridColumn::GenerateElement(KorvaneGridControl& grid,
                                                      const std::shared_ptr<KorvaneGridControlDataItem>& item,
                                                      QWidget* parent) {
    auto* panel = new GridCellPanel(*this, item, parent);
    UpdateElement(grid, *panel, false);
    return panel;
}

void KorvaneDataGridColumn::UpdateElement(KorvaneGridControl& grid, GridCellPanel& panel,
                                          bool simulateNotEmpty) {
    const std::shared_ptr<KorvaneGridControlDataItem>& item = panel.Item();
    const int row = item ? item->Row() : -1;
    // Simulation lets the user start typing in an empty row: the row still counts as empty in the
    // data, but the panel is built as a normal cell. A panel without an item is not empty either
    // and is built with row -1.
    const bool empty = item && item->IsEmpty() && !simulateNotEmpty;
    const bool disabled = m_bDisabled || grid.RowIsDisabled(row);
    if (empty) {
        if (!panel.emptyCell) {
            panel.Clear();
            BuildEmpty(grid, panel, disabled);
        }
    } else if (panel.NeedsBuilding()) {
        panel.Clear();
        Build(grid, panel, disabled);
    }
    Refresh(grid, panel);
}

void KorvaneDataGridColumn::BuildEmpty(KorvaneGridControl& grid, GridCellPanel& panel, bool disabled) {
    auto* button = new KorvaneDataGridEmptyCell(&panel);
    button->setEnabled(!disabled);
    // In a disabled row the button is hidden as well as disabled, yet emptyCell is still set
    // below, so the next update finds the panel done and does not rebuild it.
    button->setVisible(!disabled);
    QObject::connect(button, &QPushButton::clicked, &grid, [&grid, button] { grid.Click(button); });
    panel.Layout().addWidget(button);
    panel.emptyCell = true;
}

void KorvaneDataGridColumn::Build(KorvaneGridControl& grid, GridCellPanel& panel, bool disabled) {
    const int row = panel.Item() ? panel.Item()->Row() : -1;
    const int column = grid.ColumnIndexOf(this);
    // Two separate states: disabled switches the finished controls off, while readOnly also makes
    // MakeControl choose plain text in place of an edit box or an ordinary button.
    const bool readOnly = disabled || grid.DoNotEdit();
    if (m_bWithCheck) {
        auto* box = new QCheckBox(&panel);
        // The names carry row and column as they are at build time: row 3, column 2 gives
        // check_3_2, and below item_3_2 and rgb_button_3_2.
        box->setObjectName(QStringLiteral("check_%1_%2").arg(row).arg(column));
        box->setEnabled(!disabled);
        box->setFocusPolicy(Qt::ClickFocus);
        box->setMaximumHeight(kCellHeight);
        box->setContentsMargins(kCheckLeftMargin, 0, kCheckRightPadding, 0);
        QObject::connect(box, &QCheckBox::clicked, &grid, [&grid, box] { grid.Checked(box); });
        panel.Layout().addWidget(box);
        panel.check = box;
    }
    QWidget* control = MakeControl(grid, panel, readOnly);
    control->setObjectName(QStringLiteral("item_%1_%2").arg(row).arg(column));
    control->setEnabled(!disabled);
    if (!qobject_cast<KorvaneDataGridTextBlock*>(control))
        control->setFixedHeight(kCellHeight);
    control->setMaximumHeight(kCellHeight);
    panel.control = control;
    if (m_attr == A::Filling && m_bWithMoreButton) {
        auto* more = new QPushButton(QStringLiteral("..."), &panel);
        more->setObjectName(QStringLiteral("rgb_button_%1_%2").arg(row).arg(column));
        more->setFocusPolicy(Qt::NoFocus);
        // Inside a dialog a push button is auto-default and could be pressed by Enter in another
        // field; this turns that off.
        more->setAutoDefault(false);
        more->setFixedHeight(kCellHeight);
        more->setMaximumWidth(kCellHeight + kCheckRightPadding);
        QObject::connect(more, &QPushButton::clicked, &grid, [&grid, more] { grid.MoreButtonClicked(more); });
        panel.Layout().addWidget(control, 1);
        panel.Layout().addWidget(more);
        panel.moreButton = more;
    } else {
        panel.Layout().addWidget(control, 1);
    }
    // Controls added to a shown panel show at once, so that the focus can go to them.
    if (panel.isVisible()) {
        for (QWidget* w : {static_cast<QWidget*>(panel.check.data()), control, panel.moreButton.data()})
            if (w)
                w->show();
    }
    // A wheel over a cell scrolls the grid unless the cell's control has the focus.
    grid.WatchCellControl(*control);
    if (panel.check)
        grid.WatchCellControl(*panel.check);
}

// Picks the widget in three steps: the image returns at once, the combos leave the switch with
// list set and share one set-up, and the remaining kinds become a button, plain text or an edit
// box. readOnly counts only in that last group.
QWidget* KorvaneDataGridColumn::MakeControl(KorvaneGridControl& grid, GridCellPanel& panel, bool readOnly) {
    KorvaneGridControlData* data = grid.Data();
    const bool layerCheck = data && data->LayerColumnHasCheckBox();
    WPFInPlaceList* list = nullptr;
    switch (m_kind.cell) {
    case GridCellKind::FillingCombo: {
        auto* combo = new KorvaneFillingComboBox(&panel);
        combo->SetWithZero(false);
        list = combo;
        break;
    }
    case GridCellKind::HatchingCombo:
        list = new KorvaneHatchingComboBox(&panel);
        break;
    case GridCellKind::PatternCombo:
        list = new KorvanePatternComboBox(&panel);
        break;
    case GridCellKind::FaceStyleTree:
        list = new KorvaneFaceStyleTreeControl(&panel);
        break;
    case GridCellKind::LineTypeCombo:
        list = new KorvaneDataGridLineTypeComboBox(false, layerCheck, &panel);
        break;
    case GridCellKind::PenCombo:
        list = new KorvaneDataGridLineThicknessComboBox(false, layerCheck, &panel);
        break;
    case GridCellKind::ColorCombo: {
        auto* combo = new KorvaneDataGridColorComboBox(false, layerCheck, &panel);
        combo->SetMaxColors(kGridColors);
        list = combo;
        break;
    }
    case GridCellKind::Image: {
        auto* image = new KorvaneDataGridImage(&panel);
        grid.WatchClickSynthesis(*image);
        return image;
    }
    default:
        break;
    }
    if (list) {
        // Click focus means neither Tab nor the wheel gives the combo the focus, which decides in
        // a watched cell whether the wheel belongs to the control or the grid.
        list->setFocusPolicy(Qt::ClickFocus);
        // The document context of the rows; the grid object's array data stands in for a missing one. A
        // combo without any keeps its own entries.
        void* arrayData = data ? data->getKorvaneArrayDataPointer() : nullptr;
        if (!arrayData && data)
            arrayData = data->getGridPtrArrayData();
        if (arrayData && dynamic_cast<IWpfControlInitObjectConsumer*>(list))
            KorvaneDialog::SetWpfControlInitObject(
                *list, std::make_shared<const WpfControlInitObject>(data->getGridControlDocumentID(),
                                                                    data->getKorvaneStwPointer(), arrayData));
        if (auto* tree = qobject_cast<KorvaneFaceStyleTreeControl*>(list)) {
            tree->SelectionUpdated.Subscribe([&grid, tree] { grid.FacestyleComboSelectionChanged(tree); });
        }
        // activated comes from a choice by the user and not from a value set in code, so the
        // filling in Refresh does not reach ComboSelectionChanged this way.
        QObject::connect(list, &QComboBox::activated, &grid,
                         [&grid, list](int) { grid.ComboSelectionChanged(list); });
        return list;
    }
    const bool button = IsButtonKind(m_kind.cell, m_bWithCheck);
    // Worked cases: a file-number cell is a button even when read-only; an ordinary button column
    // in a read-only grid drops to the plain text below; a check-or-text column without a check
    // box reaches the edit box if it may be edited.
    if (button && (m_kind.cell == GridCellKind::FileIdButton || !readOnly)) {
        auto* push = new QPushButton(&panel);
        push->setFocusPolicy(Qt::NoFocus);
        push->setAutoDefault(false);
        auto* layout = new QHBoxLayout(push);
        layout->setContentsMargins(0, 0, 0, 0);
        auto* text = new KorvaneDataGridTextBlock(push);
        // Refresh finds the label and the icon by their object names, so these must match the
        // names it searches for.
        text->setObjectName(QStringLiteral("text"));
        text->setContentsMargins(kTextMargin, 1, 1, 1);
        if (m_kind.cell == GridCellKind::FileIdButton) {
            text->setFixedWidth(kFileNumberWidth);
            text->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            layout->addWidget(text);
            auto* image = new KorvaneDataGridImage(push);
            image->setObjectName(QStringLiteral("image"));
            layout->addWidget(image);
            layout->addStretch(1);
        } else {
            text->setAlignment(AlignmentOf(m_ContentHorizontalAlignment));
            layout->addWidget(text, 1);
        }
        text->setAttribute(Qt::WA_TransparentForMouseEvents);
        QObject::connect(push, &QPushButton::clicked, &grid, [&grid, push] { grid.Click(push); });
        return push;
    }
    if (button || readOnly) {
        auto* text = new KorvaneDataGridTextBlockSized(&panel);
        text->setContentsMargins(kTextMargin, 1, 1, 1);
        text->setAlignment(AlignmentOf(m_ContentHorizontalAlignment));
        grid.WatchClickSynthesis(*text);
        return text;
    }
    auto* box = new KorvaneDataGridTextBox(&panel);
    box->setContentsMargins(1, 0, 0, 0);
    // ConfigureEditBox takes the box back out of the panel, so it must be stored before the call;
    // set later, the box would stay unconfigured.
    panel.control = box;
    ConfigureEditBox(grid, panel);
    // The callback holds the panel weakly: an edit that ends after the panel is gone is dropped
    // and does not reach the grid.
    box->EditationHasFinishedEvent.Subscribe(
        [&grid, p = QPointer<GridCellPanel>(&panel)](KorvaneEditBox&,
                                                     const KorvaneEditBox::EditFinishEventArgs&) {
            if (p)
                grid.CellEditFinished(*p);
        });
    return box;
}

void KorvaneDataGridColumn::ConfigureEditBox(KorvaneGridControl& grid, GridCellPanel& panel) {
    auto* box = qobject_cast<KorvaneEditBox*>(panel.control.data());
    KorvaneGridControlData* data = grid.Data();
    if (!box || !data || m_attr == 0)
        return;
    const int row = panel.Item() ? panel.Item()->Row() : -1;
    int type = 0;
    double min = 0;
    double max = 0;
    // The row is passed along with the attribute, so type and limits can differ from row to row
    // and are asked for afresh for each box.
    data->getAttrParams(data->getGridControlDocumentID(), row, m_attr, type, min, max);
    const QString format = QString::fromStdWString(m_format);
    using E = KorvaneEditBoxEnums;
    if (type == ATTR_TYPE_REAL) {
        const bool length =
            std::find(kLengthAttributes.begin(), kLengthAttributes.end(), m_attr) != kLengthAttributes.end();
        box->InitKorvaneEditBoxForDoubleValue(
            -1, kPrecisionWithoutFormat, min, max, QVariant(), E::DisplayFormatTypeEnum::Default, length,
            false, E::DimensionFactorTypeEnum::DimensionFactorType_Length, false,
            E::DisplayedUnitTypeEnum::UnitType_mm, QString(), QString(), QString(), false);
        if (!format.isEmpty())
            box->SetValue(KorvaneEditBox::FormatStringProperty, format);
    } else if (type == ATTR_TYPE_INT) {
        box->InitKorvaneEditBoxForIntValue(-1, int(min), int(max), QVariant(),
                                           E::DisplayFormatTypeEnum::Default, QString(), QString(), QString(),
                                           false);
    } else {
        // -1 is passed both without a format and when the format has no digits after its first
        // character; x20 asks for 20.
        box->InitKorvaneEditBoxForString(format.isEmpty() ? -1 : MaxLengthOfFormat(m_format), QString(),
                                         QString(), QString(), false);
    }
}

void KorvaneDataGridColumn::Refresh(KorvaneGridControl& grid, GridCellPanel& panel) {
    const std::shared_ptr<KorvaneGridControlDataItem>& item = panel.Item();
    if (!item || item->Row() < 0 || panel.emptyCell)
        return;
    // Set for the whole filling, so that handlers woken by the writes below can tell them from
    // user input.
    panel.refreshing = true;
    const QVariant value = item->Value(m_attr);
    if (panel.check)
        panel.check->setChecked(item->Check(m_attr));
    QWidget* control = panel.control;
    if (auto* list = qobject_cast<WPFInPlaceList*>(control)) {
        if (value.isValid())
            list->SetCurrentValue(WPFInPlaceList::SelectedValueProperty, value);
        if (auto* byLayer = qobject_cast<KorvaneByLayerComboBox*>(list)) {
            KorvaneGridControlData* data = grid.Data();
            ALC_LayerValues_t record;
            const bool layerCheck = data && data->LayerColumnHasCheckBox();
            // The record is fetched if the layer column has no check box or this row's layer box
            // is ticked; otherwise the combo gets the record as constructed, without the layer's
            // values.
            if (data && (!layerCheck || item->Check(A::Layer)))
                data->getGridControlStructData(item->Row(), A::Layer, &record, int(sizeof(record)), nullptr);
            byLayer->InvalidateDataGridControlsVisualBecauseOfByLayer(false, record);
        }
    } else if (auto* image = qobject_cast<KorvaneDataGridImage*>(control)) {
        image->SetIcon(value.toInt());
    } else if (auto* text = qobject_cast<KorvaneDataGridTextBlock*>(control)) {
        // The packed number is taken apart here: 120000017 is icon 1200 times 100000 plus 17, so
        // the cell shows 17 and, on a button, icon 1200.
        text->SetFullText(m_attr == A::FileId ? QString::number(FileIdNumber(value.toInt()))
                                              : value.toString());
    } else if (auto* push = qobject_cast<QPushButton*>(control)) {
        if (auto* label = push->findChild<KorvaneDataGridTextBlock*>(QStringLiteral("text")))
            label->SetFullText(m_attr == A::FileId ? QString::number(FileIdNumber(value.toInt()))
                                                   : value.toString());
        if (auto* icon = push->findChild<KorvaneDataGridImage*>(QStringLiteral("image")))
            icon->SetIcon(FileIdIcon(value.toInt()));
    } else if (auto* box = qobject_cast<KorvaneEditBox*>(control)) {
        // A box with the focus and an edit under way is left untouched; writing the stored value
        // now would wipe out what the user is typing.
        if (!box->hasFocus() || !box->GetTextEditationInfo()) {
            const QString shown = value.toString();
            // If the box rejects the text by throwing, the raw text is put in instead, so the
            // stored value is still visible and the refresh goes on.
            try {
                box->SetContentAsString(shown);
            } catch (...) {
                box->SetTextToEditBox(shown, false);
            }
        }
    }
    panel.refreshing = false;
}

} // namespace KorvaneWpfControls
