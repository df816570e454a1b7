/*
 * Draws a range of model data into a device context from parameters that may be set on one thread
 * and read on another. SetParams stores the whole set under the mutex and then announces the
 * change. DrawToDC copies that set under the same mutex and draws from the copy after releasing
 * it, so a long drawing does not block the setters.
 */
#include "controls/preview/array_data_drawer.h"

#include "include/tevkor/model_drawing.h"

namespace WpfGuiHelpers {

namespace {

constexpr int EraseViewIndependent = -16;
constexpr double ViewScale = 1.0;

} // namespace

void ArrayDataDrawer::SetParams(int arraySelectionStart, int arraySelectionEnd, ArrayData* arrayData,
                                void* ansichtData, int projection) {
    {
        std::lock_guard lock(m_mutex);
        m_start = arraySelectionStart;
        m_end = arraySelectionEnd;
        m_arrayData = arrayData;
        m_viewData = ansichtData;
        m_projection = projection;
    }
    // Raised after the lock is released: a listener that paints at once may come back through
    // DrawToDC, which takes m_mutex, and one thread cannot lock a std::mutex twice.
    RaiseVisualAspectsChanged();
}

void ArrayDataDrawer::SetParams(int arraySelectionStart, int arraySelectionEnd, ArrayData* arrayData,
                                int projection) {
    SetParams(arraySelectionStart, arraySelectionEnd, arrayData, nullptr, projection);
}

int ArrayDataDrawer::ArraySelectionStart() const {
    std::lock_guard lock(m_mutex);
    return m_start;
}

int ArrayDataDrawer::ArraySelectionEnd() const {
    std::lock_guard lock(m_mutex);
    return m_end;
}

int ArrayDataDrawer::Projection() const {
    std::lock_guard lock(m_mutex);
    return m_projection;
}

bool ArrayDataDrawer::DrawToDC(win::HDC dc, int width, int height) {
    if (!dc || m_drawing.exchange(true))
        return false;
    // Clears the flag on each way out, including the early return for no data; otherwise one such
    // call would block all later drawings.
    struct Done {
        std::atomic<bool>& flag;
        ~Done() { flag = false; }
    } done{m_drawing};
    int start, end, projection;
    ArrayData* arrayData;
    void* viewData;
    {
        std::lock_guard lock(m_mutex);
        if (!m_arrayData)
            return true;
        // With 0 and 0 set, a hole setting of 5 to 20 gives 5 and 20, while 5 to 5 fails ia < ie
        // and the data's own limits are used. The result is stored, so the getters report the
        // resolved range afterwards.
        if (m_start < 1 && m_end < 1) {
            const int ia = ArrayData_holeArraySetting_IA(m_arrayData);
            const int ie = ArrayData_holeArraySetting_IE(m_arrayData);
            if (ia < ie) {
                m_start = ia;
                m_end = ie;
            } else {
                m_start = ArrayData_getDatenBeginn(m_arrayData);
                m_end = ArrayData_getMaxDatenBelegung(m_arrayData);
            }
        }
        start = m_start;
        end = m_end;
        projection = m_projection;
        arrayData = m_arrayData;
        viewData = m_viewData;
    }
    GE_EraseControlBackground(EraseViewIndependent, dc, width, height);
    if (viewData)
        GE_DrawDataToDC(arrayData, start, end, ViewScale, viewData, 0, dc, 1, 0, 0, 0);
    else
        GE_DrawDataToDC(arrayData, start, end, projection, dc, width, height, PictureFill);
    return true;
}

} // namespace WpfGuiHelpers
