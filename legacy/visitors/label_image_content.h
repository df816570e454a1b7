#pragma once

#include "include/formloom/formloom_export.h"

#include <memory>

namespace KorvaneWpfControls {

class KorvaneImage;
class KorvaneLabel;

// A label whose content is a picture: the label shows the image inside itself, and its Content holds the
// image, so that whoever asks what the label shows finds the picture.
void SetLabelImage(KorvaneLabel& label, std::unique_ptr<KorvaneImage> image);
// The picture a label shows; null when its content is none.
FORMLOOM_EXPORT KorvaneImage* LabelImage(const KorvaneLabel& label);
// Takes the picture out of the label, clearing its content; null when it shows none.
std::unique_ptr<KorvaneImage> TakeLabelImage(KorvaneLabel& label);

} // namespace KorvaneWpfControls
