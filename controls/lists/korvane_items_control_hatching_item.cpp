#include "controls/lists/korvane_items_control_hatching_item.h"

#include "engine/startup/korvane_process_state.h"

#include "include/tevkor/resource_drawing.h"

namespace KorvaneWpfControls {

void KorvaneItemsControlHatchingItem::SetIsDefinedInResources(bool defined) {
    SetNotifying(m_defined, defined, "IsDefinedInResources");
}

QString KorvaneItemsControlHatchingItem::ItemName() const {
    if (!m_nameRead && KorvaneProcessState::IsKorvaneRunning()) {
        std::wstring text;
        GetSchraffurItemText(ID(), text, m_document);
        m_name = QString::fromStdWString(text);
        m_nameRead = true;
    }
    return m_name;
}

bool KorvaneItemsControlHatchingItem::DrawItem(win::HDC dc, int width, int height, KorvaneImage* target) {
    KorvaneItemsControlOwnerDrawItem::DrawItem(dc, width, height, target);
    if (!CanDraw(dc))
        return dc != nullptr;
    if (m_defined) {
        const DrawArea area = AreaFor(width, height, target);
        DrawSchraffurRect(dc, ID(), area.rect, 0, m_document, false, area.dpiDependent, BckGColorID());
    }
    return true;
}

QString KorvaneItemsControlHatchingItem::GetDataTemplateName() const {
    return QStringLiteral("korvaneHatchingItemDataTemplate");
}

void KorvaneItemsControlHatchingItem::SetInitObject(const WpfControlInitObjectPtr& initObject) {
    if (!initObject || m_document == initObject->KorvaneDocID)
        return;
    m_document = initObject->KorvaneDocID;
    // The name belongs to the document; a name read before the context came is read again.
    m_nameRead = false;
    onVisualAspectsChanged();
}

} // namespace KorvaneWpfControls
