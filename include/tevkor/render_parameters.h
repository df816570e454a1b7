#pragma once

#include "include/tevkor/tevkor_export.h"

#include <string>

// The host's render parameters: the named render types of the model views, some of them the user's own.

// What a render type draws.
namespace RenderKind {
inline constexpr int WireFrame = 1;
inline constexpr int HiddenLines = 2;
inline constexpr int Shaded = 3;
inline constexpr int RealTime = 4; // drawn by the real-time renderer
} // namespace RenderKind

// One render type's parameters; `kind` comes first.
struct RenderParameters {
    int kind = RenderKind::WireFrame;
    int edgeWidth = 1;
    bool shadows = false;
};

class TEVKOR_EXPORT RenderParametersAccessor {
public:
    // The number of render types.
    static int GetRenderParametersSize();
    // The name of render type `index`; empty outside.
    static std::wstring GetRenderParametersName(int index);
    // The parameters of render type `index`; in plan-plot mode a real-time type draws shaded. Default
    // parameters outside.
    static RenderParameters GetRenderParameters(int index, bool planPlot);
    // True for the user's own types, which may be deleted.
    static bool GetCanDeleteRenderParameters(int index);
    // Marks render type `index` as the one the parameter editor opens.
    static void SetRenderParametersForEdit(double index);
    // The type marked for editing; -1 when none.
    static int GetRenderParametersForEdit();
    // Deletes the user's type at `index`; false for a built-in type or an index outside.
    static bool DeleteRenderParameters(double index);
    // Stores the render types in the user's settings.
    static void SaveRenderParameters();
    // Restores the built-in types and the user's stored ones.
    static void LoadRenderParameters();
};
