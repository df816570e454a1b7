/*
 * Serialises a live object tree to indented XAML. One Writer serves one Save: Element sorts an
 * object's local properties into attributes, text and nested elements, then recurses into its
 * content and logical children, with helpers for styles, triggers and grid definitions. They all
 * append to one output string through Line. Namespaces that need a prefix of their own are
 * collected as type names come up, so their declarations are inserted into the root tag only after
 * the whole tree is written.
 */
#include "platform/markup/xaml_writer.h"

#include "platform/markup/type_converters.h"
#include "platform/markup/xaml_namespaces.h"
#include "platform/runtime/type_registry.h"
#include "platform/ui/binding.h"
#include "platform/ui/framework_element.h"
#include "platform/ui/grid.h"
#include "platform/ui/style.h"

#include <QMetaObject>
#include <QObject>
#include <QRegularExpression>

#include <cmath>

namespace markup {

namespace {

constexpr int IndentWidth = 2;

// BindingText looks modes and triggers up in these two tables. A value without a row writes no
// part at all, so a new enumerator needs a row here to appear in the output.
const std::array<std::pair<ui::BindingMode, const char*>, 4> ModeNames{{
    {ui::BindingMode::OneWay, "OneWay"},
    {ui::BindingMode::TwoWay, "TwoWay"},
    {ui::BindingMode::OneTime, "OneTime"},
    {ui::BindingMode::OneWayToSource, "OneWayToSource"},
}};
const std::array<std::pair<ui::UpdateSourceTrigger, const char*>, 3> TriggerNames{{
    {ui::UpdateSourceTrigger::PropertyChanged, "PropertyChanged"},
    {ui::UpdateSourceTrigger::LostFocus, "LostFocus"},
    {ui::UpdateSourceTrigger::Explicit, "Explicit"},
}};

// A type counts as inheriting from itself; a null on either side gives false.
bool Inherits(const QMetaObject* type, const QMetaObject* base) {
    for (const QMetaObject* m = type; m; m = m->superClass()) {
        if (m == base)
            return true;
    }
    return false;
}

// Text that element content keeps exactly: the reader collapses white space in content.
bool FitsElementText(const QString& text) {
    // Matches white space at either end, two white space characters in a row, or a single line
    // break or tab. "Save as" with one space fits; with two spaces it does not, and the caller
    // then writes an attribute, where line breaks and tabs are escaped. Empty text is refused too,
    // so an empty string is not mistaken for absent content.
    static const QRegularExpression unsafe(QStringLiteral("^\\s|\\s$|\\s\\s|[\\r\\n\\t]"));
    return !text.isEmpty() && !unsafe.match(text).hasMatch();
}

class Writer {
public:
    explicit Writer(const XamlWriter::PropertyFilter& filter) : m_filter(filter) {}

    QString Run(const QObject* root) {
        Element(root, 0, true);
        return m_out;
    }

private:
    // The qualified XAML name of a type; empty when the type is not registered (it cannot be read back).
    QString TypeName(const QMetaObject* meta) {
        const runtime::TypeInfo* info = nullptr;
        // Climbs to the nearest registered base, so an unregistered subclass is written under the
        // name of that base. The result is empty only when nothing in the chain is registered.
        for (const QMetaObject* m = meta; m && !info; m = m->superClass())
            info = runtime::TypeRegistry::Find(m);
        if (!info)
            return {};
        return Prefixed(info->clrNamespace, info->module, info->name);
    }

    // Returns the name as it must appear in a tag, and records a namespace declaration when a new
    // one is needed. The first namespace outside the known ones gets ns1, the next ns2; a later
    // type from the first finds its entry by URI and reuses ns1.
    QString Prefixed(const QString& clrNamespace, const QString& module, const QString& name) {
        if (clrNamespace.isEmpty())
            return PresentationPrefix + QLatin1Char(':') + name;
        if (FormloomClrNamespaces.contains(clrNamespace))
            return name;
        QString uri = ClrNamespacePrefix + clrNamespace;
        // The module is part of the lookup key, so the same namespace in two modules gets two
        // prefixes.
        if (!module.isEmpty())
            uri += QStringLiteral(";assembly=") + module;
        auto it =
            std::find_if(m_extra.begin(), m_extra.end(), [&uri](const auto& e) { return e.second == uri; });
        QString prefix;
        if (it == m_extra.end()) {
            prefix = QStringLiteral("ns%1").arg(m_extra.size() + 1);
            m_extra.emplace_back(prefix, uri);
        } else {
            prefix = it->first;
        }
        return prefix + QLatin1Char(':') + name;
    }

