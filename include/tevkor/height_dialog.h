#pragma once

#include "include/tevkor/guid.h"
#include "include/tevkor/tevkor_export.h"

#include <cstddef>
#include <cstdint>

class ArrayData;

// The host's height dialogs of building elements and the records they edit. Layouts are the host's and
// fixed: little-endian, offsets in bytes.

// One reference level: the model it belongs to and its id there.
struct TEVKOR_EXPORT RefPlaneID {
    // An empty reference: no model, level 0.
    RefPlaneID();
    RefPlaneID(const GUID& modelGuid, std::int32_t levelId);

    GUID modelGuid;
    std::int32_t levelId;
};
static_assert(sizeof(RefPlaneID) == 20);
static_assert(offsetof(RefPlaneID, levelId) == 16);

// A height difference to another element; the framework leaves both fields zero.
struct deltaHeight {
    GUID guid{};
    std::int32_t value = 0;
};
static_assert(sizeof(deltaHeight) == 20);

// The height of a component between a bottom and a top reference level.
struct TEVKOR_EXPORT ComponentHeight {
    // How an offset is measured from its level; the record keeps plain numbers.
    enum Direction { Parallel = 0, Orthogonal = 1 };
    // How a height depends on its level; the two-level dialog writes a bottom Height as 6.
    enum PlaneDependency {
        Fixed = 0,
        BottomReference = 1,
        TopReference = 2,
        CustomBottom = 3,
        CustomTop = 4,
        Height = 5,
        HeightOfBottom = 6
    };
    // What the component is modelled as against its levels.
    enum ElementToPlaneModeling { Normal = 0, KneeWall = 1, Chimney = 2 };

    // Everything zero and empty.
    ComponentHeight();

    double bottomOffset;
    double topOffset;
    double maxEditableHeight;
    std::int32_t kind;              // the knee-wall or chimney number
    std::int32_t measureMethods;    // top * 10 + bottom
    std::int32_t levelDependencies; // top * 10 + bottom
    deltaHeight firstDelta;
    deltaHeight secondDelta;
    RefPlaneID top;
    RefPlaneID bottom;
};
static_assert(sizeof(ComponentHeight) == 120);
static_assert(offsetof(ComponentHeight, kind) == 24);
static_assert(offsetof(ComponentHeight, measureMethods) == 28);
static_assert(offsetof(ComponentHeight, levelDependencies) == 32);
static_assert(offsetof(ComponentHeight, firstDelta) == 36);
static_assert(offsetof(ComponentHeight, secondDelta) == 56);
static_assert(offsetof(ComponentHeight, top) == 76);
static_assert(offsetof(ComponentHeight, bottom) == 96);

// The height dialogs, published under the host object id {ab45d119-2213-4ea6-9900-41a062430ac7}. Each runs
// modal on the calling (GUI) thread.
class TEVKOR_EXPORT IArchHeightDialogExp {
public:
    virtual ~IArchHeightDialogExp();
    // The two-level dialog with an editable height, for the dialog of mask (drawing file, sequence) and its
    // macro type. 0 when it ended; `exitCode` is then 4 for cancel.
    virtual int EditComponentHeight(ArrayData* arrayData, ComponentHeight* height, int documentNumber,
                                    int mode, int macroType, int* exitCode, int drawingFile,
                                    int sequence) = 0;
    // The two-level dialog without an editable height; true for OK.
    virtual bool EditComponentLevels(ArrayData* arrayData, ComponentHeight* height, int documentNumber,
                                     int mode, int macroType) = 0;
    // The bottom level and offset only; true for OK, with the bottom fields of the record changed.
    virtual bool EditBottomLevel(ArrayData* arrayData, ComponentHeight& height, int documentNumber,
                                 bool topToo) = 0;
};

// The host's object id of the height dialogs.
inline constexpr GUID HostObjectId_ArchHeightDialogExp = {
    0xab45d119, 0x2213, 0x4ea6, {0x99, 0x00, 0x41, 0xa0, 0x62, 0x43, 0x0a, 0xc7}};

// The sample model's id (every document has it).
TEVKOR_EXPORT GUID HostSampleModelGuid();

// Publishes the host's height dialogs again after a caller withdrew them; false when the id is taken.
TEVKOR_EXPORT bool PublishHostHeightDialogs();
