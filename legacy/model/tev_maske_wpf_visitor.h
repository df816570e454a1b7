#pragma once

#include "include/formloom/formloom_export.h"

// The control classes live in the control library, a room above this one: the visitor names them only.
namespace KorvaneWpfControls {
class PositionNumberRefPointButton;
class PrecastRefPointButton;
class UniDataViewControl;
class KorvaneFaceStyleTreeControl;
class KorvaneGridControl;
class KorvaneAdaptiveListBox;
class KorvaneSlider;
class KorvaneScrollBar;
class KorvaneTabControl;
class KorvaneRadioButton;
class KorvaneComboBox;
class KorvaneListBox;
class KorvaneGroupBox;
class KorvaneLabel;
class KorvaneCheckBox;
class KorvaneImage;
class KorvaneSymbolSizeComboBox;
class KorvaneSymbolComboBox;
class KorvaneScaleComboBox;
class KorvaneLayerComboBox;
class KorvaneFillingComboBox;
class KorvaneHatchingComboBox;
class KorvaneLineThicknessComboBox;
class KorvaneLineTypeByLayerComboBox;
class KorvaneLineTypeComboBox;
class KorvanePatternComboBox;
class KorvaneColorComboBox;
class KorvaneEditBox;
class KorvaneTextBox;
class KorvaneToggleButton;
class KorvaneRefPointButton;
class KorvaneResourceButton;
class KorvaneButton;
} // namespace KorvaneWpfControls

namespace KorvaneWpfHostedControls {
class WpfUniDataViewControl;
} // namespace KorvaneWpfHostedControls

namespace KorvaneWpfControls {

// One visit per control class that can stand in a legacy mask. Each visitor (creation, update, action
// description, post-init, export, code generation) handles a few classes and ignores the rest, so every
// visit does nothing unless a visitor overrides it. The order of the visits is the order of the slots.
class FORMLOOM_EXPORT ITevMaskeWpfVisitor {
public:
    virtual ~ITevMaskeWpfVisitor();

    virtual void visit(PositionNumberRefPointButton& control);
    virtual void visit(PrecastRefPointButton& control);
    virtual void visit(UniDataViewControl& control);
    virtual void visit(KorvaneFaceStyleTreeControl& control);
    virtual void visit(KorvaneGridControl& control);
    virtual void visit(KorvaneAdaptiveListBox& control);
    virtual void visit(KorvaneSlider& control);
    virtual void visit(KorvaneScrollBar& control);
    virtual void visit(KorvaneTabControl& control);
    virtual void visit(KorvaneRadioButton& control);
    virtual void visit(KorvaneComboBox& control);
    virtual void visit(KorvaneListBox& control);
    virtual void visit(KorvaneGroupBox& control);
    virtual void visit(KorvaneLabel& control);
    virtual void visit(KorvaneCheckBox& control);
    virtual void visit(KorvaneImage& control);
    virtual void visit(KorvaneWpfHostedControls::WpfUniDataViewControl& control);
    virtual void visit(KorvaneSymbolSizeComboBox& control);
    virtual void visit(KorvaneSymbolComboBox& control);
    virtual void visit(KorvaneScaleComboBox& control);
    virtual void visit(KorvaneLayerComboBox& control);
    virtual void visit(KorvaneFillingComboBox& control);
    virtual void visit(KorvaneHatchingComboBox& control);
    virtual void visit(KorvaneLineThicknessComboBox& control);
    virtual void visit(KorvaneLineTypeByLayerComboBox& control);
    virtual void visit(KorvaneLineTypeComboBox& control);
    virtual void visit(KorvanePatternComboBox& control);
    virtual void visit(KorvaneColorComboBox& control);
    virtual void visit(KorvaneEditBox& control);
    virtual void visit(KorvaneTextBox& control);
    virtual void visit(KorvaneToggleButton& control);
    virtual void visit(KorvaneRefPointButton& control);
    virtual void visit(KorvaneResourceButton& control);
    virtual void visit(KorvaneButton& control);
};

} // namespace KorvaneWpfControls
