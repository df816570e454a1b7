/*
 * Turns XAML text into a tree of nodes by recursive descent over QXmlStreamReader's tokens.
 * Document finds the root and calls Element, which calls itself for children and PropertyElement
 * for dotted names; the latter adds a member to the parent instead of a child node. They all move
 * the same stream cursor, so each must stop exactly at its own end tag. A stack of namespace
 * scopes follows the nesting, and object nodes keep their scope so that prefixes can still be
 * resolved later. A fault ends the read by exception, so no partial tree gets out.
 */
#include "platform/markup/xaml_node_reader.h"

#include "platform/markup/markup_extension_parser.h"
#include "platform/markup/xaml_namespaces.h"
#include "platform/markup/xaml_parse_exception.h"

#include <QRegularExpression>
#include <QXmlStreamReader>

namespace markup {

namespace {

const QString XmlNamespace = QStringLiteral("http://www.w3.org/XML/1998/namespace");
// Designer-only attributes that XAML editors add; they carry nothing for the running program.
const QStringList IgnoredNamespaces{
    QStringLiteral("http://schemas.openxmlformats.org/markup-compatibility/2006"),
    QStringLiteral("http://schemas.microsoft.com/expression/blend/2008")};

// Collapses each run of whitespace to one space and drops it at the ends, so line breaks and
// indentation in the XAML do not reach the value: "  Save\n   all " becomes "Save all".
QString NormalizedText(QStringView text) {
    static const QRegularExpression space(QStringLiteral("\\s+"));
    return text.toString().replace(space, QStringLiteral(" ")).trimmed();
}

// Serves one document: the scope stack and the ignorable namespaces are not reset between reads.
class Reader {
public:
    explicit Reader(QXmlStreamReader& xml) : m_xml(xml) {}

    XamlNodePtr Document() {
        XamlNodePtr root;
        // An empty scope at the bottom lets PushScope copy or share the top without testing for an
        // empty stack.
        m_scopes.push_back(std::make_shared<QHash<QString, QString>>());
        while (!m_xml.atEnd()) {
            switch (m_xml.readNext()) {
            case QXmlStreamReader::DTD:
                Fail(QStringLiteral("Document type declarations are not allowed in XAML"));
            case QXmlStreamReader::EntityReference:
                Fail(QStringLiteral("Entity references are not allowed in XAML"));
            case QXmlStreamReader::StartElement:
                if (root)
                    Fail(QStringLiteral("A XAML document has one root element"));
                // Never null here: without a parent, Element either returns a node or throws.
                root = Element(nullptr, 1);
                break;
            case QXmlStreamReader::Characters:
                if (!m_xml.isWhitespace())
                    Fail(QStringLiteral("Text outside the root element"));
                break;
            default:
                break;
            }
        }
        // The loop also ends on malformed XML, since atEnd is true after an error. Checking this
        // first reports the XML error rather than a missing root.
        CheckXml();
        if (!root)
            Fail(QStringLiteral("The XAML document has no root element"));
        return root;
    }

private:
    // Reads the element whose start tag was just read, up to its end tag.
    std::shared_ptr<XamlNode> Element(XamlNode* parent, int depth) {
        if (depth > XamlNodeReader::MaxDepth)
            Fail(QStringLiteral("Elements are nested more than %1 deep").arg(XamlNodeReader::MaxDepth));
        // Comes before the name is examined because property elements may declare prefixes too.
        // Each way out that does not throw pops this scope once.
        PushScope();
        // Taken now, because the cursor moves on while the children are read.
        const XamlPosition pos = Position();
        const QString local = m_xml.name().toString();
        const qsizetype dot = local.indexOf(QLatin1Char('.'));
        if (dot >= 0) {
            if (!parent)
                Fail(QStringLiteral("The root element cannot be a property element: '%1'").arg(local));
            // "Grid.RowDefinitions" gives owner "Grid" and name "RowDefinitions". The result goes
            // into the parent's members, and the null returned below tells the caller that there
            // is no child to add.
            PropertyElement(*parent, local.left(dot), local.mid(dot + 1), pos, depth);
            m_scopes.pop_back();
            return nullptr;
        }
        auto node = std::make_shared<XamlNode>();
        node->ns = m_xml.namespaceUri().toString();
        node->typeName = local;
        node->pos = pos;
        node->scope = m_scopes.back();
        if (node->ns.isEmpty())
            Fail(QStringLiteral("The element '%1' has no XML namespace").arg(local));
        Attributes(*node);
        QString text;
        while (!m_xml.atEnd()) {
            switch (m_xml.readNext()) {
            case QXmlStreamReader::StartElement: {
                // Text before a child becomes its own node first, which keeps document order:
                // "one", a Bold element, "two" give three content entries.
                FlushText(*node, text);
                if (auto child = Element(node.get(), depth + 1))
                    node->content.push_back(std::move(child));
                break;
            }
            case QXmlStreamReader::Characters:
                if (!m_xml.isWhitespace())
                    text += m_xml.text();
                break;
            case QXmlStreamReader::EntityReference:
                Fail(QStringLiteral("Entity references are not allowed in XAML"));
            case QXmlStreamReader::EndElement:
                FlushText(*node, text);
                m_scopes.pop_back();
                return node;
            default:
                break;
            }
        }
        CheckXml();
        Fail(QStringLiteral("The element '%1' is not closed").arg(local));
    }

