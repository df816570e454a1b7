/*
 * Turns a tree of parsed XAML nodes into live objects, fills an existing object from it, or reads
 * it into a resource dictionary. BuildValue sits in the middle and picks a path for each node: the
 * reader's own kinds first, then markup extensions, then registered types, whose objects take
 * their members in node order and their content last. A member goes through ResolveMember to find
 * its destination and through Assign to be converted, owned and written. Templates only check and
 * keep their node tree here. The recursion shares a stack of resource scopes, a name table and a
 * list of created objects; a failed build deletes what that list still holds and throws again.
 */
#include "platform/markup/xaml_object_builder.h"

#include "platform/markup/markup_extension_parser.h"
#include "platform/markup/markup_extension_registry.h"
#include "platform/markup/type_converters.h"
#include "platform/markup/xaml_namespaces.h"
#include "platform/markup/xaml_node_reader.h"
#include "platform/markup/xaml_parse_exception.h"
#include "platform/markup/xaml_template_content.h"
#include "platform/runtime/type_registry.h"
#include "platform/ui/binding.h"
#include "platform/ui/framework_element.h"
#include "platform/ui/framework_template.h"
#include "platform/ui/grid_length.h"
#include "platform/ui/resource_dictionary.h"
#include "platform/ui/style.h"
#include "platform/ui/thickness.h"

#include <QBrush>
#include <QColor>
#include <QMetaEnum>
#include <QMetaProperty>
#include <QPointer>
#include <QWidget>

#include <array>

namespace markup {

namespace {

// Nested Source= references of resource dictionaries; more means a cycle.
constexpr int MaxSourceNesting = 16;

// The reader's own object kinds, which are not registered types.
enum class Builtin {
    // The node may name a markup extension, a registered type or something unknown; BuildValue
    // finds out which.
    None,
    ResourceDictionary,
    Style,
    Setter,
    Trigger,
    MultiTrigger,
    Condition,
    ControlTemplate,
    DataTemplate,
    Null,
    Type,
    Static,
    // One kind for the whole Primitives table; PrimitiveOf gives the entry again when the value is
    // converted.
    Primitive
};

// Value elements for resources: <Color x:Key="accent">#FF2050A0</Color>, <x:Double>12</x:Double>,
// <SolidColorBrush Color="Red"/>. The text content (or the Color attribute) converts to the type.
struct PrimitiveType {
    const char16_t* name;
    bool language; // in the x namespace, else in the presentation namespace
    QMetaType type;
};
// The namespace is part of the match: x:Double is found here, while Double in the presentation
// namespace is not and goes on to the type lookup.
const std::array<PrimitiveType, 8> Primitives{{
    {u"String", true, QMetaType::fromType<QString>()},
    {u"Double", true, QMetaType::fromType<double>()},
    {u"Int32", true, QMetaType::fromType<int>()},
    {u"Boolean", true, QMetaType::fromType<bool>()},
    {u"Color", false, QMetaType::fromType<QColor>()},
    {u"SolidColorBrush", false, QMetaType::fromType<QBrush>()},
    {u"Thickness", false, QMetaType::fromType<ui::Thickness>()},
    {u"GridLength", false, QMetaType::fromType<ui::GridLength>()},
}};

// Returns a pointer into the static table, so it stays valid for the whole run, or null when no
// entry fits both name and namespace.
const PrimitiveType* PrimitiveOf(const XamlNode& node) {
    for (const PrimitiveType& p : Primitives) {
        if (node.typeName == QStringView(p.name) &&
            (p.language ? node.ns == XamlLanguageNamespace
                        : (node.ns == PresentationNamespace || node.ns == FormloomControlsNamespace)))
            return &p;
    }
    return nullptr;
}

// The names carry no namespace; BuiltinOf checks that before it searches here, so a "Style" from a
// CLR namespace stays an ordinary registered type.
const std::array<std::pair<const char16_t*, Builtin>, 8> PresentationBuiltins{{
    {u"ResourceDictionary", Builtin::ResourceDictionary},
    {u"Style", Builtin::Style},
    {u"Setter", Builtin::Setter},
    {u"Trigger", Builtin::Trigger},
    {u"MultiTrigger", Builtin::MultiTrigger},
    {u"Condition", Builtin::Condition},
    {u"ControlTemplate", Builtin::ControlTemplate},
    {u"DataTemplate", Builtin::DataTemplate},
}};
// BuildValue does not ask the extension registry about the x namespace, so a new x: extension
// needs an entry here and a case there.
const std::array<std::pair<const char16_t*, Builtin>, 3> LanguageBuiltins{{
    {u"Null", Builtin::Null},
    {u"Type", Builtin::Type},
    {u"Static", Builtin::Static},
}};

// Both namespaces offer the same built-in kinds, although LookupType searches them in different
// ways for registered types.
bool IsStandardNamespace(const QString& ns) {
    return ns == PresentationNamespace || ns == FormloomControlsNamespace;
}

// Sorts a node by name and namespace alone, without looking at its members. The result decides
// which Build method may take the node, so the builders of setters, conditions and triggers test
// it first.
Builtin BuiltinOf(const XamlNode& node) {
    if (PrimitiveOf(node))
        return Builtin::Primitive;
    if (node.ns == XamlLanguageNamespace) {
        for (const auto& [name, kind] : LanguageBuiltins) {
            if (node.typeName == QStringView(name))
                return kind;
        }
        return Builtin::None;
    }
    if (!IsStandardNamespace(node.ns))
        return Builtin::None;
    for (const auto& [name, kind] : PresentationBuiltins) {
        if (node.typeName == QStringView(name))
            return kind;
    }
    return Builtin::None;
}

// Compares meta object addresses up the superclass chain. A type inherits from itself, and a null
// type or base gives false.
bool Inherits(const QMetaObject* type, const QMetaObject* base) {
    for (const QMetaObject* m = type; m; m = m->superClass()) {
        if (m == base)
            return true;
    }
    return false;
}

// Strips the C++ namespace: in "ui::Button" the last colon is at 3, so the text from 4 on,
// "Button", is left. Without a colon the index is -1 and the whole name stays.
QString ClassName(const QMetaObject* meta) {
    if (!meta)
        return QStringLiteral("?");
    const QString name = QString::fromLatin1(meta->className());
    return name.mid(name.lastIndexOf(QLatin1Char(':')) + 1);
}

// The member of the type that content goes to when the type is not IAddChild: the one its class info names,
// else a dependency property called Content.
QString ContentPropertyOf(const QMetaObject* meta) {
    // Qt searches the base classes too, so a subclass takes over the content property of its base
    // unless it names its own.
    const int index = meta->indexOfClassInfo("ContentProperty");
    if (index >= 0)
        return QString::fromLatin1(meta->classInfo(index).value());
    // An empty result means that the type has no content property, which ApplyContent reports as
    // an error.
    return ui::DependencyProperty::Find(meta, u"Content") ? QStringLiteral("Content") : QString();
}

// Searches the nodes depth first, the content before the property elements, and returns the first
// match or null. It works on nodes because a template has no objects yet when the TargetName of
// its setters must be resolved.
const XamlNode* FindNamed(const XamlNode& node, const QString& name) {
    if (node.kind != XamlNode::Kind::Object)
        return nullptr;
    if (node.name == name)
        return &node;
    // A name may also come as a plain Name attribute, just as ApplyObject accepts it.
    for (const XamlMember& m : node.members) {
        if (m.owner.isEmpty() && m.name == u"Name" && m.isText && m.text == name)
            return &node;
    }
    for (const XamlNodePtr& c : node.content) {
        if (const XamlNode* found = FindNamed(*c, name))
            return found;
    }
    for (const XamlMember& m : node.members) {
        for (const XamlNodePtr& v : m.values) {
            if (const XamlNode* found = FindNamed(*v, name))
                return found;
        }
    }
    return nullptr;
}

// Being noreturn, it lets functions with a result, such as RequireType, end in a Fail call without
// a return statement.
[[noreturn]] void Fail(const XamlPosition& pos, const QString& message) {
    throw XamlParseException(message, pos.line, pos.column);
}

// Runs `f`, giving any other exception the position of the node it came from.
template <class F> auto At(const XamlPosition& pos, F&& f) -> decltype(f()) {
    try {
        return f();
    } catch (const XamlParseException&) {
        // An exception that already has a position keeps it, as the innermost node is the most
        // exact place. This handler must stay ahead of the general one.
        throw;
    } catch (const std::exception& e) {
        Fail(pos, QString::fromUtf8(e.what()));
    }
}

// Where a member's value goes.
struct Target {
    // Borrowed, and null in the default Target that stands for a value without a destination, such
    // as a resource or an extension argument.
    QObject* object = nullptr;
    // The same object seen as a dependency object, or null when it is none; bindings and attached
    // properties need it.
    ui::DependencyObject* dobj = nullptr;
    // Takes precedence over `qt`, which is filled only when no dependency property was found.
    const ui::DependencyProperty* dp = nullptr;
    QMetaProperty qt;
    // Qualified when the member was written with an owner, as in "Grid.Row"; used in messages and
    // handed to extensions.
    QString name;

