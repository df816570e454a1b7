/*
 * Puts a picture into a label and takes it out again, keeping the label's Content value, logical
 * child and layout in step. Ownership goes from the caller's pointer to the label as Qt parent,
 * and comes back through TakeLabelImage.
 */
#include "legacy/visitors/label_image_content.h"

#include "controls/pictures/korvane_image.h"
#include "controls/wrapped/korvane_label.h"

#include <QHBoxLayout>

namespace KorvaneWpfControls {

void SetLabelImage(KorvaneLabel& label, std::unique_ptr<KorvaneImage> image) {
    TakeLabelImage(label); // an earlier picture goes
    if (!image)
        return;
    auto* layout = qobject_cast<QHBoxLayout*>(label.layout());
    if (!layout) {
        layout = new QHBoxLayout(&label);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
    }
    // The label takes the clicks; its picture only shows.
    image->setAttribute(Qt::WA_TransparentForMouseEvents);
    image->setFocusPolicy(Qt::NoFocus);
    label.AddLogicalChild(*image);
    // From here the label owns the image: addWidget makes it a child, which Qt deletes with its
    // parent.
    KorvaneImage* shown = image.release();
    layout->addWidget(shown);
    label.SetValue(KorvaneLabel::ContentProperty, QVariant::fromValue<QObject*>(shown));
}

KorvaneImage* LabelImage(const KorvaneLabel& label) {
    // Content that is unset or a text gives a null object, and so a null result.
    return qobject_cast<KorvaneImage*>(label.GetValue(KorvaneLabel::ContentProperty).value<QObject*>());
}

std::unique_ptr<KorvaneImage> TakeLabelImage(KorvaneLabel& label) {
    KorvaneImage* image = LabelImage(label);
    if (!image)
        return nullptr;
    label.ClearValue(KorvaneLabel::ContentProperty);
    label.RemoveLogicalChild(*image);
    if (label.layout())
        label.layout()->removeWidget(image);
    // Ends the label's ownership; otherwise both the label and the returned pointer would delete
    // the image.
    image->setParent(nullptr);
    image->setAttribute(Qt::WA_TransparentForMouseEvents, false);
    return std::unique_ptr<KorvaneImage>(image);
}

} // namespace KorvaneWpfControls
