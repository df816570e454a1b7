/*
 * Gives a QWidget its element behaviour: logical tree, inherited values, resources, styles,
 * templates, routed events and the Loaded cycle. The constructor installs one shared event filter
 * on the widget, and the Show and ParentChange events seen there lead to RaiseLoaded and
 * ApplyStyle. RaiseLoaded finishes initialisation, applies style and template, raises Loaded and
 * goes on to the elements below. InheritanceParent sets the upward path that TryFindResource
 * follows, and ApplyStyle finds implicit styles through that lookup, so a change to its order also
 * changes which style an element gets.
 */
#include "platform/ui/framework_element.h"

#include "platform/ui/input_router.h"
#include "platform/ui/logical_tree_helper.h"

#include <QEvent>
#include <QLayout>
#include <QPointer>
#include <QVBoxLayout>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <functional>
#include <limits>
#include <string>
#include <typeinfo>
#include <unordered_map>

namespace ui {

namespace {
constexpr double Nan = std::numeric_limits<double>::quiet_NaN();
constexpr double Infinity = std::numeric_limits<double>::infinity();

// Where the element part lies from the object part, by the object's most derived class; a class that is
// no element maps to kNoElement. Non-virtual bases sit at one offset for every object of a class, so the
// slow cross-cast runs once a class and thread. While an object is built or destroyed its dynamic type is
// the class whose constructor or destructor runs, which the key follows as the cross-cast does. The class
// name is kept as well: a library unloaded and another loaded may put a new class where an old one was.
constexpr std::ptrdiff_t kNoElement = std::numeric_limits<std::ptrdiff_t>::min();

struct ElementOffset {
    std::string typeName;
    std::ptrdiff_t offset;
};

// Needs a non-null object, since typeid dereferences it. A cache hit costs a map lookup and a name
// comparison instead of a dynamic_cast. The map is thread_local, so it needs no lock.
FrameworkElement* CrossCast(QObject* object) {
    thread_local std::unordered_map<const std::type_info*, ElementOffset> offsets;
    const std::type_info* type = &typeid(*object);
    auto it = offsets.find(type);
    // A type_info address seen before with another name means a different class now sits there, so
    // the offset is measured again and the entry overwritten.
    if (it == offsets.end() || it->second.typeName != type->name()) {
        auto* element = dynamic_cast<FrameworkElement*>(object);
        const std::ptrdiff_t offset =
            element ? reinterpret_cast<char*>(element) - reinterpret_cast<char*>(object) : kNoElement;
        it = offsets.insert_or_assign(type, ElementOffset{type->name(), offset}).first;
    }
    if (it->second.offset == kNoElement)
        return nullptr;
    return reinterpret_cast<FrameworkElement*>(reinterpret_cast<char*>(object) + it->second.offset);
}

} // namespace

// One event filter serves every element: it learns when a window shows and when a widget changes parent.
class ElementEvents : public QObject {
public:
    // Built with the first element, which is therefore also the moment when input routing starts.
    ElementEvents() { InputRouter::Start(); }

