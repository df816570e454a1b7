/*
 * Answers palette and interactor events for classes that bring no handling of their own. The
 * handlers of BasePaletteCallback and PaletteCallback swallow the event or answer false, so
 * raising one has no effect. Those of the specialised classes, from CamerasPaletteCallback to
 * TextParametersPalette_Base_Callback, go through NotImplemented and throw std::logic_error. The
 * classes hold no data, so no call depends on an earlier one and the order of calls is free.
 */
#include "include/formloom/palette_callbacks.h"

#include <stdexcept>

namespace Palettes {

namespace {
// Being [[noreturn]] lets a function with a result end in this call without a return statement;
// the bool handler taking UVS_CallbackEvents relies on that.
[[noreturn]] void NotImplemented() {
    // The exception leaves through the handler to whoever raised the event, so that caller must be
    // ready for it, unlike with the PaletteCallback handlers, which return normally.
    throw std::logic_error("Function is not implemented in this class");
}
} // namespace

// Copying and moving carry nothing: the classes hold no data. A class name cannot stand in parentheses.
// NOLINTBEGIN(bugprone-macro-parentheses)
#define FORMLOOM_PALETTE_CALLBACK_SPECIALS_DEFINE(Class)                                                     \
    Class::Class() = default;                                                                                \
    Class::Class(const Class&) = default;                                                                    \
    Class::Class(Class&&) noexcept = default;                                                                \
    Class& Class::operator=(const Class&) {                                                                  \
        return *this;                                                                                        \
    }                                                                                                        \
    Class& Class::operator=(Class&&) noexcept {                                                              \
        return *this;                                                                                        \
    }
// NOLINTEND(bugprone-macro-parentheses)

FORMLOOM_PALETTE_CALLBACK_SPECIALS_DEFINE(BasePaletteCallback)
FORMLOOM_PALETTE_CALLBACK_SPECIALS_DEFINE(PaletteCallback)
FORMLOOM_PALETTE_CALLBACK_SPECIALS_DEFINE(CamerasPaletteCallback)
FORMLOOM_PALETTE_CALLBACK_SPECIALS_DEFINE(ClippingPathPaletteCallback)
FORMLOOM_PALETTE_CALLBACK_SPECIALS_DEFINE(GenerateVSPalette_Base_Callback)
FORMLOOM_PALETTE_CALLBACK_SPECIALS_DEFINE(LabelingPalette_Callback)
FORMLOOM_PALETTE_CALLBACK_SPECIALS_DEFINE(FormatVSPalette_Base_Callback)
FORMLOOM_PALETTE_CALLBACK_SPECIALS_DEFINE(TextParametersPalette_Base_Callback)
FORMLOOM_PALETTE_CALLBACK_SPECIALS_DEFINE(SkeletonColumnPaletteCallback)
FORMLOOM_PALETTE_CALLBACK_SPECIALS_DEFINE(SkeletonGridPaletteCallback)
FORMLOOM_PALETTE_CALLBACK_SPECIALS_DEFINE(SkeletonPortalFramePaletteCallback)
FORMLOOM_PALETTE_CALLBACK_SPECIALS_DEFINE(SkeletonTwoEndPointElementPaletteCallback)
FORMLOOM_PALETTE_CALLBACK_SPECIALS_DEFINE(GridPropertiesPaletteCallback)
FORMLOOM_PALETTE_CALLBACK_SPECIALS_DEFINE(MarkNumberingPaletteCallback)
#undef FORMLOOM_PALETTE_CALLBACK_SPECIALS_DEFINE

bool BasePaletteCallback::InteractorActionESC(bool) {
    // The answer is the same for both values of the flag.
    return false;
}

// The list comes by non-const reference but goes back unchanged, so the caller keeps exactly the
// selection it passed in.
void PaletteCallback::InteractorActionNewSelection(std::vector<ElementId>&) {}
void PaletteCallback::InteractorActionMove(const std::vector<ElementId>&,
                                           const Korvane::Geometry::Vector3D&) {}
void PaletteCallback::InteractorActionCopy(const Korvane::Geometry::Vector3D&, ElementId) {}
void PaletteCallback::InteractorActionPickPoint(const Korvane::Geometry::Point3D&) {}
// None of the three output pointers is written. A caller has to set its own pointers to a known
// value such as null before the call, or it reads whatever they held.
void PaletteCallback::InteractorActionGetLights(
    std::vector<int>**, std::vector<Korvane::Geometry::Line3D>**,
    std::vector<Korvane::IFW::ElementAdapter::AnimationCommonLightProperties*>**) {}
void PaletteCallback::InteractorActionRotate(const std::vector<ElementId>&, const Korvane::Geometry::Point2D&,
                                             const Korvane::Geometry::Angle&) {}
void PaletteCallback::InteractorActionProjectionOvertake(const CCamera&) {}
void PaletteCallback::InteractorActionProjectionOvertakeCanceled() {}
void PaletteCallback::InteractorActionInitialize() {}
void PaletteCallback::InteractorActionNewContentLight(const Korvane::Geometry::Line3D&,
                                                      const Korvane::Geometry::Angle&) {}
void PaletteCallback::InteractorActionElementSelection(int, ElementId) {}
void PaletteCallback::InteractorActionColorOvertake(int) {}
void PaletteCallback::InteractorActionAngleOvertake(const Korvane::Geometry::Angle&) {}
void PaletteCallback::InteractorActionDeletePath() {}
void PaletteCallback::InteractorActionPathStationing(double, double) {}
void PaletteCallback::InteractorActionPathStart(double) {}
void PaletteCallback::InteractorActionPathEnd(double) {}
void PaletteCallback::InteractorActionPathDirection(bool) {}
void PaletteCallback::InteractorSectionIsCreated() {}
void PaletteCallback::InteractorClippingPathTakeoverFinished() {}
// Answers false without any stored state, which fits the empty Finished handler above: there is no
// takeover to end.
bool PaletteCallback::IsInteractorClippingPathTakeoverActive() {
    return false;
}
// Drops both the event number and the pointer, so whatever the pointer refers to stays the
// caller's concern. The handlers of the same name in two classes below take event types of their
// own and throw.
void PaletteCallback::InteractorActionPaletteNotify(int, void*) {}
bool PaletteCallback::IsInteractorExcludeElementsActive() {
    return false;
}
void PaletteCallback::InteractorExcludeElementsFinished() {}
// The vector is neither filled nor cleared, so numbers already in it survive the call.
void PaletteCallback::SetUsedDrawingFilesforSection(std::vector<int>&) {}

// Throws before the number or the camera is looked at, so nothing is half done when the exception
// arrives.
void CamerasPaletteCallback::InteractorActionNewCameraPoint(int, const CCamera&) {
    NotImplemented();
}
void CamerasPaletteCallback::InteractorActionCameraGeometry(const CCamera&) {
    NotImplemented();
}
void CamerasPaletteCallback::OvertakeCameraViewIntoVPane() {
    NotImplemented();
}
void ClippingPathPaletteCallback::InteractorActionPaletteNotify(CP_CallbackEvents, void*) {
    NotImplemented();
}
// Has a bool result but gives none: control leaves by the exception, so a caller cannot take the
// outcome for false.
bool GenerateVSPalette_Base_Callback::InteractorActionPaletteNotify(UVS_CallbackEvents, void*) {
    NotImplemented();
}
// The properties are not read; the call fails in the same way for every set of them.
void LabelingPalette_Callback::InitPaletteWithNewProperties(const Korvane::Labels::LabelPaletteProperties&) {
    NotImplemented();
}
void FormatVSPalette_Base_Callback::Dummy() {
    NotImplemented();
}
void TextParametersPalette_Base_Callback::Dummy() {
    NotImplemented();
}

} // namespace Palettes
