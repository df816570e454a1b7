#include "controls/buttons/drawing_file_dialog_button.h"

#include "controls/buttons/vq_interface2_object.h"
#include "engine/windows/korvane_dialog.h"
#include "include/formloom/object_ids.h"
#include "include/tevkor/basis_accessor.h"
#include "include/tevkor/document_core.h"
#include "include/tevkor/drawing_files.h"
#include "include/tevkor/element_properties.h"
#include "include/tevkor/setting_values.h"

#include <memory>

namespace KorvaneWpfControls {

const ui::Property<int> DrawingFileDialogButton::DocumentNumberProperty{
    "DocumentNumber", 0, &DrawingFileDialogButton::OnDocumentNumberChanged};

DrawingFileDialogButton::DrawingFileDialogButton(QWidget* parent) : ui::Button(parent) {
    setAutoDefault(false);
    Click.Subscribe([this] { OnDialogClick(); });
}

DrawingFileDialogButton::DrawingFileDialogButton(const WpfControlInitObjectPtr& context, QWidget* parent)
    : DrawingFileDialogButton(parent) {
    KorvaneDialog::SetWpfControlInitObject(*this, context);
}

DrawingFileDialogButton::~DrawingFileDialogButton() = default;

void DrawingFileDialogButton::OnInitObjectChanged(const WpfControlInitObjectPtr&,
                                                  const WpfControlInitObjectPtr&) {
    UpdateText();
}

bool DrawingFileDialogButton::UpdateText() {
    const ISettingValueConverter* converter =
        CConverterManager::GetInstance().GetConverter(INT_TEILBILD_NAME_WITH_NUMBER);
    if (!converter)
        return false;
    IElementPropertyManager* manager = GetElementPropertyManager();
    IElementPropertyData* data = manager ? manager->GetPropertyData() : nullptr;
    const std::unique_ptr<CRUX_DocumentWrapper> document(data ? data->GetCurrentDocument() : nullptr);
    const CIntSetting number(GetValue(DocumentNumberProperty));
    SetContent(QString::fromStdWString(converter->ConvertToString(number, document.get())));
    return true;
}

void DrawingFileDialogButton::OnDocumentNumberChanged(const int&, const int&) {
    if (UpdateText())
        ContentChanged.Raise();
}

void DrawingFileDialogButton::OnDialogClick() {
    const WpfControlInitObjectPtr context = KorvaneDialog::GetWpfControlInitObject(*this);
    if (!context)
        return;
    const VQ_Interface2Object<OBJID_TevKor_BasisAccessor> host;
    if (!host.isValid())
        return;
    int number = GetValue(DocumentNumberProperty);
    if (host->SelectDrawingFileNumber(static_cast<ArrayData*>(context->KorvaneArrayDataPointer), 0, &number))
        SetCurrentValue(DocumentNumberProperty, number);
}

} // namespace KorvaneWpfControls
