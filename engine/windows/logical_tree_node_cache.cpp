#include "engine/windows/logical_tree_node_cache.h"
#include "engine/windows/ctev_maske_wpf_window.h"

#include "platform/ui/framework_element.h"

#include <QPointer>

#include <unordered_map>
#include <vector>

namespace KorvaneWpfControls {

namespace {

// The key no control is found by.
constexpr std::uint32_t NoKey = 0;

std::uint32_t KeyOfObject(const ui::DependencyObject& object) {
    return LogicalTreeNodeCache::KeyOf(CTevMaskeWpfWindow::GetAblaufNum(&object),
                                       CTevMaskeWpfWindow::GetBereichNum(&object));
}

ui::FrameworkElement* RootOf(ui::FrameworkElement* element) {
    while (element && element->LogicalParent())
        element = element->LogicalParent();
    return element;
}

// GUI thread only, like the windows: the caches by the root they serve, and the objects whose identity
// changed since the last lookup.
std::unordered_map<ui::FrameworkElement*, LogicalTreeNodeCache*>& Caches() {
    static std::unordered_map<ui::FrameworkElement*, LogicalTreeNodeCache*> caches;
    return caches;
}

std::vector<QPointer<QObject>>& Noted() {
    static std::vector<QPointer<QObject>> noted;
    return noted;
}

template <class Visit> bool WalkDepthFirst(ui::FrameworkElement* element, Visit&& visit) {
    if (!element)
        return false;
    if (visit(*element))
        return true;
    for (ui::FrameworkElement* child : element->LogicalChildren()) {
        if (WalkDepthFirst(child, visit))
            return true;
    }
    return false;
}

} // namespace

struct LogicalTreeNodeCache::Private {
    ui::FrameworkElement* window = nullptr;
    std::unordered_map<std::uint32_t, QPointer<QObject>> map;
    bool complete = false; // the map holds every control of the window

    bool Valid(QObject* control, std::uint32_t key) const {
        ui::FrameworkElement* element = control ? ui::FrameworkElement::From(control) : nullptr;
        return element && KeyOfObject(*element) == key && RootOf(element) == window;
    }

    void Rebuild() {
        map.clear();
        WalkDepthFirst(window, [this](ui::FrameworkElement& e) {
            const std::uint32_t key = KeyOfObject(e);
            if (key != NoKey && &e != window)
                map.try_emplace(key, e.Widget());
            return false;
        });
        complete = true;
    }

    // Joins noted objects to the map of the window they now stand in; those in no window yet wait.
    static void AbsorbNoted() {
        auto& noted = Noted();
        std::vector<QPointer<QObject>> waiting;
        for (const QPointer<QObject>& object : noted) {
            if (!object)
                continue;
            ui::FrameworkElement* element = ui::FrameworkElement::From(object.data());
            ui::FrameworkElement* root = element ? RootOf(element) : nullptr;
            auto it = root ? Caches().find(root) : Caches().end();
            if (it == Caches().end()) {
                if (element)
                    waiting.push_back(object); // joins a window later, perhaps with its panel
                continue;
            }
            const std::uint32_t key = KeyOfObject(*element);
            if (key == NoKey)
                continue;
            auto& slot = it->second->d->map[key];
            if (!slot || !it->second->d->Valid(slot, key))
                slot = object;
        }
        noted = std::move(waiting);
    }
};

LogicalTreeNodeCache::LogicalTreeNodeCache(ui::FrameworkElement* window) : d(std::make_unique<Private>()) {
    d->window = window;
    if (window)
        Caches()[window] = this;
}

LogicalTreeNodeCache::~LogicalTreeNodeCache() {
    Dispose();
}

void LogicalTreeNodeCache::NoteIdentityChanged(ui::DependencyObject& object) {
    if (QObject* self = object.Self())
        Noted().emplace_back(self);
}

QObject* LogicalTreeNodeCache::Find(int ablauf, int bereich) {
    const std::uint32_t key = KeyOf(ablauf, bereich);
    if (key == NoKey || !d->window)
        return nullptr;
    Private::AbsorbNoted();
    if (auto it = d->map.find(key); it != d->map.end()) {
        if (d->Valid(it->second, key))
            return it->second;
        d->map.erase(it);
        d->complete = false;
    }
    if (d->complete)
        return nullptr;
    d->Rebuild();
    auto it = d->map.find(key);
    return it == d->map.end() ? nullptr : it->second.data();
}

void LogicalTreeNodeCache::Evict(QObject* control) {
    for (auto it = d->map.begin(); it != d->map.end(); ++it) {
        if (it->second == control) {
            d->map.erase(it);
            // Another control may carry the same pair further on.
            d->complete = false;
            return;
        }
    }
}

void LogicalTreeNodeCache::Dispose() {
    if (d->window) {
        auto it = Caches().find(d->window);
        if (it != Caches().end() && it->second == this)
            Caches().erase(it);
    }
    d->map.clear();
    d->complete = false;
    d->window = nullptr;
}

QObject* LogicalTreeNodeCache::Search(ui::FrameworkElement* root, int ablauf, int bereich) {
    const std::uint32_t key = KeyOf(ablauf, bereich);
    if (key == NoKey)
        return nullptr;
    QObject* found = nullptr;
    WalkDepthFirst(root, [&](ui::FrameworkElement& e) {
        if (&e != root && KeyOfObject(e) == key) {
            found = e.Widget();
            return true;
        }
        return false;
    });
    return found;
}

} // namespace KorvaneWpfControls
