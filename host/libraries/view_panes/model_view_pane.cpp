/*
 * Runs the model view panes: a Qt widget tied to a native window turns WM_COMMAND messages into
 * changes of its view state, repaints and tells its toolbar. The window procedure maps the window
 * id to an event id, collects the toolbar's values and lets ApplyViewCommand compute the next
 * state, which the getters then report. A pane enters a shared list when it is built and leaves it
 * when destroyed, so the host singleton can find panes by view id. The singleton also hands out
 * the services for sections, command states and grid snap, which reach a pane through its
 * interface pointer.
 */
#include "include/tevkor/model_view_pane.h"

#include "include/tevkor/ui_config.h"
#include "include/tevkor/view_settings.h"
#include "include/tevkor/wpf_toolbar.h"
#include "platform/win/message_words.h"
#include "platform/win/window_handles.h"

#include <QPointer>

#include <vector>

namespace ViewPanes {

namespace {

// The strip's place: 2 pixels from the sides and the top.
constexpr int StripMargin = 2;
constexpr int StripEdgeTop = 12;

// The list comes into being on first use. A QPointer turns null once its widget is gone, so
// readers test each entry before using it.
std::vector<QPointer<ModelViewPane>>& Panes() {
    static std::vector<QPointer<ModelViewPane>> panes;
    return panes;
}

} // namespace

// Draws the view; model_view_painter.cpp.
void PaintModelView(QWidget& widget, const ModelViewState& state, bool toolbarFocus);

struct ModelViewPane::Private {
    win::HWND hwnd = nullptr;
    // Null until AttachToolbar sets it. The pane only borrows the pointer and does not delete it.
    ITevWpfToolbar* toolbar = nullptr;
    ModelViewState state;
    int viewId = 1;
    int paneKind = 0;
    bool toolbarFocus = false;
    // Handed to the toolbar at each resize; AttachToolbar replaces this starting value.
    int edge = StripEdgeTop;
};

ModelViewPane::ModelViewPane(QWidget* parent, int viewId, int paneKind)
    : QWidget(parent), d(std::make_unique<Private>()) {
    d->viewId = viewId;
    d->paneKind = paneKind;
    setMinimumSize(240, 160);
    setFocusPolicy(Qt::ClickFocus);
    // The callback captures this, so the native window must not outlive the pane. The destructor
    // destroys it for that reason.
    d->hwnd = win::CreateWindowForWidget(
        this, nullptr,
        [this](win::HWND h, win::UINT m, win::WPARAM w, win::LPARAM l) { return WindowProc(h, m, w, l); });
    Panes().emplace_back(this);
}

ModelViewPane::~ModelViewPane() {
    // Qt clears the QPointer to this pane only in the base class destructor, so the comparison
    // still finds it here. Entries that are already null are swept out in the same pass.
    std::erase_if(Panes(), [this](const QPointer<ModelViewPane>& p) { return !p || p == this; });
    // The window may have been destroyed by another route before the widget, so the handle is
    // tested first.
    if (win::IsWindow(d->hwnd))
        win::DestroyWindow(d->hwnd);
}

win::HWND ModelViewPane::Hwnd() const {
    return d->hwnd;
}

// Stores the pointer and the edge only. The toolbar is placed at the next resize, in resizeEvent.
void ModelViewPane::AttachToolbar(ITevWpfToolbar* toolbar, int nearToEdge) {
    d->toolbar = toolbar;
    d->edge = nearToEdge;
}

ITevWpfToolbar* ModelViewPane::Toolbar() const {
    return d->toolbar;
}

const ModelViewState& ModelViewPane::State() const {
    return d->state;
}

// Replaces the whole state, including the zoom history and the toggles. Unlike a command that
// arrives through WindowProc, it does not emit ViewChanged.
void ModelViewPane::SetState(const ModelViewState& state) {
    d->state = state;
    update();
}

bool ModelViewPane::ToolbarHasFocus() const {
    return d->toolbarFocus;
}

void ModelViewPane::SetToolbarHasFocus(bool focus) {
    d->toolbarFocus = focus;
    update();
}

// Sets the section directly, so the zoom stack gets no new place and ViewChanged is not emitted.
void ModelViewPane::ShowSection(int sectionId, int sectionTbNr) {
    d->state.sectionId = sectionId;
    d->state.sectionTbNr = sectionTbNr;
    update();
}

// Takes WM_COMMAND for itself and answers 0, even when the id is unknown; other messages go to the
// default procedure. A known command runs in a fixed order: read inputs, replace the state, ask
// for a repaint, emit ViewChanged, update the toolbar.
win::LRESULT ModelViewPane::WindowProc(win::HWND hwnd, win::UINT message, win::WPARAM wParam,
                                       win::LPARAM lParam) {
    if (message != win::WM_COMMAND)
        return win::DefWindowProcW(hwnd, message, wParam, lParam);
    // The command id sits in the low word of wParam. With no override set, 0x9C2C gives event 44,
    // which ApplyViewCommand treats as zoom all.
    const int eventId = GetEventIDFromWinID(win::LOWORD(wParam));
    if (eventId == -1)
        return 0;
    ViewCommandInputs inputs;
    // With no toolbar attached, the inputs keep the values a fresh ViewCommandInputs starts with.
    if (ITevWpfToolbar* toolbar = d->toolbar) {
        inputs.displayScale = toolbar->GetDisplayScale();
        inputs.renderType = toolbar->GetRenderType();
        inputs.exposure = toolbar->GetExposure();
    }
    // Read before the state is replaced, so the edit command refers to the render type shown at
    // this moment.
    inputs.editedRenderType = d->state.renderType;
    d->state = ApplyViewCommand(d->state, eventId, inputs);
    update();
    // A slot connected to ViewChanged may delete this pane. The guard then turns null, and the
    // test below keeps d from being touched afterwards.
    QPointer<ModelViewPane> self(this);
    Q_EMIT ViewChanged();
    if (self && d->toolbar)
        d->toolbar->UpdateToolbarProperties(this);
    return 0;
}

void ModelViewPane::paintEvent(QPaintEvent*) {
    PaintModelView(*this, d->state, d->toolbarFocus);
}

void ModelViewPane::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (d->toolbar)
        d->toolbar->Reposition(StripMargin, StripMargin, d->edge);
}

