/*
 * Supplies the empty default for the visits, so a concrete visitor overrides just the classes it
 * handles. The overload is chosen at compile time from the argument's static type, and the virtual
 * call then selects the visitor's version.
 */
#include "legacy/model/tev_maske_wpf_visitor.h"

namespace KorvaneWpfControls {

ITevMaskeWpfVisitor::~ITevMaskeWpfVisitor() = default;

// The control classes are only declared here, not defined, so these bodies can neither use a
// control nor convert it to a base class.
void ITevMaskeWpfVisitor::visit(PositionNumberRefPointButton&) {}
void ITevMaskeWpfVisitor::visit(PrecastRefPointButton&) {}
void ITevMaskeWpfVisitor::visit(UniDataViewControl&) {}
void ITevMaskeWpfVisitor::visit(KorvaneFaceStyleTreeControl&) {}
void ITevMaskeWpfVisitor::visit(KorvaneGridControl&) {}
void ITevMaskeWpfVisitor::visit(KorvaneAdaptiveListBox&) {}
void ITevMaskeWpfVisitor::visit(KorvaneSlider&) {}
void ITevMaskeWpfVisitor::visit(KorvaneScrollBar&) {}
void ITevMaskeWpfVisitor::visit(KorvaneTabControl&) {}
void ITevMaskeWpfVisitor::visit(KorvaneRadioButton&) {}
void ITevMaskeWpfVisitor::visit(KorvaneComboBox&) {}
void ITevMaskeWpfVisitor::visit(KorvaneListBox&) {}
void ITevMaskeWpfVisitor::visit(KorvaneGroupBox&) {}
void ITevMaskeWpfVisitor::visit(KorvaneLabel&) {}
void ITevMaskeWpfVisitor::visit(KorvaneCheckBox&) {}
void ITevMaskeWpfVisitor::visit(KorvaneImage&) {}
// A class of another namespace than UniDataViewControl; overriding one of the two visits leaves
// the other empty.
void ITevMaskeWpfVisitor::visit(KorvaneWpfHostedControls::WpfUniDataViewControl&) {}
// The special combos do not fall back to visit(KorvaneComboBox&). A visitor that wants them
// treated as plain combos must override their visits and forward them.
void ITevMaskeWpfVisitor::visit(KorvaneSymbolSizeComboBox&) {}
void ITevMaskeWpfVisitor::visit(KorvaneSymbolComboBox&) {}
void ITevMaskeWpfVisitor::visit(KorvaneScaleComboBox&) {}
void ITevMaskeWpfVisitor::visit(KorvaneLayerComboBox&) {}
void ITevMaskeWpfVisitor::visit(KorvaneFillingComboBox&) {}
void ITevMaskeWpfVisitor::visit(KorvaneHatchingComboBox&) {}
void ITevMaskeWpfVisitor::visit(KorvaneLineThicknessComboBox&) {}
void ITevMaskeWpfVisitor::visit(KorvaneLineTypeByLayerComboBox&) {}
void ITevMaskeWpfVisitor::visit(KorvaneLineTypeComboBox&) {}
void ITevMaskeWpfVisitor::visit(KorvanePatternComboBox&) {}
void ITevMaskeWpfVisitor::visit(KorvaneColorComboBox&) {}
void ITevMaskeWpfVisitor::visit(KorvaneEditBox&) {}
void ITevMaskeWpfVisitor::visit(KorvaneTextBox&) {}
void ITevMaskeWpfVisitor::visit(KorvaneToggleButton&) {}
void ITevMaskeWpfVisitor::visit(KorvaneRefPointButton&) {}
void ITevMaskeWpfVisitor::visit(KorvaneResourceButton&) {}
void ITevMaskeWpfVisitor::visit(KorvaneButton&) {}

} // namespace KorvaneWpfControls
