#pragma once

#include "include/formloom/formloom_export.h"

#include <QObject>
#include <QString>

#include <memory>

namespace ui {
class Label;
}

namespace WpfGuiHelpers {

// Turns a host text id into a display string: "{loc:Localize 2600095}" in XAML, or in code
// `LocalizeExtension(QStringLiteral("2600095")).ProvideValue()`.
//
// Ids that are multiples of 10000 carry no text and show as "[hint]" or "[id]", as do ids whose text is
// empty, so a missing text is visible in the dialog. Underscores and ampersands of host texts are
// converted for access-key content (see CheckAndPreserveUnderscores).
class FORMLOOM_EXPORT LocalizeExtension : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString Id MEMBER m_id)
    Q_PROPERTY(QString Hint MEMBER m_hint)
    Q_PROPERTY(QString VariableStrg MEMBER m_variableStrg)
    Q_PROPERTY(int MaxTextLength MEMBER m_maxTextLength)
    Q_PROPERTY(bool IsMultiLine MEMBER m_isMultiLine)
    Q_PROPERTY(int SelectedLine MEMBER m_selectedLine)

public:
    static constexpr int DefaultMaxTextLength = 256;

    Q_INVOKABLE LocalizeExtension();
    // The one-string form: "2600095", "2600095 Hint" or "Hint 2600095"; a hint given so is one word.
    Q_INVOKABLE explicit LocalizeExtension(const QString& stringIdAndHint);

    // The display string. Throws runtime::FormatException for an `Id` that is not a decimal 32-bit number;
    // missing texts never throw.
    QString ProvideValue(const void* serviceProvider = nullptr) const;
    // A new caption showing ProvideValue() whose "_" marks the access key, for code that builds content
    // itself. The caller owns it.
    std::unique_ptr<ui::Label> ProvideContentPresenter() const;

    QString Id() const { return m_id; }
    void SetId(const QString& id) { m_id = id; }
    QString Hint() const { return m_hint; }
    void SetHint(const QString& hint) { m_hint = hint; }
    QString VariableStrg() const { return m_variableStrg; }
    void SetVariableStrg(const QString& variable) { m_variableStrg = variable; }
    int MaxTextLength() const { return m_maxTextLength; }
    void SetMaxTextLength(int length) { m_maxTextLength = length; }
    bool IsMultiLine() const { return m_isMultiLine; }
    void SetIsMultiLine(bool multiLine) { m_isMultiLine = multiLine; }
    // With IsMultiLine false: 0 gives the single-line form, n >= 1 line n of the whole text.
    int SelectedLine() const { return m_selectedLine; }
    void SetSelectedLine(int line) { m_selectedLine = line; }

    // Prepares a host text for access-key content: "_" doubles, "&x" becomes "_x", "&&" becomes "&".
    static QString CheckAndPreserveUnderscores(const QString& text);
    // Turns doubled underscores back into single ones (texts handed back to legacy code).
    static QString RemoveDoubleUnderscores(const QString& text);
    // The whole text of an id, lines separated by '\n'; empty when none.
    static QString GetKorvplotText(quint32 textId);
    // The point symbol's name in the current language; "Missing localized text" when the symbol has no
    // description or no name in that language.
    static QString getCoatedPointSymbolDescriptionFromXML(int iconNumber);
    // The line the XAML export writes when it sets none.
    static int GetDefaultSelectedLine() { return 0; }

private:
    QString FetchText(quint32 id) const;

    QString m_id;
    QString m_hint;
    QString m_variableStrg;
    int m_maxTextLength = DefaultMaxTextLength;
    bool m_isMultiLine = false;
    int m_selectedLine = 0;
};

} // namespace WpfGuiHelpers