    bool Found() const { return dp || qt.isValid(); }
    QMetaType Type() const { return dp ? dp->Type() : qt.metaType(); }
};

// A built value, with the object when a new one was created and still needs an owner.
struct Built {
    // Left invalid when `object` is set, so look at `object` first. Invalid without an object is a
    // proper result as well: x:Null gives it.
    QVariant value;
    std::unique_ptr<QObject> object;
};

} // namespace

// The working state of one builder. The methods call each other recursively, so whatever one of
// them pushes on `scopes` or `outer` must be popped on the way out, also when an exception passes.
struct XamlObjectBuilder::Private {
    // A level of the resource lookup: an element being built or a dictionary being filled.
    struct Scope {
        // Both pointers are null while an object that is not an element is built. The level is
        // pushed all the same, which keeps pushes and pops in pairs, and FindResource passes over
        // it.
        ui::FrameworkElement* element = nullptr;
        const ui::ResourceDictionary* dictionary = nullptr;
    };
    // Pops without a check, so declare it directly after the push it belongs to.
    struct ScopeGuard {
        std::vector<Scope>& scopes;
        ~ScopeGuard() { scopes.pop_back(); }
    };

    XamlLoadContext context;
    // Borrowed and possibly null. Extensions get it in their context, and FindResource asks it
    // after the scopes and outer dictionaries.
    ui::FrameworkElement* templatedParent = nullptr;
    // Shared dictionaries around the current node, innermost last. They are weak because a
    // dictionary owns its templates and the templates keep this list: strong pointers would form a
    // cycle that is never freed.
    std::vector<std::weak_ptr<const ui::ResourceDictionary>> outer;
    // Set by BuildInto alone. It belongs to the caller, so cleanup must leave it alive.
    QObject* instanceRoot = nullptr;
    // Innermost level last. The pointers are raw, so a level has to be popped before its element
    // or dictionary goes away.
    std::vector<Scope> scopes;
    // In order of creation. A QPointer turns null when its object dies, so objects deleted
    // together with their parent are passed over in the cleanup.
    std::vector<QPointer<QObject>> created;
    XamlNameTable names;
    // Counts the Source loads in progress, not their total: dictionaries loaded one after the
    // other do not add up.
    int sourceNesting = 0;

    // ---- failure handling -------------------------------------------------------------------------

    void Track(QObject* o) { created.emplace_back(o); }
    // Takes an object out of the failure cleanup once something else owns it. The entry is nulled
    // rather than erased, so the others keep their order.
    void Untrack(QObject* o) {
        for (auto& p : created) {
            if (p == o)
                p = nullptr;
        }
    }
    // Goes from the newest object to the oldest, so children are deleted before the parents they
    // were created for. This matters most in BuildInto, where finished children already hang under
    // a root that outlives the failure.
    void DeleteCreated() {
        for (auto it = created.rbegin(); it != created.rend(); ++it) {
            if (QObject* o = it->data(); o && o != instanceRoot)
                delete o;
        }
        created.clear();
        // The table holds plain pointers to objects that may just have been deleted.
        names.clear();
    }

    // ---- types --------------------------------------------------------------------------------------

    const runtime::TypeInfo* LookupType(const QString& ns, const QString& name) const {
        if (ns == PresentationNamespace)
            return runtime::TypeRegistry::Find(QString(), name);
        if (ns == FormloomControlsNamespace) {
            // The CLR namespaces are tried in list order and the first hit wins; the lookup
            // without a namespace is only the fallback.
            for (const QString& clr : FormloomClrNamespaces) {
                if (const auto* info = runtime::TypeRegistry::Find(clr, name))
                    return info;
            }
            return runtime::TypeRegistry::Find(QString(), name);
        }
        if (ns.startsWith(ClrNamespacePrefix)) {
            // What follows the prefix up to the first semicolon is the namespace:
            // "My.Controls;assembly=Lib" gives "My.Controls". The assembly part plays no role in
            // the lookup.
            const QString clr = ns.mid(ClrNamespacePrefix.size()).section(QLatin1Char(';'), 0, 0).trimmed();
            return runtime::TypeRegistry::Find(clr, name);
        }
        return nullptr;
    }

    // LookupType with an error instead of null, so the reference it returns needs no check.
    const runtime::TypeInfo& RequireType(const QString& ns, const QString& name,
                                         const XamlPosition& pos) const {
        if (const auto* info = LookupType(ns, name))
            return *info;
        // Tells two mistakes apart: a namespace that LookupType cannot search at all, and a type
        // missing from one that it can.
        if (ns != PresentationNamespace && ns != FormloomControlsNamespace &&
            !ns.startsWith(ClrNamespacePrefix))
            Fail(pos, QStringLiteral("The XML namespace '%1' of '%2' is not known").arg(ns, name));
        Fail(pos, QStringLiteral("The type '%1' is not known").arg(name));
    }

    // "Button", "local:MyControl" in attribute text, resolved with the node's prefixes.
    const QMetaObject* ResolveTypeName(const QString& text, const XamlNamespaceScope& scope,
                                       const XamlPosition& pos) const {
        // With "local:MyControl" the colon is at 5, which gives the prefix "local" and the name
        // "MyControl". With "Button" it is -1, so the prefix is empty and the whole text is the
        // name.
        const QString t = text.trimmed();
        const qsizetype colon = t.indexOf(QLatin1Char(':'));
        const QString prefix = colon < 0 ? QString() : t.left(colon);
        const QString name = t.mid(colon + 1);
        // The empty prefix is looked up like the others, so a plain name needs a declared default
        // namespace.
        if (!scope || !scope->contains(prefix))
            Fail(pos, QStringLiteral("The prefix '%1' is not declared").arg(prefix));
        return RequireType(scope->value(prefix), name, pos).meta;
    }

    // A type given as text or as the value of {x:Type}.
    const QMetaObject* TypeFromMember(const XamlNode& node, const XamlMember& m) {
        if (m.isText)
            return ResolveTypeName(m.text, node.scope, m.pos);
        const QVariant v = ArgumentValue(m);
        // The variant must hold exactly a meta object pointer; a string from another extension is
        // not taken for a type name.
        if (v.metaType() != QMetaType::fromType<const QMetaObject*>())
            Fail(m.pos, QStringLiteral("'%1' needs a type").arg(m.name));
        return v.value<const QMetaObject*>();
    }

