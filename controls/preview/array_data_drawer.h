#pragma once

#include "controls/preview/bitmap_file_drawer.h"
#include "include/formloom/formloom_export.h"

#include <atomic>

class ArrayData;

namespace WpfGuiHelpers {

// Draws a range of a document's model data as the host draws it for previews: from a projection, or from
// the eye point of a view when view data is given.
class ArrayDataDrawer : public BitmapFileDrawer {
public:
    // The host's share of the picture a projected drawing fills.
    static constexpr double PictureFill = 0.9;

    // The elements from `arraySelectionStart` to `arraySelectionEnd` (both below 1: the document's own
    // range), the document, its view data (may be null) and the projection; raises VisualAspectsChanged.
    void SetParams(int arraySelectionStart, int arraySelectionEnd, ArrayData* arrayData, void* ansichtData,
                   int projection);
    void SetParams(int arraySelectionStart, int arraySelectionEnd, ArrayData* arrayData, int projection);

    int ArraySelectionStart() const;
    int ArraySelectionEnd() const;
    int Projection() const;

    // False for no context and while this drawer is drawing already; true otherwise, also for no data.
    bool DrawToDC(win::HDC dc, int width, int height) override;

private:
    int m_start = 0;
    int m_end = 0;
    int m_projection = 0;
    ArrayData* m_arrayData = nullptr;
    void* m_viewData = nullptr;
    std::atomic<bool> m_drawing{false};
};

} // namespace WpfGuiHelpers
