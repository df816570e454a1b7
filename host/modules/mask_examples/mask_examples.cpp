/*
 * Turns an example's name into a new, not yet started run of the matching mask class. Each call
 * allocates a separate object, which the caller deletes through IMaskExample's virtual destructor
 * and drives with either StartModal or ShowModeless.
 */
#include "host/modules/mask_examples/mask_examples.h"

#include "host/modules/mask_examples/door_mask.h"
#include "host/modules/mask_examples/format_mask.h"
#include "host/modules/mask_examples/heights_mask.h"
#include "host/modules/mask_examples/input_mask.h"
#include "host/modules/mask_examples/layers_mask.h"
#include "host/modules/mask_examples/lighting_mask.h"
#include "host/modules/mask_examples/lists_mask.h"
#include "host/modules/mask_examples/options_mask.h"
#include "host/modules/mask_examples/pick_mask.h"
#include "host/modules/mask_examples/preview_mask.h"
#include "host/modules/mask_examples/question_mask.h"
#include "host/modules/mask_examples/wall_mask.h"

#include <cwchar>

IMaskExample* MaskExamples_Create(const wchar_t* name) {
    // Checked first because wcscmp must not be given a null pointer.
    if (!name)
        return nullptr;
    // The comparison is exact and case-sensitive: "options" matches, "Options" falls through to
    // null. A new example needs its name constant, its include and a branch here.
    if (std::wcscmp(name, kOptionsMaskExample) == 0)
        return new OptionsMask();
    if (std::wcscmp(name, kQuestionMaskExample) == 0)
        return new QuestionMask();
    if (std::wcscmp(name, kDoorMaskExample) == 0)
        return new DoorMask();
    if (std::wcscmp(name, kFormatMaskExample) == 0)
        return new FormatMask();
    if (std::wcscmp(name, kWallMaskExample) == 0)
        return new WallMask();
    if (std::wcscmp(name, kInputMaskExample) == 0)
        return new InputMask();
    if (std::wcscmp(name, kLayersMaskExample) == 0)
        return new LayersMask();
    if (std::wcscmp(name, kListsMaskExample) == 0)
        return new ListsMask();
    if (std::wcscmp(name, kPickMaskExample) == 0)
        return new PickMask();
    if (std::wcscmp(name, kPreviewMaskExample) == 0)
        return new PreviewMask();
    if (std::wcscmp(name, kLightingMaskExample) == 0)
        return new LightingMask();
    if (std::wcscmp(name, kHeightsMaskExample) == 0)
        return new HeightsMask();
    // Callers get the same null for an unknown name as for a missing one.
    return nullptr;
}
