#pragma once

#include "include/formloom/korwen_dlg_item_template.h"
#include "include/formloom/korwen_raw_data.h"

#include <QByteArray>

namespace KorvaneWpfControls {

// How a legacy mask item paints its picture: (Ablauf, Bereich, device context, width, height).
using MaskRedrawFunction = REDRAWFUNCTION;
// How a host image function of a framework dialog paints: (array data, raw data, left, top, right,
// bottom, device context).
using DialogImageFunction = int (*)(void* arrayData, KORWEN_RawData* rawData, double position[4],
                                    void* deviceContext);

// The painting functions of one image and the raw bytes they draw from. The two forms are kept apart, so
// each is only ever called with its own arguments. A non-zero answer means the function painted.
struct OwnerDrawFunctionCell {
    MaskRedrawFunction maskFunction = nullptr;
    DialogImageFunction dialogFunction = nullptr;
    QByteArray rawData;
    // Set once the buffers were freed (dialog closed); nothing is painted afterwards.
    bool freed = false;

    void Free() {
        maskFunction = nullptr;
        dialogFunction = nullptr;
        rawData.clear();
        freed = true;
    }
};

} // namespace KorvaneWpfControls