    // A property named in text ("Background", "Grid.Row", "local:Owner.Value"), looked up on `type`.
    const ui::DependencyProperty* PropertyByName(const QString& text, const QMetaObject* type,
                                                 const XamlNamespaceScope& scope,
                                                 const XamlPosition& pos) const {
        const QString t = text.trimmed();
        const qsizetype dot = t.lastIndexOf(QLatin1Char('.'));
        // Without a type, as in a style that has no TargetType, the property is looked up on
        // QWidget.
        const QMetaObject* owner = type ? type : &QWidget::staticMetaObject;
        // An owner in the text replaces the given type: "Grid.Row" has its dot at 4, so "Row" is
        // looked up on Grid. Splitting at the last dot leaves a prefix such as "local:" with the
        // owner.
        if (dot >= 0)
            owner = ResolveTypeName(t.left(dot), scope, pos);
        const QString name = t.mid(dot + 1);
        const ui::DependencyProperty* p = ui::DependencyProperty::Find(owner, name);
        if (!p)
            Fail(pos, QStringLiteral("The type '%1' has no property '%2'").arg(ClassName(owner), name));
        return p;
    }

    // ---- resources ----------------------------------------------------------------------------------

    QVariant FindResource(const QString& key) const {
        // Searches from the innermost level outwards. An invalid value counts as not found at each
        // step and sends the search on to the next place.
        for (auto it = scopes.rbegin(); it != scopes.rend(); ++it) {
            QVariant v;
            if (it->element && it->element->HasResources())
                v = it->element->Resources().Find(key);
            else if (it->dictionary)
                v = it->dictionary->Find(key);
            if (v.isValid())
                return v;
        }
        // These come after the scopes, and dictionaries that have expired by now are skipped.
        for (auto it = outer.rbegin(); it != outer.rend(); ++it) {
            if (auto dict = it->lock()) {
                QVariant v = dict->Find(key);
                if (v.isValid())
                    return v;
            }
        }
        if (templatedParent) {
            QVariant v = templatedParent->TryFindResource(key);
            if (v.isValid())
                return v;
        }
        // Only set while BuildInto runs: markup applied to an existing element can use the
        // resources which that element already reaches.
        if (auto* root = ui::FrameworkElement::From(instanceRoot)) {
            QVariant v = root->TryFindResource(key);
            if (v.isValid())
                return v;
        }
        // The callback is optional; the loader may not provide one.
        if (context.findResource) {
            QVariant v = context.findResource(key);
            if (v.isValid())
                return v;
        }
        // The last place asked, so its answer is returned even when it is invalid.
        return ui::ApplicationResources().Find(key);
    }

    // The shared dictionaries a template defined now may still look into when it is built.
    std::vector<std::weak_ptr<const ui::ResourceDictionary>> OuterForTemplates() const { return outer; }

    // Plain text only has its escapes removed, while an extension is evaluated. x:Key="{x:Type
    // Button}" thus yields the same key that AddResource derives for a style with TargetType
    // Button and no key.
    QString ResourceKey(const XamlNode& node) {
        if (!MarkupExtensionParser::IsExtension(node.key))
            return MarkupExtensionParser::Unescape(node.key);
        XamlNodePtr ext = MarkupExtensionParser::Parse(node.key, node.pos, node.scope);
        // A key has no property it is set on, hence the empty target.
        const QVariant v = BuildValue(*ext, Target{}).value;
        if (v.metaType() == QMetaType::fromType<const QMetaObject*>())
            return ui::ResourceDictionary::TypeKey(v.value<const QMetaObject*>());
        return v.toString();
    }

    // Entries are inserted one by one after they are built, so a lookup made while an entry is
    // being built finds the entries before it, not itself or later ones.
    void AddResource(ui::ResourceDictionary& dict, const XamlNode& node) {
        if (node.kind != XamlNode::Kind::Object)
            Fail(node.pos, QStringLiteral("Text cannot be a resource"));
        QString key = node.hasKey ? ResourceKey(node) : QString();
        Built b = BuildValue(node, Target{});
        // A dictionary stores variants and cannot be a QObject parent, so a created object is put
        // under shared ownership first.
        QVariant value = b.object ? Standalone(std::move(b.object)) : std::move(b.value);
        // Without x:Key, a style or control template is filed under its TargetType and a data
        // template under its DataType. Anything else must have a key.
        if (key.isEmpty()) {
            if (auto style = value.value<std::shared_ptr<const ui::Style>>(); style && style->targetType)
                key = ui::ResourceDictionary::TypeKey(style->targetType);
            else if (auto data = value.value<std::shared_ptr<const ui::DataTemplate>>();
                     data && !data->dataType.isEmpty())
                key = ui::ResourceDictionary::TypeKey(data->dataType);
            else if (auto control = value.value<std::shared_ptr<const ui::ControlTemplate>>();
                     control && control->targetType)
                key = ui::ResourceDictionary::TypeKey(control->targetType);
        }
        if (key.isEmpty())
            Fail(node.pos, QStringLiteral("A resource of type '%1' needs an x:Key").arg(node.typeName));
        // A repeated key is an error here, not a replacement of the earlier entry.
        if (dict.Keys().contains(key))
            Fail(node.pos, QStringLiteral("The resource key '%1' is used twice").arg(key));
        dict.Insert(key, std::move(value));
    }

    void FillResources(ui::ResourceDictionary& dict, const XamlMember& m) {
        if (m.isText)
            Fail(m.pos, QStringLiteral("Resources cannot be text"));
        // A single ResourceDictionary element stands for the collection itself: its entries go
        // straight into `dict`, and Source and MergedDictionaries become usable. In other cases
        // the values themselves are the entries.
        if (m.values.size() == 1 && BuiltinOf(*m.values.front()) == Builtin::ResourceDictionary) {
            FillDictionary(dict, *m.values.front());
            return;
        }
        for (const XamlNodePtr& v : m.values)
            AddResource(dict, *v);
    }

    // Fills a new dictionary while it is listed in `outer`, so that templates defined inside it
    // can note it for later lookups. Only dictionaries made here get into that list, since a weak
    // pointer needs a shared owner.
    std::shared_ptr<ui::ResourceDictionary> SharedDictionary(const XamlNode& node) {
        auto dict = std::make_shared<ui::ResourceDictionary>();
        outer.push_back(dict);
        try {
            FillDictionary(*dict, node);
        } catch (...) {
            // The list must shrink on failure too, or later templates would note a dictionary that
            // they are not part of.
            outer.pop_back();
            throw;
        }
        outer.pop_back();
        return dict;
    }

    void FillDictionary(ui::ResourceDictionary& dict, const XamlNode& node) {
        // Makes the dictionary visible to its own entries while they are built.
        scopes.push_back(Scope{nullptr, &dict});
        ScopeGuard guard{scopes};
        // Members come before the entries, so merged and loaded dictionaries are in place when an
        // entry looks something up.
        for (const XamlMember& m : node.members) {
            if (m.name == u"Source" && m.isText) {
                dict.Merge(LoadSource(m.text, m.pos));
                dict.SetSource(m.text);
            } else if (m.name == u"MergedDictionaries" && !m.isText) {
                for (const XamlNodePtr& v : m.values) {
                    if (BuiltinOf(*v) != Builtin::ResourceDictionary)
                        Fail(v->pos,
                             QStringLiteral("MergedDictionaries holds ResourceDictionary elements only"));
                    dict.Merge(SharedDictionary(*v));
                }
            } else {
                Fail(m.pos, QStringLiteral("ResourceDictionary has no member '%1'").arg(m.name));
            }
        }
        for (const XamlNodePtr& c : node.content)
            AddResource(dict, *c);
    }

