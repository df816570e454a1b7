#pragma once

#include "engine/windows/wpf_control_init_object.h"
#include "include/formloom/formloom_export.h"
#include "legacy/model/tev_maske_wpf_visitor.h"

#include <QString>

#include <memory>

class KORWEN_DlgItemTemplate;
class QObject;
class QWidget;

namespace ui {
class Panel;
}

namespace KorvaneWpfControls {

class ITevMaskeWpfControl;

// Sets up a control made for one item record of a legacy mask: places it on the mask's canvas (or on a
// page of the mask's tab control) at the record's position, sizes it, gives it its content, its legacy
// identity and its tool tip. The update visitor applies the record's state right after. One instance
// serves the process; GUI thread only.
class FORMLOOM_EXPORT CTevWpfInitControlVisitor : public ITevMaskeWpfVisitor {
public:
    // The name of the dynamic property holding a control's stored tool-tip marker: the text the XAML
    // export writes in place of the tool tip ("PlaceHolder for ProvideToolTip", with the content kind).
    static constexpr const char* ToolTipMarkerName = "korvaneToolTipMarker";

    static CTevWpfInitControlVisitor& instance();
    ~CTevWpfInitControlVisitor() override;

    // Sets the control up from the record; nothing for a null control or record. `initObject` is the
    // window's document context, given to controls that take one; `parentIsDynamic` is true for a
    // dynamic mask, whose controls get no tool-tip marker.
    void Initialize(ITevMaskeWpfControl* control, const KORWEN_DlgItemTemplate* item,
                    WpfControlInitObjectPtr initObject, bool parentIsDynamic);

    // The stored tool-tip marker of a control; empty when none.
    static QString ToolTipMarker(const QObject* control);
    // The tab control visited last, while it still exists; null otherwise.
    QWidget* RememberedTabControl() const;

    void visit(PositionNumberRefPointButton& control) override;
    void visit(PrecastRefPointButton& control) override;
    void visit(KorvaneTabControl& control) override;
    void visit(KorvaneRadioButton& control) override;
    void visit(KorvaneListBox& control) override;
    void visit(KorvaneAdaptiveListBox& control) override;
    void visit(KorvaneComboBox& control) override;
    void visit(KorvaneSymbolComboBox& control) override;
    void visit(KorvaneScaleComboBox& control) override;
    void visit(KorvaneSymbolSizeComboBox& control) override;
    void visit(KorvaneLayerComboBox& control) override;
    void visit(KorvaneGridControl& control) override;
    void visit(KorvaneFaceStyleTreeControl& control) override;
    void visit(KorvaneColorComboBox& control) override;
    void visit(KorvaneLineThicknessComboBox& control) override;
    void visit(KorvaneLineTypeComboBox& control) override;
    void visit(KorvaneFillingComboBox& control) override;
    void visit(KorvaneHatchingComboBox& control) override;
    void visit(KorvanePatternComboBox& control) override;
    void visit(KorvaneGroupBox& control) override;
    void visit(KorvaneLabel& control) override;
    void visit(KorvaneCheckBox& control) override;
    void visit(KorvaneImage& control) override;
    void visit(KorvaneToggleButton& control) override;
    void visit(KorvaneRefPointButton& control) override;
    void visit(KorvaneResourceButton& control) override;
    void visit(KorvaneButton& control) override;
    void visit(KorvaneEditBox& control) override;
    void visit(KorvaneTextBox& control) override;
    void visit(KorvaneSlider& control) override;
    void visit(KorvaneScrollBar& control) override;

private:
    CTevWpfInitControlVisitor();
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace KorvaneWpfControls
