#pragma once

#include "engine/windows/ready_for_positioning_and_sizing_args.h"
#include "include/formloom/formloom_export.h"

#include "platform/ui/event.h"

#include <QPointer>

namespace ui {
class Window;
}

namespace KorvaneWpfControls {

// Waits until a window can be placed and then reports its current rectangle with the requested one.
class FORMLOOM_EXPORT IWindowPlacementAction {
public:
    virtual ~IWindowPlacementAction();
    virtual void Start() = 0;
    ui::Event<const ReadyForPositioningAndSizingArgs&> ReadyForPositioningAndSizing;
};

// For windows of a fixed size: reports at once.
class FORMLOOM_EXPORT DefaultWindowPlacementAction : public IWindowPlacementAction {
public:
    DefaultWindowPlacementAction(ui::Window* window, double left, double top, double width, double height);
    void Start() override;

protected:
    ReadyForPositioningAndSizingArgs Args() const;
    QPointer<ui::Window> m_window;
    double m_left, m_top, m_width, m_height;
};

// For windows that size to their content: reports after the first layout that gives the window a size
// of at least one unit each way. Its owner destroys it only after the report returned to the event loop.
class SizeToContentWindowPlacementAction : public DefaultWindowPlacementAction {
public:
    using DefaultWindowPlacementAction::DefaultWindowPlacementAction;
    ~SizeToContentWindowPlacementAction() override;
    void Start() override;

private:
    bool TryReport();
    QPointer<QObject> m_watcher;
    bool m_reported = false;
};

} // namespace KorvaneWpfControls