    static ElementEvents& Instance() {
        static ElementEvents* instance = new ElementEvents; // lives as long as the process
        return *instance;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Input routing sees the event first. When it consumes the event, the widget does not get
        // it and the handling below is skipped.
        if (InputRouter::Filter(watched, event))
            return true;
        switch (event->type()) {
        case QEvent::Show:
            // A widget hidden and shown again is still marked loaded, so Loaded is not raised a
            // second time unless RaiseUnloaded ran in between.
            if (auto* e = FrameworkElement::From(watched); e && !e->IsLoaded())
                e->RaiseLoaded();
            break;
        case QEvent::ParentChange:
            if (auto* e = FrameworkElement::From(watched)) {
                const QWidget* w = e->Widget();
                // Covers an element that joins a window already on screen. If the window is still
                // hidden, Loaded waits for the Show event.
                if (w->parentWidget() && w->window()->isVisible() && !e->IsLoaded())
                    e->RaiseLoaded();
                // A new parent can bring other resources into reach, and with them another
                // implicit style.
                e->ApplyStyle();
            }
            break;
        default:
            break;
        }
        return false;
    }
};

struct FrameworkElement::Private {
    QWidget* widget = nullptr;
    QPointer<QWidget> guard;
    // Tree links are plain pointers without ownership. The destructor clears the logical ones at
    // both ends.
    FrameworkElement* logicalParent = nullptr;
    std::vector<FrameworkElement*> logicalChildren;
    FrameworkElement* templatedParent = nullptr;
    std::unique_ptr<ResourceDictionary> resources;
    std::unique_ptr<Style::Applied> appliedStyle;
    // The style last chosen, explicit or implicit. ApplyStyle compares against it to avoid
    // needless work, and TryFindResource searches its resources.
    std::shared_ptr<const Style> styleInUse;
    bool implicitStyle = false;
    // Number of open BeginInit calls; initialisation completes when the outermost one is closed.
    int initDepth = 0;
    bool initialized = false;
    bool loaded = false;
    // Set once the current template has been instantiated and cleared when TemplateProperty
    // changes, so that ApplyTemplate builds each assigned template once.
    bool templateBuilt = false;
    QHash<QString, QObject*> parts;
    std::unique_ptr<ActiveTriggers> templateTriggers;
    std::vector<CommandBinding> commandBindings;
    struct Handler {
        HandlerToken token;
        const RoutedEvent* event;
        // Shared, so that the copy RaiseEvent takes keeps the callable alive even if the handler
        // removes itself while running.
        std::shared_ptr<RoutedEventHandler> call;
        bool handledToo;
    };
    std::vector<Handler> handlers;
    HandlerToken nextToken = 0;
};

const Property<QString> FrameworkElement::NameProperty{"Name", &QWidget::staticMetaObject, QString()};
const Property<double> FrameworkElement::WidthProperty{"Width", &QWidget::staticMetaObject, Nan,
                                                       PropertyOption::AffectsLayout};
const Property<double> FrameworkElement::HeightProperty{"Height", &QWidget::staticMetaObject, Nan,
                                                        PropertyOption::AffectsLayout};
const Property<double> FrameworkElement::MinWidthProperty{"MinWidth", &QWidget::staticMetaObject, 0.0,
                                                          PropertyOption::AffectsLayout};
const Property<double> FrameworkElement::MinHeightProperty{"MinHeight", &QWidget::staticMetaObject, 0.0,
                                                           PropertyOption::AffectsLayout};
const Property<double> FrameworkElement::MaxWidthProperty{"MaxWidth", &QWidget::staticMetaObject, Infinity,
                                                          PropertyOption::AffectsLayout};
const Property<double> FrameworkElement::MaxHeightProperty{"MaxHeight", &QWidget::staticMetaObject, Infinity,
                                                           PropertyOption::AffectsLayout};
const Property<Thickness> FrameworkElement::MarginProperty{"Margin", &QWidget::staticMetaObject, Thickness(),
                                                           PropertyOption::AffectsLayout};
const Property<HorizontalAlignment> FrameworkElement::HorizontalAlignmentProperty{
    "HorizontalAlignment", &QWidget::staticMetaObject, HorizontalAlignment::Stretch,
    PropertyOption::AffectsLayout};
const Property<VerticalAlignment> FrameworkElement::VerticalAlignmentProperty{
    "VerticalAlignment", &QWidget::staticMetaObject, VerticalAlignment::Stretch,
    PropertyOption::AffectsLayout};
const Property<Visibility> FrameworkElement::VisibilityProperty{
    "Visibility", &QWidget::staticMetaObject, Visibility::Visible, PropertyOption::AffectsLayout};
const Property<bool> FrameworkElement::IsEnabledProperty{"IsEnabled", &QWidget::staticMetaObject, true};
const Property<bool> FrameworkElement::FocusableProperty{"Focusable", &QWidget::staticMetaObject, true};
// Inherits, so a value set on a parent is seen below it. AddLogicalChild and RemoveLogicalChild
// must invalidate it, because moving an element changes where its value comes from.
const Property<QVariant> FrameworkElement::DataContextProperty{"DataContext", &QWidget::staticMetaObject,
                                                               QVariant(), PropertyOption::Inherits};
const Property<QVariant> FrameworkElement::ToolTipProperty{"ToolTip", &QWidget::staticMetaObject, QVariant()};
const Property<QVariant> FrameworkElement::TagProperty{"Tag", &QWidget::staticMetaObject, QVariant()};
const Property<std::shared_ptr<const Style>> FrameworkElement::StyleProperty{
    "Style", &QWidget::staticMetaObject, std::shared_ptr<const Style>()};
const Property<std::shared_ptr<const ControlTemplate>> FrameworkElement::TemplateProperty{
    "Template", &QWidget::staticMetaObject, std::shared_ptr<const ControlTemplate>()};
// Read-only properties are written through SetReadOnlyValue, as FocusManager::SetFocusedElement
// does for this one.
const Property<bool> FrameworkElement::IsFocusedProperty{"IsFocused", &QWidget::staticMetaObject, false,
                                                         PropertyOption::ReadOnly};
const Property<bool> FrameworkElement::IsKeyboardFocusedProperty{
    "IsKeyboardFocused", &QWidget::staticMetaObject, false, PropertyOption::ReadOnly};
const Property<bool> FrameworkElement::IsKeyboardFocusWithinProperty{
    "IsKeyboardFocusWithin", &QWidget::staticMetaObject, false, PropertyOption::ReadOnly};

FrameworkElement::FrameworkElement(QWidget* self) : DependencyObject(self), d(std::make_unique<Private>()) {
    d->widget = self;
    d->guard = self;
    self->installEventFilter(&ElementEvents::Instance());
}

// When the QWidget base is listed first, as in the header's example, this part is destroyed before
// the QWidget deletes its child widgets. Child elements can thus outlive it, and their parent
// links must be cleared here, or their own destructors would reach into a freed sibling list.
FrameworkElement::~FrameworkElement() {
    DetachExpressions(); // while the element part they may reach is still whole
    d->templateTriggers.reset();
    d->appliedStyle.reset();
    if (d->logicalParent) {
        auto& siblings = d->logicalParent->d->logicalChildren;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    }
    for (FrameworkElement* child : d->logicalChildren)
        child->d->logicalParent = nullptr;
}

// Stops after testing the window itself, so an element in a dialog does not resolve to one in the
// dialog's owner. InheritanceParent has no such stop.
FrameworkElement* FrameworkElement::Nearest(const QWidget* widget) {
    for (const QWidget* w = widget; w; w = w->parentWidget()) {
        if (FrameworkElement* e = From(w))
            return e;
        if (w->isWindow())
            break;
    }
    return nullptr;
}

FrameworkElement::HandlerToken
FrameworkElement::AddHandler(const RoutedEvent& event, RoutedEventHandler handler, bool handledEventsToo) {
    // The counter is raised before use, so the first token is 1 and 0 is not handed out.
    const HandlerToken token = ++d->nextToken;
    d->handlers.push_back(
        {token, &event, std::make_shared<RoutedEventHandler>(std::move(handler)), handledEventsToo});
    return token;
}

void FrameworkElement::RemoveHandler(HandlerToken token) {
    auto& h = d->handlers;
    h.erase(
        std::remove_if(h.begin(), h.end(), [token](const Private::Handler& i) { return i.token == token; }),
        h.end());
}

void FrameworkElement::RaiseEvent(RoutedEventArgs& args) {
    if (!args.routedEvent)
        return;
    args.source = this;
    // Kept when already set, so an event raised again from another element still tells where it
    // began.
    if (!args.originalSource)
        args.originalSource = this;
    // The route is fixed before the first handler runs; elements that go on the way are skipped.
    std::vector<QPointer<QWidget>> route;
    if (args.routedEvent->Strategy() == RoutingStrategy::Direct) {
        route.emplace_back(Widget());
    } else {
        // Built from this element up to the root, which is the bubbling order. For a button in a
        // panel in a window that gives button, panel, window; tunnelling reverses it to window,
        // panel, button.
        for (FrameworkElement* e = this; e; e = LogicalTreeHelper::GetParent(*e))
            route.emplace_back(e->Widget());
        if (args.routedEvent->Strategy() == RoutingStrategy::Tunnel)
            std::reverse(route.begin(), route.end());
    }
    for (const QPointer<QWidget>& w : route) {
        FrameworkElement* e = w ? From(w.data()) : nullptr;
        if (!e)
            continue;
        // Matching handlers are copied first, because a handler may add or remove handlers and so
        // change the vector. Events match by the address of the RoutedEvent object, so two events
        // with equal names stay distinct.
        std::vector<Private::Handler> due;
        for (const auto& h : e->d->handlers) {
            if (h.event == args.routedEvent)
                due.push_back(h);
        }
        for (const auto& h : due) {
            // A handler may have deleted this element; its remaining handlers are then dropped and
            // the route goes on with the next one.
            if (!w)
                break;
            // Tested before each call, so once an event is marked handled, the rest of the route
            // still runs for handlers that asked for handled events.
            if (!args.handled || h.handledToo)
                (*h.call)(*e, args);
        }
    }
}

std::vector<CommandBinding>& FrameworkElement::CommandBindings() {
    return d->commandBindings;
}

QWidget* FrameworkElement::Widget() const {
    return d->widget;
}

FrameworkElement* FrameworkElement::From(const QObject* object) {
    return object ? CrossCast(const_cast<QObject*>(object)) : nullptr;
}

FrameworkElement* FrameworkElement::LogicalParent() const {
    return d->logicalParent;
}

const std::vector<FrameworkElement*>& FrameworkElement::LogicalChildren() const {
    return d->logicalChildren;
}

void FrameworkElement::AddLogicalChild(FrameworkElement& child) {
    // Adding a child twice, or an element to itself, changes nothing. A child of another parent is
    // taken out there first, which keeps it in one list at a time.
    if (child.d->logicalParent == this || &child == this)
        return;
    if (child.d->logicalParent)
        child.d->logicalParent->RemoveLogicalChild(child);
    child.d->logicalParent = this;
    d->logicalChildren.push_back(&child);
    // The new parent may supply another data context and another implicit style, so both are
    // worked out again after the links are in place.
    child.InvalidateInherited(DataContextProperty);
    child.ApplyStyle();
}

void FrameworkElement::RemoveLogicalChild(FrameworkElement& child) {
    auto& children = d->logicalChildren;
    auto it = std::find(children.begin(), children.end(), &child);
    if (it == children.end())
        return;
    children.erase(it);
    child.d->logicalParent = nullptr;
    child.InvalidateInherited(DataContextProperty);
}

FrameworkElement* FrameworkElement::FindName(QStringView name) const {
    // Unnamed elements have an empty name, so an empty search would otherwise match the first of
    // them.
    if (name.isEmpty())
        return nullptr;
    // A child is tested before its own subtree, and that subtree before the next sibling. The
    // element the search starts from is not tested.
    for (FrameworkElement* child : d->logicalChildren) {
        if (child->Name() == name)
            return child;
        if (FrameworkElement* found = child->FindName(name))
            return found;
    }
    return nullptr;
}

FrameworkElement* FrameworkElement::TemplatedParent() const {
    return d->templatedParent;
}

void FrameworkElement::SetTemplatedParent(FrameworkElement* parent) {
    d->templatedParent = parent;
}

ResourceDictionary& FrameworkElement::Resources() {
    if (!d->resources)
        d->resources = std::make_unique<ResourceDictionary>();
    return *d->resources;
}

bool FrameworkElement::HasResources() const {
    return d->resources && !d->resources->IsEmpty();
}

// At each level the element's own resources come first, then those of its style, from the most
// derived style down its basedOn chain. The nearest level with a valid value wins, and the
// application is asked last. Reads `d->resources` directly, so that a lookup does not create empty
// dictionaries.
QVariant FrameworkElement::TryFindResource(const QString& key) const {
    for (const DependencyObject* o = this; o;
         o = static_cast<const FrameworkElement*>(o)->InheritanceParent()) {
        const auto* e = static_cast<const FrameworkElement*>(o);
        if (e->d->resources) {
            QVariant v = e->d->resources->Find(key);
            if (v.isValid())
                return v;
        }
        if (e->d->styleInUse) {
            for (const Style* s = e->d->styleInUse.get(); s; s = s->basedOn.get()) {
                QVariant v = s->resources.Find(key);
                if (v.isValid())
                    return v;
            }
        }
    }
    return ApplicationResources().Find(key);
}

void FrameworkElement::BeginInit() {
    ++d->initDepth;
}

// Two BeginInit calls need two EndInit calls: the first takes the depth from 2 to 1 and returns,
// the second reaches 0 and initialises. Called without a bracket, as RaiseLoaded does, it
// initialises at once. Later calls do not raise Initialized again.
void FrameworkElement::EndInit() {
    if (d->initDepth > 0)
        --d->initDepth;
    if (d->initDepth > 0 || d->initialized)
        return;
    // Set before the callbacks, so an EndInit reached from one of them returns early.
    d->initialized = true;
    ApplyStyle();
    OnInitialized();
    Initialized.Raise();
}

bool FrameworkElement::IsInitialized() const {
    return d->initialized;
}

bool FrameworkElement::IsLoaded() const {
    return d->loaded;
}

// Safe to call on a loaded element: its own Loaded is not repeated, but the walk below still picks
// up descendants that are not loaded yet.
void FrameworkElement::RaiseLoaded() {
    QPointer<QWidget> guard = d->widget;
    // An element made in code without BeginInit is initialised here, so Initialized comes before
    // Loaded. With a bracket still open, this step is left to the closing EndInit.
    if (!d->initialized && d->initDepth == 0)
        EndInit();
    if (!guard)
        return;
    ApplyStyle();
    ApplyTemplate();
    if (!d->loaded) {
        // Marked before the callbacks, so that a nested RaiseLoaded does not raise Loaded twice.
        d->loaded = true;
        OnLoaded();
        if (!guard)
            return;
        Loaded.Raise();
        if (!guard)
            return;
    }
    // Descendants: nearest elements below this widget, in widget order. A stack whose next widget is at the
    // back: taking from the front would move the rest each time, and a canvas may hold thousands.
    const QList<QWidget*> below = d->widget->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    // For children A, B, C the stack holds C, B, A, and the back yields A first. QPointers let the
    // loop skip widgets that a Loaded handler deleted.
    std::vector<QPointer<QWidget>> pending(below.rbegin(), below.rend());
    while (!pending.empty()) {
        QPointer<QWidget> w = pending.back();
        pending.pop_back();
        if (!w)
            continue;
        if (FrameworkElement* e = From(w.data())) {
            if (!e->IsLoaded())
                e->RaiseLoaded();
            // An element handles its own subtree, so the walk stops at it. Plain widgets are
            // opened instead, to reach elements nested inside them.
            continue;
        }
        const QList<QWidget*> next = w->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        pending.insert(pending.end(), next.rbegin(), next.rend());
    }
}

// Descendants are unloaded before this element, the reverse of RaiseLoaded. Clearing the flag lets
// Loaded be raised again when the element is next shown.
void FrameworkElement::RaiseUnloaded() {
    if (!d->loaded)
        return;
    QPointer<QWidget> guard = d->widget;
    const QList<QWidget*> all = d->widget->findChildren<QWidget*>();
    for (QWidget* w : all) {
        if (FrameworkElement* e = From(w); e && e->d->loaded) {
            e->d->loaded = false;
            e->OnUnloaded();
            e->Unloaded.Raise();
        }
        if (!guard)
            return;
    }
    d->loaded = false;
    OnUnloaded();
    Unloaded.Raise();
}

bool FrameworkElement::ApplyTemplate() {
    if (d->templateBuilt)
        return false;
    const auto tmpl = GetValue(TemplateProperty);
    if (!tmpl)
        return false;
    // Set before instantiating, so a call that comes back here during the build returns false
    // instead of building a second copy.
    d->templateBuilt = true;
    TemplateInstance instance = tmpl->Instantiate(this, {});
    d->parts = instance.parts;
    if (instance.root) {
        if (FrameworkElement* root = From(instance.root.get()))
            root->SetTemplatedParent(this);
        for (QObject* part : std::as_const(d->parts)) {
            if (FrameworkElement* e = From(part))
                e->SetTemplatedParent(this);
        }
        // Every element the template made belongs to this one, not only the root and the named parts, so
        // that bindings to the templated parent find it; a nested control's own template keeps its own.
        const std::function<void(QWidget&)> mark = [&](QWidget& widget) {
            for (QObject* child : widget.children()) {
                auto* childWidget = qobject_cast<QWidget*>(child);
                if (!childWidget)
                    continue;
                // A different templated parent means another control's template made this element,
                // so it and everything under it are left alone. Plain widgets are passed through
                // to reach elements inside them.
                if (FrameworkElement* e = From(childWidget)) {
                    if (e->d->templatedParent && e->d->templatedParent != this)
                        continue;
                    e->d->templatedParent = this;
                }
                mark(*childWidget);
            }
        };
        mark(*instance.root);
        // Attaching changes the root's parent, which makes the event filter apply its style. The
        // templated parents must be set by then, since resource lookup goes through them.
        AttachTemplateRoot(std::move(instance.root));
    }
    if (!tmpl->triggers.empty()) {
        // Built after the parts are known, because triggers find their targets by name through
        // GetTemplateChild. An unknown name yields null.
        d->templateTriggers =
            std::make_unique<ActiveTriggers>(*this, tmpl->triggers, [this](const QString& name) {
                return static_cast<DependencyObject*>(From(GetTemplateChild(name)));
            });
    }
    OnApplyTemplate();
    return true;
}

QObject* FrameworkElement::GetTemplateChild(QStringView name) const {
    return d->parts.value(name.toString(), nullptr);
}

void FrameworkElement::AttachTemplateRoot(std::unique_ptr<QWidget> root) {
    QWidget* self = d->widget;
    auto* layout = qobject_cast<QVBoxLayout*>(self->layout());
    if (!layout) {
        // A widget holds one layout, and Qt refuses a second, so a layout of another kind must go
        // first. Deleting it does not delete the widgets it arranged.
        delete self->layout();
        layout = new QVBoxLayout(self);
    }
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // Adding to the installed layout makes this widget the root's parent, which takes over the
    // ownership given up by release().
    layout->addWidget(root.release());
}

// The logical parent wins over the templated parent, and both over the nearest element among the
// widget ancestors. ForEachInheritanceChild relies on the same answer; TryFindResource also casts
// the result to FrameworkElement, so an override must return an element.
DependencyObject* FrameworkElement::InheritanceParent() const {
    if (d->logicalParent)
        return d->logicalParent;
    if (d->templatedParent)
        return d->templatedParent;
    for (QWidget* w = d->widget->parentWidget(); w; w = w->parentWidget()) {
        if (FrameworkElement* e = From(w))
            return e;
    }
    return nullptr;
}

// The downward counterpart of InheritanceParent. Logical children are visited first and
// remembered, since they are often widget descendants too and would otherwise be visited twice.
// Other descendants count only if this element is their direct inheritance parent, which leaves
// deeper levels to the elements between.
void FrameworkElement::ForEachInheritanceChild(const std::function<void(DependencyObject&)>& visit) const {
    std::vector<FrameworkElement*> seen;
    for (FrameworkElement* child : d->logicalChildren) {
        seen.push_back(child);
        visit(*child);
    }
    // Visual descendants that read this element as their parent (template parts, plain children).
    const QList<QWidget*> all = d->widget->findChildren<QWidget*>();
    for (QWidget* w : all) {
        FrameworkElement* e = From(w);
        if (!e || std::find(seen.begin(), seen.end(), e) != seen.end())
            continue;
        if (e->InheritanceParent() == this)
            visit(*e);
    }
}

void FrameworkElement::ApplyStyle() {
    const auto explicitStyle = GetValue(StyleProperty);
    std::shared_ptr<const Style> style = explicitStyle;
    bool implicit = false;
    // Without an explicit style, one stored under the key of this element's type is looked up. If
    // none is found, `style` stays null and any earlier style is taken off.
    if (!style) {
        const QVariant found = TryFindResource(ResourceDictionary::TypeKey(Type()));
        style = found.value<std::shared_ptr<const Style>>();
        implicit = true;
    }
    if (style == d->styleInUse)
        return;
    // The old style is withdrawn before the new one is applied, so their setters do not overlap.
    // `styleInUse` is set in between, so a resource lookup made during Apply already sees the new
    // style's resources.
    d->appliedStyle.reset();
    d->styleInUse = style;
    d->implicitStyle = implicit;
    if (style)
        d->appliedStyle = style->Apply(*this);
}

void FrameworkElement::OnPropertyChanged(const PropertyChange& change) {
    QWidget* w = d->widget;
    const DependencyProperty& p = change.property;
    if (&p == &NameProperty) {
        w->setObjectName(change.newValue.toString());
    } else if (&p == &IsEnabledProperty) {
        w->setEnabled(change.newValue.toBool());
    } else if (&p == &VisibilityProperty) {
        const auto v = change.newValue.value<Visibility>();
        QSizePolicy policy = w->sizePolicy();
        // Hidden and Collapsed both make the widget invisible; they differ in layout. Hidden keeps
        // its space, Collapsed gives it up.
        policy.setRetainSizeWhenHidden(v == Visibility::Hidden);
        w->setSizePolicy(policy);
        // Windows are left out, so changing this property neither opens nor closes one.
        if (!w->isWindow())
            w->setVisible(v == Visibility::Visible);
    } else if (&p == &ToolTipProperty) {
        // Host and user texts are plain; a tool tip that looks like markup must not be rendered as such.
        const QString text = change.newValue.toString();
        // An empty text gives a null string, which means no tool tip, rather than an empty
        // paragraph. The pre style keeps line breaks and runs of spaces that rich text would fold.
        w->setToolTip(text.isEmpty() ? QString()
                                     : QStringLiteral("<p style='white-space:pre'>") + text.toHtmlEscaped() +
                                           QStringLiteral("</p>"));
    } else if (&p == &FocusableProperty) {
        if (!change.newValue.toBool())
            w->setFocusPolicy(Qt::NoFocus);
    } else if (&p == &StyleProperty) {
        ApplyStyle();
    } else if (&p == &TemplateProperty) {
        d->templateBuilt = false;
        // Before loading, clearing the flag is enough, since RaiseLoaded builds the template
        // later.
        if (d->loaded)
            ApplyTemplate();
    }
    // Runs after the branches above, so a Visibility change has already updated the size policy.
    // The widget's own layout drops its cached sizes, and updateGeometry tells the parent's layout
    // to ask again.
    if (p.Is(PropertyOption::AffectsLayout)) {
        if (QLayout* own = w->layout())
            own->invalidate();
        if (w->parentWidget())
            w->updateGeometry();
    }
}

} // namespace ui