    // A property owned by the type or one of its bases keeps its plain name; one attached from
    // elsewhere is qualified by its owner, as in Grid.Row.
    QString PropertyName(const ui::DependencyProperty& p, const QMetaObject* type) {
        if (Inherits(type, p.Owner()))
            return p.Name();
        QString owner = TypeName(p.Owner());
        // For an owner with no registered name, the last segment of the C++ class name stands in:
        // "ui::Grid" split at the colons gives "Grid".
        if (owner.isEmpty())
            owner = QString::fromLatin1(p.Owner()->className()).section(QLatin1Char(':'), -1);
        return owner + QLatin1Char('.') + p.Name();
    }

    // Rebuilds the extension from the binding's declaration. A path of Price with mode TwoWay
    // begins "{Binding Path=Price, Mode=TwoWay"; empty strings add no part.
    static QString BindingText(const ui::Binding& b) {
        QStringList parts;
        if (!b.path.isEmpty())
            parts << QStringLiteral("Path=") + b.path;
        for (const auto& [mode, name] : ModeNames) {
            if (b.mode == mode)
                parts << QStringLiteral("Mode=") + QString::fromLatin1(name);
        }
        for (const auto& [trigger, name] : TriggerNames) {
            if (b.updateSourceTrigger == trigger)
                parts << QStringLiteral("UpdateSourceTrigger=") + QString::fromLatin1(name);
        }
        if (!b.elementName.isEmpty())
            parts << QStringLiteral("ElementName=") + b.elementName;
        // The quotes keep commas and braces inside the format from being taken for the extension's
        // own separators and end; an apostrophe within gets a backslash so that it does not close
        // the quotes.
        if (!b.stringFormat.isEmpty())
            parts << QStringLiteral("StringFormat='") +
                         QString(b.stringFormat).replace(QLatin1Char('\''), QStringLiteral("\\'")) +
                         QLatin1Char('\'');
        return QStringLiteral("{Binding ") + parts.join(QStringLiteral(", ")) + QLatin1Char('}');
    }

    // The attribute text of a value; nullopt when it has none (objects, styles, templates).
    static std::optional<QString> ValueText(const ui::DependencyProperty& p, const QVariant& value) {
        // Returned before the brace check below, because this text is meant to be read as an
        // extension and must not be escaped.
        if (!value.isValid() || value.metaType() == QMetaType::fromType<std::nullptr_t>())
            return QStringLiteral("{x:Null}");
        const QVariant& d = p.DefaultValue();
        // A double property whose default is NaN is taken to use NaN as "auto"; the converter is
        // told so, since the value alone does not show it.
        const bool nanMeansAuto = d.metaType() == QMetaType::fromType<double>() && std::isnan(d.toDouble());
        std::optional<QString> text = TypeConverters::ToText(value, nanMeansAuto);
        // A leading brace would be read back as a markup extension, so the empty pair is put in
        // front: the literal text {0} is written as {}{0}.
        if (text && MarkupExtensionText(*text))
            return QStringLiteral("{}") + *text;
        return text;
    }
    static bool MarkupExtensionText(const QString& text) { return text.startsWith(QLatin1Char('{')); }

    // Appends at the end only, which keeps the offset remembered for the root tag valid. `text`
    // must already be escaped; depth 3 gives 6 spaces.
    void Line(int depth, const QString& text) {
        m_out += QString(qsizetype(depth) * IndentWidth, QLatin1Char(' ')) + text + QLatin1Char('\n');
    }

    // Starts with a space so that results can be joined straight after a tag name. Pass the raw
    // value, because it is escaped here and would otherwise be escaped twice.
    static QString Attr(const QString& name, const QString& value) {
        return QLatin1Char(' ') + name + QStringLiteral("=\"") + XamlWriter::EscapeAttribute(value) +
               QLatin1Char('"');
    }

