/*
 * Builds a strip of tool buttons and drop-downs from one table, plus a popup grid of projections,
 * and turns what the user does with them into StatusChanged signals. Private holds the widgets and
 * the current values, and its Report() emits the signals. Choices arrive through clicked and
 * activated, which Qt does not emit for changes made in code, so a setter's new selection is not
 * reported back as a choice. The render type list is mirrored row by row in its drop-down, while
 * the render type number skips edit entries.
 */
#include "include/tevkor/icon_store.h"
#include "include/tevkor/language_texts.h"
#include "include/tevkor/popup_toolbar.h"
#include "include/tevkor/string_formatter.h"
#include "platform/ui/stack_panel.h"

#include <QContextMenuEvent>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QMenu>
#include <QPixmap>
#include <QStandardItemModel>
#include <QToolButton>

#include <array>
#include <cmath>
#include <map>

namespace ControlKit {

namespace {

constexpr int IconSize = 16;
constexpr int ButtonSize = 20;
constexpr int ProjectionButtonSize = 28;
// Characters the render-type drop-down shows when closed.
constexpr int RenderTypeCharacters = 14;

// Host texts of the render-type menu and of the navigation button's two modes.
constexpr unsigned DeleteRenderTypeText = 72000830;
constexpr unsigned WalkText = 72000831;
constexpr unsigned OrbitText = 72000832;

// Decides how the constructor builds and connects a button: Plain reports a click, Toggle its new
// state, DropDown becomes a combo box and Projections opens the popup.
enum class Kind { Plain, Toggle, DropDown, Projections };

// The strip's buttons in order: number, kind, icon number, tool tip (a host text).
struct ButtonRow {
    ToggleButton button;
    Kind kind;
    int icon;
    unsigned tooltip;
};
constexpr std::array<ButtonRow, 20> Buttons{{
    {ToggleButton::Projections, Kind::Projections, 18021, 72000801},
    {ToggleButton::ZoomAll, Kind::Plain, 18102, 72000802},
    {ToggleButton::ZoomWindow, Kind::Plain, 18104, 72000803},
    {ToggleButton::ZoomBack, Kind::Plain, 18107, 72000804},
    {ToggleButton::ZoomForward, Kind::Plain, 18108, 72000805},
    {ToggleButton::Interaction, Kind::Toggle, 18103, 72000806},
    {ToggleButton::Navigation, Kind::Toggle, 18118, 72000807},
    {ToggleButton::Grid, Kind::Toggle, 18105, 72000808},
    {ToggleButton::Hatching, Kind::Toggle, 18106, 72000809},
    {ToggleButton::Layers, Kind::Toggle, 18113, 72000810},
    {ToggleButton::Openings, Kind::Toggle, 18114, 72000811},
    {ToggleButton::Dimensions, Kind::Toggle, 18116, 72000812},
    {ToggleButton::ClipBox, Kind::Toggle, 18115, 72000813},
    {ToggleButton::Sections, Kind::Toggle, 18117, 72000814},
    {ToggleButton::Lights, Kind::Toggle, 18123, 72000815},
    {ToggleButton::Camera, Kind::Toggle, 18124, 72000816},
    {ToggleButton::RenderSettings, Kind::Plain, 18122, 72000817},
    {ToggleButton::DisplayScale, Kind::DropDown, 0, 3100159},
    {ToggleButton::RenderType, Kind::DropDown, 0, 72000818},
    {ToggleButton::Layouts, Kind::DropDown, 0, 72000819},
}};

// The projections popup's choices: host projection number and icon, in grid order.
struct ProjectionRow {
    int projection;
    int icon;
    unsigned tooltip;
};
constexpr std::array<ProjectionRow, 9> Projections{{
    {7, 18031, 72000821},
    {2, 18023, 72000822},
    {8, 18033, 72000823},
    {6, 18025, 72000824},
    {1, 18021, 72000825},
    {3, 18037, 72000826},
    {-3, 18035, 72000827},
    {5, 18027, 72000828},
    {-2, 18029, 72000829},
}};

// A number outside the table gets the fallback icon, so the button still has one to ask for.
int ProjectionIcon(int projection) {
    for (const ProjectionRow& row : Projections)
        if (row.projection == projection)
            return row.icon;
    return 17759;
}

// The widget's pixel ratio is passed on so that the icon can suit a high-density screen; a null
// image gives an empty icon.
QIcon IconOf(int number, const QWidget* widget) {
    const QImage image = IconStore_GetIcon(number, IconSize, widget ? widget->devicePixelRatioF() : 1.0);
    return image.isNull() ? QIcon() : QIcon(QPixmap::fromImage(image));
}

// The denominator a scale entry ("1:100") stands for; NaN when the entry has none.
double ScaleOfEntry(const QString& text) {
    // Without a colon lastIndexOf gives -1 and mid(0) takes the whole text, so "100" and "1:100"
    // both yield 100, while an entry of words yields NaN.
    const qsizetype colon = text.lastIndexOf(QLatin1Char(':'));
    bool ok = false;
    const double value = text.mid(colon + 1).trimmed().toDouble(&ok);
    return ok && std::isfinite(value) ? value : std::nan("");
}

// A scale's denominator as the host writes numbers: the host language's decimal mark, at most four decimals.
QString ScaleText(double denominator) {
    using namespace Korvane::Formatter;
    DimensionSettings number;
    number.SetDecimalPrecision(DecimalPlaces2DecimalPrecision(4, false));
    return QString::fromStdWString(StringFormatter::ToString(denominator, number));
}

} // namespace

// A drop-down that reports when its list opens and closes.
class ReportingCombo : public QComboBox {
public:
    ReportingCombo(QWidget* parent, std::function<void(bool)> report)
        : QComboBox(parent), m_report(std::move(report)) {
        setFocusPolicy(Qt::NoFocus);
        setSizeAdjustPolicy(QComboBox::AdjustToContents);
    }
    void showPopup() override {
        // The opening is reported before the list is shown, so a listener can still refill the
        // entries in time.
        m_open = true;
        m_report(true);
        QComboBox::showPopup();
    }
    void hidePopup() override {
        QComboBox::hidePopup();
        // The flag pairs the reports: a hidePopup() call with no list open reports nothing.
        if (m_open) {
            m_open = false;
            m_report(false);
        }
    }
    // Optional handler given the global position of a context menu request; left empty, the
    // request has no effect.
    std::function<void(QPoint)> contextMenu;

protected:
    void contextMenuEvent(QContextMenuEvent* event) override {
        if (contextMenu)
            contextMenu(event->globalPos());
    }

private:
    std::function<void(bool)> m_report;
    bool m_open = false;
};

// State behind the strip. The widget pointers do not own: the widgets belong to their Qt parents,
// apart from the projections popup, which the destructor deletes itself.
struct WpfPopupWnd::Private {
    WpfPopupWnd* q = nullptr;
    std::map<ToggleButton, QWidget*> widgets;
    // Texts without their shortcut, which ToggleButtonTooltip() appends on reading, so it cannot
    // pile up here.
    std::map<ToggleButton, QString> tooltips;
    ReportingCombo* scales = nullptr;
    ReportingCombo* renderTypes = nullptr;
    ReportingCombo* layouts = nullptr;
    SectionSelector* sections = nullptr;
    ui::StackPanel* rightPanel = nullptr;
    QFrame* projectionsPopup = nullptr;
    std::map<int, QToolButton*> projectionButtons;
    // Entry i belongs to row i of the render type drop-down; changes to this list must be followed
    // by FillRenderTypes().
    ViewTypeCollection types;
    int projection = 1;
    // Position among the entries that are not edit entries, so it can differ from the drop-down's
    // row.
    int renderType = 0;
    // The denominator, 100 for 1:100; 0 means that no scale is set.
    double displayScale = 0.0;
    int placement = PlacementTop;
    double heightConstraint = 0.0;
    bool planPlot = false;
    bool loaded = false;
    bool showShortcuts = true;
    bool dying = false; // a popup closed by the strip's destruction reports nothing

