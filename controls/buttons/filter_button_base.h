#pragma once

#include "engine/windows/i_wpf_control_init_object_consumer.h"
#include "include/formloom/formloom_export.h"

#include "platform/ui/button.h"
#include "platform/ui/command.h"
#include "platform/ui/event.h"

#include <QList>

#include <memory>

class ITevKor_BasisAccessor;

namespace KorvaneWpfControls {

class FilterAdorner;

// A button that shows a filter of the current document and opens the host's dialog to change it, with a
// reset symbol in its top-right corner. A change of the filter raises FilterChanged.
class FORMLOOM_EXPORT FilterButtonBase : public ui::Button, public IWpfControlInitObjectConsumer {
    Q_OBJECT
    Q_CLASSINFO("RequiresResources", "4")
public:
    static const ui::Property<bool> IsResetCommandButtonVisibleProperty;
    static const ui::Property<QString> ResetTooltipProperty;
    static const ui::Property<std::shared_ptr<ui::ICommand>> ResetCommandProperty;

    ~FilterButtonBase() override;

    // Clears the filter; the base has none to clear.
    virtual void ResetFilter() {}
    // The reset symbol; null until the button was loaded.
    FilterAdorner* ResetAdorner() const;
    // Document-context changes need nothing here: a click reads the context it finds then.
    void OnInitObjectChanged(const WpfControlInitObjectPtr&, const WpfControlInitObjectPtr&) override {}
    // The attached document context with array data; null without one.
    WpfControlInitObjectPtr DocumentContext() const;

    // Raised after the filter changed.
    ui::Event<> FilterChanged;

protected:
    explicit FilterButtonBase(QWidget* parent = nullptr);

    void OnLoaded() override;
    void OnPropertyChanged(const ui::PropertyChange& change) override;
    // Adds further symbols after the reset symbol on Loaded.
    virtual void AddAdorners() {}
    // The click, once the button has a document context with array data and the host's accessor: opens the
    // host dialog.
    virtual void OnFilterClick(ITevKor_BasisAccessor& host, const WpfControlInitObjectPtr& context) = 0;
    // Shows or hides a symbol for its flag and the button's visibility.
    void UpdateAdorner(FilterAdorner* adorner, bool wanted, const QString& toolTip);
    // Sets a list property to a new list: an equal list still counts as a change.
    void AssignList(const ui::Property<QList<int>>& property, const QList<int>& list);
    // Runs when a list property was assigned, equal or not.
    virtual void OnListAssigned(const ui::DependencyProperty&) {}
    // The whole host text `textId`, as the buttons' text rules take it.
    static QString HostText(int textId);

private:
    void RunFilterClick();
    void UpdateResetAdorner();
    void RunReset();

    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace KorvaneWpfControls
