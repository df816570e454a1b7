/*
 * Keeps the displayed picture in step with the element's properties, size and enabled state. Most
 * changes end in RebuildImage, which fetches an icon while TevBitmapId is not 0 and otherwise,
 * without a vector drawing, has a painter fill a memory bitmap. Both results are stored as the
 * Source property for ui::Image to show, while a vector drawing bypasses Source and is painted
 * directly in paintEvent. The native painting functions and the decoded bytes sit in m_cell, and
 * once that is freed on closing the dialog, owner drawing stops. Work that comes before the
 * element has a real size is skipped and made up for in showEvent.
 */
#include "controls/pictures/korvane_image.h"

#include "legacy/model/tev_maske_wpf_visitor.h"

#include "controls/pictures/key_colour_rule.h"
#include "controls/pictures/korvane_image_icons_cache.h"
#include "engine/startup/korvane_process_state.h"
#include "engine/windows/ctev_maske_wpf_window.h"
#include "engine/windows/cwpf_window_helper.h"
#include "engine/windows/korvane_dialog.h"
#include "include/tevkor/dialog_life_cycle_monitor.h"
#include "include/tevkor/folder_access.h"
#include "include/tevkor/icon_store.h"
#include "legacy/forwarders/image_control_forwarder.h"
#include "services/diagnostics/perf_count_helper.h"

#include "platform/runtime/exceptions.h"
#include "platform/ui/canvas.h"
#include "platform/win/debug_output.h"
#include "platform/win/device_context.h"
#include "platform/win/native_path.h"

#include <QFileInfo>
#include <QPainter>
#include <QResizeEvent>
#include <QScreen>
#include <QThread>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace WpfGuiHelpers {
IKorvaneImageDrawer::~IKorvaneImageDrawer() = default;
}