    // What value holds depends on the status and button: a check state, a scale, a row, a render
    // type or a projection number.
    void Report(ButtonStatus status, ToggleButton type, double value = 0.0) {
        if (dying)
            return;
        Q_EMIT q->StatusChanged(StatusEventArgs{status, type, value});
    }
    // Gives null for the drop-downs too, since they are in the same map but fail the cast.
    QToolButton* Tool(ToggleButton button) const {
        const auto it = widgets.find(button);
        return it == widgets.end() ? nullptr : qobject_cast<QToolButton*>(it->second);
    }
    // The combo type is a ToggleButton number; one that names no drop-down gives null, which
    // callers must test.
    ReportingCombo* Combo(int comboType) const {
        switch (ToggleButton(comboType)) {
        case ToggleButton::DisplayScale:
            return scales;
        case ToggleButton::RenderType:
            return renderTypes;
        case ToggleButton::Layouts:
            return layouts;
        default:
            return nullptr;
        }
    }
    void RefreshTooltip(ToggleButton button) {
        if (QWidget* w = widgets.count(button) ? widgets.at(button) : nullptr)
            w->setToolTip(q->ToggleButtonTooltip(button));
    }
    void RefreshTooltips() {
        for (const auto& [button, widget] : widgets)
            RefreshTooltip(button);
        for (const ProjectionRow& row : Projections) {
            QString text = LanguageTextLine(row.tooltip);
            // Projection numbers double as ButtonStatus values, both for this lookup and for the
            // report of a choice.
            const QString shortcut = showShortcuts && q->StatusShortcut
                                         ? q->StatusShortcut(ButtonStatus(row.projection))
                                         : QString();
            if (!shortcut.isEmpty())
                text += QStringLiteral(" (%1)").arg(shortcut);
            projectionButtons.at(row.projection)->setToolTip(text);
        }
    }
    void FillRenderTypes() {
        // Clearing also drops the selection, which is why SelectRenderType() runs at the end.
        renderTypes->clear();
        auto* model = qobject_cast<QStandardItemModel*>(renderTypes->model());
        for (const ViewType& type : types) {
            renderTypes->addItem(type.Name);
            // A disabled type stays listed, so rows and types keep matching, but the user cannot
            // pick it.
            if (model && !type.IsEnabled)
                model->item(renderTypes->count() - 1)->setEnabled(false);
        }
        SelectRenderType();
    }
    // The drop-down's row of a render type: edit entries do not count.
    int RowOfRenderType(int value) const {
        int position = 0;
        // With the entries A, edit, B, value 1 skips row 1 and returns row 2. A value beyond the
        // last type gives -1, which leaves the drop-down without a selection.
        for (int row = 0; row < int(types.size()); ++row) {
            if (types[size_t(row)].IsEditEntry)
                continue;
            if (position++ == value)
                return row;
        }
        return -1;
    }
    // The reverse of RowOfRenderType(): with A, edit, B, row 2 has one counted entry before it and
    // gives 1. The edit row gives 1 as well, so the activated handler sorts out edit entries
    // before asking.
    int RenderTypeOfRow(int row) const {
        int position = 0;
        for (int r = 0; r < row && r < int(types.size()); ++r)
            if (!types[size_t(r)].IsEditEntry)
                ++position;
        return position;
    }
    void SelectRenderType() { renderTypes->setCurrentIndex(RowOfRenderType(renderType)); }
    void SelectScale() {
        int found = -1;
        // NaN equals nothing, so entries without a number do not match. Of several equal entries
        // the last one wins.
        for (int row = 0; row < scales->count(); ++row)
            if (ScaleOfEntry(scales->itemText(row)) == displayScale)
                found = row;
        scales->setCurrentIndex(found);
        // The placeholder shows while no row is selected: a scale of 250 that the list lacks still
        // reads "1:250".
        scales->setPlaceholderText(displayScale > 0 ? QStringLiteral("1:") + ScaleText(displayScale)
                                                    : QString());
    }
    void OpenProjections() {
        QToolButton* anchor = Tool(ToggleButton::Projections);
        // Sized before it is shown, because the height is needed to place it above the button.
        projectionsPopup->adjustSize();
        const QSize size = projectionsPopup->sizeHint();
        // Any placement other than bottom opens upwards: with the button's top at y 500 and a
        // popup 90 high, the popup starts at 410.
        const QPoint origin = placement == PlacementBottom ? anchor->mapToGlobal(QPoint(0, anchor->height()))
                                                           : anchor->mapToGlobal(QPoint(0, -size.height()));
        projectionsPopup->move(origin);
        projectionsPopup->show();
        Report(ButtonStatus::DropDownOpened, ToggleButton::Projections);
    }
};

// Reports the projections popup's closing, however it closes.
class ProjectionsPopup : public QFrame {
public:
    // As a Qt::Popup it also closes on a click outside. Such a close and an explicit hide() both
    // pass through hideEvent(), so the callback sits there.
    ProjectionsPopup(QWidget* parent, std::function<void()> closed)
        : QFrame(parent, Qt::Popup), m_closed(std::move(closed)) {
        setFrameShape(QFrame::StyledPanel);
    }

protected:
    void hideEvent(QHideEvent* event) override {
        QFrame::hideEvent(event);
        m_closed();
    }

private:
    std::function<void()> m_closed;
};

WpfPopupWnd::WpfPopupWnd(QWidget* parent)
    : QWidget(parent), ui::FrameworkElement(this), d(std::make_unique<Private>()) {
    // Set before any widget exists, since Report() and the tool tips go through it.
    d->q = this;
    setAutoFillBackground(true);
    // Fixed by policy rather than by limits, which a parentless strip would pass to a window system.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto* strip = new QHBoxLayout(this);
    strip->setContentsMargins(2, 1, 2, 1);
    strip->setSpacing(1);

    for (const ButtonRow& b : Buttons) {
        const ToggleButton button = b.button;
        d->tooltips[button] = LanguageTextLine(b.tooltip);
        if (b.kind == Kind::DropDown) {
            auto* combo = new ReportingCombo(this, [this, button](bool open) {
                d->Report(open ? ButtonStatus::DropDownOpened : ButtonStatus::DropDownClosed, button);
            });
            combo->setFixedHeight(ButtonSize);
            d->widgets[button] = combo;
            strip->addWidget(combo);
            if (button == ToggleButton::DisplayScale) {
                d->scales = combo;
                // The handler reads the entry's text, so the host may list scales in any order.
                connect(combo, &QComboBox::activated, this, [this](int index) {
                    const double scale = ScaleOfEntry(d->scales->itemText(index));
                    // An entry without a number is stored and reported by its row, so such an
                    // entry in row 3 gives 3.0.
                    d->displayScale = std::isfinite(scale) ? scale : double(index);
                    d->Report(ButtonStatus::ValueChosen, ToggleButton::DisplayScale, d->displayScale);
                });
            } else if (button == ToggleButton::RenderType) {
                d->renderTypes = combo;
                // As wide as a type's name rather than the longest entry (the editor's), which would crowd
                // a narrow view; the open list still shows every entry whole.
                combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
                combo->setMinimumContentsLength(RenderTypeCharacters);
                connect(combo, &QComboBox::activated, this, [this](int index) {
                    // The edit entry is a command, not a type: the selection goes back to the
                    // current type first, then the report carries that type's number.
                    if (index >= 0 && index < int(d->types.size()) && d->types[size_t(index)].IsEditEntry) {
                        d->SelectRenderType();
                        d->Report(ButtonStatus::ValueChosen, ToggleButton::EditRenderType, d->renderType);
                        return;
                    }
                    d->renderType = d->RenderTypeOfRow(index);
                    d->Report(ButtonStatus::ValueChosen, ToggleButton::RenderType, d->renderType);
                });
                // Works on the selected type, not on an entry of the open list, and offers
                // deletion just where the type allows it.
                combo->contextMenu = [this](QPoint at) {
                    const int row = d->renderTypes->currentIndex();
                    if (row < 0 || row >= int(d->types.size()) || !d->types[size_t(row)].IsDeletable)
                        return;
                    QMenu menu(this);
                    QAction* remove = menu.addAction(LanguageTextLine(DeleteRenderTypeText));
                    // exec() waits until the menu closes and returns null when it is dismissed, so
                    // nothing is reported then. The strip removes no entry itself; it reports the
                    // type's number.
                    if (menu.exec(at) == remove)
                        d->Report(ButtonStatus::ValueChosen, ToggleButton::DeleteRenderType,
                                  d->RenderTypeOfRow(row));
                };
            } else {
                d->layouts = combo;
                combo->setVisible(false); // shown once the host gives layouts
                connect(combo, &QComboBox::activated, this, [this](int index) {
                    d->Report(ButtonStatus::Clicked, ToggleButton::Layouts, index);
                });
            }
            continue;
        }
        auto* tool = new QToolButton(this);
        tool->setAutoRaise(true);
        tool->setFocusPolicy(Qt::NoFocus);
        tool->setFixedSize(ButtonSize, ButtonSize);
        tool->setIconSize(QSize(IconSize, IconSize));
        tool->setIcon(IconOf(b.icon, this));
        // Being checkable is what marks a toggle later on: SetToggleButtonStatus() and
        // GetToggleButtonStatus() test it and pass over the other buttons.
        tool->setCheckable(b.kind == Kind::Toggle);
        d->widgets[button] = tool;
        strip->addWidget(tool);
        if (b.kind == Kind::Projections) {
            connect(tool, &QToolButton::clicked, this, [this] { d->OpenProjections(); });
        } else if (b.kind == Kind::Toggle) {
            // Qt has already flipped the check state when clicked arrives, so the navigation tool
            // tip and the reported 1 or 0 both show the new state.
            connect(tool, &QToolButton::clicked, this, [this, button](bool checked) {
                if (button == ToggleButton::Navigation)
                    SetNavigationModeTooltip();
                d->Report(ButtonStatus::Toggled, button, checked ? 1.0 : 0.0);
            });
        } else {
            connect(tool, &QToolButton::clicked, this,
                    [this, button] { d->Report(ButtonStatus::Clicked, button); });
        }
        // Added right after its button, so the selector stands beside it in the strip.
        if (button == ToggleButton::Sections) {
            d->sections = new SectionSelector(this);
            d->sections->setFixedHeight(ButtonSize);
            strip->addWidget(d->sections);
        }
    }
    // The stretch takes up the spare width and pushes the custom panel to the right end.
    strip->addStretch(1);
    d->rightPanel = new ui::StackPanel(this);
    d->rightPanel->SetValue(ui::StackPanel::OrientationProperty, Qt::Horizontal);
    // The custom parts keep their width in a narrow view; the drop-downs give way instead.
    d->rightPanel->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    strip->addWidget(d->rightPanel);

    // The callback runs on every hide, so each opening is answered by a close report unless the
    // strip is being destroyed.
    d->projectionsPopup = new ProjectionsPopup(
        this, [this] { d->Report(ButtonStatus::DropDownClosed, ToggleButton::Projections); });
    auto* grid = new QGridLayout(d->projectionsPopup);
    grid->setContentsMargins(2, 2, 2, 2);
    grid->setSpacing(1);
    for (int i = 0; i < int(Projections.size()); ++i) {
        const ProjectionRow& p = Projections[size_t(i)];
        auto* choice = new QToolButton(d->projectionsPopup);
        choice->setAutoRaise(true);
        choice->setCheckable(true);
        choice->setFixedSize(ProjectionButtonSize, ProjectionButtonSize);
        choice->setIconSize(QSize(IconSize + 4, IconSize + 4));
        choice->setIcon(IconOf(p.icon, this));
        // Fills the grid row by row: index 4, projection 1, lands in row 1, column 1, the centre.
        grid->addWidget(choice, i / 3, i % 3);
        d->projectionButtons[p.projection] = choice;
        connect(choice, &QToolButton::clicked, this, [this, projection = p.projection] {
            // Hiding first makes the close report come before the report of the choice.
            d->projectionsPopup->hide();
            // A click on the current projection has just unchecked its button; this checks it
            // again and unchecks the others.
            SetProjection(projection);
            d->Report(ButtonStatus(projection), ToggleButton::Projections, projection);
        });
    }
    // Needs the projection buttons made above, as it marks one of them as checked.
    SetProjection(1);
    d->RefreshTooltips();
    // Shown where the render kind has settings.
    SetToggleButtonVisibility(ToggleButton::RenderSettings, false);
}

WpfPopupWnd::~WpfPopupWnd() {
    // Must come before the delete: a popup still open is hidden by it and would report its closing
    // from a strip half torn down.
    d->dying = true;
    // Deleted here while d is alive. Left to the QWidget destructor, the popup would go after d,
    // which its callback uses.
    delete d->projectionsPopup;
}

ui::StackPanel* WpfPopupWnd::GetRightCustomPanel() const {
    return d->rightPanel;
}

SectionSelector* WpfPopupWnd::GetSectionSelector() const {
    return d->sections;
}

bool WpfPopupWnd::IsLoaded() const {
    return d->loaded;
}

void WpfPopupWnd::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Stays true when the strip is hidden again: it tells that the strip has been shown once.
    d->loaded = true;
    // The shortcut callbacks may have been set since the constructor filled the tool tips, so
    // these are built again.
    d->RefreshTooltips();
}

