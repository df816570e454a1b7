#pragma once

#include "include/formloom/formloom_export.h"
#include "legacy/model/tev_maske_wpf_visitor.h"

#include <memory>

class KORWEN_DlgItemTemplate;
class QObject;
class QWidget;

namespace KorvaneWpfControls {

class WPFInPlaceList;

// Applies a set-state record of legacy dialog code to the control it names: the general state (visibility,
// enabling, internal value, raw picture data) and then what the command means to the control's class and
// to its model. One instance serves the process; GUI thread only. Updates may nest (a control changed by
// one may trigger another); each reads its own copy of its record.
class FORMLOOM_EXPORT CTevWpfUpdateControlVisitor : public ITevMaskeWpfVisitor {
public:
    // Counts the updates running, so that controls can tell a change made by native code from a user's.
    class VisitInProgressGuard {
    public:
        VisitInProgressGuard();
        ~VisitInProgressGuard();
        VisitInProgressGuard(const VisitInProgressGuard&) = delete;
        VisitInProgressGuard& operator=(const VisitInProgressGuard&) = delete;
        // True while any guard is open.
        static bool IsVisitInProgress();
    };

    static CTevWpfUpdateControlVisitor& instance();
    ~CTevWpfUpdateControlVisitor() override;

    // Finds the control of the record's (Ablauf, Bereich) in the top mask window and applies the record.
    // A null record, or one naming no control, changes nothing.
    void UpdateControl(const KORWEN_DlgItemTemplate* item);
    // True while any update runs; controls then report no selection change to legacy code.
    static bool IsVisitInProgressCurrently();

    void visit(PositionNumberRefPointButton& control) override;
    void visit(PrecastRefPointButton& control) override;
    void visit(KorvaneTabControl& control) override;
    void visit(KorvaneRadioButton& control) override;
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
    void visit(KorvaneListBox& control) override;
    void visit(KorvaneAdaptiveListBox& control) override;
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
    void visit(UniDataViewControl& control) override;
    void visit(KorvaneWpfHostedControls::WpfUniDataViewControl& control) override;
    void visit(KorvaneSlider& control) override;
    void visit(KorvaneScrollBar& control) override;

private:
    CTevWpfUpdateControlVisitor();
    // The record of the update running now; null outside UpdateControl.
    const KORWEN_DlgItemTemplate* Item() const;
    // Visibility, enabling, internal value and picture bytes.
    void GeneralUpdate(QWidget& control, const KORWEN_DlgItemTemplate& item);
    // The model-update table on the control's model, when it has one.
    void UpdateControlProperty(QWidget& control) const;
    // The rows every attribute combo shares: value, selection quad, list states and the by-layer redraw.
    void UpdateAttributeCombo(WPFInPlaceList& control);
    // The value and range rows the scroll bar and the slider share.
    void UpdateBar(QWidget& control);
    // The image visit for a picture shown as a control's content.
    void VisitContentImage(QObject* content);

    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace KorvaneWpfControls