    void PropertyElement(XamlNode& parent, const QString& owner, const QString& name, XamlPosition pos,
                         int depth) {
        // Namespace declarations are not counted here, as the XML reader lists them apart from the
        // attributes.
        if (!m_xml.attributes().isEmpty())
            Fail(QStringLiteral("The property element '%1.%2' cannot have attributes").arg(owner, name));
        XamlMember member;
        member.owner = owner;
        member.ownerNs = m_xml.namespaceUri().toString();
        member.name = name;
        member.isText = false;
        member.pos = pos;
        QString text;
        while (!m_xml.atEnd()) {
            switch (m_xml.readNext()) {
            case QXmlStreamReader::StartElement: {
                if (!text.isEmpty())
                    Fail(QStringLiteral("The property element '%1.%2' mixes text and elements")
                             .arg(owner, name));
                // A null child means a dotted name. Its member has already been added to the
                // parent by then, but the exception discards the whole tree.
                auto child = Element(&parent, depth + 1);
                if (!child)
                    Fail(QStringLiteral("A property element cannot hold another property element"));
                member.values.push_back(std::move(child));
                break;
            }
            case QXmlStreamReader::Characters:
                if (!m_xml.isWhitespace()) {
                    if (!member.values.empty())
                        Fail(QStringLiteral("The property element '%1.%2' mixes text and elements")
                                 .arg(owner, name));
                    text += m_xml.text();
                }
                break;
            case QXmlStreamReader::EntityReference:
                Fail(QStringLiteral("Entity references are not allowed in XAML"));
            case QXmlStreamReader::EndElement:
                // Without child elements the value is text, and an empty property element yields
                // an empty string. Members from attributes precede this one, as Attributes runs
                // before the content is read.
                if (member.values.empty()) {
                    member.isText = true;
                    member.text = NormalizedText(text);
                }
                parent.members.push_back(std::move(member));
                return;
            default:
                break;
            }
        }
        CheckXml();
        Fail(QStringLiteral("The property element '%1.%2' is not closed").arg(owner, name));
    }

    void Attributes(XamlNode& node) {
        for (const QXmlStreamAttribute& a : m_xml.attributes()) {
            const QString ns = a.namespaceUri().toString();
            const QString name = a.name().toString();
            const QString value = a.value().toString();
            if (ns == XmlNamespace || IgnoredNamespaces.contains(ns) || IsIgnorable(ns))
                continue;
            // Must come before the check for unknown namespaces below, which would refuse x:Name
            // for having a prefix but no dot.
            if (ns == XamlLanguageNamespace) {
                Directive(node, name, value);
                continue;
            }
            // "Grid.Row" splits at index 4 into "Grid" and "Row". For "Width" the index is -1, so
            // mid(0) keeps the whole name and the owner stays empty.
            const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
            // A prefixed attribute is an attached property whose owner is in that namespace (av:Grid.Row).
            if (!ns.isEmpty() && dot < 0)
                Fail(QStringLiteral("The attribute '%1' is in an unknown namespace").arg(a.qualifiedName()));
            XamlMember member;
            member.name = name.mid(dot + 1);
            member.owner = dot < 0 ? QString() : name.left(dot);
            // XML gives an unprefixed attribute no namespace, even under a default one, so the
            // owner is looked up in the element's default namespace.
            member.ownerNs = ns.isEmpty() ? node.scope->value(QString()) : ns;
            // The stream reader has no position for single attributes, so the element's stands in.
            member.pos = node.pos;
            if (MarkupExtensionParser::IsExtension(value)) {
                member.isText = false;
                member.values.push_back(MarkupExtensionParser::Parse(value, node.pos, node.scope));
            } else {
                member.text = MarkupExtensionParser::Unescape(value);
            }
            node.members.push_back(std::move(member));
        }
    }