QSize WpfPopupWnd::sizeHint() const {
    // The width follows the contents while the height is a constant; with the fixed vertical size
    // policy, layouts keep the strip at that height.
    return QSize(QWidget::sizeHint().width(), StripHeight);
}

QSize WpfPopupWnd::minimumSizeHint() const {
    return QSize(QWidget::minimumSizeHint().width(), StripHeight);
}

void WpfPopupWnd::enterEvent(QEnterEvent* event) {
    QWidget::enterEvent(event);
    // The pointer entered the strip as a whole, hence no particular button.
    d->Report(ButtonStatus::MouseEntered, ToggleButton::None);
}

void WpfPopupWnd::leaveEvent(QEvent* event) {
    QWidget::leaveEvent(event);
    d->Report(ButtonStatus::MouseLeft, ToggleButton::None);
}

void WpfPopupWnd::SetProjection(int projection) {
    d->projection = projection;
    if (QToolButton* tool = d->Tool(ToggleButton::Projections))
        tool->setIcon(IconOf(ProjectionIcon(projection), this));
    // Checks at most one choice; a number without a button unchecks them all.
    for (const auto& [value, button] : d->projectionButtons)
        button->setChecked(value == projection);
}

int WpfPopupWnd::GetProjection() const {
    return d->projection;
}