    // Works in two phases: it first gathers everything the object has to write, then emits the
    // tags, since the form of the start tag depends on whether anything goes inside. An object
    // without a usable type name writes nothing, and its children are dropped with it.
    void Element(const QObject* object, int depth, bool root) {
        const QString name = TypeName(object->metaObject());
        if (name.isEmpty())
            return;
        const auto* dobj = dynamic_cast<const ui::DependencyObject*>(object);
        const auto* fe = ui::FrameworkElement::From(object);
        const QMetaObject* type = object->metaObject();

        QString attributes;
        QStringList propertyElements; // written as child lines
        // Nested property elements must follow the start tag, which cannot be written until all
        // attributes are known, so their output is deferred. Each writer receives the depth to
        // write at.
        std::vector<std::function<void(int)>> propertyWriters;
        QString text;
        const QObject* contentObject = nullptr;
        // Null for a type without such a property; the content branch in the loop is then never
        // taken.
        const ui::DependencyProperty* content = ui::DependencyProperty::Find(type, u"Content");

        const QString objectName = fe ? fe->Name() : object->objectName();
        if (!objectName.isEmpty())
            attributes += Attr(QStringLiteral("Name"), objectName);
        const QVariant uid = object->property("Uid");
        if (uid.isValid() && !uid.toString().isEmpty())
            attributes += Attr(QStringLiteral("x:Uid"), uid.toString());
        if (dobj) {
            for (const ui::DependencyProperty* p : dobj->LocalProperties()) {
                // The name was written above, and a second attribute of the same name would make
                // the XML malformed.
                if (fe && p == &ui::FrameworkElement::NameProperty)
                    continue;
                // The filter decides on dependency properties only; the name and Uid above are
                // written without asking it.
                if (m_filter && !m_filter(*object, *p))
                    continue;
                const QString pname = PropertyName(*p, type);
                // Checked before the value is read, so that a bound property is saved as its
                // binding and not as the current result. An expression whose parent is not a
                // ui::Binding falls through and is saved by value.
                if (auto* expr = dynamic_cast<ui::BindingExpressionBase*>(dobj->GetExpression(*p))) {
                    if (auto* b = dynamic_cast<const ui::Binding*>(&expr->ParentBinding())) {
                        attributes += Attr(pname, BindingText(*b));
                        continue;
                    }
                }
                const QVariant value = dobj->GetValue(*p);
                // Content takes one of three routes: a fitting string becomes element text, a
                // QObject pointer becomes a child element, and anything else, such as a number or
                // a string with a line break, goes on to the general handling below.
                if (p == content) {
                    if (value.metaType() == QMetaType::fromType<QString>() &&
                        FitsElementText(value.toString())) {
                        text = value.toString();
                        continue;
                    }
                    if (value.metaType() == QMetaType::fromType<QObject*>()) {
                        contentObject = value.value<QObject*>();
                        continue;
                    }
                }
                if (auto style = value.value<std::shared_ptr<const ui::Style>>()) {
                    // Captured by value because `style` and `pname` end with this iteration, while
                    // the writers run after the loop; the shared pointer keeps the style alive
                    // until then.
                    propertyWriters.push_back([this, pname, name, style, type](int d) {
                        Line(d, QLatin1Char('<') + OwnerQualified(name, pname) + QLatin1Char('>'));
                        WriteStyle(*style, d + 1, type);
                        Line(d, QStringLiteral("</") + OwnerQualified(name, pname) + QLatin1Char('>'));
                    });
                    continue;
                }
                if (std::optional<QString> t = ValueText(*p, value))
                    attributes += Attr(pname, *t);
            }
        }
        if (root) {
            QString ns = Attr(QStringLiteral("xmlns"), FormloomControlsNamespace) +
                         Attr(QStringLiteral("xmlns:") + PresentationPrefix, PresentationNamespace) +
                         Attr(QStringLiteral("xmlns:x"), XamlLanguageNamespace);
            // Offset just behind the root's tag name, computed before the tag is written and
            // matching the indentation Line adds. For a root Grid at depth 0 that is 0 + 0 + 1 + 4
            // = 5, the position after the opening bracket and the four letters.
            m_rootAttributesAt = m_out.size() +
                                 QString(qsizetype(depth) * IndentWidth, QLatin1Char(' ')).size() + 1 +
                                 name.size();
            attributes = ns + attributes;
        }

        std::vector<const QObject*> children;
        if (contentObject)
            children.push_back(contentObject);
        if (fe) {
            for (const ui::FrameworkElement* c : fe->LogicalChildren()) {
                // The content object may also be a logical child; it is already first in the list
                // and must not be written twice.
                if (c->Self() != contentObject)
                    children.push_back(c->Self());
            }
        }
        const auto* grid = qobject_cast<const ui::Grid*>(object);
        const bool definitions =
            grid && (!grid->RowDefinitions().empty() || !grid->ColumnDefinitions().empty());

        // With nothing nested, the element fits on one line: self-closing, or with its text
        // directly between the tags so that no indentation gets into the text.
        if (children.empty() && propertyWriters.empty() && !definitions) {
            if (text.isEmpty())
                Line(depth, QLatin1Char('<') + name + attributes + QStringLiteral(" />"));
            else
                Line(depth, QLatin1Char('<') + name + attributes + QLatin1Char('>') +
                                XamlWriter::EscapeText(text) + QStringLiteral("</") + name +
                                QLatin1Char('>'));
        } else {
            Line(depth, QLatin1Char('<') + name + attributes + QLatin1Char('>'));
            // Property elements and definitions come before text and children, so that the content
            // stays in one piece.
            for (auto& w : propertyWriters)
                w(depth + 1);
            if (definitions) {
                WriteDefinitions(name + QStringLiteral(".RowDefinitions"), grid->RowDefinitions(), depth + 1);
                WriteDefinitions(name + QStringLiteral(".ColumnDefinitions"), grid->ColumnDefinitions(),
                                 depth + 1);
            }
            if (!text.isEmpty())
                Line(depth + 1, XamlWriter::EscapeText(text));
            for (const QObject* c : children)
                Element(c, depth + 1, false);
            Line(depth, QStringLiteral("</") + name + QLatin1Char('>'));
        }
        // Nested calls may have added prefixes up to this point, so only the root can declare
        // them, and only after its last child. The insertion moves all later text, which is
        // harmless as the offset is not used again.
        if (root && !m_extra.empty()) {
            QString extra;
            for (const auto& [prefix, uri] : m_extra)
                extra += Attr(QStringLiteral("xmlns:") + prefix, uri);
            m_out.insert(m_rootAttributesAt, extra);
        }
    }