    void Directive(XamlNode& node, const QString& name, const QString& value) {
        if (name == u"Name") {
            node.name = value;
        } else if (name == u"Key") {
            node.key = value;
            // Kept apart from the key so that an empty x:Key still differs from none.
            node.hasKey = true;
        } else if (name == u"Uid") {
            node.uid = value;
        } else if (name == u"Class") {
            // The four names tested next are accepted without effect; other unknown directives
            // fail.
            node.className = value;
        } else if (name != u"ClassModifier" && name != u"FieldModifier" && name != u"Shared" &&
                   name != u"Subclass") {
            Fail(QStringLiteral("The directive 'x:%1' is not supported").arg(name));
        }
    }

    // Prefixes listed in mc:Ignorable name designer namespaces.
    bool IsIgnorable(const QString& ns) const { return m_ignorable.contains(ns); }

    // Runs before Attributes, which needs both results: the scope for owners and the ignorable
    // namespaces for skipping. Ignorable prefixes are matched against the declarations of the same
    // element.
    void PushScope() {
        const auto declarations = m_xml.namespaceDeclarations();
        for (const QXmlStreamAttribute& a : m_xml.attributes()) {
            if (IgnoredNamespaces.contains(a.namespaceUri().toString()) && a.name() == u"Ignorable") {
                for (const QString& prefix :
                     a.value().toString().split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
                    for (const auto& d : declarations) {
                        if (d.prefix() == prefix)
                            m_ignorable << d.namespaceUri().toString();
                    }
                }
            }
        }
        if (declarations.isEmpty()) {
            // Pushes the same pointer again, so nodes share one table while the stack still grows
            // by one per element.
            m_scopes.push_back(m_scopes.back());
            return;
        }
        // Copies the outer table before inserting, because nodes already hold it. An inner
        // declaration replaces an outer one of the same prefix; the default namespace has the
        // empty prefix as its key.
        auto scope = std::make_shared<QHash<QString, QString>>(*m_scopes.back());
        for (const auto& d : declarations)
            scope->insert(d.prefix().toString(), d.namespaceUri().toString());
        m_scopes.push_back(std::move(scope));
    }

    void FlushText(XamlNode& node, QString& text) {
        const QString normalized = NormalizedText(text);
        text.clear();
        if (normalized.isEmpty())
            return;
        auto t = std::make_shared<XamlNode>();
        t->kind = XamlNode::Kind::Text;
        t->text = normalized;
        // The cursor now stands at the tag that ended the text.
        t->pos = Position();
        node.content.push_back(std::move(t));
    }

    void CheckXml() {
        if (m_xml.hasError())
            Fail(m_xml.errorString());
    }
    XamlPosition Position() const { return {m_xml.lineNumber(), m_xml.columnNumber()}; }
    // Reports the cursor's position, not that of a node. Being noreturn, it lets the switch cases
    // above end without a break.
    [[noreturn]] void Fail(const QString& message) const {
        throw XamlParseException(message, m_xml.lineNumber(), m_xml.columnNumber());
    }

    // Borrowed from Read, whose local outlives this object.
    QXmlStreamReader& m_xml;
    // The top is the scope of the element being read.
    std::vector<XamlNamespaceScope> m_scopes;
    // Namespace URIs, not prefixes, since another element may bind the prefix differently.
    QStringList m_ignorable;
};

} // namespace

// Given bytes, the XML reader determines the encoding itself; the QString form starts from decoded
// text.
XamlNodePtr XamlNodeReader::Read(const QByteArray& xaml) {
    QXmlStreamReader xml(xaml);
    return Reader(xml).Document();
}

XamlNodePtr XamlNodeReader::Read(const QString& xaml) {
    QXmlStreamReader xml(xaml);
    return Reader(xml).Document();
}

} // namespace markup