void WpfPopupWnd::SetToggleButtonVisibility(ToggleButton button, bool visible) {
    const auto it = d->widgets.find(button);
    if (it == d->widgets.end())
        return;
    it->second->setVisible(visible);
    // The section selector goes with its button, but comes back only when it has more than its
    // empty entry.
    if (button == ToggleButton::Sections)
        d->sections->SetSelectorVisible(visible);
}

bool WpfPopupWnd::IsToggleButtonVisible(ToggleButton button) const {
    const auto it = d->widgets.find(button);
    // Asks for the button's own hidden flag rather than isVisible(), so the answer also holds
    // before the strip itself is shown.
    return it != d->widgets.end() && !it->second->isHidden();
}

void WpfPopupWnd::SetToggleButtonStatus(ToggleButton button, bool checked) {
    // setChecked() does not emit clicked, so a state set by the host is not reported back to it.
    if (QToolButton* tool = d->Tool(button); tool && tool->isCheckable())
        tool->setChecked(checked);
    // The tool tip names the mode, so it must follow a state set in code as well as a click.
    if (button == ToggleButton::Navigation)
        SetNavigationModeTooltip();
}

bool WpfPopupWnd::GetToggleButtonStatus(ToggleButton button) const {
    const QToolButton* tool = d->Tool(button);
    return tool && tool->isCheckable() && tool->isChecked();
}

