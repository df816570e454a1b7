/*
 * Puts Qt toolbar strips behind an interface that native code may call before a strip exists and
 * after it is gone. Init asks the virtual CreateToolbar for a strip, and the derived managers at
 * the end differ mainly in what they make there. The strip is held in a QPointer, which turns null
 * when the widget is deleted elsewhere, so the forwarding methods test it on each call instead of
 * relying on an earlier Init. Exposure is handled apart: the base has none, and the top core
 * manager reaches it by casting the strip to its own class.
 */
#include "bars/toolbars/c_wpf_toolbar_manager.h"

#include "bars/toolbars/assistant_toolbar.h"
#include "bars/toolbars/top_core_view_toolbar.h"
#include "bars/toolbars/uni_data_view_toolbar.h"
#include "include/formloom/interface_manager.h"
#include "include/formloom/object_ids.h"

namespace {

// Published with the host's interface manager while Formloom is loaded; every acquisition makes a new
// manager.
VQ_InterfaceManager::CObjFactory<CWPFToolbarManager, OBJID_WpfToolbar> CWPFToolbarManager_Factory;
VQ_InterfaceManager::CObjFactory<CWPFTopCoreToolbarManager, OBJID_WpfTopCoreToolbar>
    CWPFTopCoreToolbarManager_Factory;
VQ_InterfaceManager::CObjFactory<CWPFUniDataToolbarManager, OBJID_WpfUniDataToolbar>
    CWPFUniDataToolbarManager_Factory;
VQ_InterfaceManager::CObjFactory<CWPFAssistantToolbarManager, OBJID_WpfAssistantToolbar>
    CWPFAssistantToolbarManager_Factory;

} // namespace

// Qt deletes a parented strip together with its parent, so it may stay alive after the manager. A
// strip that was already destroyed has set the QPointer to null, which rules out a second delete.
CWPFToolbarManager::~CWPFToolbarManager() {
    if (m_toolbar && !m_toolbar->parent())
        delete m_toolbar.data();
}

void CWPFToolbarManager::Release() {
    // The member is cleared before the old strip is touched, so a call that comes back into the
    // manager during the teardown finds no strip instead of one half gone.
    KorvaneWpfControls::WpfToolbar* old = m_toolbar;
    m_toolbar = nullptr;
    if (!old)
        return;
    // It may be reporting right now: silence it at once, delete it once its caller has returned.
    if (old->Popup())
        QObject::disconnect(old->Popup(), nullptr, old, nullptr);
    // Dispose must come first: deleteLater acts once control is back in the event loop, and until
    // then the widget still exists.
    old->Dispose();
    old->deleteLater();
}

void CWPFToolbarManager::Init(win::HWND parentHwnd, ViewPanes::IVPane* vpane,
                              ViewPanes::IVPaneZoomStackWrapper* zoomStackWrapper) {
    // The new strip is made before the old one is released. When CreateToolbar gives null, the old
    // strip therefore stays in place and keeps working; otherwise both exist for a moment.
    KorvaneWpfControls::WpfToolbar* made = CreateToolbar(parentHwnd, vpane, zoomStackWrapper);
    if (!made)
        return;
    Release();
    m_toolbar = made;
}

// With this version Init changes nothing, since null makes it return early. A derived manager must
// override it to get a strip.
KorvaneWpfControls::WpfToolbar* CWPFToolbarManager::CreateToolbar(win::HWND, ViewPanes::IVPane*,
                                                                  ViewPanes::IVPaneZoomStackWrapper*) {
    return nullptr;
}

// This and Reposition can be const because they change the strip, not the pointer held here.
void CWPFToolbarManager::Show(int h, int v, int e) const {
    if (m_toolbar)
        m_toolbar->Show(h, v, e);
}

void CWPFToolbarManager::Reposition(int h, int v, int e) const {
    if (m_toolbar)
        m_toolbar->Reposition(h, v, e);
}

