#pragma once

#include "engine/windows/i_wpf_control_init_object_consumer.h"
#include "include/formloom/formloom_export.h"

#include "platform/ui/button.h"
#include "platform/ui/event.h"

namespace KorvaneWpfControls {

// One drawing file by number: it shows the file's number and name and opens the host's drawing-file
// dialog.
class FORMLOOM_EXPORT DrawingFileDialogButton : public ui::Button, public IWpfControlInitObjectConsumer {
    Q_OBJECT
    Q_CLASSINFO("RequiresResources", "4")
public:
    // A change rebuilds the text and raises ContentChanged.
    static const ui::Property<int> DocumentNumberProperty;

    explicit DrawingFileDialogButton(QWidget* parent = nullptr);
    // With a document context attached to the button.
    explicit DrawingFileDialogButton(const WpfControlInitObjectPtr& context, QWidget* parent = nullptr);
    ~DrawingFileDialogButton() override;

    // A new document context rebuilds the text.
    void OnInitObjectChanged(const WpfControlInitObjectPtr& oldValue,
                             const WpfControlInitObjectPtr& newValue) override;
    // Names the drawing file through the host's converter; false, with the text kept, without one.
    bool UpdateText();

    // Raised after a change of the number rebuilt the text.
    ui::Event<> ContentChanged;

private:
    void OnDocumentNumberChanged(const int& oldValue, const int& newValue);
    void OnDialogClick();
};

} // namespace KorvaneWpfControls