void WpfPopupWnd::SetToggleButtonEnabled(ToggleButton button, bool enabled) {
    const auto it = d->widgets.find(button);
    if (it != d->widgets.end())
        it->second->setEnabled(enabled);
}

bool WpfPopupWnd::IsToggleButtonEnabled(ToggleButton button) const {
    const auto it = d->widgets.find(button);
    return it != d->widgets.end() && it->second->isEnabled();
}

void WpfPopupWnd::SetToggleButtonTooltip(ToggleButton button, const QString& tooltip) {
    // An unknown button is ignored, which keeps texts without a widget out of the map.
    if (!d->widgets.count(button))
        return;
    d->tooltips[button] = tooltip;
    d->RefreshTooltip(button);
}

QString WpfPopupWnd::ToggleButtonTooltip(ToggleButton button) const {
    const auto it = d->tooltips.find(button);
    if (it == d->tooltips.end())
        return {};
    QString text = it->second;
    // The shortcut is asked for on each call: a text "Grid" with the shortcut "F7" reads "Grid
    // (F7)", and an empty shortcut adds no brackets.
    if (d->showShortcuts && ButtonShortcut) {
        const QString shortcut = ButtonShortcut(button);
        if (!shortcut.isEmpty())
            text += QStringLiteral(" (%1)").arg(shortcut);
    }
    return text;
}