bool CWPFToolbarManager::IsShown() const {
    return m_toolbar && m_toolbar->IsShown();
}

void CWPFToolbarManager::Hide() {
    if (m_toolbar)
        m_toolbar->Hide();
}

void CWPFToolbarManager::UpdateToolbarProperties(ViewPanes::IVPane* containingVPane) {
    if (m_toolbar)
        m_toolbar->UpdateToolbarProperties(containingVPane);
}

win::RECT CWPFToolbarManager::GetToolbarRect() {
    // The value-initialized rectangle has all its sides at 0.
    return m_toolbar ? m_toolbar->GetToolbarRect() : win::RECT{};
}

win::RECT CWPFToolbarManager::GetProjectionsPopupRect() const {
    return m_toolbar ? m_toolbar->GetProjectionsPopupRect() : win::RECT{};
}

void CWPFToolbarManager::SetToolbarProjection(int projection) {
    if (m_toolbar)
        m_toolbar->SetToolbarProjection(projection);
}

void CWPFToolbarManager::SetToolbarButtonVisible(int buttonType, bool visible) {
    if (m_toolbar)
        m_toolbar->SetToolbarButtonVisible(buttonType, visible);
}

void CWPFToolbarManager::SetToolbarButtonStatus(int buttonType, bool checked) {
    if (m_toolbar)
        m_toolbar->SetToolbarButtonStatus(buttonType, checked);
}

bool CWPFToolbarManager::GetToolbarButtonStatus(int buttonType) {
    return m_toolbar && m_toolbar->GetToolbarButtonStatus(buttonType);
}

void CWPFToolbarManager::SetToggleButtonEnabled(int buttonType, bool enabled) {
    if (m_toolbar)
        m_toolbar->SetToggleButtonEnabled(buttonType, enabled);
}

void CWPFToolbarManager::SetToolbarMappedControlEnabled(
    ViewPanes::KorvtopResourceIDMapper::MappedResourceID mappedControlID, bool enabled) {
    if (m_toolbar)
        m_toolbar->SetToolbarMappedControlEnabled(mappedControlID, enabled);
}

// The height is that of the projections popup, not of the toolbar's own popup; the width below
// follows the same rule.
int CWPFToolbarManager::GetPopupHeight() {
    return m_toolbar ? m_toolbar->GetProjectionsPopupHeight() : 0;
}

int CWPFToolbarManager::GetPopupWidth() {
    return m_toolbar ? m_toolbar->GetProjectionsPopupWidth() : 0;
}

// A caller cannot tell a missing strip from one that reports 0; Toolbar() answers that question.
int CWPFToolbarManager::GetRenderType() {
    return m_toolbar ? m_toolbar->GetRenderType() : 0;
}

// Since 0.0 stands for a missing strip, a caller must check the result before dividing by it.
double CWPFToolbarManager::GetDisplayScale() {
    return m_toolbar ? m_toolbar->GetDisplayScale() : 0.0;
}

void CWPFToolbarManager::SetRenderType(int value) {
    if (m_toolbar)
        m_toolbar->SetRenderType(value);
}

void CWPFToolbarManager::SetDisplayScale(double value) {
    if (m_toolbar)
        m_toolbar->SetDisplayScale(value);
}

bool CWPFToolbarManager::GetComboOpened() {
    return m_toolbar && m_toolbar->GetComboOpened();
}

void CWPFToolbarManager::AddComboBoxItem(int comboType, const wchar_t* item) {
    if (m_toolbar)
        m_toolbar->AddComboBoxItem(comboType, item);
}

void CWPFToolbarManager::RemoveComboBoxItemAt(int comboType, int itemIndex) {
    if (m_toolbar)
        m_toolbar->RemoveComboBoxItemAt(comboType, itemIndex);
}

void CWPFToolbarManager::RemoveComboBoxItems(int comboType) {
    if (m_toolbar)
        m_toolbar->RemoveComboBoxItems(comboType);
}