namespace KorvaneWpfControls {

namespace {

constexpr double StandardDpi = 96.0;
constexpr int HostImageFolder = 20;
const QString RebuildSection = QStringLiteral("RebuildImage()");
const QString NativeDrawSection = QStringLiteral("RebuildImage(): Korvane draw function");
const QString InteropSection = QStringLiteral(".NET bitmap interop");

// NaN and the infinities count as "not set"; most callers then fall back to the size the layout
// gave.
bool IsSet(double v) {
    return std::isfinite(v);
}

} // namespace

// Properties registered with a handler react to a change at once. Those registered with the meta
// object have no handler here, so a new value takes effect when some code next reads it.
const ui::Property<int> KorvaneImage::TevBitmapIdProperty{"TevBitmapId", 0,
                                                          &KorvaneImage::OnTevBitmapIdChanged};
const ui::Property<WpfGuiHelpers::IKorvaneImageDrawer*> KorvaneImage::ImageDrawerProperty{
    "ImageDrawer", nullptr, &KorvaneImage::OnImageDrawerChanged};
const ui::Property<bool> KorvaneImage::ChangeOfThisVariableFiresImageRedrawProperty{
    "ChangeOfThisVariableFiresImageRedraw", true, &KorvaneImage::OnRedrawTriggerChanged};
const ui::Property<bool> KorvaneImage::IsDPIDependentDrawingProperty{"IsDPIDependentDrawing",
                                                                     &KorvaneImage::staticMetaObject, false};
const ui::Property<QString> KorvaneImage::ImageFileNameProperty{"ImageFileName",
                                                                &KorvaneImage::staticMetaObject, QString()};
const ui::Property<KorvaneImage::eImageFileType> KorvaneImage::ImageFileTypeProperty{
    "ImageFileType", &KorvaneImage::staticMetaObject, eImageFileType::Unknow_Type};
const ui::Property<KorvaneImage::EdgeModeEnum> KorvaneImage::EdgeModeProperty{
    "EdgeMode", EdgeModeEnum::Unspecified, &KorvaneImage::OnEdgeModeChanged};
const ui::Property<KorvaneImage::GeneratedImageIdEnum> KorvaneImage::GeneratedImageIdProperty{
    "GeneratedImageId", &KorvaneImage::staticMetaObject, GeneratedImageIdEnum::eGeneratedImage_Undefined};
const ui::Property<KorvaneImage::GeneratedImageBackGroundEnum>
    KorvaneImage::GeneratedImageBackGroundTypeProperty{
        "GeneratedImageBackGroundType", &KorvaneImage::staticMetaObject,
        GeneratedImageBackGroundEnum::eGeneratedImageBackGround_Do_Not_Considered};

KorvaneImage::KorvaneImage(QWidget* parent) : ui::Image(parent) {
    // Without this the fully transparent pixels left by the key colour rule could not show what
    // lies behind the image.
    setAttribute(Qt::WA_TranslucentBackground);
}

// Both registrations hold callbacks that capture this object, so they must go before it does. The
// drawer is called through its raw pointer here and therefore has to be still alive.
KorvaneImage::~KorvaneImage() {
    DialogLifeCycleMonitor::Unregister(m_lifeCycleToken);
    if (auto* drawer = GetValue(ImageDrawerProperty))
        drawer->VisualAspectsChanged.Unsubscribe(m_drawerToken);
}

std::unique_ptr<KorvaneImage> KorvaneImage::FromVectorXaml(const QString& xaml, QString* error) {
    auto drawing = VectorDrawing::Read(xaml, error);
    if (!drawing)
        return nullptr;
    auto image = std::make_unique<KorvaneImage>();
    image->SetVectorSource(std::move(drawing));
    return image;
}

// While a drawing is set it takes precedence over Source in paintEvent, and RebuildImage skips
// owner drawing. Passing null hands the painting back to ui::Image, but no rebuild starts here, so
// Source stays as it was last set.
void KorvaneImage::SetVectorSource(std::shared_ptr<const VectorDrawing> drawing) {
    m_vector = std::move(drawing);
    updateGeometry();
    update();
}

void KorvaneImage::OnTevBitmapIdChanged(const int&, const int&) {
    RebuildImage();
}

// The token belongs to the old drawer's event, so it is used up there before the new subscription
// overwrites it. Clearing the drawer rebuilds as well, which gives the native painting functions
// their turn in Paint.
void KorvaneImage::OnImageDrawerChanged(WpfGuiHelpers::IKorvaneImageDrawer* const& oldValue,
                                        WpfGuiHelpers::IKorvaneImageDrawer* const& newValue) {
    if (oldValue)
        oldValue->VisualAspectsChanged.Unsubscribe(m_drawerToken);
    m_drawerToken = 0;
    if (newValue)
        m_drawerToken = newValue->VisualAspectsChanged.Subscribe([this] { RebuildImage(); });
    RebuildImage();
}

void KorvaneImage::OnRedrawTriggerChanged(const bool&, const bool&) {
    RebuildImage();
}

void KorvaneImage::OnPropertyChanged(const ui::PropertyChange& change) {
    ui::Image::OnPropertyChanged(change);
    // The property carries the bytes as Base64 text; this keeps the decoded copy in m_cell current
    // whoever sets the property, including RefreshBinaryDates and DialogClosed.
    if (&change.property == &CTevMaskeWpfWindow::TevBinaryDataProperty)
        m_cell.rawData = QByteArray::fromBase64(change.newValue.toString().toLatin1());
    // An icon is drawn for the size it was given; a new size draws it again, shown or not.
    const bool resized = &change.property == &WidthProperty || &change.property == &HeightProperty;
    // In owner-draw mode a new size arrives through resizeEvent instead, once the layout has
    // applied it.
    if (resized && GetValue(TevBitmapIdProperty) != 0)
        RebuildImage();
}

void KorvaneImage::RebuildImage() {
    // Widgets and their properties may only be touched on their own thread. The caller blocks
    // until the rebuild has run, so the image's thread must be processing events, and the caller
    // must not hold a lock which that thread needs.
    if (QThread::currentThread() != thread()) {
        QMetaObject::invokeMethod(
            this, [this] { RebuildImage(); }, Qt::BlockingQueuedConnection);
        return;
    }
    // Setting the number to 0 from inside a rebuild starts the owner-draw rebuild itself.
    if (m_rebuilding)
        return;
    // Property handlers and drawer events that fire during a rebuild come back into this method
    // and return at the flag. Such requests are dropped, not queued: a drawer that raises
    // VisualAspectsChanged from within DrawItem gets no second painting.
    m_rebuilding = true;
    {
        const WpfGuiHelpers::PerfCountScope timed(RebuildSection, true);
        if (GetValue(TevBitmapIdProperty) != 0)
            RebuildIcon();
        // The number is read again rather than using an else, because RebuildIcon may have reset
        // it. With number 57 and no such icon, RebuildIcon sets 0, the nested call returns at the
        // flag, and this test then starts owner drawing in the same pass.
        if (GetValue(TevBitmapIdProperty) == 0 && !m_vector)
            RebuildOwnerDrawn();
    }
    m_rebuilding = false;
}

// Uses Width and Height only when both are set; with just one of them the laid-out size counts.
// With neither available it returns and leaves the number and the source alone, so that a later
// resize or showEvent can try again.
void KorvaneImage::RebuildIcon() {
    const double w = GetValue(WidthProperty), h = GetValue(HeightProperty);
    QSizeF size;
    if (IsSet(w) && IsSet(h))
        size = QSizeF(w, h);
    else if (HasRenderSize() && width() > 0 && height() > 0)
        size = QSizeF(width(), height());
    else
        return;
    const QImage icon = KorvaneImageIconsCache::Instance().GetBitmapSource(
        GetValue(TevBitmapIdProperty), size.width(), size.height(), isEnabled(), devicePixelRatioF());
    if (icon.isNull()) {
        // The source is cleared before the number, so an old icon does not stay visible if owner
        // drawing then supplies no picture.
        SetValue(SourceProperty, QVariant());
        SetValue(TevBitmapIdProperty, 0);
        return;
    }
    // The icon was requested for exactly this size, so scaling it again would only blur it.
    SetValue(StretchProperty, Stretch::None);
    SetValue(SourceProperty, icon);
}

bool KorvaneImage::HasRenderSize() const {
    // Before it is shown or sized, a widget's size is Qt's placeholder, not one the layout gave.
    return isVisible() || testAttribute(Qt::WA_Resized);
}

// A logical 96 dpi at pixel ratio 1.5 gives 1.5, and 120 dpi at ratio 2 gives 2.5. Without a
// screen the factor is 1.
double KorvaneImage::ScreenFactor(eScalingDirection direction) const {
    const QScreen* s = screen();
    if (!s)
        return 1.0;
    // The device context's pixels per inch: Qt reports its logical inch in device-independent pixels, and
    // the screen's pixel ratio turns those into the device pixels a drawer paints.
    return (direction == eScalingDirection::eDirection_X ? s->logicalDotsPerInchX()
                                                         : s->logicalDotsPerInchY()) /
           StandardDpi * s->devicePixelRatio();
}

// The factor comes from the widget's screen, not from the device context. At factor 1.5, 100 units
// become 150 pixels with DPI-dependent drawing and stay 100 without it. The check is needed
// because an enum value cast from an integer can be outside the named ones.
int KorvaneImage::RecalculateKorvaneDrawnImageSizeUpToDpi(win::HDC, double value, eScalingDirection direction,
                                                          bool round) const {
    if (direction != eScalingDirection::eDirection_X && direction != eScalingDirection::eDirection_Y)
        throw runtime::ArgumentException(
            QStringLiteral("RecalculateKorvaneDrawnImageSizeUpToDpi(): Invalid value of eScalingDirection"));
    const bool dpiDependent = GetValue(IsDPIDependentDrawingProperty);
    return DrawnPixelSize(value, dpiDependent ? ScreenFactor(direction) : 1.0, dpiDependent, round);
}

// Paints into a temporary bitmap and copies the result into Source. Each early return leaves the
// previous picture showing, also after the cell was freed.
void KorvaneImage::RebuildOwnerDrawn() {
    const int w = width(), h = height();
    if (!HasRenderSize() || w <= 0 || h <= 0 || m_cell.freed)
        return;
    win::HDC dc = win::CreateCompatibleDC(nullptr);
    const int pixelHeight =
        RecalculateKorvaneDrawnImageSizeUpToDpi(dc, h, eScalingDirection::eDirection_Y, true);
    const int pixelWidth =
        RecalculateKorvaneDrawnImageSizeUpToDpi(dc, w, eScalingDirection::eDirection_X, true);
    win::BITMAPINFO info;
    info.bmiHeader.biWidth = pixelWidth;
    info.bmiHeader.biHeight = pixelHeight;
    info.bmiHeader.biSizeImage = win::DWORD(pixelWidth) * win::DWORD(pixelHeight) * 4;
    void* bits = nullptr;
    win::HBITMAP bitmap = win::CreateDIBSection(dc, &info, 0, &bits, nullptr, 0);
    if (!bitmap || !bits) {
        win::DeleteDC(dc);
        return;
    }
    // GDI does not delete a bitmap that is still selected into a device context, so the previous
    // object is remembered and put back before the cleanup below.
    win::HGDIOBJ previous = win::SelectObject(dc, bitmap);
    win::HBRUSH key = win::CreateSolidBrush(KorvaneKeyColour);
    const win::RECT all{0, 0, pixelWidth, pixelHeight};
    win::FillRect(dc, &all, key);
    win::DeleteObject(key);

    const int painted = Paint(dc, pixelWidth, pixelHeight);
    win::SelectObject(dc, previous);
    // Only 0 keeps the earlier picture. The -1 for "no painter was called" passes too: a raster
    // image then loads its file, and any other image takes the bitmap that is still all key
    // colour, which shows as fully transparent.
    if (painted != 0) {
        const WpfGuiHelpers::PerfCountScope timed(InteropSection, true);
        if (GetValue(ImageFileTypeProperty) == eImageFileType::RASTER_IMAGE_Type) {
            // Raster files are loaded, not drawn; no exception leaves the painting.
            if (const QString path = ImageFilePath();
                !path.isEmpty() && QFileInfo::exists(win::NativePath(path)))
                LoadRasterFile(path);
        } else {
            // At four bytes a pixel, rows need no padding in either bitmap, so one copy covers the
            // whole picture: 150 x 100 pixels are 60000 bytes. The copy also makes the picture
            // independent of the GDI bitmap, which is deleted below.
            QImage picture(pixelWidth, pixelHeight, QImage::Format_ARGB32);
            const std::size_t bytes = std::size_t(pixelWidth) * std::size_t(pixelHeight) * 4;
            std::memcpy(picture.bits(), bits, bytes);
            ApplyKeyColourRule(picture.bits(), bytes);
            // The ratio comes from the width alone, and Fill absorbs what the height differs by.
            // At factor 1.5, 100 x 15 units give 150 x 21 pixels; the ratio 1.5 makes that 14
            // units high, and Fill stretches it to 15.
            picture.setDevicePixelRatio(double(pixelWidth) / w);
            SetValue(StretchProperty, Stretch::Fill);
            SetValue(SourceProperty, picture);
        }
    }
    win::DeleteObject(bitmap);
    win::DeleteDC(dc);
}

// The order is drawer, mask function, dialog function. A drawer that is set decides alone: when it
// returns false the result is 0 and no native function is tried. Results of native functions are
// passed on unchanged.
int KorvaneImage::Paint(win::HDC dc, int pixelWidth, int pixelHeight) {
    if (auto* drawer = GetValue(ImageDrawerProperty)) {
        const bool painted = drawer->DrawItem(dc, pixelWidth, pixelHeight, this);
        if (painted && !isEnabled() && drawer->WantsDisabledEffect()) {
            // A one-pixel border stays as drawn.
            const QColor grey = palette().color(QPalette::Disabled, QPalette::Text);
            // Right and bottom are exclusive, so a 20 x 10 picture is greyed only within x 1 to 18
            // and y 1 to 8.
            ApplyDisabledEffect(
                dc, win::RECT{1, 1, pixelWidth - 1, pixelHeight - 1},
                win::RGB(win::BYTE(grey.red()), win::BYTE(grey.green()), win::BYTE(grey.blue())));
        }
        return painted ? 1 : 0;
    }
    if (CWPFWindowHelper::instance().GetTopWindow()) {
        const WpfGuiHelpers::PerfCountScope timed(NativeDrawSection, true);
        int ablauf = CTevMaskeWpfWindow::GetAblaufNum(this);
        int bereich = CTevMaskeWpfWindow::GetBereichNum(this);
        // An image without numbers of its own takes both from its logical parent. If they are
        // still 0 afterwards, the mask function is not called.
        if (ablauf == 0 && bereich == 0 && LogicalParent()) {
            ablauf = CTevMaskeWpfWindow::GetAblaufNum(LogicalParent());
            bereich = CTevMaskeWpfWindow::GetBereichNum(LogicalParent());
        }
        // Without an item function the mask's redraw callback paints; it is kept from then on.
        if (!m_cell.maskFunction && !m_cell.freed)
            m_cell.maskFunction =
                reinterpret_cast<MaskRedrawFunction>(CTevMaskeWpfWindow::GetRedrawButtonKorvaneFuncPtr());
        if (!m_cell.maskFunction || (ablauf == 0 && bereich == 0))
            return -1;
        return m_cell.maskFunction(ablauf, bereich, dc, pixelWidth, pixelHeight);
    }
    if (KorvaneDialog::IsAnyInstanceActive()) {
        // The dialog function needs the array data from SetInitObject as well. With no stored
        // bytes it is still called, with a record that has none. Record and position are locals,
        // valid only for the duration of the call.
        if (!m_cell.dialogFunction || !m_arrayData)
            return -1;
        KORWEN_RawData record;
        AccessBinaryDates(&record);
        double position[4];
        GetImagePosition(position);
        return m_cell.dialogFunction(m_arrayData, &record, position, dc);
    }
    return -1;
}

void KorvaneImage::SetOwnerDrawFunctions(MaskRedrawFunction function) {
    m_cell.maskFunction = function;
}

void KorvaneImage::SetRedrawImageKorvaneFuncPtr(DialogImageFunction function) {
    m_cell.dialogFunction = function;
}

// Stores the bytes as Base64 so that binary content, zero bytes included, survives in a text
// property: the bytes 1, 2, 3 become "AQID". A null or empty record is refused and leaves the
// stored bytes as they were.
bool KorvaneImage::RefreshBinaryDates(const KORWEN_RawData* record) {
    if (!record || record->GetRawDataLength() == 0 || !record->GetRawData())
        return false;
    const QByteArray bytes(reinterpret_cast<const char*>(record->GetRawData()),
                           qsizetype(record->GetRawDataLength()));
    CTevMaskeWpfWindow::SetTevBinaryData(this, QString::fromLatin1(bytes.toBase64()));
    return true;
}

bool KorvaneImage::AccessBinaryDates(KORWEN_RawData* record) const {
    const QString stored = CTevMaskeWpfWindow::GetTevBinaryData(this);
    if (!record || stored.isEmpty())
        return false;
    const QByteArray bytes = QByteArray::fromBase64(stored.toLatin1());
    // The decoded array dies when this method returns, so the record has to take its own copy
    // here.
    record->SetRawData(std::uint64_t(bytes.size()), bytes.constData());
    return true;
}

// Wrong settings throw, while a missing or unreadable file only returns false. For generated and
// XML pictures nothing is painted here: the bytes are stored, and Paint hands them to the dialog
// function in a later rebuild.
bool KorvaneImage::InitialiseImageData(void* arrayData) {
    const bool generated =
        GetValue(GeneratedImageIdProperty) != GeneratedImageIdEnum::eGeneratedImage_Undefined;
    const QString fileName = GetValue(ImageFileNameProperty);
    if (generated && !fileName.isEmpty())
        throw runtime::NotSupportedException(QStringLiteral(
            "KorvaneImage: Only one of these properties GeneratedImageId or ImageFileName can be defined !"));
    if (!generated && fileName.isEmpty())
        throw runtime::NotSupportedException(QStringLiteral(
            "KorvaneImage: Missing type of custom handling of Korvane rendered image. Please define "
            "GeneratedImageId or ImageFileName !"));
    NativeCallForwarders::ImageControlForwarder forwarder;
    double w = GetValue(WidthProperty), h = GetValue(HeightProperty);
    // An unset side falls back to the laid-out size, so the forwarder receives finite numbers.
    w = IsSet(w) ? w : width();
    h = IsSet(h) ? h : height();
    if (generated) {
        KORWEN_RawData record;
        const bool made = forwarder.GenerateImageForNativeWPFDialogUpToId(
            arrayData, &record,
            NativeCallForwarders::ImageControlForwarder::GeneratedImageIdEnum(
                int(GetValue(GeneratedImageIdProperty))),
            w, h);
        RefreshBinaryDates(&record);
        CorretPrescribedRatio(w, h);
        return made;
    }
    const QString path = ImageFilePath();
    if (path.isEmpty())
        throw runtime::NotSupportedException(
            QStringLiteral("KorvaneImage: No path and XML file name defined !"));
    if (!QFileInfo::exists(win::NativePath(path))) {
        win::OutputDebugStringW(QStringLiteral("XAML file at p rescribed location is not found : %1 ")
                                    .arg(path)
                                    .toStdWString()
                                    .c_str());
        return false;
    }
    if (GetValue(ImageFileTypeProperty) == eImageFileType::RASTER_IMAGE_Type)
        return LoadRasterFile(path);
    // A file type left at its default ends here, with nothing loaded even though the file exists.
    if (GetValue(ImageFileTypeProperty) != eImageFileType::XML_Type)
        return false;
    KORWEN_RawData record;
    if (!forwarder.LoadImageForNativeWPFDialogFromXMLFile(arrayData, &record, path, w, h))
        return false;
    RefreshBinaryDates(&record);
    CorretPrescribedRatio(w, h);
    return true;
}

// Overwrites the pointer without looking at it, so an earlier record must be released first.
// Records made here belong to the caller and go back through deleteSpaceOfRawData, which uses the
// matching delete.
bool KorvaneImage::createSpaceOfRawData(KORWEN_RawData*& record) {
    record = new KORWEN_RawData;
    return true;
}

void KorvaneImage::deleteSpaceOfRawData(KORWEN_RawData*& record) {
    delete record;
    record = nullptr;
}

// Returns true only when the ratio had to change, yet writes Width and Height in both cases, so
// unset sides are filled from the arguments. Unusable arguments change nothing.
bool KorvaneImage::CorretPrescribedRatio(double width, double height) {
    if (!IsSet(width) || !IsSet(height) || width <= 0 || height <= 0)
        return false;
    // Sizes this small count as unset.
    constexpr double SmallestSize = 0.1;
    // Ratios closer than this share of the smaller one count as equal.
    constexpr double RatioTolerance = 0.05;
    double w = GetValue(WidthProperty), h = GetValue(HeightProperty);
    if (!IsSet(w) || w < SmallestSize)
        w = width;
    if (!IsSet(h) || h < SmallestSize)
        h = height;
    const double own = w / h, given = width / height;
    bool corrected = false;
    // An element of 200 x 100 given a 50 x 100 picture has ratio 2 against 0.5; the picture is
    // taller than wide, so the height stays and the width becomes 50. An element of 100 x 100
    // given 200 x 100 keeps its width and becomes 50 high. Ratios of 1.02 and 1 are within the
    // tolerance and stay.
    if (std::abs(own - given) > RatioTolerance * std::min(own, given)) {
        if (height > width)
            w = h * given;
        else
            h = w / given;
        corrected = true;
    }
    SetValue(WidthProperty, w);
    SetValue(HeightProperty, h);
    return corrected;
}

// Properties are compared by address, which works because each one is a single static object. The
// drawer is a pointer into this process and would mean nothing in an exported mask.
bool KorvaneImage::ShouldSerializeProperty(const ui::DependencyProperty& property) const {
    if (&property == &SourceProperty)
        return m_vector != nullptr;
    if (&property == &TevBitmapIdProperty)
        return true;
    if (&property == &ImageDrawerProperty)
        return false;
    return HasLocalValue(property);
}

QString KorvaneImage::ImageFilePath() const {
    const QString folder = QString::fromStdWString(lfinigC(HostImageFolder));
    const QString fileName = GetValue(ImageFileNameProperty);
    // The parts are joined without a separator, so the host's folder has to end with one.
    return folder.isEmpty() || fileName.isEmpty() ? QString() : folder + fileName;
}

bool KorvaneImage::LoadRasterFile(const QString& path) {
    // Rebuilds come here again on every resize; a picture already present is kept, so the file is
    // not read each time. A different file is therefore loaded only once the current picture has
    // been cleared.
    if (!Picture().isNull())
        return true;
    const QImage file(win::NativePath(path));
    if (file.isNull())
        return false;
    // Only the ratio of the pixel sizes matters here. Uniform then keeps the picture undistorted
    // even if the layout gives the element another shape.
    CorretPrescribedRatio(file.width(), file.height());
    SetValue(StretchProperty, Stretch::Uniform);
    SetValue(SourceProperty, file);
    return true;
}

// Asks the cache for the laid-out size rather than Width and Height, and leaves Source and the
// icon number unchanged.
QImage KorvaneImage::GetBitmapSource() const {
    return KorvaneImageIconsCache::Instance().GetBitmapSource(GetValue(TevBitmapIdProperty), width(),
                                                              height(), isEnabled());
}

bool KorvaneImage::IsKorvaneIconAvailable(int bitmapId) {
    return !IconStore_GetIconName(bitmapId).isEmpty();
}

// The array must have room for four doubles. Right and bottom are added to the cut values: left
// 10.7 with width 20.5 gives 10 and 30.5. Cutting goes towards zero, so -3.6 becomes -3, and an
// unset left or top counts as 0.
void KorvaneImage::GetImagePosition(double* position) const {
    if (!position)
        return;
    const double left = ui::Canvas::GetLeft(*this), top = ui::Canvas::GetTop(*this);
    const double l = IsSet(left) ? std::trunc(left) : 0, t = IsSet(top) ? std::trunc(top) : 0;
    const double w = GetValue(WidthProperty), h = GetValue(HeightProperty);
    position[0] = l;
    position[1] = t;
    position[2] = l + (IsSet(w) ? w : width());
    position[3] = t + (IsSet(h) ? h : height());
}

// Clearing the property also empties the decoded copy through OnPropertyChanged. The last picture
// stays in Source; only further owner drawing is stopped, and icons can still be rebuilt.
void KorvaneImage::DialogClosed(bool) {
    m_cell.Free();
    CTevMaskeWpfWindow::SetTevBinaryData(this, QString());
}

// An explicit size wins over the natural size of a vector drawing, but only when both sides are
// set.
QSize KorvaneImage::sizeHint() const {
    const double w = GetValue(WidthProperty), h = GetValue(HeightProperty);
    if (IsSet(w) && IsSet(h))
        return QSizeF(w, h).toSize();
    if (m_vector)
        return m_vector->NaturalSize().toSize();
    return ui::Image::sizeHint();
}

void KorvaneImage::paintEvent(QPaintEvent* event) {
    if (!m_vector) {
        ui::Image::paintEvent(event);
        return;
    }
    QPainter painter(this);
    painter.setClipRect(rect());
    // Drawn afresh at the current widget size on each paint, so a resize needs no rebuild. Only
    // Aliased turns smoothing off; Unspecified counts as smoothed.
    m_vector->Paint(painter, QRectF(rect()), GetValue(EdgeModeProperty) != EdgeModeEnum::Aliased);
}

void KorvaneImage::OnEdgeModeChanged(const EdgeModeEnum&, const EdgeModeEnum&) {
    update();
}

void KorvaneImage::resizeEvent(QResizeEvent* event) {
    ui::Image::resizeEvent(event);
    // A hidden image is not painted for each intermediate size; showEvent rebuilds it with the
    // final one.
    if (isVisible())
        RebuildImage();
}

void KorvaneImage::showEvent(QShowEvent* event) {
    ui::Image::showEvent(event);
    // The host's monitor frees the painting buffers when the dialog closes; known once the image shows.
    if (!m_lifeCycleToken && KorvaneProcessState::IsKorvaneRunning())
        m_lifeCycleToken = DialogLifeCycleMonitor::Register(static_cast<const QWidget*>(window()), [this] {
            // Reset first, so the destructor does not hand in a token that has already been used,
            // and a later show can register again.
            m_lifeCycleToken = 0;
            DialogClosed(false);
        });
    RebuildImage();
}

void KorvaneImage::changeEvent(QEvent* event) {
    ui::Image::changeEvent(event);
    // The enabled state is part of both the icon lookup and the greyed look of drawers, so the
    // picture has to be made anew. A hidden image catches up in showEvent.
    if (event->type() == QEvent::EnabledChange && isVisible())
        RebuildImage();
}

void KorvaneImage::accept(ITevMaskeWpfVisitor& visitor) {
    visitor.visit(*this);
}

} // namespace KorvaneWpfControls
