/*
 * Makes the built-in elements known to the type registry by name and teaches Qt's meta-type system
 * to convert their value types. RegisterStandardTypes is the single entry point: it runs the
 * converters first, then the element list, once per process. After that, a QVariant holding text
 * can be turned into a grid length, a thickness or an optional bool, and back, by the ordinary
 * variant conversion.
 */
#include "platform/ui/standard_types.h"

#include "platform/runtime/type_registry.h"
#include "platform/ui/automation_id.h"
#include "platform/ui/border.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/check_box.h"
#include "platform/ui/dock_panel.h"
#include "platform/ui/grid.h"
#include "platform/ui/group_box.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/page.h"
#include "platform/ui/radio_button.h"
#include "platform/ui/repeat_button.h"
#include "platform/ui/stack_panel.h"
#include "platform/ui/tab_control.h"
#include "platform/ui/tab_item.h"
#include "platform/ui/text_block.h"
#include "platform/ui/text_box.h"
#include "platform/ui/toggle_button.h"
#include "platform/ui/user_control.h"
#include "platform/ui/window.h"

#include <mutex>
#include <optional>

namespace ui {

namespace {

// Checks for an existing converter first, because Qt keeps one per pair of types and refuses a
// second with a warning. A converter registered earlier elsewhere therefore stays in force.
template <class From, class To, class F> void Converter(F f) {
    if (!QMetaType::hasRegisteredConverterFunction<From, To>())
        QMetaType::registerConverter<From, To>(f);
}

// Ignores case, so "true" and "TRUE" both give true. Other text, including an empty string or
// "True" with a space around it, gives no value rather than false, which for an optional bool is a
// state of its own.
std::optional<bool> BoolFromText(const QString& text) {
    if (text.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
        return true;
    if (text.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
        return false;
    return std::nullopt;
}

void RegisterConverters() {
    // Text that cannot be parsed becomes a default GridLength, so the variant conversion gives no
    // sign of the failure. Code that must report bad text has to call Parse itself. The Thickness
    // converter below works the same way.
    Converter<QString, GridLength>(
        [](const QString& t) { return GridLength::Parse(t).value_or(GridLength()); });
    Converter<GridLength, QString>([](const GridLength& g) { return g.ToString(); });
    Converter<QString, Thickness>([](const QString& t) { return Thickness::Parse(t).value_or(Thickness()); });
    Converter<Thickness, QString>([](const Thickness& t) { return t.ToString(); });
    Converter<bool, std::optional<bool>>([](bool b) { return std::optional<bool>(b); });
    // This direction loses information: no value becomes false, and converting back then gives
    // false, not the empty state.
    Converter<std::optional<bool>, bool>([](const std::optional<bool>& b) { return b.value_or(false); });
    Converter<QString, std::optional<bool>>(BoolFromText);
    // No value is written as an empty string, which BoolFromText reads back as no value, so all
    // three states survive a round trip through text.
    Converter<std::optional<bool>, QString>([](const std::optional<bool>& b) {
        return b ? QString::fromLatin1(*b ? "True" : "False") : QString();
    });
}

void RegisterElements() {
    using runtime::TypeRegistry;
    const QString ns;
    TypeRegistry::Register<Window>(ns, QStringLiteral("Window"));
    TypeRegistry::Register<UserControl>(ns, QStringLiteral("UserControl"));
    TypeRegistry::Register<Page>(ns, QStringLiteral("Page"));
    TypeRegistry::Register<ContentControl>(ns, QStringLiteral("ContentControl"));
    TypeRegistry::Register<Canvas>(ns, QStringLiteral("Canvas"));
    TypeRegistry::Register<Grid>(ns, QStringLiteral("Grid"));
    TypeRegistry::Register<RowDefinition>(ns, QStringLiteral("RowDefinition"));
    TypeRegistry::Register<ColumnDefinition>(ns, QStringLiteral("ColumnDefinition"));
    TypeRegistry::Register<StackPanel>(ns, QStringLiteral("StackPanel"));
    TypeRegistry::Register<DockPanel>(ns, QStringLiteral("DockPanel"));
    TypeRegistry::Register<Border>(ns, QStringLiteral("Border"));
    TypeRegistry::Register<TextBlock>(ns, QStringLiteral("TextBlock"));
    TypeRegistry::Register<Label>(ns, QStringLiteral("Label"));
    TypeRegistry::Register<Image>(ns, QStringLiteral("Image"));
    TypeRegistry::Register<Button>(ns, QStringLiteral("Button"));
    TypeRegistry::Register<ToggleButton>(ns, QStringLiteral("ToggleButton"));
    TypeRegistry::Register<CheckBox>(ns, QStringLiteral("CheckBox"));
    TypeRegistry::Register<RadioButton>(ns, QStringLiteral("RadioButton"));
    TypeRegistry::Register<RepeatButton>(ns, QStringLiteral("RepeatButton"));
    TypeRegistry::Register<TextBox>(ns, QStringLiteral("TextBox"));
    TypeRegistry::Register<GroupBox>(ns, QStringLiteral("GroupBox"));
    TypeRegistry::Register<TabControl>(ns, QStringLiteral("TabControl"));
    TypeRegistry::Register<TabItem>(ns, QStringLiteral("TabItem"));
    // Owners of attached properties only: named in XAML, never created.
    TypeRegistry::Register(runtime::TypeInfo{ns, QStringLiteral("AutomationProperties"),
                                             &AutomationProperties::staticMetaObject});
}

} // namespace

void RegisterStandardTypes() {
    static std::once_flag once;
    // A thread that arrives while the first call is still running waits here, so on return the
    // registrations are complete for every caller. If the lambda throws, the flag stays unset and
    // the next call runs it again.
    std::call_once(once, [] {
        RegisterConverters();
        RegisterElements();
    });
}

} // namespace ui
