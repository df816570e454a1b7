#pragma once

#include "include/formloom/formloom_export.h"

#include <QString>

class KORWEN_RawData;

namespace NativeCallForwarders {

// The front to the host's dialog images, through the host library binder.
class FORMLOOM_EXPORT ImageControlForwarder {
public:
    // The images the host generates by id.
    enum GeneratedImageIdEnum { NorthArrow = 0, ScaleBar = 1 };

    // Loads an image file into `image`; true on success (false while the host does not run).
    bool LoadImageForNativeWPFDialogFromXMLFile(void* arrayData, KORWEN_RawData* image, const QString& path,
                                                double& width, double& height);
    // Generates one of the host's images; ids other than the two known give false without asking.
    bool GenerateImageForNativeWPFDialogUpToId(void* arrayData, KORWEN_RawData* image,
                                               GeneratedImageIdEnum id, double& width, double& height);
};

} // namespace NativeCallForwarders