    // Reads the markup a Source attribute names and builds it as a dictionary of its own, which
    // the caller merges. Errors from inside take the position of the reference and name the source
    // in the message; nested sources chain these prefixes.
    std::shared_ptr<ui::ResourceDictionary> LoadSource(const QString& source, const XamlPosition& pos) {
        // Sixteen loads may be open at once and the seventeenth fails, which ends a dictionary
        // that refers to itself directly or through others.
        if (sourceNesting >= MaxSourceNesting)
            Fail(pos,
                 QStringLiteral("Resource dictionary sources are nested too deeply at '%1'").arg(source));
        // Without a resolver the source is reported like one that does not exist.
        std::optional<QByteArray> text = context.resolveSource ? context.resolveSource(source) : std::nullopt;
        if (!text)
            Fail(pos, QStringLiteral("The resource dictionary '%1' was not found").arg(source));
        XamlNodePtr root;
        try {
            root = XamlNodeReader::Read(*text);
        } catch (const XamlParseException& e) {
            Fail(pos, QStringLiteral("In '%1': %2").arg(source, e.Message()));
        }
        if (BuiltinOf(*root) != Builtin::ResourceDictionary)
            Fail(pos, QStringLiteral("'%1' is not a ResourceDictionary").arg(source));
        ++sourceNesting;
        // Lowers the count on the exception path as well.
        struct Unnest {
            int& n;
            ~Unnest() { --n; }
        } unnest{sourceNesting};
        try {
            return SharedDictionary(*root);
        } catch (const XamlParseException& e) {
            Fail(pos, QStringLiteral("In '%1': %2").arg(source, e.Message()));
        }
    }

    // ---- values -------------------------------------------------------------------------------------

    // An object created as a value with no element to own it: converters become shared converters.
    QVariant Standalone(std::unique_ptr<QObject> object) {
        // From here on the shared pointer owns the object. If it stayed in `created`, a later
        // failure would delete it a second time.
        Untrack(object.get());
        QObject* raw = object.release();
        // Bindings and other users ask the variant for exactly this pointer type, so converters
        // are stored under their interface. The deleter goes through the QObject pointer, the type
        // under which the object was created and owned. An object with both converter interfaces
        // counts as an IValueConverter.
        if (auto* c = dynamic_cast<const ui::IValueConverter*>(raw))
            return QVariant::fromValue(std::shared_ptr<const ui::IValueConverter>(
                c, [raw](const ui::IValueConverter*) { delete raw; }));
        if (auto* c = dynamic_cast<const ui::IMultiValueConverter*>(raw))
            return QVariant::fromValue(std::shared_ptr<const ui::IMultiValueConverter>(
                c, [raw](const ui::IMultiValueConverter*) { delete raw; }));
        return QVariant::fromValue(std::shared_ptr<QObject>(raw));
    }

    // `member` is only used in the message; `type` alone decides the conversion. The path resolver
    // is passed on for converters that need it.
    QVariant ConvertText(QMetaType type, const QString& text, const QString& member,
                         const XamlPosition& pos) {
        ConversionContext c{context.resolvePath};
        std::optional<QVariant> v = TypeConverters::FromText(type, text, c);
        if (!v)
            Fail(pos, QStringLiteral("'%1' is not a valid value of type %2 for '%3'")
                          .arg(text, QString::fromLatin1(type.name()), member));
        return *v;
    }

    // Text is returned as a plain string because the destination type is not known here; whoever
    // takes the argument converts it.
    QVariant ArgumentValue(const XamlMember& m) {
        if (m.isText)
            return m.text;
        if (m.values.size() != 1)
            Fail(m.pos, QStringLiteral("'%1' takes one value").arg(m.name));
        Built b = BuildValue(*m.values.front(), Target{});
        return b.object ? Standalone(std::move(b.object)) : std::move(b.value);
    }

    MarkupContext ContextFor(const XamlNode& node, const Target& target) {
        MarkupContext c;
        c.targetObject = target.object;
        c.targetProperty = target.dp;
        c.targetMember = target.name;
        c.templatedParent = templatedParent;
        // Looks at the scopes as they are when it is called, and it captures this builder. An
        // extension has to use it during ProvideValue and must not keep it for later.
        c.findResource = [this](const QString& key) { return FindResource(key); };
        // Copied so that the lambda does not refer to the node.
        XamlNamespaceScope scope = node.scope;
        XamlPosition pos = node.pos;
        c.resolveType = [this, scope, pos](const QString& name) { return ResolveTypeName(name, scope, pos); };
        return c;
    }

    // Makes a fresh extension for each use, hands over its arguments and content, and asks for the
    // value last, when everything has been set.
    QVariant ProvideExtension(const XamlNode& node, const Target& target) {
        MarkupExtensionFactory factory = MarkupExtensionRegistry::Find(node.typeName);
        if (!factory)
            Fail(node.pos, QStringLiteral("The markup extension '%1' is not known").arg(node.typeName));
        std::unique_ptr<MarkupExtension> ext = factory();
        int positional = 0;
        for (const XamlMember& m : node.members) {
            const QVariant value = ArgumentValue(m);
            const bool taken = At(m.pos, [&] {
                // Members without a name are numbered from 0 in their own count, whatever named
                // ones stand between them. The counter has moved on by the time a refusal is
                // reported, so index 0 is called argument 1.
                return m.name.isEmpty() ? ext->SetPositional(positional++, value)
                                        : ext->SetMember(m.name, value);
            });
            if (!taken)
                Fail(m.pos, m.name.isEmpty()
                                ? QStringLiteral("The markup extension '%1' takes no argument %2")
                                      .arg(node.typeName)
                                      .arg(positional)
                                : QStringLiteral("The markup extension '%1' has no member '%2'")
                                      .arg(node.typeName, m.name));
        }
        for (const XamlNodePtr& c : node.content) {
            QVariant value;
            if (c->kind == XamlNode::Kind::Text) {
                value = c->text;
            } else {
                Built b = BuildValue(*c, Target{});
                value = b.object ? Standalone(std::move(b.object)) : std::move(b.value);
            }
            if (!At(c->pos, [&] { return ext->AddChild(value); }))
                Fail(c->pos, QStringLiteral("The markup extension '%1' takes no content").arg(node.typeName));
        }
        // Only this step sees the real target. Arguments and content were built with an empty one,
        // as they are not set on the property themselves.
        return At(node.pos, [&] { return ext->ProvideValue(ContextFor(node, target)); });
    }

    QVariant StaticMember(const XamlNode& node) {
        QString text;
        for (const XamlMember& m : node.members) {
            if ((m.name.isEmpty() || m.name == u"Member") && m.isText)
                text = m.text.trimmed();
        }
        const qsizetype colon = text.indexOf(QLatin1Char(':'));
        // Registered static values are keyed without a prefix: "local:Colors.Accent" is looked up
        // as "Colors.Accent". They come first and so win over an enum key of the same name.
        const QString plain = text.mid(colon + 1);
        if (QVariant v = MarkupExtensionRegistry::FindStaticValue(plain); v.isValid())
            return v;
        const qsizetype dot = text.lastIndexOf(QLatin1Char('.'));
        if (dot < 0)
            Fail(node.pos, QStringLiteral("x:Static needs Type.Member, not '%1'").arg(text));
        const QMetaObject* type = ResolveTypeName(text.left(dot), node.scope, node.pos);
        const QByteArray member = text.mid(dot + 1).toLatin1();
        // Only the key is written, not the enum it belongs to, so the enums of the type are tried
        // in turn and the first one that has the key decides.
        for (int i = 0; i < type->enumeratorCount(); ++i) {
            const QMetaEnum e = type->enumerator(i);
            bool ok = false;
            // The flag is needed because keyToValue returns -1 for an unknown key, which could
            // also be a real value.
            const int value = e.keyToValue(member.constData(), &ok);
            if (!ok)
                continue;
            // Builds the qualified name, such as "Qt::Orientation", to return a value of the
            // enum's own type. When that type is not known to the meta type system, the plain
            // integer is returned.
            const QMetaType mt = QMetaType::fromName(QByteArray(QByteArray(e.scope()) + "::" + e.enumName()));
            if (!mt.isValid())
                return value;
            std::optional<QVariant> typed = TypeConverters::FromText(mt, QString::fromLatin1(member));
            return typed ? *typed : QVariant(value);
        }
        Fail(node.pos, QStringLiteral("x:Static cannot find '%1'").arg(text));
    }

