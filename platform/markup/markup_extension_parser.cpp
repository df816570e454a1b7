/*
 * Turns the brace syntax of an attribute into a `XamlNode` in one left-to-right pass over a shared
 * cursor, `m_at`. `Parse` trims the text, reads the outer extension and then demands that nothing
 * follows it. Reading an argument can recurse into another extension, so nested braces become
 * child nodes. Failures are thrown with the attribute's position, not that of the character where
 * the scan stopped. The scanner holds a view of the text and a reference to the scope, so both
 * must outlive it.
 */
#include "platform/markup/markup_extension_parser.h"

#include "platform/markup/xaml_parse_exception.h"

namespace markup {

namespace {

class Scanner {
public:
    Scanner(QStringView text, XamlPosition pos, const XamlNamespaceScope& scope)
        : m_text(text), m_pos(pos), m_scope(scope) {}

    XamlNodePtr Extension(int depth) {
        // The outermost extension has depth 0, so depth 64 is still read and depth 65 is refused.
        // The bound keeps the recursion through `Value` from exhausting the stack.
        if (depth > MarkupExtensionParser::MaxNesting)
            Fail(QStringLiteral("Markup extensions are nested too deeply"));
        Expect(u'{');
        SkipSpace();
        const QString typeName = Name();
        if (typeName.isEmpty())
            Fail(QStringLiteral("A markup extension needs a type name"));
        auto node = std::make_shared<XamlNode>();
        node->braceSyntax = true;
        node->pos = m_pos;
        node->scope = m_scope;
        // Without a colon the index is -1, so `mid(0)` below keeps the whole name; "x:Static"
        // splits into prefix "x" and name "Static".
        const qsizetype colon = typeName.indexOf(QLatin1Char(':'));
        const QString prefix = colon < 0 ? QString() : typeName.left(colon);
        node->typeName = typeName.mid(colon + 1);
        node->ns = m_scope ? m_scope->value(prefix) : QString();
        // A name without a prefix may end up with an empty namespace; a written prefix must
        // resolve to one.
        if (node->ns.isEmpty() && !prefix.isEmpty())
            Fail(QStringLiteral("The prefix '%1' is not declared").arg(prefix));
        SkipSpace();
        bool named = false;
        while (!AtEnd() && Peek() != u'}') {
            XamlMember member;
            member.pos = m_pos;
            // A named argument is "Name=value"; look ahead for '=' before the next separator.
            const qsizetype save = m_at;
            // For "Items[0].Name" the scan stops at '[', which is not '=', so the cursor goes back
            // to `save` and `Value` reads the argument again from its start.
            const QString name = Name();
            SkipSpace();
            if (!name.isEmpty() && !AtEnd() && Peek() == u'=') {
                ++m_at;
                named = true;
                const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
                member.name = name.mid(dot + 1);
                member.owner = dot < 0 ? QString() : name.left(dot);
                member.ownerNs = node->ns;
            } else {
                if (named)
                    Fail(QStringLiteral("A positional argument cannot follow a named one in '%1'")
                             .arg(m_text.toString()));
                m_at = save;
            }
            SkipSpace();
            Value(member, depth);
            node->members.push_back(std::move(member));
            SkipSpace();
            if (!AtEnd() && Peek() == u',') {
                // The loop condition looks for '}' again after a comma, so "{Binding A,}" is
                // accepted.
                ++m_at;
                SkipSpace();
            } else {
                break;
            }
        }
        Expect(u'}');
        return node;
    }

    void Finish() {
        SkipSpace();
        if (!AtEnd())
            Fail(QStringLiteral("Unexpected text after the markup extension: '%1'")
                     .arg(m_text.mid(m_at).toString()));
    }

private:
    void Value(XamlMember& member, int depth) {
        if (AtEnd())
            Fail(QStringLiteral("A value is missing in '%1'").arg(m_text.toString()));
        const QChar c = Peek();
        if (c == u'\'' || c == u'"') {
            ++m_at;
            QString text;
            while (!AtEnd() && Peek() != c) {
                // Inside quotes a backslash admits the quote character itself. Commas and braces
                // need no escape here, and the text is neither trimmed nor passed through
                // `Unescape`.
                if (Peek() == u'\\' && m_at + 1 < m_text.size())
                    ++m_at;
                text += m_text[m_at++];
            }
            Expect(c);
            member.text = text;
            return;
        }
        // "{}" is the escape for literal text, so a '{' directly followed by '}' falls through to
        // the bare text below instead of starting a nested extension.
        if (c == u'{' && !(m_at + 1 < m_text.size() && m_text[m_at + 1] == u'}')) {
            member.isText = false;
            member.values.push_back(Extension(depth + 1));
            return;
        }
        // Bare text up to the next separator; braces inside it ("{}{0:F2}") must balance.
        QString text;
        // In "{}{0:F2}}" the count goes 1, 0, 1, 0, and the last '}' meets 0 and ends the value.
        // `Unescape` then leaves "{0:F2}". The count cannot go negative, because a '}' at 0 stops
        // the loop.
        int braces = 0;
        while (!AtEnd()) {
            const QChar ch = Peek();
            if (braces == 0 && (ch == u',' || ch == u'}'))
                break;
            if (ch == u'\\' && m_at + 1 < m_text.size()) {
                ++m_at;
                text += m_text[m_at++];
                continue;
            }
            if (ch == u'{')
                ++braces;
            else if (ch == u'}')
                --braces;
            text += ch;
            ++m_at;
        }
        member.text = MarkupExtensionParser::Unescape(QStringView(text).trimmed());
    }

    QString Name() {
        const qsizetype start = m_at;
        while (!AtEnd()) {
            const QChar ch = Peek();
            if (!(ch.isLetterOrNumber() || ch == u'_' || ch == u'.' || ch == u':'))
                break;
            ++m_at;
        }
        return m_text.mid(start, m_at - start).toString();
    }
    void SkipSpace() {
        while (!AtEnd() && Peek().isSpace())
            ++m_at;
    }
    void Expect(QChar c) {
        if (AtEnd() || Peek() != c)
            Fail(QStringLiteral("Expected '%1' in '%2'").arg(c).arg(m_text.toString()));
        ++m_at;
    }
    bool AtEnd() const { return m_at >= m_text.size(); }
    QChar Peek() const { return m_text[m_at]; }
    [[noreturn]] void Fail(const QString& message) const {
        throw XamlParseException(message, m_pos.line, m_pos.column);
    }

    QStringView m_text;
    qsizetype m_at = 0;
    XamlPosition m_pos;
    const XamlNamespaceScope& m_scope;
};

} // namespace

XamlNodePtr MarkupExtensionParser::Parse(QStringView text, XamlPosition pos,
                                         const XamlNamespaceScope& scope) {
    Scanner scanner(text.trimmed(), pos, scope);
    XamlNodePtr node = scanner.Extension(0);
    scanner.Finish();
    return node;
}

bool MarkupExtensionParser::IsExtension(QStringView text) {
    // The text is not trimmed here, unlike in `Parse`, so a space before '{' makes it plain text.
    return text.startsWith(u'{') && !text.startsWith(u"{}");
}

QString MarkupExtensionParser::Unescape(QStringView text) {
    return text.startsWith(u"{}") ? text.mid(2).toString() : text.toString();
}

} // namespace markup
