/*
 * Parses a text id, fetches the host text through HostTextLookup and passes it through the
 * TextRules conversions. ProvideValue drives this: it settles textless ids first, lets FetchText
 * choose the lookup from the extension's properties, and falls back to the bracketed hint or id
 * when the text is empty. The remaining static methods are thin forwards, apart from the point
 * symbol lookup, which reads the resource services instead.
 */
#include "services/localization/localize_extension.h"
#include "include/tevkor/general_utils.h"
#include "include/tevkor/resource_objects.h"
#include "platform/runtime/exceptions.h"
#include "platform/ui/label.h"
#include "services/localization/host_text_lookup.h"
#include "services/localization/text_rules.h"

#include <cstdlib>
#include <memory>

namespace WpfGuiHelpers {

namespace {

constexpr QStringView WideEscape = u"%W";

// Decodes the host's "%W" escapes. The narrow form handed over is UTF-8, so no other character is lost.
QString DecodeWideEscapes(const QString& text) {
    const QByteArray narrow = text.toUtf8();
    // The buffer is released with free() on leaving the function, after fromWCharArray has copied
    // it. A null result keeps the text undecoded.
    const std::unique_ptr<wchar_t, decltype(&std::free)> wide(
        AllocateStrUnicodeFromAsciiWithWSeq(narrow.constData()), &std::free);
    return wide ? QString::fromWCharArray(wide.get()) : text;
}

} // namespace

LocalizeExtension::LocalizeExtension() = default;

LocalizeExtension::LocalizeExtension(const QString& stringIdAndHint) {
    const TextRules::IdAndHint parts = TextRules::SplitIdAndHint(stringIdAndHint);
    if (parts.id)
        m_id = *parts.id;
    if (parts.hint)
        m_hint = *parts.hint;
}

QString LocalizeExtension::ProvideValue(const void* serviceProvider) const {
    (void)serviceProvider;
    // An empty id stays 0, which is a textless id, so it shows the hint, or "[0]" without one, and
    // does not throw.
    qint64 id = 0;
    if (!m_id.isEmpty()) {
        bool ok = false;
        id = m_id.trimmed().toInt(&ok);
        if (!ok)
            throw runtime::FormatException(
                QStringLiteral("LocalizeExtension.ProvideValue: the text id \"%1\" is "
                               "not a decimal 32-bit number")
                    .arg(m_id));
    }
    // Built from the parsed number, so an id written as " 0042 " shows as "42" in brackets.
    const QString idText = QString::number(id);
    // 2600000 is a multiple of 10000 and ends here without asking the host; 2600095 goes on.
    if (TextRules::IsTextlessId(id))
        return TextRules::Bracketed(m_hint, idText);
    // The host counts text ids unsigned; a negative id reaches it as its 32-bit pattern.
    QString text = FetchText(quint32(id));
    if (text.isEmpty())
        return TextRules::Bracketed(m_hint, idText);
    // Decoding comes before the underscore and ampersand rules, so that those see the final
    // characters.
    if (text.contains(WideEscape))
        text = DecodeWideEscapes(text);
    return TextRules::CheckAndPreserveUnderscores(text);
}

std::unique_ptr<ui::Label> LocalizeExtension::ProvideContentPresenter() const {
    return std::make_unique<ui::Label>(ProvideValue());
}

// Without IsMultiLine the variable part is ignored; with it SelectedLine is ignored, and
// MaxTextLength counts only when a variable part is set.
QString LocalizeExtension::FetchText(quint32 id) const {
    if (!m_isMultiLine) {
        if (m_selectedLine <= 0)
            return HostTextLookup::SingleLine(id);
        return TextRules::SelectLine(HostTextLookup::WholeText(id), m_selectedLine);
    }
    if (m_variableStrg.isEmpty())
        return HostTextLookup::WholeText(id);
    return HostTextLookup::WithVariable(id, m_variableStrg, m_maxTextLength);
}

QString LocalizeExtension::CheckAndPreserveUnderscores(const QString& text) {
    return TextRules::CheckAndPreserveUnderscores(text);
}

QString LocalizeExtension::RemoveDoubleUnderscores(const QString& text) {
    return TextRules::RemoveDoubleUnderscores(text);
}

QString LocalizeExtension::GetKorvplotText(quint32 textId) {
    return HostTextLookup::WholeText(textId);
}

QString LocalizeExtension::getCoatedPointSymbolDescriptionFromXML(int iconNumber) {
    const auto definition = CRUX_Service_PointSymbolResources::GetPointSymbolDefinition(
        iconNumber, int(PointSymbolDefinitionKind::Description));
    if (definition) {
        const auto name = definition->Names().find(CRUX_Service_KorvaneLocalisation::GetLanguage());
        if (name != definition->Names().end())
            return QString::fromStdWString(name->second);
    }
    return QStringLiteral("Missing localized text");
}

} // namespace WpfGuiHelpers
