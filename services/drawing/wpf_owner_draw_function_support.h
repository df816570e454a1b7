#pragma once

#include "include/formloom/formloom_export.h"
#include "include/formloom/korwen_dlg_item_template.h"

#include <memory>
#include <vector>

namespace WpfGuiHelpers {

// The native buffers a legacy owner-drawn picture carries: a cell holding its painting function and the
// picture's binary raw data as floats. Both are freed together, at the latest when the owner goes.
class WpfOwnerDrawFunctionSupport {
public:
    WpfOwnerDrawFunctionSupport();
    ~WpfOwnerDrawFunctionSupport();
    WpfOwnerDrawFunctionSupport(const WpfOwnerDrawFunctionSupport&) = delete;
    WpfOwnerDrawFunctionSupport& operator=(const WpfOwnerDrawFunctionSupport&) = delete;

    // The cell of the painting function (created holding null); null after ClearData.
    REDRAWFUNCTION* FunctionCell() const { return m_function.get(); }
    // Replaces the raw data by a copy of `count` floats (none for a null pointer or a count below 1).
    void SetBinaryRawData(const float* values, int count);
    // The raw data; null when there is none.
    const std::vector<float>* BinaryRawData() const { return m_rawData.get(); }
    // Frees both buffers; they stay none afterwards.
    void ClearData();
    void Dispose() { ClearData(); }

private:
    std::unique_ptr<REDRAWFUNCTION> m_function;
    std::unique_ptr<std::vector<float>> m_rawData;
};

} // namespace WpfGuiHelpers