    QVariant PrimitiveValue(const XamlNode& node) {
        const PrimitiveType* p = PrimitiveOf(node);
        QString text;
        for (const XamlMember& m : node.members) {
            // Color is the one attribute accepted, and only for the brush; the other primitives
            // take their value from the text content.
            if (m.name == u"Color" && m.isText && p->type == QMetaType::fromType<QBrush>())
                text = m.text;
            else
                Fail(m.pos, QStringLiteral("'%1' has no member '%2'").arg(node.typeName, m.name));
        }
        for (const XamlNodePtr& c : node.content) {
            if (c->kind != XamlNode::Kind::Text)
                Fail(c->pos, QStringLiteral("'%1' takes text only").arg(node.typeName));
            text += c->text;
        }
        return ConvertText(p->type, text, node.typeName, node.pos);
    }

    // Gives either a value or a new object whose ownership passes to the caller. `target` matters
    // to markup extensions alone; the other kinds ignore it.
    Built BuildValue(const XamlNode& node, const Target& target) {
        if (node.kind == XamlNode::Kind::Text)
            return {node.text, nullptr};
        switch (BuiltinOf(node)) {
        case Builtin::ResourceDictionary:
            return {QVariant::fromValue(SharedDictionary(node)), nullptr};
        case Builtin::Style:
            // The pointer to const is spelled out because a variant is read back by its exact
            // type: BasedOn and AddResource ask for a shared pointer to a const Style.
            return {QVariant::fromValue(std::shared_ptr<const ui::Style>(BuildStyle(node))), nullptr};
        case Builtin::ControlTemplate:
            return {QVariant::fromValue(BuildControlTemplate(node)), nullptr};
        case Builtin::DataTemplate:
            return {QVariant::fromValue(BuildDataTemplate(node)), nullptr};
        case Builtin::Setter:
        case Builtin::Trigger:
        case Builtin::MultiTrigger:
        case Builtin::Condition:
            Fail(node.pos, QStringLiteral("'%1' belongs inside a Style or template").arg(node.typeName));
        case Builtin::Null:
            // An invalid variant without an object, which callers have to tell apart from a
            // created object.
            return {QVariant(), nullptr};
        case Builtin::Type: {
            for (const XamlMember& m : node.members) {
                if (m.name.isEmpty() || m.name == u"TypeName")
                    return {QVariant::fromValue(TypeFromMember(node, m)), nullptr};
            }
            Fail(node.pos, QStringLiteral("x:Type needs a type name"));
        }
        case Builtin::Static:
            return {StaticMember(node), nullptr};
        case Builtin::Primitive:
            return {PrimitiveValue(node), nullptr};
        case Builtin::None:
            break;
        }
        // Names of the x namespace are kept away from the registry, which knows only the bare name
        // and would match an extension from elsewhere.
        if (node.ns != XamlLanguageNamespace && MarkupExtensionRegistry::Find(node.typeName))
            return {ProvideExtension(node, target), nullptr};
        // Text in braces can only mean an extension, so it must not fall through to creating an
        // object of that name. Element syntax may do so.
        if (node.braceSyntax)
            Fail(node.pos, QStringLiteral("The markup extension '%1' is not known").arg(node.typeName));
        return {QVariant(), BuildObject(node)};
    }

    // ---- objects ------------------------------------------------------------------------------------

    std::unique_ptr<QObject> BuildObject(const XamlNode& node) {
        const runtime::TypeInfo& info = RequireType(node.ns, node.typeName, node.pos);
        // A type can be registered for lookup only, for example as the owner of attached
        // properties, and then has no factory.
        if (!info.create)
            Fail(node.pos, QStringLiteral("The type '%1' cannot be created from XAML").arg(node.typeName));
        std::unique_ptr<QObject> object(At(node.pos, [&] { return info.create(); }));
        if (!object)
            Fail(node.pos, QStringLiteral("The type '%1' could not be created").arg(node.typeName));
        // Recorded before its members are applied, so parents stand ahead of their children in the
        // list and the reverse cleanup works.
        Track(object.get());
        ApplyObject(*object, node);
        return object;
    }

    void SetName(QObject& object, const QString& name, const XamlPosition& pos) {
        if (name.isEmpty())
            return;
        // Names are unique over the whole build, not per parent, because all objects share one
        // table.
        if (names.contains(name))
            Fail(pos, QStringLiteral("The name '%1' is used twice").arg(name));
        names.insert(name, &object);
        // Elements carry the name in their own property; other objects use the Qt object name.
        if (auto* fe = ui::FrameworkElement::From(&object))
            At(pos, [&] { fe->SetValue(ui::FrameworkElement::NameProperty, name); });
        else
            object.setObjectName(name);
    }

    // Shared by new objects and the existing root of BuildInto. Elements are wrapped in BeginInit
    // and EndInit, and EndInit is reached only when all members and the content went in without an
    // error.
    void ApplyObject(QObject& object, const XamlNode& node) {
        ui::FrameworkElement* fe = ui::FrameworkElement::From(&object);
        if (fe)
            fe->BeginInit();
        SetName(object, node.name, node.pos);
        if (!node.uid.isEmpty())
            object.setProperty("Uid", node.uid);
        {
            // One level covers both members and content, so children find the element's resources.
            // Members are applied in node order, so resources must be listed before the members
            // that look them up at once.
            scopes.push_back(Scope{fe, nullptr});
            ScopeGuard guard{scopes};
            for (const XamlMember& m : node.members) {
                if (m.owner.isEmpty() && m.name == u"Name" && m.isText)
                    SetName(object, m.text, m.pos);
                else
                    ApplyMember(object, node, m);
            }
            ApplyContent(object, node);
        }
        if (fe)
            At(node.pos, [&] { fe->EndInit(); });
    }

    // Finds where a member goes but does not fail on an unknown plain name; ApplyMember checks
    // Found and may still treat the values as children. Only attached properties are settled here.
    Target ResolveMember(QObject& object, const XamlNode& node, const XamlMember& m) {
        Target t;
        t.object = &object;
        t.dobj = dynamic_cast<ui::DependencyObject*>(&object);
        t.name = m.owner.isEmpty() ? m.name : m.owner + QLatin1Char('.') + m.name;
        const QMetaObject* type = object.metaObject();
        if (!m.owner.isEmpty()) {
            // An owner written like the element itself means the object's real class. That class
            // can be a subclass when BuildInto fills an instance of a derived type.
            const bool ownType = m.owner == node.typeName && m.ownerNs == node.ns;
            const QMetaObject* owner = ownType ? type : RequireType(m.ownerNs, m.owner, m.pos).meta;
            // An owner outside the object's class chain makes this an attached property. For
            // Grid.Row on a Button, Row is looked up on Grid and set on the Button.
            if (!Inherits(type, owner)) {
                t.dp = ui::DependencyProperty::Find(owner, m.name);
                if (!t.dp)
                    Fail(m.pos,
                         QStringLiteral("The type '%1' has no attached property '%2'").arg(m.owner, m.name));
                if (!t.dobj)
                    Fail(m.pos, QStringLiteral("'%1' cannot take the attached property '%2'")
                                    .arg(node.typeName, t.name));
                return t;
            }
        }
        if (t.dobj)
            t.dp = ui::DependencyProperty::Find(type, m.name);
        // A dependency property wins over a Qt property of the same name; the latter is only the
        // fallback.
        if (!t.dp) {
            const int index = type->indexOfProperty(m.name.toLatin1().constData());
            if (index >= 0)
                t.qt = type->property(index);
        }
        return t;
    }