    // A property element always needs an owner in its tag: Style on a Button becomes Button.Style,
    // while an attached name such as Grid.Row already has its dot and stays.
    static QString OwnerQualified(const QString& elementName, const QString& propertyName) {
        return propertyName.contains(QLatin1Char('.')) ? propertyName
                                                       : elementName + QLatin1Char('.') + propertyName;
    }

    // A template because rows and columns are vectors of different types. An empty collection
    // writes no element, so a grid with rows alone gets no column section.
    template <class Definition>
    void WriteDefinitions(const QString& element, const std::vector<Definition*>& definitions, int depth) {
        if (definitions.empty())
            return;
        Line(depth, QLatin1Char('<') + element + QLatin1Char('>'));
        for (const Definition* def : definitions)
            Element(def, depth + 1, false);
        Line(depth, QStringLiteral("</") + element + QLatin1Char('>'));
    }

    // `type` only decides how property names are written: plain when the type has the property,
    // owner-qualified otherwise. Setters without a property, or whose value has no text form, are
    // skipped.
    void WriteSetters(const std::vector<ui::Setter>& setters, const QMetaObject* type, int depth) {
        for (const ui::Setter& s : setters) {
            if (!s.property)
                continue;
            std::optional<QString> value = ValueText(*s.property, s.value);
            if (!value)
                continue;
            QString attributes = Attr(QStringLiteral("Property"), PropertyName(*s.property, type)) +
                                 Attr(QStringLiteral("Value"), *value);
            if (!s.targetName.isEmpty())
                attributes += Attr(QStringLiteral("TargetName"), s.targetName);
            Line(depth, QLatin1Char('<') + PresentationPrefix + QStringLiteral(":Setter") + attributes +
                            QStringLiteral(" />"));
        }
    }

    // Writes the base style in full inside this one, recursing until a style has no base.
    // `fallbackType` is used to shorten property names when the style has no target of its own; it
    // is not written as TargetType, so the output does not claim a target the style lacks.
    void WriteStyle(const ui::Style& style, int depth, const QMetaObject* fallbackType) {
        const QMetaObject* type = style.targetType ? style.targetType : fallbackType;
        const QString tag = PresentationPrefix + QStringLiteral(":Style");
        QString attributes;
        if (style.targetType)
            attributes += Attr(QStringLiteral("TargetType"), TypeName(style.targetType));
        Line(depth, QLatin1Char('<') + tag + attributes + QLatin1Char('>'));
        if (style.basedOn) {
            Line(depth + 1, QLatin1Char('<') + tag + QStringLiteral(".BasedOn>"));
            // Passes the resolved type on: a base without a target, under a style for Button,
            // names its properties relative to Button.
            WriteStyle(*style.basedOn, depth + 2, type);
            Line(depth + 1, QStringLiteral("</") + tag + QStringLiteral(".BasedOn>"));
        }
        WriteSetters(style.setters, type, depth + 1);
        if (!style.triggers.empty()) {
            Line(depth + 1, QLatin1Char('<') + tag + QStringLiteral(".Triggers>"));
            for (const ui::Trigger& t : style.triggers)
                WriteTrigger(t, type, depth + 2);
            Line(depth + 1, QStringLiteral("</") + tag + QStringLiteral(".Triggers>"));
        }
        Line(depth, QStringLiteral("</") + tag + QLatin1Char('>'));
    }

