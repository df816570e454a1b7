#include "legacy/export/serialize_localized_content_visitor.h"

#include "controls/buttons/korvane_button.h"
#include "controls/buttons/korvane_ref_point_button.h"
#include "controls/buttons/korvane_resource_button.h"
#include "controls/buttons/korvane_toggle_button.h"
#include "controls/buttons/position_number_ref_point_button.h"
#include "controls/buttons/precast_ref_point_button.h"
#include "controls/edit/korvane_text_box.h"
#include "controls/wrapped/korvane_check_box.h"
#include "controls/wrapped/korvane_group_box.h"
#include "controls/wrapped/korvane_label.h"
#include "controls/wrapped/korvane_radio_button.h"
#include "engine/windows/ctev_maske_wpf_window.h"
#include "legacy/model/tev_maske_wpf_control.h"
#include "services/localization/localize_extension.h"

#include "platform/runtime/culture.h"

#include <QHash>
#include <QRegularExpression>

namespace KorvaneWpfControls {

namespace {

// Longer hints keep their beginning and their end around "---".
constexpr qsizetype MaxHintLength = 60;
constexpr qsizetype HintEndLength = 28;
const QString ShortenedHintGap = QStringLiteral("---");
const QString MissingHint = QStringLiteral("[ToBeDone]");

QString SyntaxName(SerializeLocalizedContentVisitor::XamlSyntaxToUse_t syntax) {
    return syntax == SerializeLocalizedContentVisitor::XamlSyntaxToUse_t::UseXamlElementSyntax
               ? QStringLiteral("UseXamlElementSyntax")
               : QStringLiteral("UseXamlPropertySyntax");
}

// A markup-extension value ends at a comma or brace and takes quotes, "=" and backslashes as syntax: each
// of them is escaped, so that the hint reads back as written.
QString EscapeExtensionValue(const QString& hint) {
    static const QString syntaxChars = QStringLiteral("\\{}=\"'");
    QString out;
    out.reserve(hint.size());
    for (const QChar c : hint) {
        if (syntaxChars.contains(c))
            out += QLatin1Char('\\');
        out += c;
    }
    return out;
}

// An attribute beginning with a brace would be read as a markup extension; "{}" keeps it a text.
QString EscapeAttributeValue(const QString& hint) {
    return hint.startsWith(QLatin1Char('{')) ? QStringLiteral("{}") + hint : hint;
}

// A number as the .NET number style "Number" reads it: white space around, a leading or a trailing sign,
// group separators and a decimal point; no exponent.
bool IsNumberIn(const QString& text, const QLocale& culture) {
    // The pattern depends only on the culture's four marks; it is built once for each set of them, since
    // an export asks it for every text of every control.
    const QString key = culture.decimalPoint() + u'\x1f' + culture.groupSeparator() + u'\x1f' +
                        culture.negativeSign() + u'\x1f' + culture.positiveSign();
    thread_local QHash<QString, QRegularExpression> patterns;
    auto known = patterns.constFind(key);
    if (known == patterns.constEnd()) {
        const QString point = QRegularExpression::escape(culture.decimalPoint());
        const QString group = QRegularExpression::escape(culture.groupSeparator());
        const QString sign = QStringLiteral("[-+%1%2]")
                                 .arg(QRegularExpression::escape(culture.negativeSign()),
                                      QRegularExpression::escape(culture.positiveSign()));
        const QString digits = QStringLiteral("(?:\\d(?:\\d|%1)*(?:%2\\d*)?|%2\\d+)").arg(group, point);
        QRegularExpression number(QStringLiteral("^\\s*(?:%1?%2|%2%1)\\s*$").arg(sign, digits),
                                  QRegularExpression::UseUnicodePropertiesOption);
        number.optimize();
        known = patterns.insert(key, number);
    }
    return known->match(text).hasMatch();
}

} // namespace

bool SerializeLocalizedContentVisitor::IsLocErrorDetectionEnabled = false;

SerializeLocalizedContentVisitor::SerializeLocalizedContentVisitor() = default;
SerializeLocalizedContentVisitor::~SerializeLocalizedContentVisitor() = default;

SerializeLocalizedContentVisitor& SerializeLocalizedContentVisitor::instance() {
    static SerializeLocalizedContentVisitor visitor;
    return visitor;
}

void SerializeLocalizedContentVisitor::GenerateMarkupStringFromTextID(ITevMaskeWpfControl* control,
                                                                      RecordedTexts& recorded) {
    if (!control)
        return;
    m_mode = TargetToGenerate_t::EmulatedMarkupString;
    m_recorded = &recorded;
    control->accept(*this);
    m_recorded = nullptr;
}

void SerializeLocalizedContentVisitor::GenerateLocalizedStringFromTextID(ITevMaskeWpfControl* control,
                                                                         RecordedTexts& recorded) {
    if (!control)
        return;
    m_mode = TargetToGenerate_t::RealLocalizedString;
    m_recorded = &recorded;
    control->accept(*this);
    m_recorded = nullptr;
}

bool SerializeLocalizedContentVisitor::shouldHaveLocalizedText(const QObject* control, const QString& text) {
    if (qobject_cast<const KorvaneGroupBox*>(control))
        return true;
    if (text.isEmpty())
        return false;
    return !IsNumberIn(text, runtime::Culture::Current()) && !IsNumberIn(text, runtime::Culture::Invariant());
}

QString SerializeLocalizedContentVisitor::GetMarkupStringFromTextID(int textId, const QString& hint,
                                                                    XamlSyntaxToUse_t syntax,
                                                                    int selectedLine) {
    QString h = hint.isEmpty() ? MissingHint : hint;
    h.replace(QLatin1Char(','), QLatin1Char('_'));
    const qsizetype before = h.size();
    h.remove(QLatin1Char('\r'));
    h.remove(QLatin1Char('\n'));
    const bool multiLine = h.size() < before;
    // Blanks and any other white space: the marker's own blanks delimit it.
    for (QChar& c : h) {
        if (c.isSpace())
            c = QLatin1Char('_');
    }
    if (h.size() > MaxHintLength)
        h = h.left(HintEndLength) + ShortenedHintGap + h.right(HintEndLength);

    const bool element = syntax == XamlSyntaxToUse_t::UseXamlElementSyntax;
    const QString multiLineWord = multiLine ? QStringLiteral("True") : QStringLiteral("False");
    QString marker =
        element
            ? QStringLiteral("[%1|Localize Id=\"%2\" Hint=\"%3\" IsMultiLine=\"%4\"")
                  .arg(SyntaxName(syntax), QString::number(textId), EscapeAttributeValue(h), multiLineWord)
            : QStringLiteral("[%1|Localize Id=%2, Hint=%3, IsMultiLine=%4")
                  .arg(SyntaxName(syntax), QString::number(textId), EscapeExtensionValue(h), multiLineWord);
    if (selectedLine != WpfGuiHelpers::LocalizeExtension::GetDefaultSelectedLine())
        marker += element ? QStringLiteral(" SelectedLine=\"%1\"").arg(selectedLine)
                          : QStringLiteral(", SelectedLine=%1").arg(selectedLine);
    return marker + QStringLiteral(" ]");
}

QString SerializeLocalizedContentVisitor::GetLocalizedStringFromTextID(int textId, const QString& shownText) {
    const QString hostText =
        textId == 0 ? QString() : WpfGuiHelpers::LocalizeExtension(QString::number(textId)).ProvideValue();
    if (hostText == shownText || !IsLocErrorDetectionEnabled)
        return shownText;
    return QLatin1Char('{') + shownText + QLatin1Char('}');
}

QString SerializeLocalizedContentVisitor::ResolveLocalizationMarkers(const QString& line) {
    if (line.isEmpty())
        return line;
    // Lazy up to " ]": a hint never holds a blank, so the first " ]" closes the marker.
    static const QRegularExpression element(QStringLiteral("\\[UseXamlElementSyntax\\|(Localize\\s.*? )\\]"));
    static const QRegularExpression property(
        QStringLiteral("\\[UseXamlPropertySyntax\\|(Localize\\s.*? )\\]"));
    static const QRegularExpression quoteInHint(QStringLiteral("(Hint=\"[^ \"]*)\"([^ \"]*\")"));
    QString out = line;
    out.replace(element, QStringLiteral("<\\1/>"));
    out.replace(property, QStringLiteral("{\\1}"));
    for (QString previous; previous != out;) {
        previous = out;
        out.replace(quoteInHint, QStringLiteral("\\1&quot;\\2"));
    }
    return out;
}

QString SerializeLocalizedContentVisitor::getTargetString(const ui::DependencyObject& control,
                                                          XamlSyntaxToUse_t syntax) const {
    const int textId = CTevMaskeWpfWindow::GetLocalizedTextId(&control);
    const auto it = m_recorded->find(control.Self());
    QString recorded = it != m_recorded->end() ? it->second : QString();
    if (textId == 0 && !shouldHaveLocalizedText(control.Self(), recorded))
        return recorded;
    return m_mode == TargetToGenerate_t::EmulatedMarkupString
               ? GetMarkupStringFromTextID(textId, recorded, syntax, 0)
               : GetLocalizedStringFromTextID(textId, recorded);
}

void SerializeLocalizedContentVisitor::Apply(ui::DependencyObject& control,
                                             const ui::DependencyProperty& property,
                                             XamlSyntaxToUse_t syntax) {
    if (!m_recorded)
        return;
    const QVariant current = control.GetValue(property);
    if (current.metaType() != QMetaType::fromType<QString>())
        return;
    if (m_mode == TargetToGenerate_t::EmulatedMarkupString) {
        (*m_recorded)[control.Self()] = current.toString();
    } else if (m_recorded->find(control.Self()) == m_recorded->end()) {
        return; // not seen by the first pass: nothing to put back
    }
    control.SetValue(property, getTargetString(control, syntax));
}

void SerializeLocalizedContentVisitor::visit(PositionNumberRefPointButton& control) {
    Apply(control, PositionNumberRefPointButton::ContentProperty, XamlSyntaxToUse_t::UseXamlElementSyntax);
}
void SerializeLocalizedContentVisitor::visit(PrecastRefPointButton& control) {
    Apply(control, PrecastRefPointButton::ContentProperty, XamlSyntaxToUse_t::UseXamlElementSyntax);
}
void SerializeLocalizedContentVisitor::visit(KorvaneRadioButton& control) {
    Apply(control, KorvaneRadioButton::ContentProperty, XamlSyntaxToUse_t::UseXamlElementSyntax);
}
void SerializeLocalizedContentVisitor::visit(KorvaneGroupBox& control) {
    Apply(control, KorvaneGroupBox::HeaderProperty, XamlSyntaxToUse_t::UseXamlPropertySyntax);
}
void SerializeLocalizedContentVisitor::visit(KorvaneLabel& control) {
    Apply(control, KorvaneLabel::ContentProperty, XamlSyntaxToUse_t::UseXamlElementSyntax);
}
void SerializeLocalizedContentVisitor::visit(KorvaneCheckBox& control) {
    Apply(control, KorvaneCheckBox::ContentProperty, XamlSyntaxToUse_t::UseXamlElementSyntax);
}
void SerializeLocalizedContentVisitor::visit(KorvaneToggleButton& control) {
    Apply(control, KorvaneToggleButton::ContentProperty, XamlSyntaxToUse_t::UseXamlElementSyntax);
}
void SerializeLocalizedContentVisitor::visit(KorvaneRefPointButton& control) {
    Apply(control, KorvaneRefPointButton::ContentProperty, XamlSyntaxToUse_t::UseXamlElementSyntax);
}
void SerializeLocalizedContentVisitor::visit(KorvaneResourceButton& control) {
    Apply(control, KorvaneResourceButton::ContentProperty, XamlSyntaxToUse_t::UseXamlElementSyntax);
}
void SerializeLocalizedContentVisitor::visit(KorvaneButton& control) {
    Apply(control, KorvaneButton::ContentProperty, XamlSyntaxToUse_t::UseXamlElementSyntax);
}

void SerializeLocalizedContentVisitor::visit(KorvaneTextBox& control) {
    if (!m_recorded)
        return;
    constexpr XamlSyntaxToUse_t syntax = XamlSyntaxToUse_t::UseXamlElementSyntax;
    if (m_mode == TargetToGenerate_t::EmulatedMarkupString) {
        (*m_recorded)[control.Self()] = control.GetTextFromEditBox();
        // The marker is no value of the box: its check would refuse it and restore the old text.
        const bool checking = control.IsCheckOn();
        control.SetIsCheckOn(false);
        control.SetValue(ui::TextBox::TextProperty, getTargetString(control, syntax));
        control.SetIsCheckOn(checking);
        return;
    }
    if (m_recorded->find(control.Self()) == m_recorded->end())
        return; // not seen by the first pass: nothing to put back
    control.SetTextToEditBox(getTargetString(control, syntax), false);
}

} // namespace KorvaneWpfControls
