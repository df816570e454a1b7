/*
 * Turns a control into one line of C++/CLI source, either a member declaration or an assignment
 * that looks the control up. GetSourceForControl has the control accept this visitor, the matching
 * visit stores a name base, class and namespace through Set, and the line is then put together
 * from these and the control's two numbers. The three strings are members shared by all calls, so
 * one instance must not serve two calls at the same time.
 */
#include "legacy/export/cgenerate_source_code_visitor.h"

#include "engine/windows/ctev_maske_wpf_window.h"
#include "legacy/model/tev_maske_wpf_control.h"

namespace KorvaneWpfControls {

QString CGenerateSourceCodeVisitor::GetSourceForControl(ITevMaskeWpfControl* control,
                                                        int ambiguityResolverOrdinal, bool declarationOnly) {
    if (!control)
        return {};
    // A visit may set nothing, as the one for UniDataViewControl does; without clearing, the names
    // of the previous control would turn up in this line.
    m_memberNameBase.clear();
    m_namespaceName.clear();
    m_className.clear();
    control->accept(*this);
    // The two numbers are read from the dependency object, so the control has to be one as well as
    // a control.
    const auto* object = dynamic_cast<const ui::DependencyObject*>(control);
    if (!object)
        return {};
    const int ablauf = CTevMaskeWpfWindow::GetAblaufNum(object);
    const int bereich = CTevMaskeWpfWindow::GetBereichNum(object);
    QString name = QStringLiteral("%1_%2_%3").arg(m_memberNameBase).arg(ablauf).arg(bereich);
    // Ordinals up to 1 add nothing; 2 turns m_pButton_12_1 into m_pButton_12_1_2.
    if (ambiguityResolverOrdinal > 1)
        name += QLatin1Char('_') + QString::number(ambiguityResolverOrdinal);
    // A minus sign cannot stand in an identifier: numbers -1 and 3 give m_pButton_m1_3. Only the
    // name is changed; the lookup call below still gets -1 and 3.
    name.replace(QLatin1Char('-'), QLatin1Char('m'));
    if (declarationOnly)
        return QStringLiteral("%1::%2^ %3;").arg(m_namespaceName, m_className, name);
    // The call with three texts fills %1 to %3 in one go. Each later call fills the lowest marker
    // left, so the first number must come before the second.
    return QStringLiteral("%1 = safe_cast<%2::%3^>(GetTevControl(%4, %5));")
        .arg(name, m_namespaceName, m_className)
        .arg(ablauf)
        .arg(bereich);
}

// The texts are read as Latin-1, and all three are overwritten each time. Callers that leave out
// the namespace get the default one.
void CGenerateSourceCodeVisitor::Set(const char* memberBase, const char* className, const char* ns) {
    m_memberNameBase = QString::fromLatin1(memberBase);
    m_className = QString::fromLatin1(className);
    m_namespaceName = QString::fromLatin1(ns);
}

// The member name bases and classes of the legacy controls.
void CGenerateSourceCodeVisitor::visit(PositionNumberRefPointButton&) {
    Set("m_pPositionNumberRefPointButton", "PositionNumberRefPointButton");
}
void CGenerateSourceCodeVisitor::visit(PrecastRefPointButton&) {
    Set("m_pPrecastRefPointButton", "PrecastRefPointButton");
}
void CGenerateSourceCodeVisitor::visit(UniDataViewControl&) {} // has no member of its own
void CGenerateSourceCodeVisitor::visit(KorvaneFaceStyleTreeControl&) {
    Set("m_pKorvaneFaceStyleTreeControl", "KorvaneFaceStyleTreeControl");
}
void CGenerateSourceCodeVisitor::visit(KorvaneGridControl&) {
    Set("m_pKorvaneGridControl", "KorvaneGridControl");
}
// The name base is chosen by hand and cannot be derived from the class name: this one drops the
// Korvane prefix, while the grid above keeps it.
void CGenerateSourceCodeVisitor::visit(KorvaneAdaptiveListBox&) {
    Set("m_pAdaptiveListBox", "KorvaneAdaptiveListBox");
}
void CGenerateSourceCodeVisitor::visit(KorvaneSlider&) {
    Set("m_pSlider", "KorvaneSlider");
}
void CGenerateSourceCodeVisitor::visit(KorvaneScrollBar&) {
    Set("m_pScrollBar", "KorvaneScrollBar");
}
void CGenerateSourceCodeVisitor::visit(KorvaneTabControl&) {
    Set("m_pTabControl", "KorvaneTabControl");
}
void CGenerateSourceCodeVisitor::visit(KorvaneRadioButton&) {
    Set("m_pRadioButton", "KorvaneRadioButton");
}
void CGenerateSourceCodeVisitor::visit(KorvaneComboBox&) {
    Set("m_pComboBox", "KorvaneComboBox");
}
void CGenerateSourceCodeVisitor::visit(KorvaneListBox&) {
    Set("m_pListBox", "KorvaneListBox");
}
void CGenerateSourceCodeVisitor::visit(KorvaneGroupBox&) {
    Set("m_pGroupBox", "KorvaneGroupBox");
}
void CGenerateSourceCodeVisitor::visit(KorvaneLabel&) {
    Set("m_pLabel", "KorvaneLabel");
}
void CGenerateSourceCodeVisitor::visit(KorvaneCheckBox&) {
    Set("m_pCheckBox", "KorvaneCheckBox");
}
// Here the base differs from the class name in more than the prefix.
void CGenerateSourceCodeVisitor::visit(KorvaneImage&) {
    Set("m_pGdiImage", "KorvaneImage");
}
// The only control that passes a namespace of its own, so its line reads
// KorvaneWpfHostedControls::WpfUniDataViewControl.
void CGenerateSourceCodeVisitor::visit(KorvaneWpfHostedControls::WpfUniDataViewControl&) {
    Set("m_pWpfUniDataViewControl", "WpfUniDataViewControl", "KorvaneWpfHostedControls");
}
void CGenerateSourceCodeVisitor::visit(KorvaneSymbolSizeComboBox&) {
    Set("m_pKorvaneSymbolSizeComboBox", "KorvaneSymbolSizeComboBox");
}
void CGenerateSourceCodeVisitor::visit(KorvaneSymbolComboBox&) {
    Set("m_pKorvaneSymbolComboBox", "KorvaneSymbolComboBox");
}
void CGenerateSourceCodeVisitor::visit(KorvaneScaleComboBox&) {
    Set("m_pKorvaneScaleComboBox", "KorvaneScaleComboBox");
}
void CGenerateSourceCodeVisitor::visit(KorvaneLayerComboBox&) {
    Set("m_pKorvaneLayerComboBox", "KorvaneLayerComboBox");
}
// From here on some bases end in Combo and others in ComboBox. Generated names follow these texts
// exactly, so changing one renames the member in newly generated lines.
void CGenerateSourceCodeVisitor::visit(KorvaneFillingComboBox&) {
    Set("m_pKorvaneFillingCombo", "KorvaneFillingComboBox");
}
void CGenerateSourceCodeVisitor::visit(KorvaneHatchingComboBox&) {
    Set("m_pKorvaneHatchingCombo", "KorvaneHatchingComboBox");
}
void CGenerateSourceCodeVisitor::visit(KorvaneLineThicknessComboBox&) {
    Set("m_pKorvaneLineThicknessCombo", "KorvaneLineThicknessComboBox");
}
void CGenerateSourceCodeVisitor::visit(KorvaneLineTypeByLayerComboBox&) {
    Set("m_pKorvaneLineTypeByLayerComboBox", "KorvaneLineTypeByLayerComboBox");
}
void CGenerateSourceCodeVisitor::visit(KorvaneLineTypeComboBox&) {
    Set("m_pKorvaneLineTypeCombo", "KorvaneLineTypeComboBox");
}
void CGenerateSourceCodeVisitor::visit(KorvanePatternComboBox&) {
    Set("m_pKorvanePatternCombo", "KorvanePatternComboBox");
}
void CGenerateSourceCodeVisitor::visit(KorvaneColorComboBox&) {
    Set("m_pKorvaneColorCombo", "KorvaneColorComboBox");
}
void CGenerateSourceCodeVisitor::visit(KorvaneEditBox&) {
    Set("m_pEditBox", "KorvaneEditBox");
}
void CGenerateSourceCodeVisitor::visit(KorvaneTextBox&) {
    Set("m_pTextBox", "KorvaneTextBox");
}
void CGenerateSourceCodeVisitor::visit(KorvaneToggleButton&) {
    Set("m_pToggleButton", "KorvaneToggleButton");
}
void CGenerateSourceCodeVisitor::visit(KorvaneRefPointButton&) {
    Set("m_pRefPointButton", "KorvaneRefPointButton");
}
void CGenerateSourceCodeVisitor::visit(KorvaneResourceButton&) {
    Set("m_pResourceButton", "KorvaneResourceButton");
}
// All the bases set in these visits differ, so controls of different classes never share a name
// even with equal numbers. The ordinal is needed only for controls of one class.
void CGenerateSourceCodeVisitor::visit(KorvaneButton&) {
    Set("m_pButton", "KorvaneButton");
}

} // namespace KorvaneWpfControls