    void WriteTrigger(const ui::Trigger& t, const QMetaObject* type, int depth) {
        // Dereferences the property, so both uses below test it for null first.
        auto condition = [&](const ui::Condition& c) -> QString {
            return Attr(QStringLiteral("Property"), PropertyName(*c.property, type)) +
                   Attr(QStringLiteral("Value"), ValueText(*c.property, c.value).value_or(QString()));
        };
        const QString av = PresentationPrefix + QLatin1Char(':');
        // A single usable condition goes into the Trigger tag itself as attributes. Two or more,
        // or none, take the MultiTrigger form, where each condition with a property gets its own
        // element.
        if (t.conditions.size() == 1 && t.conditions.front().property) {
            Line(depth, QLatin1Char('<') + av + QStringLiteral("Trigger") + condition(t.conditions.front()) +
                            QLatin1Char('>'));
            WriteSetters(t.setters, type, depth + 1);
            Line(depth, QStringLiteral("</") + av + QStringLiteral("Trigger>"));
            return;
        }
        Line(depth, QLatin1Char('<') + av + QStringLiteral("MultiTrigger>"));
        Line(depth + 1, QLatin1Char('<') + av + QStringLiteral("MultiTrigger.Conditions>"));
        for (const ui::Condition& c : t.conditions) {
            if (c.property)
                Line(depth + 2, QLatin1Char('<') + av + QStringLiteral("Condition") + condition(c) +
                                    QStringLiteral(" />"));
        }
        Line(depth + 1, QStringLiteral("</") + av + QStringLiteral("MultiTrigger.Conditions>"));
        WriteSetters(t.setters, type, depth + 1);
        Line(depth, QStringLiteral("</") + av + QStringLiteral("MultiTrigger>"));
    }

    // Held by reference, so the filter must outlive the writer. Save meets this by creating and
    // running the Writer in one expression; the default filter of the shorter overload lives until
    // that call returns.
    const XamlWriter::PropertyFilter& m_filter;
    QString m_out;
    qsizetype m_rootAttributesAt = 0;
    // Entries are never removed or reordered, since the number in each new prefix comes from the
    // size of this list.
    std::vector<std::pair<QString, QString>> m_extra; // prefix, namespace of other type namespaces
};

} // namespace

QString XamlWriter::Save(const QObject* root) {
    return Save(root, PropertyFilter());
}

QString XamlWriter::Save(const QObject* root, const PropertyFilter& filter) {
    // A null root gives an empty string, the same result as a root whose type has no registered
    // name.
    if (!root)
        return {};
    return Writer(filter).Run(root);
}

namespace {

// Writes `text` with the characters markup gives a meaning escaped; an attribute value also escapes its
// quote and the white space a reader would fold into spaces.
QString Escaped(const QString& text, bool inAttribute) {
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        // Each `continue` goes on to the next character of the input, so only characters without
        // an escape reach the append at the end. Since the input is read once and the output never
        // again, the ampersand of an inserted escape is not escaped a second time.
        switch (c.unicode()) {
        case '&':
            out += QStringLiteral("&amp;");
            continue;
        case '<':
            out += QStringLiteral("&lt;");
            continue;
        case '>':
            out += QStringLiteral("&gt;");
            continue;
        default:
            break;
        }
        // XML turns literal line breaks and tabs in attribute values into spaces; character
        // references survive that. An attribute value of a, tab, b is therefore written as a&#9;b.
        if (inAttribute) {
            switch (c.unicode()) {
            case '"':
                out += QStringLiteral("&quot;");
                continue;
            case '\n':
                out += QStringLiteral("&#10;");
                continue;
            case '\r':
                out += QStringLiteral("&#13;");
                continue;
            case '\t':
                out += QStringLiteral("&#9;");
                continue;
            default:
                break;
            }
        }
        out += c;
    }
    return out;
}

} // namespace

QString XamlWriter::EscapeAttribute(const QString& text) {
    return Escaped(text, true);
}

// Leaves line breaks and tabs as they are, so text that must keep them belongs in an attribute;
// Element passes only strings that met FitsElementText.
QString XamlWriter::EscapeText(const QString& text) {
    return Escaped(text, false);
}

} // namespace markup
