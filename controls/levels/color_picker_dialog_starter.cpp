/*
 * Calls the host's colour chooser through an export object that lives just for the one call.
 * ShowDialogImpl collects the current document's data, creates the export object, runs the dialog
 * and destroys the object again before it looks at the answer. SelectedColor is written only on
 * acceptance.
 */
#include "controls/levels/color_picker_dialog_starter.h"

#include "include/tevkor/colour_dialog.h"
#include "include/tevkor/document_core.h"
#include "include/tevkor/element_properties.h"

#include <memory>

namespace KorvaneWpfControls {

ColorPickerDialogStarter::ColorPickerDialogStarter(int defaultColor, int menuLockType, bool useOvertake)
    : SelectedColor(defaultColor), m_defaultColor(defaultColor), m_menuLockType(menuLockType),
      m_useOvertake(useOvertake) {}

ColorPickerDialogStarter::~ColorPickerDialogStarter() = default;

bool ColorPickerDialogStarter::ShowDialogImpl() {
    IElementPropertyManager* manager = GetElementPropertyManager();
    IElementPropertyData* data = manager ? manager->GetPropertyData() : nullptr;
    if (!data)
        return false;
    // Owns the wrapper until the function returns, so that it outlives the dialog, which works on
    // the array data taken from it.
    const std::unique_ptr<CRUX_DocumentWrapper> document(data->GetCurrentDocument());
    if (!document)
        return false;
    ArrayData* arrayData = document->pGetArrayData();
    CKorvaneExpAllg* exporter = ALLG_KorvaneExport.CreateClass(CKorvaneExport::GeneralExport);
    if (!exporter)
        return false;
    int colour = m_defaultColor;
    int answer = CKorvaneExpAllg::Cancelled;
    try {
        // The host's flag offers taking over when it is true, the picker's the other way round.
        answer = exporter->ChooseColour(arrayData, colour, m_menuLockType, !m_useOvertake);
    } catch (...) {
        // DestroyClass must be called by hand, so this path releases the object before the
        // exception travels on.
        ALLG_KorvaneExport.DestroyClass(CKorvaneExport::GeneralExport, &exporter);
        throw;
    }
    ALLG_KorvaneExport.DestroyClass(CKorvaneExport::GeneralExport, &exporter);
    // Two answers count as a choice; any other leaves SelectedColor at the default colour.
    if (answer != CKorvaneExpAllg::Chosen && answer != CKorvaneExpAllg::ChosenFromDocument)
        return false;
    SelectedColor = colour;
    return true;
}

} // namespace KorvaneWpfControls
