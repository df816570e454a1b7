/*
 * Hands out and takes back layer objects through C functions that return 1 for success and 0 for a
 * refusal; an instance goes back with the same type it was created with.
 */
#include "include/tevkor/hostcore.h"

#include <atomic>

namespace {

constexpr int FirstLayer = 1;

// The layer functions over the host's active layer, shared by every instance.
class LayerFunctions final : public ILayerFunctions {
public:
    int GetActiveLayerNumber() override { return s_activeLayer.load(); }
    bool SetActiveLayerNumber(int layer) override {
        if (layer <= 0)
            return false;
        s_activeLayer.store(layer);
        return true;
    }
    ~LayerFunctions() = default;

private:
    static inline std::atomic<int> s_activeLayer{FirstLayer};
};

} // namespace

extern "C" TEVKOR_EXPORT int CreateExportInstance(int type, void** instance) {
    if (!instance)
        return 0;
    *instance = nullptr;
    if (type != ExportInstanceType::LayerFunctions)
        return 0;
    *instance = static_cast<ILayerFunctions*>(new LayerFunctions);
    return 1;
}

extern "C" TEVKOR_EXPORT int DestroyExportInstance(int type, void* instance) {
    if (!instance || type != ExportInstanceType::LayerFunctions)
        return 0;
    // The void pointer was made from an ILayerFunctions pointer, so it must be cast back to that
    // type before going down to the class.
    delete static_cast<LayerFunctions*>(static_cast<ILayerFunctions*>(instance));
    return 1;
}