void WpfPopupWnd::SetRenderType(int renderType) {
    // Kept even when no entry matches yet, so the type can be set before the list and is selected
    // once the list is filled.
    d->renderType = renderType;
    d->SelectRenderType();
}

int WpfPopupWnd::GetRenderType() const {
    return d->renderType;
}

void WpfPopupWnd::SetDisplayScale(double scale) {
    // NaN and infinity become 0, which leaves the placeholder empty.
    d->displayScale = std::isfinite(scale) ? scale : 0.0;
    d->SelectScale();
}

double WpfPopupWnd::GetDisplayScale() const {
    return d->displayScale;
}

void WpfPopupWnd::AddComboBoxItem(int comboType, const QString& item) {
    if (comboType == int(ToggleButton::RenderType)) {
        // Render types go through the type list, and the drop-down is rebuilt from it; an item
        // added straight to the combo would have no entry behind its row.
        d->types.emplace_back(item, false, false, false, true);
        d->FillRenderTypes();
    } else if (ReportingCombo* combo = d->Combo(comboType)) {
        combo->addItem(item);
        // The new entry may be the current scale, and a QComboBox can select the first item added
        // to an empty list by itself, so the selection is set again.
        if (comboType == int(ToggleButton::DisplayScale))
            d->SelectScale();
    }
}

