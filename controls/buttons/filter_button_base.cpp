#include "controls/buttons/filter_button_base.h"

#include "controls/buttons/filter_adorner.h"
#include "controls/buttons/vq_interface2_object.h"
#include "engine/windows/korvane_dialog.h"
#include "include/formloom/object_ids.h"
#include "include/tevkor/basis_accessor.h"
#include "services/localization/host_text_lookup.h"

#include <QPointer>

namespace KorvaneWpfControls {

struct FilterButtonBase::Private {
    QPointer<FilterResetAdorner> reset;
};

const ui::Property<bool> FilterButtonBase::IsResetCommandButtonVisibleProperty{"IsResetCommandButtonVisible",
                                                                               &staticMetaObject, false};
const ui::Property<QString> FilterButtonBase::ResetTooltipProperty{"ResetTooltip", &staticMetaObject,
                                                                   QString()};
const ui::Property<std::shared_ptr<ui::ICommand>> FilterButtonBase::ResetCommandProperty{
    "ResetCommand", &staticMetaObject, std::shared_ptr<ui::ICommand>()};

FilterButtonBase::FilterButtonBase(QWidget* parent) : ui::Button(parent), d(std::make_unique<Private>()) {
    setAutoDefault(false);
    Click.Subscribe([this] { RunFilterClick(); });
}

FilterButtonBase::~FilterButtonBase() = default;

FilterAdorner* FilterButtonBase::ResetAdorner() const {
    return d->reset;
}

WpfControlInitObjectPtr FilterButtonBase::DocumentContext() const {
    return KorvaneDialog::GetWpfControlInitObject(*this);
}

void FilterButtonBase::OnLoaded() {
    ui::Button::OnLoaded();
    // Each Loaded starts the symbols afresh.
    for (FilterAdorner* old : findChildren<FilterAdorner*>(QString(), Qt::FindDirectChildrenOnly))
        delete old;
    d->reset = new FilterResetAdorner(*this, [this] { RunReset(); });
    UpdateResetAdorner();
    AddAdorners();
}

void FilterButtonBase::OnPropertyChanged(const ui::PropertyChange& change) {
    ui::Button::OnPropertyChanged(change);
    const ui::DependencyProperty& p = change.property;
    if (&p == &IsResetCommandButtonVisibleProperty || &p == &ResetTooltipProperty ||
        &p == &VisibilityProperty)
        UpdateResetAdorner();
}

void FilterButtonBase::UpdateAdorner(FilterAdorner* adorner, bool wanted, const QString& toolTip) {
    if (!adorner)
        return;
    const bool shown = wanted && GetValue(VisibilityProperty) == ui::Visibility::Visible;
    adorner->setVisible(shown);
    adorner->setToolTip(toolTip);
}

void FilterButtonBase::UpdateResetAdorner() {
    UpdateAdorner(d->reset, GetValue(IsResetCommandButtonVisibleProperty), GetValue(ResetTooltipProperty));
}

void FilterButtonBase::RunReset() {
    if (const auto command = GetValue(ResetCommandProperty)) {
        command->Execute(QVariant());
        return;
    }
    ResetFilter();
}

void FilterButtonBase::AssignList(const ui::Property<QList<int>>& property, const QList<int>& list) {
    const bool same = GetValue(property) == list;
    SetCurrentValue(property, list);
    // A new list is a change even when it holds the same numbers.
    if (same)
        OnListAssigned(property);
}

void FilterButtonBase::RunFilterClick() {
    const WpfControlInitObjectPtr context = DocumentContext();
    if (!context)
        return;
    const VQ_Interface2Object<OBJID_TevKor_BasisAccessor> host;
    if (!host.isValid())
        return;
    OnFilterClick(*host.get(), context);
}

QString FilterButtonBase::HostText(int textId) {
    return WpfGuiHelpers::HostTextLookup::WholeText(quint32(textId));
}

} // namespace KorvaneWpfControls
