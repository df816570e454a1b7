#pragma once

#include "include/formloom/formloom_export.h"

#include <cstdint>
#include <vector>

// The callback classes through which a host module's interactor talks back to its palette. Every module
// derives from these, so the virtual tables are shared; each operation has a default body and a module
// overrides what its palette handles. The classes hold no data and, as their users expect, have no virtual
// destructor: nobody deletes a callback through a base pointer.

class CCamera;
namespace Korvane::Geometry {
class Vector3D;
class Point3D;
class Point2D;
class Line3D;
class Angle;
} // namespace Korvane::Geometry
namespace Korvane::IFW::ElementAdapter {
struct AnimationCommonLightProperties;
}
namespace Korvane::Labels {
struct LabelPaletteProperties;
}

// Modules rely on the layout without a destructor slot.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wnon-virtual-dtor"
// NOLINTBEGIN(cppcoreguidelines-virtual-class-destructor)

namespace Palettes {

using ElementId = std::uint64_t;

// A class name cannot stand in parentheses.
// NOLINTBEGIN(bugprone-macro-parentheses)
#define FORMLOOM_PALETTE_CALLBACK_SPECIALS(Class)                                                            \
    Class();                                                                                                 \
    Class(const Class&);                                                                                     \
    Class(Class&&) noexcept;                                                                                 \
    Class& operator=(const Class&);                                                                          \
    Class& operator=(Class&&) noexcept
// NOLINTEND(bugprone-macro-parentheses)

// The root: the escape notification.
class FORMLOOM_EXPORT BasePaletteCallback {
public:
    FORMLOOM_PALETTE_CALLBACK_SPECIALS(BasePaletteCallback);
    // The user pressed Escape in the interactor; true when the palette handled it. Default: false.
    virtual bool InteractorActionESC(bool);
};

// The interactor notifications of a general palette; every default does nothing (or answers false).
class FORMLOOM_EXPORT PaletteCallback : public BasePaletteCallback {
public:
    FORMLOOM_PALETTE_CALLBACK_SPECIALS(PaletteCallback);
    virtual void InteractorActionNewSelection(std::vector<ElementId>& elements);
    virtual void InteractorActionMove(const std::vector<ElementId>& elements,
                                      const Korvane::Geometry::Vector3D& by);
    virtual void InteractorActionCopy(const Korvane::Geometry::Vector3D& by, ElementId element);
    virtual void InteractorActionPickPoint(const Korvane::Geometry::Point3D& point);
    virtual void InteractorActionGetLights(
        std::vector<int>** ids, std::vector<Korvane::Geometry::Line3D>** lines,
        std::vector<Korvane::IFW::ElementAdapter::AnimationCommonLightProperties*>** properties);
    virtual void InteractorActionRotate(const std::vector<ElementId>& elements,
                                        const Korvane::Geometry::Point2D& centre,
                                        const Korvane::Geometry::Angle& angle);
    virtual void InteractorActionProjectionOvertake(const CCamera& camera);
    virtual void InteractorActionProjectionOvertakeCanceled();
    virtual void InteractorActionInitialize();
    virtual void InteractorActionNewContentLight(const Korvane::Geometry::Line3D& line,
                                                 const Korvane::Geometry::Angle& angle);
    virtual void InteractorActionElementSelection(int kind, ElementId element);
    virtual void InteractorActionColorOvertake(int colour);
    virtual void InteractorActionAngleOvertake(const Korvane::Geometry::Angle& angle);
    virtual void InteractorActionDeletePath();
    virtual void InteractorActionPathStationing(double start, double end);
    virtual void InteractorActionPathStart(double start);
    virtual void InteractorActionPathEnd(double end);
    virtual void InteractorActionPathDirection(bool forward);
    virtual void InteractorSectionIsCreated();
    virtual void InteractorClippingPathTakeoverFinished();
    virtual bool IsInteractorClippingPathTakeoverActive();
    virtual void InteractorActionPaletteNotify(int event, void* data);
    virtual bool IsInteractorExcludeElementsActive();
    virtual void InteractorExcludeElementsFinished();
    virtual void SetUsedDrawingFilesforSection(std::vector<int>& files);
};

// The cameras palette: the defaults throw std::logic_error "Function is not implemented in this class".
class FORMLOOM_EXPORT CamerasPaletteCallback : public PaletteCallback {
public:
    FORMLOOM_PALETTE_CALLBACK_SPECIALS(CamerasPaletteCallback);
    virtual void InteractorActionNewCameraPoint(int index, const CCamera& camera);
    virtual void InteractorActionCameraGeometry(const CCamera& camera);
    virtual void OvertakeCameraViewIntoVPane();
};

// The palette-specific bases below throw std::logic_error from their defaults.
class FORMLOOM_EXPORT ClippingPathPaletteCallback : public BasePaletteCallback {
public:
    enum CP_CallbackEvents { CP_PathCreated = 0, CP_PathChanged = 1, CP_PathDeleted = 2 };
    FORMLOOM_PALETTE_CALLBACK_SPECIALS(ClippingPathPaletteCallback);
    virtual void InteractorActionPaletteNotify(CP_CallbackEvents event, void* data);
};

class FORMLOOM_EXPORT GenerateVSPalette_Base_Callback : public BasePaletteCallback {
public:
    enum UVS_CallbackEvents { UVS_Generate = 0, UVS_Update = 1, UVS_Cancel = 2 };
    FORMLOOM_PALETTE_CALLBACK_SPECIALS(GenerateVSPalette_Base_Callback);
    virtual bool InteractorActionPaletteNotify(UVS_CallbackEvents event, void* data);
};

class FORMLOOM_EXPORT LabelingPalette_Callback : public BasePaletteCallback {
public:
    FORMLOOM_PALETTE_CALLBACK_SPECIALS(LabelingPalette_Callback);
    virtual void InitPaletteWithNewProperties(const Korvane::Labels::LabelPaletteProperties& properties);
};

class FORMLOOM_EXPORT FormatVSPalette_Base_Callback : public BasePaletteCallback {
public:
    FORMLOOM_PALETTE_CALLBACK_SPECIALS(FormatVSPalette_Base_Callback);
    virtual void Dummy();
};

class FORMLOOM_EXPORT TextParametersPalette_Base_Callback : public BasePaletteCallback {
public:
    FORMLOOM_PALETTE_CALLBACK_SPECIALS(TextParametersPalette_Base_Callback);
    virtual void Dummy();
};

// Palettes whose callbacks add nothing to the root.
#define FORMLOOM_PLAIN_PALETTE_CALLBACK(Class)                                                               \
    class FORMLOOM_EXPORT Class : public BasePaletteCallback {                                               \
    public:                                                                                                  \
        FORMLOOM_PALETTE_CALLBACK_SPECIALS(Class);                                                           \
    }
FORMLOOM_PLAIN_PALETTE_CALLBACK(SkeletonColumnPaletteCallback);
FORMLOOM_PLAIN_PALETTE_CALLBACK(SkeletonGridPaletteCallback);
FORMLOOM_PLAIN_PALETTE_CALLBACK(SkeletonPortalFramePaletteCallback);
FORMLOOM_PLAIN_PALETTE_CALLBACK(SkeletonTwoEndPointElementPaletteCallback);
FORMLOOM_PLAIN_PALETTE_CALLBACK(GridPropertiesPaletteCallback);
FORMLOOM_PLAIN_PALETTE_CALLBACK(MarkNumberingPaletteCallback);
#undef FORMLOOM_PLAIN_PALETTE_CALLBACK

} // namespace Palettes
// NOLINTEND(cppcoreguidelines-virtual-class-destructor)

#pragma GCC diagnostic pop
