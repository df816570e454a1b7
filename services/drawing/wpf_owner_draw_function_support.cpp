/*
 * Manages two heap buffers, a function cell that starts out null and an optional copy of floats.
 */
#include "services/drawing/wpf_owner_draw_function_support.h"

namespace WpfGuiHelpers {

WpfOwnerDrawFunctionSupport::WpfOwnerDrawFunctionSupport()
    : m_function(std::make_unique<REDRAWFUNCTION>(nullptr)) {}

WpfOwnerDrawFunctionSupport::~WpfOwnerDrawFunctionSupport() {
    ClearData();
}

void WpfOwnerDrawFunctionSupport::SetBinaryRawData(const float* values, int count) {
    if (!values || count < 1) {
        m_rawData.reset();
        return;
    }
    m_rawData = std::make_unique<std::vector<float>>(values, values + count);
}

// Resetting an empty pointer does nothing, so repeated calls, including the destructor's, are
// harmless.
void WpfOwnerDrawFunctionSupport::ClearData() {
    m_function.reset();
    m_rawData.reset();
}

} // namespace WpfGuiHelpers