    void ApplyMember(QObject& object, const XamlNode& node, const XamlMember& m) {
        auto* fe = ui::FrameworkElement::From(&object);
        // Handled before the property lookup: the element's dictionary is filled in place and no
        // value is assigned.
        if (fe && m.name == u"Resources" && (m.owner.isEmpty() || m.owner == node.typeName)) {
            FillResources(fe->Resources(), m);
            return;
        }
        Target t = ResolveMember(object, node, m);
        if (!t.Found()) {
            // A collection property element (Grid.RowDefinitions) whose items the object takes as children.
            if (auto* add = dynamic_cast<ui::IAddChild*>(&object); add && !m.isText && !m.owner.isEmpty()) {
                for (const XamlNodePtr& v : m.values)
                    AddContent(*add, object, *v);
                return;
            }
            Fail(m.pos, QStringLiteral("The type '%1' has no property '%2'").arg(node.typeName, m.name));
        }
        // Checked ahead of building the value, so no object is created for a property that cannot
        // take it.
        if (t.dp && t.dp->Is(ui::PropertyOption::ReadOnly))
            Fail(m.pos, QStringLiteral("The property '%1' is read-only").arg(t.name));
        if (m.isText) {
            Assign(t, Built{ConvertText(t.Type(), m.text, t.name, m.pos), nullptr}, m.pos);
            return;
        }
        const bool isContent = ContentPropertyOf(object.metaObject()) == m.name;
        auto* add = dynamic_cast<ui::IAddChild*>(&object);
        // Content written as a property element takes the same way as content written directly
        // inside the element.
        if (isContent && add) {
            for (const XamlNodePtr& v : m.values)
                AddContent(*add, object, *v);
            return;
        }
        if (m.values.size() == 1) {
            // The real target goes along, so an extension learns which object and property it is
            // used on.
            Assign(t, BuildValue(*m.values.front(), t), m.pos);
            return;
        }
        // This is reached with several values or none. A list property accepts both, none giving
        // an empty list; other types must have exactly one value.
        if (t.Type() != QMetaType::fromType<QVariantList>())
            Fail(m.pos, QStringLiteral("The property '%1' takes one value").arg(t.name));
        QVariantList list;
        for (const XamlNodePtr& v : m.values) {
            Built b = BuildValue(*v, Target{});
            list << (b.object ? Standalone(std::move(b.object)) : b.value);
        }
        Assign(t, Built{list, nullptr}, m.pos);
    }

    // Settles ownership of a new object first, then handles the cases in which nothing is written
    // directly, and converts and writes last. That order lets the later steps work on a plain
    // variant.
    void Assign(const Target& t, Built built, const XamlPosition& pos) {
        QVariant value = std::move(built.value);
        if (built.object) {
            QObject* raw = built.object.get();
            if (auto* w = qobject_cast<QWidget*>(raw); w && qobject_cast<QWidget*>(t.object)) {
                // An element as a property value (a tool tip, a header) lives under the element it is set on.
                w->setParent(static_cast<QWidget*>(t.object));
                // An explicitly hidden child stays hidden when its parent is shown. Without this,
                // a header or tool tip would appear as a loose widget inside the element; only the
                // content is meant to show.
                if (ContentPropertyOf(t.object->metaObject()) != t.name)
                    w->hide();
                // The Qt parent deletes the widget from now on, so the property gets a plain
                // pointer.
                value = QVariant::fromValue(built.object.release());
            } else {
                value = Standalone(std::move(built.object));
            }
        }
        // The extension has already done the setting itself; this value only marks that.
        if (value.metaType() == QMetaType::fromType<AppliedByExtension>())
            return;
        // A binding is attached to the property instead of being stored as its value, which only
        // dependency properties support.
        if (auto binding = value.value<std::shared_ptr<const ui::BindingBase>>()) {
            if (!t.dp || !t.dobj)
                Fail(pos, QStringLiteral("A binding can only be set on a dependency property, not on '%1'")
                              .arg(t.name));
            At(pos, [&] { ui::BindingOperations::SetBinding(*t.dobj, *t.dp, std::move(binding)); });
            return;
        }
        // Elements keep plain colours where XAML speaks of brushes: a solid brush fits a colour and back.
        if (t.Type() == QMetaType::fromType<QColor>() && value.metaType() == QMetaType::fromType<QBrush>())
            value = value.value<QBrush>().color();
        else if (t.Type() == QMetaType::fromType<QBrush>() &&
                 value.metaType() == QMetaType::fromType<QColor>())
            value = QBrush(value.value<QColor>());
        if (t.dp) {
            // Run ahead of SetValue so that a misfit is reported with both type names.
            if (!t.dp->Convert(value))
                Fail(pos, QStringLiteral("A value of type %1 cannot be set on '%2' of type %3")
                              .arg(QString::fromLatin1(value.metaType().name()), t.name,
                                   QString::fromLatin1(t.dp->Type().name())));
            At(pos, [&] { t.dobj->SetValue(*t.dp, std::move(value)); });
            return;
        }
        // An invalid value, as from x:Null, skips the conversion and goes to write as it is.
        if (value.isValid() && value.metaType() != t.qt.metaType() && !value.convert(t.qt.metaType()))
            Fail(pos, QStringLiteral("A value of type %1 cannot be set on '%2'")
                          .arg(QString::fromLatin1(value.metaType().name()), t.name));
        if (!t.qt.write(t.object, value))
            Fail(pos, QStringLiteral("The property '%1' cannot be set").arg(t.name));
    }

    // Adds one child or text and settles who deletes the child. Until AddChild has returned,
    // `b.object` remains the owner.
    void AddContent(ui::IAddChild& add, QObject& parent, const XamlNode& child) {
        if (child.kind == XamlNode::Kind::Text) {
            At(child.pos, [&] { add.AddText(child.text); });
            return;
        }
        Built b = BuildValue(child, Target{});
        if (!b.object) {
            // An extension or an x:String may give a string, which is added like text written in
            // place.
            if (b.value.metaType() == QMetaType::fromType<QString>()) {
                At(child.pos, [&] { add.AddText(b.value.toString()); });
                return;
            }
            Fail(child.pos, QStringLiteral("'%1' cannot be content").arg(child.typeName));
        }
        QObject* raw = b.object.get();
        try {
            add.AddChild(raw);
        } catch (const std::exception& e) {
            if (raw->parent())
                (void)b.object.release(); // taken already: its new parent deletes it
            Fail(child.pos, QString::fromUtf8(e.what()));
        }
        // AddChild may take an object without giving it a parent. A widget goes under a parent
        // widget and other objects under any QObject, but a widget cannot have a parent that is
        // none, so in that case it stays without.
        if (!raw->parent()) {
            auto* w = qobject_cast<QWidget*>(raw);
            auto* pw = qobject_cast<QWidget*>(&parent);
            if (w && pw)
                w->setParent(pw);
            else if (!w)
                raw->setParent(&parent);
        }
        if (raw->parent())
            (void)b.object.release();
        else
            Untrack(b.object.release()); // a parentless window taken as content: the element keeps it
    }

    // Content goes to IAddChild when the object has it, in any number; otherwise a single node
    // goes to the content property.
    void ApplyContent(QObject& object, const XamlNode& node) {
        if (node.content.empty())
            return;
        if (auto* add = dynamic_cast<ui::IAddChild*>(&object)) {
            for (const XamlNodePtr& c : node.content)
                AddContent(*add, object, *c);
            return;
        }
        const QString property = ContentPropertyOf(object.metaObject());
        if (property.isEmpty() || node.content.size() != 1)
            Fail(node.content.front()->pos,
                 QStringLiteral("The type '%1' cannot have content").arg(node.typeName));
        // Builds the member that an explicit property would have given, so text inside the element
        // is converted and checked like the same text in an attribute.
        XamlMember m;
        m.name = property;
        m.pos = node.content.front()->pos;
        if (node.content.front()->kind == XamlNode::Kind::Text) {
            m.text = node.content.front()->text;
        } else {
            m.isText = false;
            m.values = node.content;
        }
        ApplyMember(object, node, m);
    }

    // ---- styles and templates -----------------------------------------------------------------------

