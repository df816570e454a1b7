/*
 * Supplies the tree base with what is special to plan display types: their resource kind and icon,
 * the text of a leaf, and an optional entry for none ahead of the rest. Texts come from the host
 * each time they are asked for.
 */
#include "controls/combos/korvane_plan_display_type_tree_control.h"

#include "include/tevkor/grouped_resources.h"
#include "include/tevkor/language_texts.h"

#include <array>

namespace KorvaneWpfControls {

namespace {
constexpr int NoneTextCapacity = 256;
constexpr int NoneID = 0;

QString NoneText() {
    std::array<wchar_t, NoneTextCapacity> buffer{};
    // One character less than the buffer holds is offered, so the zero at its end stays. A
    // negative length is read as an empty text.
    const int length = ll_get_text_multiline(KorvanePlanDisplayTypeTreeControl::NoneTextId, buffer.data(),
                                             NoneTextCapacity - 1);
    return QString::fromWCharArray(buffer.data(), std::max(length, 0));
}
} // namespace

KorvanePlanDisplayTypeTreeControl::KorvanePlanDisplayTypeTreeControl(QWidget* parent)
    : KorvaneTreeComboBase(parent) {}

KorvaneTreeComboBase::Kind KorvanePlanDisplayTypeTreeControl::TreeKind() const {
    return {GroupedResourceKind::PlanDisplayType, TreeIcon, TreeIcon};
}

QString KorvanePlanDisplayTypeTreeControl::LeafText(int id, int documentId) const {
    if (id == NoneID)
        return NoneText();
    // Searches the document's list by id; an id that is not in it gives an empty text. With
    // numbers on, id 7 named Roof reads "7 Roof".
    for (const GroupedResource& type :
         VQ_ResourcesWithGroups_GetListOfResourcesForUI(GroupedResourceKind::PlanDisplayType, documentId)) {
        if (type.id != id)
            continue;
        const QString name = QString::fromStdWString(type.name);
        return m_withId ? QStringLiteral("%1 %2").arg(id).arg(name) : name;
    }
    return QString();
}

void KorvanePlanDisplayTypeTreeControl::AddLeadingEntries(KorvaneFaceStyleTreeControlItem& root) const {
    if (m_withNone)
        root.Add(std::make_unique<KorvaneFaceStyleTreeControlItem>(NoneID, NoneText(), TreeIcon));
}

} // namespace KorvaneWpfControls
