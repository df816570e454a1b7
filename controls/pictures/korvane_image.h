#pragma once

#include "controls/pictures/i_korvane_image_drawer.h"
#include "controls/pictures/owner_draw_function_cell.h"
#include "controls/pictures/vector_drawing.h"
#include "include/formloom/formloom_export.h"
#include "legacy/model/tev_maske_wpf_control.h"

#include "platform/ui/image.h"

#include <QImage>

#include <memory>

namespace KorvaneWpfControls {

// The framework's picture element. It shows an icon of the host icon store by number (icon mode), a
// picture painted into a 32-bit bitmap by a drawer or a native function (owner-draw mode), an image file,
// or a vector drawing read from XAML. Owner-drawn pixels of the key colour stay transparent.
class FORMLOOM_EXPORT KorvaneImage : public ui::Image, public ITevMaskeWpfControl {
    Q_OBJECT
public:
    enum class eImageFileType { Unknow_Type = 0, RASTER_IMAGE_Type = 1, XML_Type = 2 };
    Q_ENUM(eImageFileType)
    enum class GeneratedImageIdEnum {
        eGeneratedImage_Undefined = -1,
        eGeneratedImage_Example_1 = 0,
        eGeneratedImage_Example_2 = 1
    };
    Q_ENUM(GeneratedImageIdEnum)
    enum class GeneratedImageBackGroundEnum {
        eGeneratedImageBackGround_Do_Not_Considered = 0,
        eGeneratedImageBackGround_View_Independent_from_Palette = -16,
        eGeneratedImageBackGround_Free_View_Independent_from_Palette = -17,
        eGeneratedImageBackGround_View_Dependent_on_Palette = -18
    };
    Q_ENUM(GeneratedImageBackGroundEnum)
    enum class eScalingDirection { eDirection_X = 0, eDirection_Y = 1 };
    Q_ENUM(eScalingDirection)
    // How the edges of a vector picture are drawn: smoothed, or aliased to whole pixels.
    enum class EdgeModeEnum { Unspecified = 0, Aliased = 1 };
    Q_ENUM(EdgeModeEnum)

    // Icon number; 0 is owner-draw mode. A number the store cannot supply becomes 0.
    static const ui::Property<int> TevBitmapIdProperty;
    // The owner drawer; it must outlive the image or be cleared first.
    static const ui::Property<WpfGuiHelpers::IKorvaneImageDrawer*> ImageDrawerProperty;
    // A binding target whose every change paints the picture again.
    static const ui::Property<bool> ChangeOfThisVariableFiresImageRedrawProperty;
    // Owner-drawn pictures get the screen's pixel density instead of one pixel a unit.
    static const ui::Property<bool> IsDPIDependentDrawingProperty;
    // An image file in the host's image folder, and how it is read.
    static const ui::Property<QString> ImageFileNameProperty;
    static const ui::Property<eImageFileType> ImageFileTypeProperty;
    // A picture the host generates instead of a file; undefined when none.
    static const ui::Property<GeneratedImageIdEnum> GeneratedImageIdProperty;
    // The background a generated picture is drawn on; read by the item-value query.
    static const ui::Property<GeneratedImageBackGroundEnum> GeneratedImageBackGroundTypeProperty;
    // The edges of a vector picture; legacy item graphics are drawn aliased, as the masks drew them.
    static const ui::Property<EdgeModeEnum> EdgeModeProperty;

    explicit KorvaneImage(QWidget* parent = nullptr);
    // Stops listening to its drawer.
    ~KorvaneImage() override;

    // An image showing the vector drawing of `xaml`; null (with `error`) when the text is no picture.
    static std::unique_ptr<KorvaneImage> FromVectorXaml(const QString& xaml, QString* error = nullptr);

    // Paints the picture again for the current mode and size. From another thread it runs on the image's
    // thread and returns when done.
    void RebuildImage();
    // The pixel size of `value` units in `direction` for owner drawing (see DrawnPixelSize). Throws
    // runtime::ArgumentException for an unknown direction.
    int RecalculateKorvaneDrawnImageSizeUpToDpi(win::HDC dc, double value, eScalingDirection direction,
                                                bool round) const;