    ui::Setter BuildSetter(const XamlNode& node, const QMetaObject* type, const XamlNode* templateRoot) {
        if (BuiltinOf(node) != Builtin::Setter)
            Fail(node.pos, QStringLiteral("Expected a Setter, found '%1'").arg(node.typeName));
        // The members are only collected in the loop, as their order in the markup is free but
        // their evaluation is not: TargetName decides the type, the type the property, and the
        // property how Value is converted.
        const XamlMember* property = nullptr;
        const XamlMember* value = nullptr;
        ui::Setter s;
        for (const XamlMember& m : node.members) {
            if (m.name == u"Property" && m.isText)
                property = &m;
            else if (m.name == u"Value")
                value = &m;
            else if (m.name == u"TargetName" && m.isText)
                s.targetName = m.text;
            else
                Fail(m.pos, QStringLiteral("Setter has no member '%1'").arg(m.name));
        }
        if (!property || !value)
            Fail(node.pos, QStringLiteral("A Setter needs Property and Value"));
        const QMetaObject* ownerType = type;
        if (!s.targetName.isEmpty()) {
            // In a style there is no template root, so a TargetName fails there with the same
            // message as an unknown name.
            const XamlNode* part = templateRoot ? FindNamed(*templateRoot, s.targetName) : nullptr;
            if (!part)
                Fail(node.pos, QStringLiteral("The template has no element named '%1'").arg(s.targetName));
            // The property now has to exist on the named element, not on the type the template is
            // for.
            ownerType = RequireType(part->ns, part->typeName, part->pos).meta;
        }
        s.property = PropertyByName(property->text, ownerType, node.scope, property->pos);
        s.value = ConditionValue(*s.property, *value);
        return s;
    }

    // A setter's or condition's value, in the property's type.
    QVariant ConditionValue(const ui::DependencyProperty& p, const XamlMember& m) {
        // The value is converted when the style or template is read, so a mistake shows up at load
        // time with its position.
        QVariant v;
        if (m.isText) {
            v = ConvertText(p.Type(), m.text, p.Name(), m.pos);
        } else {
            v = ArgumentValue(m);
            // A setter is shared and has no object yet to which a binding or a self-applying
            // extension could attach.
            if (v.value<std::shared_ptr<const ui::BindingBase>>() ||
                v.metaType() == QMetaType::fromType<AppliedByExtension>())
                Fail(m.pos, QStringLiteral("Bindings are not supported as values of setters and conditions"));
            if (!p.Convert(v))
                Fail(m.pos, QStringLiteral("The value does not fit the property '%1'").arg(p.Name()));
        }
        return v;
    }

    // Also used for the one condition of a plain Trigger, through the node that BuildTrigger makes
    // up. TargetName is refused, so the property is looked up on `type`.
    ui::Condition BuildCondition(const XamlNode& node, const QMetaObject* type) {
        if (BuiltinOf(node) != Builtin::Condition)
            Fail(node.pos, QStringLiteral("Expected a Condition, found '%1'").arg(node.typeName));
        const XamlMember* property = nullptr;
        const XamlMember* value = nullptr;
        for (const XamlMember& m : node.members) {
            if (m.name == u"Property" && m.isText)
                property = &m;
            else if (m.name == u"Value")
                value = &m;
            else
                Fail(m.pos, QStringLiteral("'%1' has no member '%2'").arg(node.typeName, m.name));
        }
        if (!property || !value)
            Fail(node.pos, QStringLiteral("A trigger condition needs Property and Value"));
        ui::Condition c;
        c.property = PropertyByName(property->text, type, node.scope, property->pos);
        c.value = ConditionValue(*c.property, *value);
        return c;
    }

    // Both trigger kinds end up as a list of conditions and a list of setters. A Trigger with
    // Property="IsEnabled", Value="False" and two Setter children gives one condition and two
    // setters.
    ui::Trigger BuildTrigger(const XamlNode& node, const QMetaObject* type, const XamlNode* templateRoot) {
        ui::Trigger t;
        const Builtin kind = BuiltinOf(node);
        if (kind == Builtin::Trigger) {
            // A property trigger is one condition: its own Property and Value.
            XamlNode condition = node;
            // The copy keeps namespace, prefixes and position. Only Property and Value are put
            // back, since BuildCondition refuses other members.
            condition.members.clear();
            for (const XamlMember& m : node.members) {
                if (m.name == u"Property" || m.name == u"Value")
                    condition.members.push_back(m);
                else if (m.name == u"Setters" && !m.isText)
                    for (const XamlNodePtr& s : m.values)
                        t.setters.push_back(BuildSetter(*s, type, templateRoot));
                else
                    Fail(m.pos, QStringLiteral("Trigger has no member '%1'").arg(m.name));
            }
            // Must happen before BuildCondition, which checks the node kind by this name and the
            // copied namespace.
            condition.typeName = QStringLiteral("Condition");
            t.conditions.push_back(BuildCondition(condition, type));
        } else if (kind == Builtin::MultiTrigger) {
            for (const XamlMember& m : node.members) {
                if (m.name == u"Conditions" && !m.isText)
                    for (const XamlNodePtr& c : m.values)
                        t.conditions.push_back(BuildCondition(*c, type));
                else if (m.name == u"Setters" && !m.isText)
                    for (const XamlNodePtr& s : m.values)
                        t.setters.push_back(BuildSetter(*s, type, templateRoot));
                else
                    Fail(m.pos, QStringLiteral("MultiTrigger has no member '%1'").arg(m.name));
            }
            if (t.conditions.empty())
                Fail(node.pos, QStringLiteral("A MultiTrigger needs conditions"));
        } else {
            Fail(node.pos, QStringLiteral("'%1' is not a supported trigger").arg(node.typeName));
        }
        // Setters written directly inside follow those of a Setters element.
        for (const XamlNodePtr& s : node.content)
            t.setters.push_back(BuildSetter(*s, type, templateRoot));
        return t;
    }

    std::shared_ptr<ui::Style> BuildStyle(const XamlNode& node) {
        auto style = std::make_shared<ui::Style>();
        // Remembered and built after the loop, since TargetType or BasedOn may come later among
        // the members and both affect how the properties are looked up.
        const XamlMember* setters = nullptr;
        const XamlMember* triggers = nullptr;
        for (const XamlMember& m : node.members) {
            if (m.name == u"TargetType") {
                style->targetType = TypeFromMember(node, m);
            } else if (m.name == u"BasedOn") {
                style->basedOn = ArgumentValue(m).value<std::shared_ptr<const ui::Style>>();
                // Any other kind of value gives a null pointer here, and so does a value that is
                // null itself.
                if (!style->basedOn)
                    Fail(m.pos, QStringLiteral("BasedOn needs a Style"));
            } else if (m.name == u"Resources") {
                scopes.push_back(Scope{nullptr, &style->resources});
                ScopeGuard guard{scopes};
                FillResources(style->resources, m);
            } else if (m.name == u"Setters" && !m.isText) {
                setters = &m;
            } else if (m.name == u"Triggers" && !m.isText) {
                triggers = &m;
            } else {
                Fail(m.pos, QStringLiteral("Style has no member '%1'").arg(m.name));
            }
        }
        // A style without a TargetType takes over that of its base. With both set, the base must
        // be for the same type or a base class: a style for Button can build on one for QWidget,
        // but not the other way round.
        if (style->basedOn) {
            const QMetaObject* baseType = style->basedOn->targetType;
            if (!style->targetType)
                style->targetType = baseType;
            else if (baseType && !Inherits(style->targetType, baseType))
                Fail(node.pos, QStringLiteral("A style for '%1' cannot be based on a style for '%2'")
                                   .arg(ClassName(style->targetType), ClassName(baseType)));
        }
        // Pushed again for the second phase, so that the values of setters and triggers can use
        // the style's own resources.
        scopes.push_back(Scope{nullptr, &style->resources});
        ScopeGuard guard{scopes};
        if (setters)
            for (const XamlNodePtr& s : setters->values)
                style->setters.push_back(BuildSetter(*s, style->targetType, nullptr));
        for (const XamlNodePtr& s : node.content)
            style->setters.push_back(BuildSetter(*s, style->targetType, nullptr));
        if (triggers)
            for (const XamlNodePtr& t : triggers->values)
                style->triggers.push_back(BuildTrigger(*t, style->targetType, nullptr));
        return style;
    }

