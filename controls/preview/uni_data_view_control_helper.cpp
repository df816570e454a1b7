/*
 * Carries projection and render type between the hosted 3D view and its preview control. The
 * guarded pointer turns null when the preview is destroyed; reads then answer direction 1 and
 * render type 0.
 */
#include "controls/preview/uni_data_view_control_helper.h"

#include "controls/preview/uni_data_view_control.h"

#include <algorithm>

namespace KorvaneWpfControls {

namespace {
constexpr int NeutralDirection = 1;
}

UniDataViewControlHelper::UniDataViewControlHelper(UniDataViewControl* preview) : m_preview(preview) {}

UniDataViewControlHelper::~UniDataViewControlHelper() = default;

void UniDataViewControlHelper::SetProjection(int projection) {
    if (m_preview)
        m_preview->SetViewFromIProjType(projection);
}

int UniDataViewControlHelper::GetProjection() {
    return m_preview ? m_preview->ViewDirection() : NeutralDirection;
}

void UniDataViewControlHelper::SetRenderType(unsigned long long renderType) {
    // The cap keeps huge unsigned values from turning negative in the cast: 2 passes as the
    // animation view, while the largest 64-bit value becomes 1000 and names no type.
    const auto type =
        UniDataViewRules::ViewTypeOf((long long)(std::min<unsigned long long>(renderType, 1000)));
    if (m_preview && type)
        m_preview->SetViewType(UniDataViewControl::ViewTypeEnum(int(*type)));
}

unsigned long long UniDataViewControlHelper::GetRenderType() {
    return m_preview ? (unsigned long long)(m_preview->ViewType()) : 0;
}

} // namespace KorvaneWpfControls
