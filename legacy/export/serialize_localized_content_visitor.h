#pragma once

#include "include/formloom/formloom_export.h"
#include "legacy/model/tev_maske_wpf_visitor.h"

#include <QString>

#include <map>

class QObject;

namespace ui {
class DependencyObject;
class DependencyProperty;
} // namespace ui

namespace KorvaneWpfControls {

class ITevMaskeWpfControl;

// Replaces the shown texts of a mask's controls by localisation markers before the mask is written out
// as XAML, and puts them back afterwards. The markers name the host text id, so that the written XAML
// shows the host's text in any language. One instance serves the process; GUI thread only.
class FORMLOOM_EXPORT SerializeLocalizedContentVisitor : public ITevMaskeWpfVisitor {
public:
    // What a pass writes into the controls.
    enum class TargetToGenerate_t { EmulatedMarkupString = 0, RealLocalizedString = 1 };
    // How the XAML takes a marker: as a markup extension in an attribute or as an element.
    enum class XamlSyntaxToUse_t { UseXamlPropertySyntax = 0, UseXamlElementSyntax = 1 };
    // The texts a first pass took from the controls, for the second pass of the same export.
    using RecordedTexts = std::map<const QObject*, QString>;

    // Texts whose localisation differs from the shown text show in braces after an export; the dialog
    // manager sets it from the registry flag "DebugWPFLocalizedTexts".
    static bool IsLocErrorDetectionEnabled;

    static SerializeLocalizedContentVisitor& instance();
    ~SerializeLocalizedContentVisitor() override;

    // First pass for one control: records its text and shows the marker instead.
    void GenerateMarkupStringFromTextID(ITevMaskeWpfControl* control, RecordedTexts& recorded);
    // Second pass for one control: shows the text recorded in the first pass again (in braces when the
    // host text of its id differs and error detection is on).
    void GenerateLocalizedStringFromTextID(ITevMaskeWpfControl* control, RecordedTexts& recorded);

    // Whether a control's text is a word rather than a number: group boxes always, others when the text is
    // not empty and is a number neither in the current nor in the invariant culture.
    static bool shouldHaveLocalizedText(const QObject* control, const QString& text);
    // The marker for a text id: "[UseXamlElementSyntax|Localize Id="1" Hint="Width" IsMultiLine="False" ]"
    // or "[UseXamlPropertySyntax|Localize Id=1, Hint=Width, IsMultiLine=False ]". The hint has blanks and
    // commas as "_", no line breaks, at most 60 characters, and is escaped so that the XAML loads.
    static QString GetMarkupStringFromTextID(int textId, const QString& hint, XamlSyntaxToUse_t syntax,
                                             int selectedLine = 0);
    // The text to show again: the shown text, in braces when the host text of the id differs from it and
    // error detection is on.
    static QString GetLocalizedStringFromTextID(int textId, const QString& shownText);
    // The markers of one line of XAML turned into Localize elements and extensions. Each marker ends at
    // its own " ]", so several markers in one line stay apart.
    static QString ResolveLocalizationMarkers(const QString& line);

    void visit(PositionNumberRefPointButton& control) override;
    void visit(PrecastRefPointButton& control) override;
    void visit(KorvaneRadioButton& control) override;
    void visit(KorvaneGroupBox& control) override;
    void visit(KorvaneLabel& control) override;
    void visit(KorvaneCheckBox& control) override;
    void visit(KorvaneToggleButton& control) override;
    void visit(KorvaneRefPointButton& control) override;
    void visit(KorvaneResourceButton& control) override;
    void visit(KorvaneButton& control) override;
    // The user text of a legacy text box, without its front text and unit.
    void visit(KorvaneTextBox& control) override;

private:
    SerializeLocalizedContentVisitor();
    // One pass over the string-valued `property` of `control`.
    void Apply(ui::DependencyObject& control, const ui::DependencyProperty& property,
               XamlSyntaxToUse_t syntax);
    QString getTargetString(const ui::DependencyObject& control, XamlSyntaxToUse_t syntax) const;

    TargetToGenerate_t m_mode = TargetToGenerate_t::EmulatedMarkupString;
    RecordedTexts* m_recorded = nullptr;
};

} // namespace KorvaneWpfControls