int ModelViewPane::GetPaneKind() const {
    return d->paneKind;
}

int ModelViewPane::GetNavigationKind() const {
    return 0;
}

// The pane is its own view. The cast is needed because this const getter must return a non-const
// interface pointer.
IVPaneView* ModelViewPane::GetView() const {
    return const_cast<ModelViewPane*>(this);
}

double ModelViewPane::GetDisplayScale() const {
    return d->state.displayScale;
}

void ModelViewPane::GetViewId(int& viewId) const {
    viewId = d->viewId;
}

void ModelViewPane::GetProjection(int& projection) const {
    projection = d->state.place.projection;
}

void ModelViewPane::GetSectionKey(int& key) const {
    key = 0;
}

int ModelViewPane::GetDisplayMode() const {
    return d->state.displayMode;
}

bool ModelViewPane::IsCameraLocked() const {
    return false;
}

int ModelViewPane::GetCurrentSectionId() const {
    return d->state.sectionId;
}

int ModelViewPane::GetCurrentSectionTbNr() const {
    return d->state.sectionTbNr;
}

int ModelViewPane::GetRenderTypeIndex() const {
    return d->state.renderType;
}

// Event 191 is the grid toggle in the state's command list. A toggle that has not been used yet
// has no entry and counts as off.
bool ModelViewPane::IsGridShown() const {
    const auto it = d->state.toggles.find(191);
    return it != d->state.toggles.end() && it->second;
}

double ModelViewPane::GetExposure() const {
    return d->state.exposure;
}

// The pane is its own zoom stack too; IsPrevious and IsNext answer from the back and forward lists
// in the state.
CZoomStack* ModelViewPane::GetZoomStack() const {
    return const_cast<ModelViewPane*>(this);
}

