#pragma once

#include "include/formloom/formloom_export.h"
#include "legacy/model/tev_maske_wpf_visitor.h"

#include <QString>

namespace KorvaneWpfControls {

class ITevMaskeWpfControl;

// Writes the member declaration or the lookup line of a legacy control for a hand-written window class,
// e.g. "KorvaneWpfControls::KorvaneButton^ m_pButton_12_1;" and
// "m_pButton_12_1 = safe_cast<KorvaneWpfControls::KorvaneButton^>(GetTevControl(12, 1));". A tool for
// developers: the text is for another tool chain and never compiled here.
class FORMLOOM_EXPORT CGenerateSourceCodeVisitor : public ITevMaskeWpfVisitor {
public:
    // The line for `control`; `ambiguityResolverOrdinal` above 1 is appended to the member name, '-' of
    // negative numbers becomes 'm'. Null for a null control or one that is no dependency object.
    QString GetSourceForControl(ITevMaskeWpfControl* control, int ambiguityResolverOrdinal,
                                bool declarationOnly);

    void visit(PositionNumberRefPointButton& control) override;
    void visit(PrecastRefPointButton& control) override;
    void visit(UniDataViewControl& control) override;
    void visit(KorvaneFaceStyleTreeControl& control) override;
    void visit(KorvaneGridControl& control) override;
    void visit(KorvaneAdaptiveListBox& control) override;
    void visit(KorvaneSlider& control) override;
    void visit(KorvaneScrollBar& control) override;
    void visit(KorvaneTabControl& control) override;
    void visit(KorvaneRadioButton& control) override;
    void visit(KorvaneComboBox& control) override;
    void visit(KorvaneListBox& control) override;
    void visit(KorvaneGroupBox& control) override;
    void visit(KorvaneLabel& control) override;
    void visit(KorvaneCheckBox& control) override;
    void visit(KorvaneImage& control) override;
    void visit(KorvaneWpfHostedControls::WpfUniDataViewControl& control) override;
    void visit(KorvaneSymbolSizeComboBox& control) override;
    void visit(KorvaneSymbolComboBox& control) override;
    void visit(KorvaneScaleComboBox& control) override;
    void visit(KorvaneLayerComboBox& control) override;
    void visit(KorvaneFillingComboBox& control) override;
    void visit(KorvaneHatchingComboBox& control) override;
    void visit(KorvaneLineThicknessComboBox& control) override;
    void visit(KorvaneLineTypeByLayerComboBox& control) override;
    void visit(KorvaneLineTypeComboBox& control) override;
    void visit(KorvanePatternComboBox& control) override;
    void visit(KorvaneColorComboBox& control) override;
    void visit(KorvaneEditBox& control) override;
    void visit(KorvaneTextBox& control) override;
    void visit(KorvaneToggleButton& control) override;
    void visit(KorvaneRefPointButton& control) override;
    void visit(KorvaneResourceButton& control) override;
    void visit(KorvaneButton& control) override;

private:
    void Set(const char* memberBase, const char* className, const char* ns = DefaultNamespace);

    static constexpr const char* DefaultNamespace = "KorvaneWpfControls";
    QString m_memberNameBase;
    QString m_namespaceName;
    QString m_className;
};

} // namespace KorvaneWpfControls