void WpfPopupWnd::RemoveComboBoxItemAt(int comboType, int itemIndex) {
    if (comboType == int(ToggleButton::RenderType)) {
        // The index is a row with edit entries counted, not a render type number.
        if (itemIndex >= 0 && itemIndex < int(d->types.size())) {
            d->types.erase(d->types.begin() + itemIndex);
            d->FillRenderTypes();
        }
    } else if (ReportingCombo* combo = d->Combo(comboType);
               combo && itemIndex >= 0 && itemIndex < combo->count()) {
        combo->removeItem(itemIndex);
    }
}

void WpfPopupWnd::RemoveComboBoxItems(int comboType) {
    if (comboType == int(ToggleButton::RenderType)) {
        // The render type number survives the clearing and applies again to the next list.
        d->types.clear();
        d->FillRenderTypes();
    } else if (ReportingCombo* combo = d->Combo(comboType)) {
        combo->clear();
    }
}

QStringList WpfPopupWnd::ComboBoxItems(int comboType) const {
    QStringList items;
    // A type without a drop-down gives an empty list, the same as a drop-down without entries.
    if (const ReportingCombo* combo = d->Combo(comboType))
        for (int row = 0; row < combo->count(); ++row)
            items << combo->itemText(row);
    return items;
}

void WpfPopupWnd::InitScales(const QStringList& scales) {
    d->scales->clear();
    d->scales->addItems(scales);
    // Refilling loses the selection, so the kept scale is looked up in the new entries.
    d->SelectScale();
}

