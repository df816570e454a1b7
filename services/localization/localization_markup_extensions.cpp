#include "services/localization/localization_markup_extensions.h"
#include "platform/markup/markup_extension.h"
#include "platform/markup/markup_extension_registry.h"
#include "platform/runtime/exceptions.h"
#include "services/localization/localize_extension.h"
#include "services/localization/provide_tool_tip_extension.h"

#include <QMetaProperty>

#include <memory>

namespace WpfGuiHelpers {

namespace {

// Sets the Qt property `name` of an extension object from the text XAML wrote; false when it has none.
bool SetExtensionMember(QObject& extension, const QString& name, const QVariant& value) {
    const QMetaObject* meta = extension.metaObject();
    const int index = meta->indexOfProperty(name.toLatin1().constData());
    if (index < 0)
        return false;
    const QMetaProperty property = meta->property(index);
    QVariant converted = value;
    if (!converted.convert(property.metaType()))
        throw runtime::FormatException(
            QStringLiteral("'%1' is not a valid value of %2").arg(value.toString(), name));
    return property.write(&extension, converted);
}

// {Localize 2600095}, {Localize Id=2600095, Hint=Save}, {Localize '2600095 Save', IsMultiLine=True}.
class LocalizeMarkup : public markup::MarkupExtension {
public:
    bool SetPositional(int index, const QVariant& value) override {
        if (index != 0)
            return false;
        // The one-string constructor: id and hint separated by a blank.
        const LocalizeExtension parsed(value.toString());
        m_extension.SetId(parsed.Id());
        m_extension.SetHint(parsed.Hint());
        return true;
    }
    bool SetMember(const QString& name, const QVariant& value) override {
        return SetExtensionMember(m_extension, name, value);
    }
    QVariant ProvideValue(const markup::MarkupContext& context) override {
        (void)context; // the display string depends on the id alone
        return m_extension.ProvideValue();
    }

private:
    LocalizeExtension m_extension;
};

// {ProvideToolTip ToolTipHint=Save}: the developer's tool tip of the element being built, or nothing.
class ProvideToolTipMarkup : public markup::MarkupExtension {
public:
    bool SetPositional(int index, const QVariant& value) override {
        if (index != 0)
            return false;
        m_extension.SetToolTipHint(value.toString());
        return true;
    }
    bool SetMember(const QString& name, const QVariant& value) override {
        return SetExtensionMember(m_extension, name, value);
    }
    QVariant ProvideValue(const markup::MarkupContext& context) override {
        if (const std::optional<QString> tip = m_extension.ProvideValue(context.targetObject))
            return *tip;
        return QVariant::fromValue(markup::AppliedByExtension{}); // no tool tip: leave the property unset
    }

private:
    ProvideToolTipExtension m_extension;
};

const bool g_registered = [] {
    RegisterLocalizationMarkupExtensions();
    return true;
}();

} // namespace

void RegisterLocalizationMarkupExtensions() {
    markup::MarkupExtensionRegistry::Register(QStringLiteral("LocalizeExtension"),
                                              [] { return std::make_unique<LocalizeMarkup>(); });
    markup::MarkupExtensionRegistry::Register(QStringLiteral("ProvideToolTipExtension"),
                                              [] { return std::make_unique<ProvideToolTipMarkup>(); });
}

} // namespace WpfGuiHelpers
