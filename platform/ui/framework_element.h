#pragma once

#include "platform/export.h"
#include "platform/ui/command_binding.h"
#include "platform/ui/dependency_object.h"
#include "platform/ui/event.h"
#include "platform/ui/framework_template.h"
#include "platform/ui/resource_dictionary.h"
#include "platform/ui/routed_event.h"
#include "platform/ui/style.h"
#include "platform/ui/thickness.h"

#include <QObject>
#include <QString>
#include <QVariant>

#include <memory>
#include <vector>

class QWidget;

namespace ui {

Q_NAMESPACE_EXPORT(PLATFORM_EXPORT)

enum class Visibility { Visible, Hidden, Collapsed };
Q_ENUM_NS(Visibility)
enum class HorizontalAlignment { Left, Center, Right, Stretch };
Q_ENUM_NS(HorizontalAlignment)
enum class VerticalAlignment { Top, Center, Bottom, Stretch };
Q_ENUM_NS(VerticalAlignment)

// How XAML and code put content into an element: panels take children, content controls one content,
// items controls items, decorators one child. Text content arrives through AddText.
class PLATFORM_EXPORT IAddChild {
public:
    virtual ~IAddChild() = default;
    // Takes `child` (an element or another object). Ownership of a widget passes to the element.
    // Throws runtime::InvalidOperationException when the element takes no (more) content.
    virtual void AddChild(QObject* child) = 0;
    virtual void AddText(const QString& text) = 0;
};

// The element part of every control, panel and window: the mixin beside the QWidget it describes.
//
//   class Border : public QFrame, public ui::FrameworkElement {
//       Q_OBJECT
//   public:
//       explicit Border(QWidget* parent = nullptr) : QFrame(parent), FrameworkElement(this) {}
//   };
//
// It holds the property values, the logical tree, resources, style and template, and the life events.
// Layout properties (size, limits, margin, alignment, visibility) are read by the panels.
class PLATFORM_EXPORT FrameworkElement : public DependencyObject {
public:
    explicit FrameworkElement(QWidget* self);
    ~FrameworkElement() override;

    QWidget* Widget() const;
    // The element of a widget, or null when the widget is a plain Qt widget.
    static FrameworkElement* From(const QObject* object);
    // The element of `widget` or of its nearest widget ancestor within its window; null when none.
    static FrameworkElement* Nearest(const QWidget* widget);

    static const Property<QString> NameProperty;
    static const Property<double> WidthProperty;  // NaN: sized by content and alignment
    static const Property<double> HeightProperty; // NaN: sized by content and alignment
    static const Property<double> MinWidthProperty;
    static const Property<double> MinHeightProperty;
    static const Property<double> MaxWidthProperty;  // infinity: no limit
    static const Property<double> MaxHeightProperty; // infinity: no limit
    static const Property<Thickness> MarginProperty;
    static const Property<HorizontalAlignment> HorizontalAlignmentProperty;
    static const Property<VerticalAlignment> VerticalAlignmentProperty;
    static const Property<Visibility> VisibilityProperty;
    static const Property<bool> IsEnabledProperty;
    static const Property<bool> FocusableProperty;
    static const Property<QVariant> DataContextProperty; // inherits
    static const Property<QVariant> ToolTipProperty;
    static const Property<QVariant> TagProperty;
    static const Property<std::shared_ptr<const Style>> StyleProperty;
    static const Property<std::shared_ptr<const ControlTemplate>> TemplateProperty;
    // Focus state, kept by the focus tracking; read-only.
    static const Property<bool> IsFocusedProperty; // has the logical focus of its scope
    static const Property<bool> IsKeyboardFocusedProperty;
    static const Property<bool> IsKeyboardFocusWithinProperty;

    QString Name() const { return GetValue(NameProperty); }

    // Logical tree. Children are not owned through it: widgets are owned by their widget parent.
    FrameworkElement* LogicalParent() const;
    const std::vector<FrameworkElement*>& LogicalChildren() const;
    void AddLogicalChild(FrameworkElement& child);
    void RemoveLogicalChild(FrameworkElement& child);
    // The first element named `name` in this element's logical subtree, depth first; null when none.
    FrameworkElement* FindName(QStringView name) const;
    // The element whose template created this one; null outside templates.
    FrameworkElement* TemplatedParent() const;

    // Own resources, created on first use.
    ResourceDictionary& Resources();
    bool HasResources() const;
    // Looks `key` up in this element, its logical (then visual) ancestors, and the application.
    QVariant TryFindResource(const QString& key) const;

    // Initialisation brackets used by the XAML reader; EndInit raises Initialized.
    void BeginInit();
    void EndInit();
    bool IsInitialized() const;
    bool IsLoaded() const;

    // Builds the template when one is set and not yet built; true when a template was built now.
    bool ApplyTemplate();
    // A named part of the built template; null when absent.
    QObject* GetTemplateChild(QStringView name) const;

    // Routed events. A handler runs when the event passes this element, unless an earlier one marked it
    // handled and `handledEventsToo` is false. Returns a token for RemoveHandler.
    using RoutedEventHandler = std::function<void(FrameworkElement& sender, RoutedEventArgs& args)>;
    using HandlerToken = quint64;
    HandlerToken AddHandler(const RoutedEvent& event, RoutedEventHandler handler,
                            bool handledEventsToo = false);
    // The same with the event's own argument type: AddHandler<KeyEventArgs>(Keyboard::KeyDownEvent, ...).
    template <class Args>
    HandlerToken AddHandler(const RoutedEvent& event, std::function<void(FrameworkElement&, Args&)> handler,
                            bool handledEventsToo = false) {
        return AddHandler(
            event,
            [h = std::move(handler)](FrameworkElement& s, RoutedEventArgs& a) {
                h(s, static_cast<Args&>(a));
            },
            handledEventsToo);
    }
    void RemoveHandler(HandlerToken token);
    // Raises `args.routedEvent` with this element as the source, along the route its strategy gives: the
    // element and its logical ancestors (else its nearest element ancestors).
    void RaiseEvent(RoutedEventArgs& args);

    // Code for routed commands run on this element or below it.
    std::vector<CommandBinding>& CommandBindings();

    Event<> Initialized;
    Event<> Loaded;
    Event<> Unloaded;

    // Raises Loaded on this element and its descendants that are not loaded yet (the window shows, or an
    // element joins a shown tree).
    void RaiseLoaded();
    void RaiseUnloaded();

protected:
    virtual void OnInitialized() {}
    virtual void OnLoaded() {}
    virtual void OnUnloaded() {}
    // Called after a template was built and its parts are known.
    virtual void OnApplyTemplate() {}
    // Places a built template's root inside the widget. The default fills the widget with it.
    virtual void AttachTemplateRoot(std::unique_ptr<QWidget> root);

    DependencyObject* InheritanceParent() const override;
    void ForEachInheritanceChild(const std::function<void(DependencyObject&)>& visit) const override;
    void OnPropertyChanged(const PropertyChange& change) override;

private:
    friend class ElementEvents;
    void ApplyStyle();
    void SetTemplatedParent(FrameworkElement* parent);

    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace ui