void WpfPopupWnd::InitRenderTypes(const ViewTypeCollection& types) {
    d->types = types;
    d->FillRenderTypes();
}

void WpfPopupWnd::InitLayouts(const QStringList& layouts) {
    d->layouts->clear();
    d->layouts->addItems(layouts);
    // The drop-down takes no room in the strip while there are no layouts.
    d->layouts->setVisible(!layouts.isEmpty());
}

void WpfPopupWnd::SetNavigationModeTooltip() {
    // Replaces whatever SetToggleButtonTooltip() stored for this button, so a custom text lasts
    // until the next change of mode.
    d->tooltips[ToggleButton::Navigation] =
        LanguageTextLine(GetToggleButtonStatus(ToggleButton::Navigation) ? WalkText : OrbitText);
    d->RefreshTooltip(ToggleButton::Navigation);
}

void WpfPopupWnd::SetCurrentSection(int sectionId, int sectionTbNr) {
    d->sections->SetCurrentSection(sectionId, sectionTbNr);
}

void WpfPopupWnd::SetPopupPlacement(int placement) {
    // Read when the projections popup opens, so a popup already showing stays where it is.
    d->placement = placement;
}

int WpfPopupWnd::PopupPlacement() const {
    return d->placement;
}

void WpfPopupWnd::SetPopupHeightConstraint(double height) {
    d->heightConstraint = std::isfinite(height) ? height : 0.0;
    // One row's height is held back: 200 gives 200 / 20 - 1 = 9 rows, and 30 gives 0, raised to 1.
    // Without a positive limit 10 rows show.
    const int rows = d->heightConstraint > 0 ? std::max(1, int(d->heightConstraint / ButtonSize) - 1) : 10;
    for (ReportingCombo* combo : {d->scales, d->renderTypes, d->layouts})
        combo->setMaxVisibleItems(rows);
}

double WpfPopupWnd::PopupHeightConstraint() const {
    return d->heightConstraint;
}

void WpfPopupWnd::SetPlanPlotMode(bool on) {
    d->planPlot = on;
}

bool WpfPopupWnd::PlanPlotMode() const {
    return d->planPlot;
}

QSize WpfPopupWnd::ProjectionsPopupSize() const {
    // An invalid size stands for a closed popup, so callers need no separate test.
    return d->projectionsPopup->isVisible() ? d->projectionsPopup->size() : QSize();
}

QWidget* WpfPopupWnd::ButtonWidget(ToggleButton button) const {
    const auto it = d->widgets.find(button);
    return it == d->widgets.end() ? nullptr : it->second;
}

QWidget* WpfPopupWnd::ProjectionWidget(int projection) const {
    // The buttons exist all the time, but they are handed out just while the popup shows them.
    if (!d->projectionsPopup->isVisible())
        return nullptr;
    const auto it = d->projectionButtons.find(projection);
    return it == d->projectionButtons.end() ? nullptr : it->second;
}

void WpfPopupWnd::SetShowShortcutsInTooltips(bool show) {
    d->showShortcuts = show;
    // Covers the projection choices too, as their tool tips carry shortcuts under the same switch.
    d->RefreshTooltips();
}

} // namespace ControlKit