int ModelViewPane::IsPrevious() const {
    return d->state.back.empty() ? 0 : 1;
}

int ModelViewPane::IsNext() const {
    return d->state.forward.empty() ? 0 : 1;
}

// The host's panes.

namespace {

// Gives null for a null pointer and for a pane of another class, and the callers then do nothing.
ModelViewPane* PaneOf(IVPane* pane) {
    return dynamic_cast<ModelViewPane*>(pane);
}

class Sections final : public SectionSelection::ISectionSelection {
public:
    // Overwrites whatever the caller's vector held; the first argument has no influence on the
    // list.
    void GetSections(int, std::vector<SectionSelection::SectionEntry>& sections) override {
        sections = {{{1, 1}, L"Section A-A"}, {{2, 1}, L"Section B-B"}, {{3, 2}, L"Stair section"}};
    }
    void ActivateSection(IVPane* pane, int sectionId, int sectionTbNr,
                         SectionSelection::SectionActivation) override {
        if (ModelViewPane* p = PaneOf(pane))
            p->ShowSection(sectionId, sectionTbNr);
    }
};

class Content final : public IVPaneContentService {
public:
    SectionSelection::ISectionSelection* GetSectionSelection() override { return &m_sections; }
    // Writes only the flag that belongs to the command, so the caller must set both beforehand.
    // Zoom back and forward set enabled, toggles and projections set checked. Event 51, for
    // example, maps to projection 1 and is checked while the pane's projection is 1. Other events,
    // and foreign panes, leave both flags as they came.
    void GetCommandState(IVPane* pane, int eventId, bool& enabled, bool& checked) override {
        const ModelViewPane* p = PaneOf(pane);
        if (!p)
            return;
        const ModelViewState& s = p->State();
        constexpr int ZoomBack = 90;
        constexpr int ZoomForward = 91;
        if (eventId == ZoomBack)
            enabled = !s.back.empty();
        else if (eventId == ZoomForward)
            enabled = !s.forward.empty();
        if (IsToggleCommand(eventId)) {
            const auto it = s.toggles.find(eventId);
            checked = it != s.toggles.end() && it->second;
        } else if (const int projection = ProjectionOfCommand(eventId)) {
            checked = projection == s.place.projection;
        }
    }
    int GetRenderTypeRestriction(int) override { return 0; }

private:
    Sections m_sections;
};

class Grid final : public IGridMode {
public:
    bool IsGridSnapOn() const override { return on; }
    bool on = false;
};

} // namespace

struct ModelViewPanesHost::Private {
    Content content;
    Grid grid;
};

ModelViewPanesHost::ModelViewPanesHost() : d(std::make_unique<Private>()) {}

ModelViewPanesHost::~ModelViewPanesHost() = default;

// Built on the first call and shared from then on. The service pointers it returns point into its
// private part and live as long as it does.
ModelViewPanesHost& ModelViewPanesHost::Instance() {
    static ModelViewPanesHost host;
    return host;
}

IVPaneContentService* ModelViewPanesHost::GetContentService() {
    return &d->content;
}

IGridMode* ModelViewPanesHost::GetGridMode() {
    return &d->grid;
}

void ModelViewPanesHost::DispatchViewMessage(const win::MSG& message, int viewId) {
    // For this message lParam is the address of the record, so a null is refused before the cast.
    if (message.message != win::WM_COPYDATA || !message.lParam)
        return;
    const auto* record = reinterpret_cast<const win::COPYDATASTRUCT*>(message.lParam);
    if (record->dwData != CopyDataWord::ToolbarFocus)
        return;
    for (const QPointer<ModelViewPane>& pane : Panes()) {
        int id = 0;
        // The comma expression fills id before comparing it. All panes with this view id are
        // updated, not just the first. The record's byte count serves as the flag: 0 means the
        // toolbar has the focus, another value means it does not.
        if (pane && (pane->GetViewId(id), id == viewId))
            pane->SetToolbarHasFocus(record->cbData == 0);
    }
}

void ModelViewPanesHost::SetGridSnap(bool on) {
    d->grid.on = on;
}

} // namespace ViewPanes
