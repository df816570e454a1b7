/*
 * Implements the built-in markup extensions. An instance first collects its arguments through the
 * setters, then `ProvideValue` checks them against the context and yields the result. Setters
 * return false for an argument they do not know and throw for one they know but cannot accept. The
 * binding extensions fill in a binding object as arguments arrive, whereas the relative source,
 * resource and template binding extensions store what was written and interpret it at the end. A
 * result of `AppliedByExtension` tells the reader to set nothing.
 */
#include "platform/markup/standard_extensions.h"

#include "platform/markup/template_binding_expression.h"
#include "platform/runtime/exceptions.h"
#include "platform/ui/binding.h"
#include "platform/ui/framework_element.h"
#include "platform/ui/resource_dictionary.h"

#include <QMetaObject>

#include <array>
#include <utility>

namespace markup {

namespace {

// Finds an enumeration value by its written name. Surrounding space is ignored but case counts: "
// TwoWay " matches and "twoway" throws an exception that quotes the text and `what`.
template <class E, size_t N>
E FromTable(const std::array<std::pair<const char16_t*, E>, N>& table, const QVariant& value,
            const char* what) {
    const QString text = value.toString().trimmed();
    for (const auto& [name, e] : table) {
        if (text == QStringView(name))
            return e;
    }
    throw runtime::ArgumentException(
        QStringLiteral("'%1' is not a valid %2").arg(text, QString::fromLatin1(what)));
}

const std::array<std::pair<const char16_t*, ui::BindingMode>, 5> BindingModes{{
    {u"Default", ui::BindingMode::Default},
    {u"OneWay", ui::BindingMode::OneWay},
    {u"TwoWay", ui::BindingMode::TwoWay},
    {u"OneTime", ui::BindingMode::OneTime},
    {u"OneWayToSource", ui::BindingMode::OneWayToSource},
}};
const std::array<std::pair<const char16_t*, ui::UpdateSourceTrigger>, 4> UpdateTriggers{{
    {u"Default", ui::UpdateSourceTrigger::Default},
    {u"PropertyChanged", ui::UpdateSourceTrigger::PropertyChanged},
    {u"LostFocus", ui::UpdateSourceTrigger::LostFocus},
    {u"Explicit", ui::UpdateSourceTrigger::Explicit},
}};
const std::array<std::pair<const char16_t*, ui::RelativeSourceMode>, 3> RelativeModes{{
    {u"Self", ui::RelativeSourceMode::Self},
    {u"TemplatedParent", ui::RelativeSourceMode::TemplatedParent},
    {u"FindAncestor", ui::RelativeSourceMode::FindAncestor},
}};

// Members every binding shares; true when `name` was one of them.
bool SetCommon(ui::BindingBase& b, const QString& name, const QVariant& value) {
    if (name == u"Mode")
        b.mode = FromTable(BindingModes, value, "binding mode");
    else if (name == u"UpdateSourceTrigger")
        b.updateSourceTrigger = FromTable(UpdateTriggers, value, "update source trigger");
    else if (name == u"FallbackValue")
        b.fallbackValue = value;
    else if (name == u"TargetNullValue")
        b.targetNullValue = value;
    else if (name == u"StringFormat")
        b.stringFormat = value.toString();
    else
        return false;
    return true;
}

class BindingExtension : public MarkupExtension {
public:
    bool SetPositional(int index, const QVariant& value) override {
        if (index != 0)
            return false;
        m_binding->path = value.toString();
        return true;
    }
    bool SetMember(const QString& name, const QVariant& value) override {
        // The shared members are tried first; a false result means the name was not among them,
        // and the list below gets its turn.
        if (SetCommon(*m_binding, name, value))
            return true;
        if (name == u"Path")
            m_binding->path = value.toString();
        else if (name == u"ElementName")
            m_binding->elementName = value.toString();
        else if (name == u"Source")
            m_binding->source = value;
        else if (name == u"RelativeSource")
            m_binding->relativeSource = value.value<ui::RelativeSource>();
        else if (name == u"Converter")
            m_binding->converter = Converter(value);
        else if (name == u"ConverterParameter")
            m_binding->converterParameter = value;
        else
            return false;
        return true;
    }
    QVariant ProvideValue(const MarkupContext&) override {
        // The variant must hold exactly a pointer to the base type, because
        // `MultiBindingExtension::AddChild` asks for that type. The binding is shared rather than
        // copied, so setting a member after this call would change the binding already handed out.
        return QVariant::fromValue(std::shared_ptr<const ui::BindingBase>(m_binding));
    }

private:
    static std::shared_ptr<const ui::IValueConverter> Converter(const QVariant& value) {
        // A value of another type comes back as a null pointer, so a wrong converter fails while
        // the markup is read and not when the binding first runs.
        auto c = value.value<std::shared_ptr<const ui::IValueConverter>>();
        if (!c)
            throw runtime::ArgumentException(
                QStringLiteral("The converter of a binding is not a value converter"));
        return c;
    }
    std::shared_ptr<ui::Binding> m_binding = std::make_shared<ui::Binding>();
};

class MultiBindingExtension : public MarkupExtension {
public:
    bool SetMember(const QString& name, const QVariant& value) override {
        if (SetCommon(*m_binding, name, value))
            return true;
        if (name == u"Converter") {
            m_binding->converter = value.value<std::shared_ptr<const ui::IMultiValueConverter>>();
            if (!m_binding->converter)
                throw runtime::ArgumentException(
                    QStringLiteral("The converter of a multi-binding is not a multi-value converter"));
        } else if (name == u"ConverterParameter") {
            m_binding->converterParameter = value;
        } else {
            return false;
        }
        return true;
    }
    bool AddChild(const QVariant& value) override {
        // Unwraps what the `ProvideValue` of a nested binding returned. The cast lets in
        // `ui::Binding` objects and refuses other kinds of binding, as well as values that are no
        // binding at all. Children keep the order in which they were written.
        auto base = value.value<std::shared_ptr<const ui::BindingBase>>();
        auto binding = std::dynamic_pointer_cast<const ui::Binding>(base);
        if (!binding)
            return false;
        m_binding->bindings.push_back(std::move(binding));
        return true;
    }
    QVariant ProvideValue(const MarkupContext&) override {
        return QVariant::fromValue(std::shared_ptr<const ui::BindingBase>(m_binding));
    }

private:
    std::shared_ptr<ui::MultiBinding> m_binding = std::make_shared<ui::MultiBinding>();
};

// Arguments are stored raw because they can come in any order, and because a type name can be
// resolved only with the context that `ProvideValue` receives.
class RelativeSourceExtension : public MarkupExtension {
public:
    bool SetPositional(int index, const QVariant& value) override {
        if (index != 0)
            return false;
        m_mode = value;
        return true;
    }
    bool SetMember(const QString& name, const QVariant& value) override {
        if (name == u"Mode")
            m_mode = value;
        else if (name == u"AncestorType")
            m_ancestorType = value;
        else if (name == u"AncestorLevel")
            m_level = value;
        else
            return false;
        return true;
    }
    QVariant ProvideValue(const MarkupContext& context) override {
        ui::RelativeSource r;
        if (m_mode.isValid())
            r.mode = FromTable(RelativeModes, m_mode, "relative source mode");
        if (m_ancestorType.isValid()) {
            // An ancestor type without a mode implies the search: "{RelativeSource
            // AncestorType=Button}" gives FindAncestor. A mode that was written wins, so with
            // "Self" the type is recorded but the mode stays Self.
            if (!m_mode.isValid())
                r.mode = ui::RelativeSourceMode::FindAncestor;
            // A nested extension can deliver the type itself, which is used directly; plain text
            // goes through the context, so `resolveType` must be set in that case.
            if (m_ancestorType.metaType() == QMetaType::fromType<const QMetaObject*>())
                r.ancestorType = m_ancestorType.value<const QMetaObject*>();
            else
                r.ancestorType = context.resolveType(m_ancestorType.toString());
        }
        if (m_level.isValid()) {
            bool ok = false;
            r.ancestorLevel = m_level.toString().toInt(&ok);
            // Levels count from 1: "2" is accepted, while "0", "-1" and "x" throw. When no level
            // was written, the default of `ui::RelativeSource` stays.
            if (!ok || r.ancestorLevel < 1)
                throw runtime::ArgumentException(QStringLiteral("AncestorLevel must be a positive number"));
        }
        // Checked last, when both ways of choosing FindAncestor have been applied. This catches
        // "{RelativeSource FindAncestor}", which names no type to look for.
        if (r.mode == ui::RelativeSourceMode::FindAncestor && !r.ancestorType)
            throw runtime::ArgumentException(QStringLiteral("FindAncestor needs an AncestorType"));
        return QVariant::fromValue(r);
    }

private:
    QVariant m_mode;
    QVariant m_ancestorType;
    QVariant m_level;
};

// StaticResource and DynamicResource: looked up once, while loading.
class ResourceExtension : public MarkupExtension {
public:
    // The flag matters just when the lookup finds nothing: a static reference then throws, a
    // dynamic one leaves the property alone. A resource that is found is returned the same way for
    // both.
    explicit ResourceExtension(bool dynamic) : m_dynamic(dynamic) {}
    bool SetPositional(int index, const QVariant& value) override {
        if (index != 0)
            return false;
        m_key = value;
        return true;
    }
    bool SetMember(const QString& name, const QVariant& value) override {
        if (name != u"ResourceKey")
            return false;
        m_key = value;
        return true;
    }
    QVariant ProvideValue(const MarkupContext& context) override {
        // A key can be a type instead of text; it is turned into the string under which resource
        // dictionaries file entries for that type.
        const QString key = m_key.metaType() == QMetaType::fromType<const QMetaObject*>()
                                ? ui::ResourceDictionary::TypeKey(m_key.value<const QMetaObject*>())
                                : m_key.toString();
        if (key.isEmpty())
            throw runtime::ArgumentException(QStringLiteral("A resource reference needs a key"));
        // A context without a lookup function is treated like a lookup that found nothing.
        QVariant value = context.findResource ? context.findResource(key) : QVariant();
        if (value.isValid())
            return value;
        if (m_dynamic)
            return QVariant::fromValue(AppliedByExtension{}); // a missing dynamic resource leaves the default
        throw runtime::ArgumentException(QStringLiteral("The resource '%1' was not found").arg(key));
    }

private:
    bool m_dynamic;
    QVariant m_key;
};

class TemplateBindingExtension : public MarkupExtension {
public:
    bool SetPositional(int index, const QVariant& value) override {
        if (index != 0)
            return false;
        m_property = value.toString();
        return true;
    }
    bool SetMember(const QString& name, const QVariant& value) override {
        if (name != u"Property")
            return false;
        m_property = value.toString();
        return true;
    }
    QVariant ProvideValue(const MarkupContext& context) override {
        // The templated parent is the source of the link, so without one there is nothing to bind
        // to.
        if (!context.templatedParent)
            throw runtime::InvalidOperationException(
                QStringLiteral("TemplateBinding can only be used inside a control template"));
        // Both parts are needed because the expression is installed in the target's dependency
        // property store. `targetProperty` is null for plain Qt properties, which therefore end up
        // in this error.
        auto* target = dynamic_cast<ui::DependencyObject*>(context.targetObject);
        if (!target || !context.targetProperty)
            throw runtime::InvalidOperationException(
                QStringLiteral("TemplateBinding can only be set on a dependency property"));
        QString name = m_property;
        // An owner before the last dot is dropped: "Control.Background" looks up "Background". The
        // search uses the actual type of the templated control, whatever owner was written.
        name = name.mid(name.lastIndexOf(QLatin1Char('.')) + 1);
        const ui::DependencyProperty* source =
            ui::DependencyProperty::Find(context.templatedParent->Type(), name);
        if (!source)
            throw runtime::ArgumentException(
                QStringLiteral("The templated control has no property '%1'").arg(m_property));
        // The target takes ownership of the expression, which goes on referring to the templated
        // control and the source property.
        target->SetExpression(*context.targetProperty,
                              std::make_unique<TemplateBindingExpression>(*context.templatedParent, *source));
        // The expression now supplies the value, so the reader must not set one over it.
        return QVariant::fromValue(AppliedByExtension{});
    }

private:
    QString m_property;
};

} // namespace

// Builds the table that seeds the registry. Keys must be written without the "Extension" suffix,
// since the registry strips it before a lookup. The factories create a new object per call, so
// arguments from one use cannot leak into another.
QHash<QString, MarkupExtensionFactory> StandardExtensions() {
    return {
        {QStringLiteral("Binding"), [] { return std::make_unique<BindingExtension>(); }},
        {QStringLiteral("MultiBinding"), [] { return std::make_unique<MultiBindingExtension>(); }},
        {QStringLiteral("RelativeSource"), [] { return std::make_unique<RelativeSourceExtension>(); }},
        {QStringLiteral("StaticResource"), [] { return std::make_unique<ResourceExtension>(false); }},
        {QStringLiteral("DynamicResource"), [] { return std::make_unique<ResourceExtension>(true); }},
        {QStringLiteral("TemplateBinding"), [] { return std::make_unique<TemplateBindingExtension>(); }},
    };
}

} // namespace markup
