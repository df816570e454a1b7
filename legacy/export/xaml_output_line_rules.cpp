/*
 * Turns the lines of a written mask into XAML that loads. CleanLines first takes out button styles
 * that span several lines, which needs the whole list, and then passes the remaining lines one by
 * one to CleanLine. CleanLine chains the single-line rewrites, each working on the result of the
 * one before, and drops a line that ends up empty. No state is kept between lines, so a pattern
 * finds only what stands within one line.
 */
#include "legacy/export/xaml_output_line_rules.h"

#include "legacy/export/serialize_localized_content_visitor.h"

#include "platform/markup/xaml_namespaces.h"
#include "platform/markup/xaml_writer.h"

#include <QRegularExpression>

#include <array>

namespace KorvaneWpfControls {

namespace {

// Regex patterns for removeLinesRange, hence the escaped dot.
const QString ButtonStyleStart = QStringLiteral("<KorvaneButton\\.Style>");
const QString ButtonStyleEnd = QStringLiteral("</KorvaneButton\\.Style>");

// The root element's start tag, not one of its property elements (CTevMaskeWpfWindow.Resources).
const QRegularExpression& RootElement() {
    // One character other than a dot must follow the name and belongs to the group, so
    // "<CTevMaskeWpfWindow " matches up to and including the blank.
    static const QRegularExpression re(QStringLiteral("(<CTevMaskeWpfWindow[^\\.])"));
    return re;
}

bool IsExactMatch(const QString& line, const QRegularExpression& re) {
    // An invalid pattern counts as no match, so it can neither open nor close a range.
    if (!re.isValid() || !re.match(line).hasMatch())
        return false;
    return QString(line).remove(re).trimmed().isEmpty();
}

} // namespace

bool isExactMatchingLine(const QString& line, const QString& regex) {
    return IsExactMatch(line, QRegularExpression(regex));
}

QStringList removeLinesRange(const QStringList& lines, const QString& firstLineRegex,
                             const QString& lastLineRegex) {
    const QRegularExpression first(firstLineRegex);
    const QRegularExpression last(lastLineRegex);
    QStringList taken;
    QStringList pending; // the lines of a range not yet closed
    bool inRange = false;
    // Ranges do not nest: a further first line inside an open range just joins pending, and the
    // next last line closes the range.
    for (const QString& line : lines) {
        if (IsExactMatch(line, first)) {
            inRange = true;
            pending << line;
        } else if (!inRange) {
            taken << line;
        } else {
            pending << line;
        }
        // Tested on the opening line too, so a line that matches both patterns is a range of its
        // own.
        if (inRange && IsExactMatch(line, last)) {
            inRange = false;
            pending.clear();
        }
    }
    // Pending is filled here only by a range left open, whose lines all come after the taken ones,
    // so the order holds.
    return taken + pending;
}

namespace XamlOutputLineRules {

QString AddClassName(const QString& line, const QString& className) {
    if (className.isEmpty() || !RootElement().match(line).hasMatch() ||
        line.contains(QLatin1String("x:Class=")))
        return line;
    // The group ends with the blank after the name: with "A.B", <CTevMaskeWpfWindow Width="5">
    // becomes <CTevMaskeWpfWindow x:Class="A.B" Width="5">.
    return QString(line).replace(RootElement(), QStringLiteral("\\1x:Class=\"") +
                                                    markup::XamlWriter::EscapeAttribute(className) +
                                                    QStringLiteral("\" "));
}

QString ResolveToolTipPlaceholders(const QString& line) {
    static const QRegularExpression withKind(
        QStringLiteral("ToolTip=\"PlaceHolder for ProvideToolTip *([^\"]+)\""));
    QString out = line;
    out.replace(QStringLiteral("ToolTip=\"PlaceHolder for ProvideToolTip\""),
                QStringLiteral("ToolTip=\"{ProvideToolTip}\""));
    // ToolTip="PlaceHolder for ProvideToolTip Button" becomes ToolTip="{ProvideToolTip
    // ToolTipHint=Button}".
    out.replace(withKind, QStringLiteral("ToolTip=\"{ProvideToolTip ToolTipHint=\\1}\""));
    return out;
}

QString AddXamlLanguageNamespace(const QString& line) {
    static const QRegularExpression startTag(QStringLiteral("(<CTevMaskeWpfWindow[^>]*)(>)"));
    // The RootElement test is needed because startTag alone would also match
    // <CTevMaskeWpfWindow.Resources>.
    if (!RootElement().match(line).hasMatch() || line.contains(QLatin1String("xmlns:x=")))
        return line;
    return QString(line).replace(startTag, QStringLiteral("\\1 xmlns:x=\"") + markup::XamlLanguageNamespace +
                                               QStringLiteral("\" \\2"));
}

QString RemoveListItems(const QString& line) {
    // The leading \s* takes the indentation along, so a line holding just one item becomes empty
    // and CleanLine drops it.
    static const std::array<QRegularExpression, 5> items{
        QRegularExpression(QStringLiteral("\\s*<KorvaneItemsControl[^ ]*Item.*?/>")),
        QRegularExpression(QStringLiteral("\\s*<av:ComboBoxItem.*?/>")),
        QRegularExpression(QStringLiteral("\\s*<av:ComboBoxItem.*?</av:ComboBoxItem>")),
        QRegularExpression(QStringLiteral("\\s*<av:ListBoxItem.*?/>")),
        QRegularExpression(QStringLiteral("\\s*<av:ListBoxItem.*?</av:ListBoxItem>")),
    };
    QString out = line;
    for (const QRegularExpression& re : items)
        out.remove(re);
    return out;
}

QString RemoveThemesNamespace(const QString& line) {
    static const QRegularExpression themes(
        QStringLiteral("(<CTevMaskeWpfWindow.*)xmlns:mwt=\"[^\"]+\"([^>]*>)"));
    return QString(line).replace(themes, QStringLiteral("\\1\\2"));
}

QString RemoveInlineButtonStyles(const QString& line) {
    // Such a line is no exact match for ButtonStyleStart, since text is left beside the tag, so
    // removeLinesRange does not treat it as the start of a range.
    static const QRegularExpression style(
        QStringLiteral("<KorvaneButton\\.Style>.*</KorvaneButton\\.Style>"));
    return QString(line).remove(style);
}

std::optional<QString> CleanLine(const QString& line, const QString& className) {
    QString out = SerializeLocalizedContentVisitor::ResolveLocalizationMarkers(line);
    out = AddClassName(out, className);
    out = ResolveToolTipPlaceholders(out);
    out = AddXamlLanguageNamespace(out);
    out = RemoveListItems(out);
    out = RemoveThemesNamespace(out);
    out = RemoveInlineButtonStyles(out);
    // Tests for empty, not blank: an indented inline style leaves its indentation behind and the
    // line stays.
    if (out.isEmpty())
        return std::nullopt;
    return out;
}

QStringList CleanLines(const QStringList& lines, const QString& className) {
    QStringList out;
    for (const QString& line : removeLinesRange(lines, ButtonStyleStart, ButtonStyleEnd)) {
        if (std::optional<QString> cleaned = CleanLine(line, className))
            out << *cleaned;
    }
    return out;
}

} // namespace XamlOutputLineRules

} // namespace KorvaneWpfControls
