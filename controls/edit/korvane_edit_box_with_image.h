#pragma once

#include "controls/edit/korvane_edit_box.h"
#include "include/formloom/formloom_export.h"

namespace ui {
class Image;
}

namespace KorvaneWpfControls {

class KorvaneImage;

// An edit box with an icon: a picture file or resource (`ImageSource`) or, without one, an icon of the
// host's vector image store (`VectorImageId`), as high as the box less 4 and placed before the text, or
// behind it with `IconBehindText`. The parts are the template's "image" and "korvaneImage" when the
// theme's template has them, else the box's own.
class FORMLOOM_EXPORT KorvaneEditBoxWithImage : public KorvaneEditBox {
    Q_OBJECT
public:
    // The room left above and below the icon together.
    static constexpr double IconInset = 4.0;

    static const ui::Property<QString> ImageSourceProperty;
    // A nullable bool: true places the icon behind the text.
    static const ui::Property<QVariant> IconBehindTextProperty;
    static const ui::Property<QString> VectorImageIdProperty;

    explicit KorvaneEditBoxWithImage(QWidget* parent = nullptr);
    ~KorvaneEditBoxWithImage() override;

    // The icon's side for a box `height` high: height - 4, not below 0.
    static int IconSide(double height);
    // The picture part and the vector part; null when absent.
    ui::Image* ImagePart() const;
    KorvaneImage* VectorImagePart() const;

protected:
    void OnApplyTemplate() override;
    void OnPropertyChanged(const ui::PropertyChange& change) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void UpdateParts();
    void Place();

    struct Private;
    std::unique_ptr<Private> m;
};

} // namespace KorvaneWpfControls
