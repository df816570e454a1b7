#pragma once

#include "include/tevkor/tevkor_export.h"
#include "platform/win/types.h"

#include <string>
#include <utility>
#include <vector>

// The host's view panes as their toolbars see them: a pane, its view, the zoom stack, the content service
// that knows which view commands are enabled and checked, and the sections of the model.

namespace ViewPanes {
class IVPane;
}

namespace SectionSelection {

// How a section is shown.
enum SectionActivation : int {
    Activation_WithoutCameraChange = 0,
    Activation_WithCameraChange = 1, // the camera turns to look at the section
};

// One section of the model: ((section id, toolbar number), name).
using SectionEntry = std::pair<std::pair<int, int>, std::wstring>;

// The model's sections.
class TEVKOR_EXPORT ISectionSelection {
public:
    virtual ~ISectionSelection() = default;
    // Fills `sections` with the sections listed under `key` (a view's section key). The caller holds the
    // document's write lock.
    virtual void GetSections(int key, std::vector<SectionEntry>& sections) = 0;
    // Shows a section in a pane.
    virtual void ActivateSection(ViewPanes::IVPane* pane, int sectionId, int sectionTbNr,
                                 SectionActivation activation) = 0;
};

} // namespace SectionSelection

namespace ViewPanes {

// Display modes of a view.
namespace DisplayMode {
inline constexpr int Normal = 0;
inline constexpr int PlanPlot = 1; // a plan layout: the strip offers the plan-plot draw modes
inline constexpr int Schematic = 3;
} // namespace DisplayMode

// The view object of a pane. Getters with an out parameter leave it unchanged when the view has no answer.
class TEVKOR_EXPORT IVPaneView {
public:
    virtual ~IVPaneView() = default;
    virtual void GetViewId(int& viewId) const = 0;
    // The host projection number (-3 to 8).
    virtual void GetProjection(int& projection) const = 0;
    // The key under which the view's sections are listed; non-zero also hides the camera button.
    virtual void GetSectionKey(int& key) const = 0;
    virtual int GetDisplayMode() const = 0;
    // True while the camera is locked.
    virtual bool IsCameraLocked() const = 0;
    virtual int GetCurrentSectionId() const = 0;
    virtual int GetCurrentSectionTbNr() const = 0;
    // The position of the view's render type in the render-parameter store.
    virtual int GetRenderTypeIndex() const = 0;
    // True while the grid is shown.
    virtual bool IsGridShown() const = 0;
    virtual double GetExposure() const = 0;
};

// The host's previous and next views of a pane.
class TEVKOR_EXPORT CZoomStack {
public:
    virtual ~CZoomStack() = default;
    // 1 when there is a previous view, else 0.
    virtual int IsPrevious() const = 0;
    // 1 when there is a next view, else 0.
    virtual int IsNext() const = 0;
};

// Gives a pane's zoom stack.
class TEVKOR_EXPORT IVPaneZoomStackWrapper {
public:
    virtual ~IVPaneZoomStackWrapper() = default;
    // The stack; null when the pane has none.
    virtual CZoomStack* GetZoomStack() const = 0;
};

// A pane of the view panes.
class TEVKOR_EXPORT IVPane {
public:
    virtual ~IVPane() = default;
    // 4 for a pane without navigation.
    virtual int GetPaneKind() const = 0;
    // How the pane navigates; 2 when it cannot walk.
    virtual int GetNavigationKind() const = 0;
    // The pane's view; null when it has none.
    virtual IVPaneView* GetView() const = 0;
    // The display scale (the denominator, 100 for 1:100).
    virtual double GetDisplayScale() const = 0;
};

namespace KorvtopResourceIDMapper {
// The host's ids of view commands, for enabling the strip's buttons.
enum MappedResourceID : int {
    DisplayScale = 2,
    Navigation = 3,
    ZoomAll = 4,
    Interaction = 5,
    ProjectionFirst = 6,
    ProjectionLast = 14,
    ZoomWindow = 15,
    ZoomBack = 19,
    ZoomForward = 20,
    Layers = 21,
    Openings = 22,
    Sections = 23,
    ClipBox = 24,
    Dimensions = 25,
    Grid = 26,
    Hatching = 27,
    RenderTypeFirst = 28,
    RenderTypeLast = 30,
    Lights = 36,
    RenderTypeMoreFirst = 43,
    RenderTypeMoreLast = 66,
    Camera = 87,
};
} // namespace KorvtopResourceIDMapper

// Which view commands apply to a pane.
class TEVKOR_EXPORT IVPaneContentService {
public:
    virtual ~IVPaneContentService() = default;
    // The model's sections; null without a document.
    virtual SectionSelection::ISectionSelection* GetSectionSelection() = 0;
    // Whether the command of `eventId` is enabled and checked in `pane`; leaves what it does not know.
    virtual void GetCommandState(IVPane* pane, int eventId, bool& enabled, bool& checked) = 0;
    // 0 when the render type of `renderTypeNumber` allows the real-time renderer's types.
    virtual int GetRenderTypeRestriction(int renderTypeNumber) = 0;
};

// The grid snap of the views.
class TEVKOR_EXPORT IGridMode {
public:
    virtual ~IGridMode() = default;
    virtual bool IsGridSnapOn() const = 0;
};

// The view panes' host.
class TEVKOR_EXPORT IVPanesHost {
public:
    virtual ~IVPanesHost() = default;
    // Null without panes.
    virtual IVPaneContentService* GetContentService() = 0;
    // Null when the grid mode is missing.
    virtual IGridMode* GetGridMode() = 0;
    // Hands a message record to the view with this id.
    virtual void DispatchViewMessage(const win::MSG& message, int viewId) = 0;
};

// The host's view panes; null while there are none.
TEVKOR_EXPORT IVPanesHost* GetVPanesHostInstance();
// Installs the view panes (the host does when it makes its main window) and returns the one it replaces.
TEVKOR_EXPORT IVPanesHost* SetVPanesHostInstance(IVPanesHost* host);

// The display scale of the panes.
class TEVKOR_EXPORT ITOPScale {
public:
    virtual ~ITOPScale() = default;
    // The pane's display scale (the denominator, 100 for 1:100); 0 for a null pane.
    virtual double GetDisplayScale(IVPane* pane) const = 0;
};
// The panes' display scale; never null.
TEVKOR_EXPORT ITOPScale* GetTOPScale();

// The host's user options of the views.
class TEVKOR_EXPORT CMDIPropertiesServices {
public:
    // The user interaction option: 0 off, 1 and 2 the two interaction modes.
    static int GetUserOption();
    static void SetUserOption(int option);
};

} // namespace ViewPanes
