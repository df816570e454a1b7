#pragma once

#include "include/tevkor/guid.h"
#include "include/tevkor/tevkor_export.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class ArrayData;

// The host's selection dialogs of layers, plan layers and drawing files, and the managers that carry a
// selection into a dialog and out again.

// A layer filter: a stored layer configuration or a list of layers, and which layers it keeps.
class TEVKOR_EXPORT LayerSelectionManager {
public:
    explicit LayerSelectionManager(ArrayData* arrayData);
    virtual ~LayerSelectionManager();
    // Hands the filter in. The drawing files stay the caller's: the dialog changes them in place.
    virtual void SetState(const std::wstring& configFileName, int visibilityFilterMode,
                          bool invisibleLayersStored, const std::vector<std::int16_t>& layerIds,
                          std::vector<std::int32_t>* drawingFiles);
    // Reads the filter out; `configuration` names the stored configuration (empty GUID for none).
    virtual void GetState(GUID& configuration, std::wstring& configFileName, int& visibilityFilterMode,
                          bool& invisibleLayersStored, std::vector<std::int16_t>& layerIds) const;

    // What the dialog edits.
    std::wstring configFileName;
    int visibilityFilterMode = 3;
    bool invisibleLayersStored = true;
    std::vector<std::int16_t> layerIds;
    std::vector<std::int32_t>* drawingFiles = nullptr;
    ArrayData* arrayData = nullptr;
};

// The plan layers of a plan kind, in the host's fixed layout: callers read the results at fixed offsets.
class TEVKOR_EXPORT PlanLayerDataManager {
public:
    // The most layer ids the record holds.
    static constexpr std::size_t MaxLayerIds = 65536;
    static constexpr std::size_t TextCapacity = 260;

    PlanLayerDataManager();
    ~PlanLayerDataManager(); // NOLINT(performance-trivially-destructible): the host library exports it

    // Hands the selection in: the stored kind (plan kind - 1), whether the plan kind is 0 instead, the
    // visible layers, the display type, scale, document and the file and tool-preset path.
    void SetPlanLayerDataManager(int kind, bool planKindZero, const std::vector<std::int16_t>& layerIds,
                                 int displayType, double scale, int documentNumber,
                                 const std::wstring& fileName, const std::wstring& path);
    // The layer print-setting file name of a plan kind; false, with `fileName` empty, for none.
    static bool GetLayerPrintSettingFilename(ArrayData* arrayData, int planKind, std::wstring& fileName);

    // Inputs the dialog starts from.
    std::int32_t documentNumber;
    double scale;
    char16_t fileName[TextCapacity];
    char16_t path[TextCapacity];
    std::uint8_t reserved[9272 - 16 - 2 * sizeof(char16_t) * TextCapacity];
    // Results, at the offsets callers read.
    std::int16_t layerIds[MaxLayerIds];
    std::int64_t layerIdCount;
    std::int32_t storedKind;   // plan kind - 1
    std::int32_t planKindZero; // above 0 when the plan kind is 0
    std::int32_t displayType;
    std::uint8_t tail[12];
};
static_assert(offsetof(PlanLayerDataManager, layerIds) == 9272);
static_assert(offsetof(PlanLayerDataManager, layerIdCount) == 140344);
static_assert(offsetof(PlanLayerDataManager, storedKind) == 140352);
static_assert(offsetof(PlanLayerDataManager, planKindZero) == 140356);
static_assert(offsetof(PlanLayerDataManager, displayType) == 140360);
static_assert(sizeof(PlanLayerDataManager) == 140376);

// A selection of drawing files.
class TEVKOR_EXPORT DfSelectionManager {
public:
    DfSelectionManager();
    ~DfSelectionManager();
    void SetSelectedDrawingfiles(const std::vector<std::int32_t>& drawingFiles);
    std::vector<std::int32_t> GetSelectedDrawingfiles() const;

private:
    std::vector<std::int32_t> m_drawingFiles;
};

// The host's selection dialogs, published under the host object id {8371288b-5ccf-4c01-a492-98974afba2cb}.
// Each runs modal on the calling (GUI) thread and returns true when the user confirmed.
class TEVKOR_EXPORT ITevKor_BasisAccessor {
public:
    virtual ~ITevKor_BasisAccessor();
    // Drawing files, written into the manager; `onlyLoaded` offers the loaded files only.
    virtual bool SelectDrawingFiles(ArrayData* arrayData, DfSelectionManager* selection,
                                    bool modificationMode, bool onlyLoaded, int multiple, int reserved,
                                    int targetDrawingFile) = 0;
    // A layer filter, written into the manager.
    virtual bool SelectLayers(ArrayData* arrayData, LayerSelectionManager* selection, bool modificationMode,
                              int reserved) = 0;
    // The plan kind and its visible layers, written into the manager's results.
    virtual bool SelectPlanLayers(ArrayData* arrayData, PlanLayerDataManager* selection, int mode,
                                  int reserved) = 0;
    // One drawing file by number, in and out.
    virtual bool SelectDrawingFileNumber(ArrayData* arrayData, int reserved, int* drawingFile) = 0;
};

// The host's object id of the selection dialogs.
inline constexpr GUID HostObjectId_TevKor_BasisAccessor = {
    0x8371288b, 0x5ccf, 0x4c01, {0xa4, 0x92, 0x98, 0x97, 0x4a, 0xfb, 0xa2, 0xcb}};

// Publishes the host's selection dialogs again after a caller withdrew them; false when the id is taken.
TEVKOR_EXPORT bool PublishHostSelectionDialogs();

namespace Korvane::IFW::Framework {
// The host's settings folders.
class TEVKOR_EXPORT PathSettings {
public:
    PathSettings();
    ~PathSettings(); // NOLINT(performance-trivially-destructible): the host library exports it
    // The folder of the toolbar presets, in the host's form (backslashes, trailing backslash).
    std::wstring GetTbpPath() const;
};
} // namespace Korvane::IFW::Framework