    // The painting function of a legacy mask item (mask form).
    void SetOwnerDrawFunctions(MaskRedrawFunction function);
    // The host image function of a framework dialog (dialog form).
    void SetRedrawImageKorvaneFuncPtr(DialogImageFunction function);
    // The array data of the document context, handed to the dialog form.
    void SetInitObject(void* arrayData) { m_arrayData = arrayData; }
    void* getPtrArrayData() const { return m_arrayData; }

    // Stores a copy of the record's bytes as the image's binary data; false for a null or empty record.
    bool RefreshBinaryDates(const KORWEN_RawData* record);
    // Gives the record a copy of the stored bytes; false for a null record or no stored bytes.
    bool AccessBinaryDates(KORWEN_RawData* record) const;
    // A raw-data record of no bytes for native code, and its release (the pointer becomes null).
    static bool createSpaceOfRawData(KORWEN_RawData*& record);
    static void deleteSpaceOfRawData(KORWEN_RawData*& record);
    // Gives the image the side ratio of a picture of `width` x `height`, keeping its height when the
    // picture is taller than wide and its width otherwise; true when it changed.
    bool CorretPrescribedRatio(double width, double height);
    // Which properties an exported mask writes: the source only for a vector drawing, the icon number
    // always, the drawer never.
    bool ShouldSerializeProperty(const ui::DependencyProperty& property) const;
    // Checks the file and generated-image settings and loads what they name. Throws
    // runtime::NotSupportedException for none or both; false when the file is missing.
    bool InitialiseImageData(void* arrayData);

    // The cached icon of TevBitmapId at the render size and enabled state; null when none.
    QImage GetBitmapSource() const;
    // Whether the host icon store has an icon of this number.
    static bool IsKorvaneIconAvailable(int bitmapId);
    // Left, top, right, bottom of the image in its canvas, left and top cut to whole numbers.
    void GetImagePosition(double* position) const;

    // The vector drawing shown; null when none.
    std::shared_ptr<const VectorDrawing> VectorSource() const { return m_vector; }
    void SetVectorSource(std::shared_ptr<const VectorDrawing> drawing);

    // Legacy-control answers: an image carries no text and has no legacy type of its own.
    QString GetText() const override { return {}; }
    KorWEN_TypeItem GetKorvaneType() const override { return KorWEN_TypeItem::NoLegacyType; }
    void accept(ITevMaskeWpfVisitor& visitor) override;

    // The dialog closed: the painting functions and bytes are freed and nothing is painted afterwards.
    void DialogClosed(bool closedByCancel);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void OnPropertyChanged(const ui::PropertyChange& change) override;

private:
    void OnTevBitmapIdChanged(const int& oldValue, const int& newValue);
    void OnImageDrawerChanged(WpfGuiHelpers::IKorvaneImageDrawer* const& oldValue,
                              WpfGuiHelpers::IKorvaneImageDrawer* const& newValue);
    void OnRedrawTriggerChanged(const bool& oldValue, const bool& newValue);
    void OnEdgeModeChanged(const EdgeModeEnum& oldValue, const EdgeModeEnum& newValue);
    void RebuildIcon();
    void RebuildOwnerDrawn();
    // Paints into the DC by the first painter that applies; -1 when none was called.
    int Paint(win::HDC dc, int pixelWidth, int pixelHeight);
    double ScreenFactor(eScalingDirection direction) const;
    bool HasRenderSize() const;
    bool LoadRasterFile(const QString& path);
    // The host's image folder and the file name; empty when either is.
    QString ImageFilePath() const;

    OwnerDrawFunctionCell m_cell;
    void* m_arrayData = nullptr;
    unsigned long long m_drawerToken = 0;
    // Registration for the closing of the image's dialog; 0 when none.
    unsigned long long m_lifeCycleToken = 0;
    std::shared_ptr<const VectorDrawing> m_vector;
    bool m_rebuilding = false;
};

} // namespace KorvaneWpfControls
