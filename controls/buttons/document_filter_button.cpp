#include "controls/buttons/document_filter_button.h"

#include "controls/buttons/filter_adorner.h"
#include "controls/buttons/filter_button_rules.h"
#include "engine/windows/korvane_dialog.h"
#include "include/tevkor/basis_accessor.h"
#include "include/tevkor/drawing_files.h"

#include <QPointer>

namespace KorvaneWpfControls {

namespace {

// The dialog chooses several files; every loaded file counts.
constexpr int SeveralFiles = 1;
constexpr int EveryLoadedFile = 1;

} // namespace

struct DocumentFilterButton::Private {
    QPointer<SelectLoadedAdorner> loaded;
};

const ui::Property<int> DocumentFilterButton::TargetDFProperty{"TargetDF", &staticMetaObject, 0};
const ui::Property<bool> DocumentFilterButton::OnlyLoadedDFsProperty{"OnlyLoadedDFs", &staticMetaObject,
                                                                     false};
const ui::Property<bool> DocumentFilterButton::ModificationModeProperty{"ModificationMode", &staticMetaObject,
                                                                        false};
const ui::Property<QList<int>> DocumentFilterButton::DocumentListProperty{
    "DocumentList", QList<int>(), &DocumentFilterButton::OnDocumentListChanged};
const ui::Property<bool> DocumentFilterButton::IsSelectLoadedCommandButtonVisibleProperty{
    "IsSelectLoadedCommandButtonVisible", &staticMetaObject, false};
const ui::Property<QString> DocumentFilterButton::SelectLoadedTooltipProperty{"SelectLoadedTooltip",
                                                                              &staticMetaObject, QString()};
const ui::Property<std::shared_ptr<ui::ICommand>> DocumentFilterButton::SelectLoadedCommandProperty{
    "SelectLoadedCommand", &staticMetaObject, std::shared_ptr<ui::ICommand>()};

DocumentFilterButton::DocumentFilterButton(QWidget* parent)
    : FilterButtonBase(parent), d(std::make_unique<Private>()) {
    UpdateText();
}

DocumentFilterButton::DocumentFilterButton(const WpfControlInitObjectPtr& context, QWidget* parent)
    : DocumentFilterButton(parent) {
    KorvaneDialog::SetWpfControlInitObject(*this, context);
}

DocumentFilterButton::~DocumentFilterButton() = default;

SelectLoadedAdorner* DocumentFilterButton::LoadedAdorner() const {
    return d->loaded;
}

void DocumentFilterButton::AddAdorners() {
    d->loaded = new SelectLoadedAdorner(*this, [this] { RunSelectLoaded(); });
    UpdateLoadedAdorner();
}

void DocumentFilterButton::OnPropertyChanged(const ui::PropertyChange& change) {
    FilterButtonBase::OnPropertyChanged(change);
    const ui::DependencyProperty& p = change.property;
    if (d && (&p == &IsSelectLoadedCommandButtonVisibleProperty || &p == &SelectLoadedTooltipProperty ||
              &p == &VisibilityProperty))
        UpdateLoadedAdorner();
}

void DocumentFilterButton::UpdateLoadedAdorner() {
    UpdateAdorner(d->loaded, GetValue(IsSelectLoadedCommandButtonVisibleProperty),
                  GetValue(SelectLoadedTooltipProperty));
}

void DocumentFilterButton::RunSelectLoaded() {
    if (const auto command = GetValue(SelectLoadedCommandProperty)) {
        command->Execute(QVariant());
        return;
    }
    SelectLoadedFiles();
}

void DocumentFilterButton::UpdateText() {
    SetContent(FilterButtonRules::DocumentListText(GetValue(DocumentListProperty), &HostText));
}

void DocumentFilterButton::OnDocumentListChanged(const QList<int>&, const QList<int>&) {
    UpdateText();
    FilterChanged.Raise();
}

void DocumentFilterButton::OnListAssigned(const ui::DependencyProperty& property) {
    if (&property == &DocumentListProperty)
        OnDocumentListChanged({}, {});
}

void DocumentFilterButton::OnFilterClick(ITevKor_BasisAccessor& host,
                                         const WpfControlInitObjectPtr& context) {
    DfSelectionManager selection;
    const QList<int> current = GetValue(DocumentListProperty);
    selection.SetSelectedDrawingfiles(std::vector<std::int32_t>(current.begin(), current.end()));
    if (!host.SelectDrawingFiles(static_cast<ArrayData*>(context->KorvaneArrayDataPointer), &selection,
                                 GetValue(ModificationModeProperty), GetValue(OnlyLoadedDFsProperty),
                                 SeveralFiles, 0, GetValue(TargetDFProperty)))
        return;
    const std::vector<std::int32_t> chosen = selection.GetSelectedDrawingfiles();
    AssignList(DocumentListProperty, QList<int>(chosen.begin(), chosen.end()));
}

void DocumentFilterButton::SelectLoadedFiles() {
    const WpfControlInitObjectPtr context = DocumentContext();
    if (!context)
        return;
    std::vector<int> loaded;
    GeneralSectionAPService::GetLoadedDrawings(static_cast<ArrayData*>(context->KorvaneArrayDataPointer),
                                               loaded, EveryLoadedFile);
    if (!loaded.empty())
        AssignList(DocumentListProperty, QList<int>(loaded.begin(), loaded.end()));
}

void DocumentFilterButton::ResetFilter() {
    if (!GetValue(DocumentListProperty).isEmpty())
        AssignList(DocumentListProperty, QList<int>());
}

} // namespace KorvaneWpfControls
