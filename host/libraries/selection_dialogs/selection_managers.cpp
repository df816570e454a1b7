/*
 * Implements the state holders that the selection dialogs read and fill: one for layer filters,
 * one for plan layers and one for drawing files. The layer and drawing file holders keep vectors,
 * while the plan layer holder uses fixed arrays with a count, so its setter cuts input that is too
 * long. The toolbar path and the lookup of print setting files by plan kind are here too.
 */
#include "include/tevkor/basis_accessor.h"
#include "include/tevkor/folder_access.h"

#include <algorithm>
#include <cstring>

namespace {

// The host's layer print settings of plan kinds 3 and up, by plan kind.
const wchar_t* PrintSettingFile(int planKind) {
    switch (planKind) {
    case 3:
        return L"Presentation.lps";
    case 4:
        return L"Construction.lps";
    default:
        return nullptr;
    }
}

// Taking the array by reference ties the function to fields of exactly TextCapacity characters.
// Filling with zeros first and copying at most one character less keeps the field terminated; a
// longer text is cut.
void CopyText(char16_t (&field)[PlanLayerDataManager::TextCapacity], const std::wstring& text) {
    std::fill(std::begin(field), std::end(field), u'\0');
    const std::size_t count = std::min(text.size(), PlanLayerDataManager::TextCapacity - 1);
    for (std::size_t i = 0; i < count; ++i)
        field[i] = char16_t(text[i]);
}

} // namespace

LayerSelectionManager::LayerSelectionManager(ArrayData* data) : arrayData(data) {}
LayerSelectionManager::~LayerSelectionManager() = default;

// Layers are copied, but files is kept as a pointer, so the list it points to must outlive its use
// through this object.
void LayerSelectionManager::SetState(const std::wstring& fileName, int mode, bool invisibleStored,
                                     const std::vector<std::int16_t>& layers,
                                     std::vector<std::int32_t>* files) {
    configFileName = fileName;
    visibilityFilterMode = mode;
    invisibleLayersStored = invisibleStored;
    layerIds = layers;
    drawingFiles = files;
}

// Hands out an all-zero configuration GUID, since none is stored. The drawing file pointer given
// to SetState is not part of the result.
void LayerSelectionManager::GetState(GUID& configuration, std::wstring& fileName, int& mode,
                                     bool& invisibleStored, std::vector<std::int16_t>& layers) const {
    configuration = GUID{};
    fileName = configFileName;
    mode = visibilityFilterMode;
    invisibleStored = invisibleLayersStored;
    layers = layerIds;
}

PlanLayerDataManager::PlanLayerDataManager() {
    // Zeroes the whole object at once, so counts start at 0 and the text fields as empty strings.
    // Default values given to members in the class would be wiped as well.
    std::memset(static_cast<void*>(this), 0, sizeof(*this));
}

PlanLayerDataManager::~PlanLayerDataManager() = default;

void PlanLayerDataManager::SetPlanLayerDataManager(int kind, bool planKindZeroFlag,
                                                   const std::vector<std::int16_t>& layers, int display,
                                                   double planScale, int document, const std::wstring& file,
                                                   const std::wstring& presetPath) {
    storedKind = kind;
    planKindZero = planKindZeroFlag ? 1 : 0;
    // Ids beyond MaxLayerIds are dropped, and the count stored below is the number really copied.
    const std::size_t count = std::min(layers.size(), MaxLayerIds);
    std::copy_n(layers.begin(), count, layerIds);
    layerIdCount = std::int64_t(count);
    displayType = display;
    scale = planScale;
    documentNumber = document;
    CopyText(fileName, file);
    CopyText(path, presetPath);
}

// Succeeds for kinds 3 and 4 with a non-null arrayData. Otherwise it returns false with file
// empty, because the text is cleared first.
bool PlanLayerDataManager::GetLayerPrintSettingFilename(ArrayData* arrayData, int planKind,
                                                        std::wstring& file) {
    file.clear();
    const wchar_t* name = arrayData ? PrintSettingFile(planKind) : nullptr;
    if (!name)
        return false;
    file = name;
    return true;
}

DfSelectionManager::DfSelectionManager() = default;
DfSelectionManager::~DfSelectionManager() = default;

void DfSelectionManager::SetSelectedDrawingfiles(const std::vector<std::int32_t>& files) {
    m_drawingFiles = files;
}

std::vector<std::int32_t> DfSelectionManager::GetSelectedDrawingfiles() const {
    return m_drawingFiles;
}

ITevKor_BasisAccessor::~ITevKor_BasisAccessor() = default;

namespace Korvane::IFW::Framework {
PathSettings::PathSettings() = default;
PathSettings::~PathSettings() = default;
std::wstring PathSettings::GetTbpPath() const {
    return lfinigC(int(KorvaneFolderNumber::UserLocal)) + L"Toolbars\\";
}
} // namespace Korvane::IFW::Framework