// Despite its name this sets the mode and answers nothing.
void CWPFToolbarManager::IsPlanPlotMode(bool value) {
    if (m_toolbar)
        m_toolbar->IsPlanPlotMode(value);
}

void CWPFToolbarManager::InitScales() {
    if (m_toolbar)
        m_toolbar->InitScales();
}

void CWPFToolbarManager::InitRenderTypes(bool bModifiable, bool bAnimation, bool bEnableRTrendererItems) {
    if (m_toolbar)
        m_toolbar->InitRenderTypes(bModifiable, bAnimation, bEnableRTrendererItems);
}

void CWPFToolbarManager::InitLayouts(const std::vector<std::wstring>* layouts) {
    if (!layouts || !m_toolbar)
        return;
    // The native side hands over wide strings while the strip takes Qt ones. Order and duplicates
    // are kept, so a position in the vector is the same position in the list.
    QStringList list;
    for (const std::wstring& layout : *layouts)
        list << QString::fromStdWString(layout);
    m_toolbar->InitLayouts(list);
}

void CWPFToolbarManager::SetCurrentSection(int archSectionID, int archSectionTBNumber) {
    if (m_toolbar)
        m_toolbar->SetCurrentSection(archSectionID, archSectionTBNumber);
}

// The answer is 0.0 even while a strip is held.
double CWPFToolbarManager::GetExposure() {
    return 0.0;
}

// The value is dropped, so a later GetExposure still answers 0.0.
void CWPFToolbarManager::SetExposure(double) {}

void CWPFToolbarManager::SetNavigationModeTooltip() const {
    if (m_toolbar)
        m_toolbar->SetNavigationModeTooltip();
}

double CWPFTopCoreToolbarManager::GetExposure() {
    // A failed cast and a missing strip both give null, so one test covers the two cases.
    const auto* toolbar = qobject_cast<KorvaneWpfControls::TopCoreViewToolbar*>(Toolbar());
    return toolbar ? toolbar->GetExposureValue() : 0.0;
}

// Without a strip the value is lost; it is not stored for one that Init makes later.
void CWPFTopCoreToolbarManager::SetExposure(double value) {
    if (auto* toolbar = qobject_cast<KorvaneWpfControls::TopCoreViewToolbar*>(Toolbar()))
        toolbar->SetExposureValue(value);
}

// Init reaches this through the virtual call, so the class made here decides what the inherited
// methods drive. It must stay the class the two exposure methods cast to, or they would fall back
// to 0.0 and to doing nothing.
KorvaneWpfControls::WpfToolbar*
CWPFTopCoreToolbarManager::CreateToolbar(win::HWND parentHwnd, ViewPanes::IVPane* vpane,
                                         ViewPanes::IVPaneZoomStackWrapper* zoomStackWrapper) {
    return new KorvaneWpfControls::TopCoreViewToolbar(parentHwnd, vpane, zoomStackWrapper);
}

// The strip is all that sets this manager apart; exposure stays with the base, which answers 0.0.
KorvaneWpfControls::WpfToolbar*
CWPFUniDataToolbarManager::CreateToolbar(win::HWND parentHwnd, ViewPanes::IVPane* vpane,
                                         ViewPanes::IVPaneZoomStackWrapper* zoomStackWrapper) {
    return new KorvaneWpfControls::UniDataViewToolbar(parentHwnd, vpane, zoomStackWrapper);
}

// This strip ignores the margins that Show forwards, as AssistantToolbar replaces them with zeros.
KorvaneWpfControls::WpfToolbar*
CWPFAssistantToolbarManager::CreateToolbar(win::HWND parentHwnd, ViewPanes::IVPane* vpane,
                                           ViewPanes::IVPaneZoomStackWrapper* zoomStackWrapper) {
    return new KorvaneWpfControls::AssistantToolbar(parentHwnd, vpane, zoomStackWrapper);
}
