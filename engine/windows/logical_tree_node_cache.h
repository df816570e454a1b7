#pragma once

#include "include/formloom/formloom_export.h"

#include <QObject>

#include <cstdint>
#include <memory>

namespace ui {
class DependencyObject;
class FrameworkElement;
} // namespace ui

namespace KorvaneWpfControls {

// Controls of one mask window by their legacy identity (Ablauf, Bereich), compared in the low 16 bits.
// A hash map kept current, so that building a mask control by control stays linear: controls whose
// identity is set are noted and joined to the map of the window they stand in at the next lookup; a hit
// is checked (still alive, still carrying the pair, still in this window) before it is returned; a miss
// walks the window's logical tree once and is definite until something in the map turns stale.
class FORMLOOM_EXPORT LogicalTreeNodeCache {
public:
    // Serves `window`, the root of the window's logical tree.
    explicit LogicalTreeNodeCache(ui::FrameworkElement* window);
    ~LogicalTreeNodeCache();
    LogicalTreeNodeCache(const LogicalTreeNodeCache&) = delete;
    LogicalTreeNodeCache& operator=(const LogicalTreeNodeCache&) = delete;

    // The first control in depth-first order that carries the pair; null for (0, 0) or none.
    QObject* Find(int ablauf, int bereich);
    // Forgets the control, so that the next lookup of its pair searches again.
    void Evict(QObject* control);
    // Forgets everything and the window.
    void Dispose();

    // The key of a pair: both numbers cut to 16 bits.
    static std::uint32_t KeyOf(int ablauf, int bereich) {
        return (std::uint32_t(ablauf) & 0xFFFFu) << 16 | (std::uint32_t(bereich) & 0xFFFFu);
    }
    // Told by the identity properties: the object's pair changed.
    static void NoteIdentityChanged(ui::DependencyObject& object);
    // The plain search, without any map: depth first in child order from `root`.
    static QObject* Search(ui::FrameworkElement* root, int ablauf, int bereich);

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace KorvaneWpfControls