    // Every element type of a template must exist when the template is read, not when it is first used.
    void CheckTypes(const XamlNode& node) const {
        // Text nodes have no type to check.
        if (node.kind != XamlNode::Kind::Object)
            return;
        const Builtin kind = BuiltinOf(node);
        // Mirrors the choices of BuildValue, so a node that it could build as a built-in kind or
        // an extension is not reported as an unknown type.
        const bool known = kind != Builtin::None ||
                           (node.ns != XamlLanguageNamespace && MarkupExtensionRegistry::Find(node.typeName));
        if (!known)
            RequireType(node.ns, node.typeName, node.pos);
        for (const XamlMember& m : node.members) {
            // Owners need a registered type only on ordinary elements. In Style.Triggers or an
            // element's own property element the owner is the node itself.
            if (!m.owner.isEmpty() && !(m.owner == node.typeName && m.ownerNs == node.ns) &&
                kind == Builtin::None)
                RequireType(m.ownerNs, m.owner, m.pos);
            for (const XamlNodePtr& v : m.values)
                CheckTypes(*v);
        }
        for (const XamlNodePtr& c : node.content)
            CheckTypes(*c);
    }

    // The single element a template builds, checked now.
    XamlNodePtr TemplateRoot(const XamlNode& node) {
        // Fails on text or a second element. An empty template gives null, and the callers then
        // leave the content unset.
        XamlNodePtr root;
        for (const XamlNodePtr& c : node.content) {
            if (root || c->kind != XamlNode::Kind::Object)
                Fail(c->pos, QStringLiteral("A template has exactly one root element"));
            root = c;
        }
        if (root)
            CheckTypes(*root);
        return root;
    }

    std::shared_ptr<const ui::ControlTemplate> BuildControlTemplate(const XamlNode& node) {
        auto tmpl = std::make_shared<ui::ControlTemplate>();
        // Taken first because the triggers search these nodes for their TargetName.
        XamlNodePtr root = TemplateRoot(node);
        const XamlMember* triggers = nullptr;
        for (const XamlMember& m : node.members) {
            if (m.name == u"TargetType")
                tmpl->targetType = TypeFromMember(node, m);
            else if (m.name == u"Triggers" && !m.isText)
                triggers = &m;
            else
                Fail(m.pos, QStringLiteral("ControlTemplate has no member '%1'").arg(m.name));
        }
        // Built after the loop, when TargetType is known wherever it stands among the members.
        if (triggers)
            for (const XamlNodePtr& t : triggers->values)
                tmpl->triggers.push_back(BuildTrigger(*t, tmpl->targetType, root.get()));
        // Keeps the nodes, the load context and weak references to the surrounding dictionaries;
        // no element is created here. The dictionaries may still be filling up at this moment.
        if (root)
            tmpl->content = std::make_shared<XamlTemplateContent>(root, context, OuterForTemplates());
        return tmpl;
    }

    std::shared_ptr<const ui::DataTemplate> BuildDataTemplate(const XamlNode& node) {
        auto tmpl = std::make_shared<ui::DataTemplate>();
        XamlNodePtr root = TemplateRoot(node);
        const XamlMember* triggers = nullptr;
        for (const XamlMember& m : node.members) {
            if (m.name == u"DataType") {
                if (m.isText) {
                    // The text form is not resolved, so the data type need not be registered:
                    // "local:Person" has its colon at 5 and gives "Person". The x:Type form below
                    // is cut to the same plain class name.
                    tmpl->dataType = m.text.mid(m.text.indexOf(QLatin1Char(':')) + 1).trimmed();
                } else {
                    tmpl->dataType = ClassName(TypeFromMember(node, m));
                }
            } else if (m.name == u"Triggers" && !m.isText) {
                triggers = &m;
            } else {
                Fail(m.pos, QStringLiteral("DataTemplate has no member '%1'").arg(m.name));
            }
        }
        if (triggers)
            for (const XamlNodePtr& t : triggers->values)
                tmpl->triggers.push_back(BuildTrigger(*t, &QWidget::staticMetaObject, root.get()));
        if (root)
            tmpl->content = std::make_shared<XamlTemplateContent>(root, context, OuterForTemplates());
        return tmpl;
    }
};

// The context is copied. The templated parent is only borrowed and must stay alive while the
// builder is in use.
XamlObjectBuilder::XamlObjectBuilder(const XamlLoadContext& context, ui::FrameworkElement* templatedParent,
                                     std::vector<std::weak_ptr<const ui::ResourceDictionary>> outer)
    : d(std::make_unique<Private>()) {
    d->context = context;
    d->templatedParent = templatedParent;
    d->outer = std::move(outer);
}

// Defined here because the unique_ptr can delete Private only where that type is complete.
XamlObjectBuilder::~XamlObjectBuilder() = default;

// Builds a new object and passes it to the caller. The built-in kinds are refused, so a dictionary
// has to go through BuildDictionary.
std::unique_ptr<QObject> XamlObjectBuilder::BuildRoot(const XamlNode& node) {
    if (BuiltinOf(node) != Builtin::None || node.kind != XamlNode::Kind::Object)
        Fail(node.pos, QStringLiteral("The root element '%1' is not an object type").arg(node.typeName));
    try {
        std::unique_ptr<QObject> root = d->BuildObject(node);
        d->Untrack(root.get());
        // The whole tree now belongs to the root or to shared values; forgetting the entries ends
        // the builder's part in it.
        d->created.clear();
        return root;
    } catch (...) {
        // The unfinished root has been deleted by its unique_ptr on the way here, which nulled the
        // entries of its children; this removes objects that had no such owner.
        d->DeleteCreated();
        throw;
    }
}

void XamlObjectBuilder::BuildInto(QObject& root, const XamlNode& node) {
    if (BuiltinOf(node) != Builtin::None || node.kind != XamlNode::Kind::Object)
        Fail(node.pos, QStringLiteral("The root element '%1' is not an object type").arg(node.typeName));
    const runtime::TypeInfo& info = d->RequireType(node.ns, node.typeName, node.pos);
    // The instance may be of a subclass of the type the markup names, but not the reverse.
    if (!Inherits(root.metaObject(), info.meta))
        Fail(node.pos, QStringLiteral("The root element '%1' does not fit an instance of '%2'")
                           .arg(node.typeName, ClassName(root.metaObject())));
    // Set before anything is applied, as both the resource lookup and the failure cleanup depend
    // on it.
    d->instanceRoot = &root;
    try {
        d->ApplyObject(root, node);
        d->created.clear();
    } catch (...) {
        // Deletes the children created so far but leaves the caller's root alive, with the member
        // values that had already been set.
        d->DeleteCreated();
        throw;
    }
}

std::shared_ptr<ui::ResourceDictionary> XamlObjectBuilder::BuildDictionary(const XamlNode& node) {
    if (BuiltinOf(node) != Builtin::ResourceDictionary)
        Fail(node.pos,
             QStringLiteral("The root element '%1' is not a ResourceDictionary").arg(node.typeName));
    try {
        // Made as a shared dictionary so that its templates can keep weak references to it. They
        // find its resources only as long as the caller holds on to the result.
        auto dict = d->SharedDictionary(node);
        d->created.clear();
        return dict;
    } catch (...) {
        d->DeleteCreated();
        throw;
    }
}

const XamlNameTable& XamlObjectBuilder::Names() const {
    // The pointers in the table do not own their objects, so an entry is good only while its
    // object lives. After a failed build the table is empty.
    return d->names;
}

} // namespace markup
