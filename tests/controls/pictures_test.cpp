/*
 * Checks how KorvaneImage gets its picture from a drawer object, an icon number, vector markup, a
 * raster file or native callbacks, and how it lets go of its data when a dialog closes. Many tests
 * set properties on an image, let it paint and then compare single pixels of the stored picture or
 * of a grab of the widget. The drawer classes count and record their calls, so a test can tell a
 * repaint from a picture that was merely kept. The native callbacks write into one shared record,
 * which a test must reset before it uses them. The helper rules for key colour, pixel size, path
 * text and pen lines are also tested directly, without an image.
 */
#include "controls/pictures/key_colour_rule.h"
#include "controls/pictures/korvane_image.h"
#include "controls/pictures/path_geometry_parser.h"
#include "controls/pictures/vector_drawing.h"
#include "engine/startup/korvane_process_state.h"
#include "engine/windows/ctev_maske_wpf_window.h"
#include "include/formloom/pen_definition_helper.h"
#include "include/tevkor/dialog_life_cycle_monitor.h"
#include "include/tevkor/folder_access.h"
#include "tests/controls/fake_mask_window.h"
#include "tests/engine/test_host_window.h"

#include "platform/runtime/exceptions.h"
#include "platform/ui/canvas.h"
#include "platform/win/device_context.h"
#include "platform/win/native_path.h"
#include "platform/win/threads.h"

#include "tests/fixture/test_fixture.h"

#include <QDir>
#include <QImage>
#include <QThread>

#include <QPainter>
#include <QSet>
#include <atomic>
#include <thread>

namespace KorvaneWpfControls {

namespace {

using formloom::test::FormloomTest;
// The host folder of images and image files.
constexpr int HostImageFolder = 20;

class PicturesTest : public FormloomTest {};

// Paints the left half red and leaves the right half in the key colour; counts its calls.
class HalfRedDrawer : public WpfGuiHelpers::IKorvaneImageDrawer {
public:
    bool DrawItem(win::HDC dc, int width, int height, KorvaneImage*) override {
        // Counted before the answer is looked at, so a refused paint counts as well. The tests
        // rely on this to see that the drawer was asked even though the picture stayed.
        ++calls;
        seen = QSize(width, height);
        if (!answer)
            return false;
        win::HBRUSH red = win::CreateSolidBrush(win::RGB(255, 0, 0));
        // FillRect leaves out the right edge, so a width of 20 paints columns 0 to 9. The other
        // half is never touched and keeps whatever the image put into the bitmap beforehand.
        const win::RECT left{0, 0, width / 2, height};
        win::FillRect(dc, &left, red);
        win::DeleteObject(red);
        return true;
    }
    int calls = 0;
    bool answer = true;
    QSize seen;
};

QImage PictureOf(const KorvaneImage& image) {
    // ARGB32 holds colours that are not premultiplied by alpha, so pixels can be compared with
    // qRgba values directly.
    return image.Picture().toImage().convertToFormat(QImage::Format_ARGB32);
}

TEST_F(PicturesTest, KeyColourRuleMakesOnlyTheExactKeyTransparent) {
    struct Case {
        std::uint8_t b, g, r;
        std::uint8_t alpha;
    };
    // The bytes stand in blue, green, red order, as in a 32-bit Windows bitmap. The key is
    // therefore red C0, green C0, blue C1, and the third row catches code that reads the bytes the
    // other way round.
    const Case cases[] = {
        {0xC1, 0xC0, 0xC0, 0},   // the key colour
        {0xC1, 0xC0, 0xC1, 255}, // one step away in red
        {0xC0, 0xC0, 0xC1, 255}, // red and blue swapped
        {0, 0, 0, 255},
    };
    for (const Case& c : cases) {
        // The alpha byte starts at 0x7F, neither of the two expected results, so the rule has to
        // write it for key pixels and for all others.
        std::uint8_t pixel[4] = {c.b, c.g, c.r, 0x7F};
        ApplyKeyColourRule(pixel, sizeof pixel);
        EXPECT_EQ(pixel[3], c.alpha) << int(c.b) << " " << int(c.g) << " " << int(c.r);
    }
}

TEST_F(PicturesTest, DrawnPixelSizeFollowsTheScreenAndKeepsParity) {
    struct Case {
        double value, factor;
        bool dpiDependent, keepParity;
        int expected;
    };
    // Sizes are cut down and not rounded: 17 * 1.5 = 25.5 gives 25, with or without the parity
    // rule, and 16.9 gives 16. Without DPI dependence the factor is ignored, so 16 stays 16 at
    // 1.5.
    const Case cases[] = {
        {17, 1.5, true, true, 25},  {16, 1.5, true, true, 24},  {17, 1.25, true, true, 21},
        {17, 1.5, true, false, 25}, {16, 1.5, false, true, 16}, {16.9, 1.0, true, true, 16},
        {18, 2.0, true, true, 36},  {0, 1.5, true, true, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DrawnPixelSize(c.value, c.factor, c.dpiDependent, c.keepParity), c.expected)
            << c.value << " at " << c.factor;
}

TEST_F(PicturesTest, OwnerDrawnPictureKeepsKeyPixelsTransparentAndRepaintsOnRequest) {
    // The drawer is declared before the image and so is destroyed after it, which keeps the
    // image's pointer to it valid for the image's whole life.
    HalfRedDrawer drawer;
    KorvaneImage image;
    image.resize(20, 10);
    // The cast makes the property hold a pointer to the interface and not one to HalfRedDrawer.
    image.SetValue(KorvaneImage::ImageDrawerProperty,
                   static_cast<WpfGuiHelpers::IKorvaneImageDrawer*>(&drawer));
    // Assigning the drawer paints at once. How many paints that takes is left open, which is why
    // later checks compare with a count taken beforehand.
    ASSERT_GE(drawer.calls, 1);
    EXPECT_EQ(drawer.seen, QSize(20, 10));
    QImage picture = PictureOf(image);
    ASSERT_EQ(picture.size(), QSize(20, 10));
    // Column 2 lies in the red half and column 15 in the half the drawer left alone, which must
    // come out transparent.
    EXPECT_EQ(picture.pixel(2, 5), qRgba(255, 0, 0, 255));
    EXPECT_EQ(qAlpha(picture.pixel(15, 5)), 0);

    // A painter answering false leaves the previous picture.
    drawer.answer = false;
    const int before = drawer.calls;
    drawer.VisualAspectsChanged.Raise();
    // The drawer was asked once more and refused, and the next line finds the old red pixel still
    // in place.
    EXPECT_EQ(drawer.calls, before + 1);
    EXPECT_EQ(PictureOf(image).pixel(2, 5), qRgba(255, 0, 0, 255));

    // Once the drawer is cleared it is no longer asked.
    image.SetValue(KorvaneImage::ImageDrawerProperty,
                   static_cast<WpfGuiHelpers::IKorvaneImageDrawer*>(nullptr));
    drawer.VisualAspectsChanged.Raise();
    EXPECT_EQ(drawer.calls, before + 1);
}

TEST_F(PicturesTest, IconsComeFromTheStoreAndAnUnknownNumberFallsBackToOwnerDraw) {
    KorvaneImage icon;
    icon.SetValue(KorvaneImage::WidthProperty, 16.0);
    icon.SetValue(KorvaneImage::HeightProperty, 16.0);
    icon.SetValue(KorvaneImage::TevBitmapIdProperty, 10449); // a reference-point picture
    EXPECT_EQ(icon.GetValue(KorvaneImage::TevBitmapIdProperty), 10449);
    ASSERT_FALSE(icon.Picture().isNull());
    // The size is compared in device-independent units, so the check also holds on a scaled
    // screen, where the pixmap has more pixels.
    EXPECT_EQ(icon.Picture().deviceIndependentSize().toSize(), QSize(16, 16));
    EXPECT_TRUE(KorvaneImage::IsKorvaneIconAvailable(10449));

    KorvaneImage unknown;
    unknown.SetValue(KorvaneImage::WidthProperty, 16.0);
    unknown.SetValue(KorvaneImage::HeightProperty, 16.0);
    unknown.SetValue(KorvaneImage::TevBitmapIdProperty, 99998);
    // An unknown number is not kept: the property reads 0 again, as if no icon had been chosen,
    // and no picture is left behind.
    EXPECT_EQ(unknown.GetValue(KorvaneImage::TevBitmapIdProperty), 0);
    EXPECT_TRUE(unknown.Picture().isNull());
    EXPECT_FALSE(KorvaneImage::IsKorvaneIconAvailable(99998));
}

TEST_F(PicturesTest, VectorDrawingInAViewboxScalesToItsArea) {
    const QString xaml =
        QStringLiteral(R"(<Viewbox xmlns="http://schemas.microsoft.com/winfx/2006/xaml/presentation">
  <Canvas Width="10" Height="10">
    <Rectangle Canvas.Left="0" Canvas.Top="0" Width="5" Height="10" Fill="#FF0000"/>
    <Path Data="M 5,0 L 10,0 10,5 Z"><Path.Fill><SolidColorBrush Color="Blue"/></Path.Fill></Path>
    <Line X1="0" Y1="10" X2="10" Y2="10" Stroke="Black" StrokeThickness="1"/>
  </Canvas>
</Viewbox>)");
    QString error;
    auto image = KorvaneImage::FromVectorXaml(xaml, &error);
    ASSERT_TRUE(image) << error.toStdString();
    EXPECT_EQ(image->sizeHint(), QSize(10, 10));
    // The 10 by 10 canvas grows by a factor of 4. Pixel (8, 20) is then point (2, 5) in the
    // rectangle, (36, 4) is (9, 1) in the triangle, and (30, 30) is (7.5, 7.5), outside both.
    image->resize(40, 40);
    const QImage shown = image->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    EXPECT_EQ(shown.pixel(8, 20), qRgb(255, 0, 0));  // the rectangle, four times as large
    EXPECT_EQ(shown.pixel(36, 4), qRgb(0, 0, 255));  // the triangle in the top right
    EXPECT_NE(shown.pixel(30, 30), qRgb(255, 0, 0)); // nothing painted there
}

TEST_F(PicturesTest, AliasedVectorEdgesPaintOnlyWholePixels) {
    // A slanted triangle: smoothed edges blend the fill into the background, aliased ones never do.
    const QString xaml = QStringLiteral(
        R"(<Canvas Width="20" Height="20"><Path Data="M 0,0 L 20,7 3,20 Z" Fill="Black"/></Canvas>)");
    // Paints the triangle on a fresh image for each mode and counts the distinct colours. Two
    // means fill and background only, and anything above that comes from blended edge pixels.
    const auto coloursShown = [&](KorvaneImage::EdgeModeEnum mode) {
        auto image = KorvaneImage::FromVectorXaml(xaml);
        image->SetValue(KorvaneImage::EdgeModeProperty, mode);
        image->resize(20, 20);
        const QImage shown = image->grab().toImage().convertToFormat(QImage::Format_ARGB32);
        QSet<QRgb> colours;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                colours.insert(shown.pixel(x, y));
        return colours.size();
    };
    EXPECT_EQ(coloursShown(KorvaneImage::EdgeModeEnum::Aliased), 2);
    EXPECT_GT(coloursShown(KorvaneImage::EdgeModeEnum::Unspecified), 2);
}

TEST_F(PicturesTest, VectorReaderRefusesWhatIsNoPicture) {
    // Each text breaks a different rule: an element that is no shape, a document type with an
    // entity, a coordinate without its partner, a binding, two children in a Viewbox, a width that
    // is no number, an unclosed element and an empty text.
    const QString bad[] = {
        QStringLiteral("<Canvas><Button Content='x'/></Canvas>"),
        QStringLiteral("<!DOCTYPE Canvas [<!ENTITY a 'b'>]><Canvas/>"),
        QStringLiteral("<Canvas><Path Data='M 0 0 L 5'/></Canvas>"),
        QStringLiteral("<Canvas><Rectangle Fill='{Binding X}'/></Canvas>"),
        QStringLiteral("<Viewbox><Canvas/><Canvas/></Viewbox>"),
        QStringLiteral("<Canvas><Ellipse Width='nan'/></Canvas>"),
        QStringLiteral("<Canvas>"),
        QString(),
    };
    for (const QString& text : bad) {
        QString error;
        EXPECT_FALSE(VectorDrawing::Read(text, &error)) << text.toStdString();
        // A refusal must come with a reason, since callers such as FromVectorXaml hand this text
        // on.
        EXPECT_FALSE(error.isEmpty());
    }
    QString deep;
    for (int i = 0; i < 100; ++i)
        deep += QStringLiteral("<Canvas>");
    // The error pointer may be left out. Here it is the deep nesting that is put to the reader,
    // which must answer with a refusal and not run out of stack.
    EXPECT_FALSE(VectorDrawing::Read(deep));
}

TEST_F(PicturesTest, DamagedVectorTextIsRefusedOrDrawnButNeverBreaksTheReader) {
    // The sample mixes arcs, curves, a polygon, colours with alpha and a nested fill element, so
    // that random edits reach many branches of the reader.
    const QByteArray sample = QByteArrayLiteral(
        R"(<Viewbox Stretch="Uniform"><Canvas Width="20" Height="20" Background="#10203040">)"
        R"(<Path Data="F1 M 1,1 L 19,1 A 9,9 0 1 1 1,19 C 2 2 3 3 4 4 Z" Fill="Red" Stroke="Blue"/>)"
        R"(<Polygon Points="1,1 5,5 9,1" Fill="#80FF00FF"/><Line X1="0" Y1="0" X2="20" Y2="20" Stroke="Black"/>)"
        R"(<Rectangle Canvas.Left="2" Width="4" Height="4" RadiusX="1"><Rectangle.Fill>)"
        R"(<SolidColorBrush Color="Green"/></Rectangle.Fill></Rectangle></Canvas></Viewbox>)");
    // The undamaged text must be accepted first. Otherwise the rounds below could exercise nothing
    // but the refusal path.
    ASSERT_TRUE(VectorDrawing::Read(QString::fromUtf8(sample)));
    // These characters carry meaning in markup, numbers or path commands, so a swap often gives
    // text that is nearly valid. The index below uses the size less one to leave out the closing
    // zero byte.
    const char replacements[] = "<>/=\"'0-9.eE,MLZAFaz ";
    std::uint32_t state = 12345; // a fixed sequence, so a failure repeats
    auto next = [&state] {
        // Unsigned arithmetic wraps on overflow by definition, so the sequence is the same on
        // every platform. The low bits of such a generator repeat quickly, hence the shift by 8
        // before use.
        state = state * 1664525u + 1013904223u;
        return state >> 8;
    };
    QImage target(32, 32, QImage::Format_ARGB32_Premultiplied);
    for (int round = 0; round < 3000; ++round) {
        QByteArray text = sample;
        const int edits = 1 + int(next() % 4);
        for (int e = 0; e < edits; ++e) {
            // The text cannot run empty, which would make this a division by zero: four edits
            // remove at most 4 * 8 = 32 bytes, far less than the sample holds.
            const int at = int(next() % std::uint32_t(text.size()));
            switch (next() % 3) {
            case 0:
                text[at] = replacements[next() % (sizeof replacements - 1)];
                break;
            case 1:
                // A removal that reaches past the end simply stops at the end.
                text.remove(at, 1 + int(next() % 8));
                break;
            default:
                // mid returns its own copy of the slice, so inserting it into the same text is no
                // problem even when the buffer moves.
                text.insert(at, text.mid(int(next() % std::uint32_t(text.size())), 1 + int(next() % 12)));
                break;
            }
        }
        QString error;
        if (auto drawing = VectorDrawing::Read(QString::fromUtf8(text), &error)) {
            // Whatever the reader accepts is painted too, because odd geometry may only cause
            // trouble there. The painter ends with this block, as only one painter may be active
            // on an image at a time.
            QPainter painter(&target);
            drawing->Paint(painter, QRectF(0, 0, 32, 32));
        } else {
            EXPECT_FALSE(error.isEmpty());
        }
    }
}

TEST_F(PicturesTest, PathGeometryReadsRelativeCommandsCurvesAndArcs) {
    // Lower-case commands are relative: from (1, 1) the path goes to (11, 1), (11, 11) and (1,
    // 11), which gives the 10 by 10 box. The leading F1 selects the nonzero winding rule.
    const auto square = ParsePathGeometry(QStringLiteral("F1 m 1,1 h 10 v 10 h -10 z"));
    ASSERT_TRUE(square);
    EXPECT_EQ(square->boundingRect(), QRectF(1, 1, 10, 10));
    EXPECT_EQ(square->fillRule(), Qt::WindingFill);
    // The last flag of the arc asks for the clockwise direction with y pointing down, so the curve
    // from (0, 5) to (10, 5) passes through (5, 0). Turned the other way, its top would be at 5.
    const auto arc = ParsePathGeometry(QStringLiteral("M0,5 A5,5 0 0 1 10,5"));
    ASSERT_TRUE(arc);
    EXPECT_NEAR(arc->boundingRect().top(), 0.0, 0.01); // the upper half circle
    // S and T take their first control point from the command before them, so they are tested
    // right after a C and a Q.
    EXPECT_TRUE(ParsePathGeometry(QStringLiteral("M0 0 C 1 1 2 2 3 3 S 5 5 6 6 Q 7 7 8 8 T 9 9")));
    EXPECT_FALSE(ParsePathGeometry(QStringLiteral("M0 0 X 5 5")));
    // Coordinates without a leading command letter are refused too.
    EXPECT_FALSE(ParsePathGeometry(QStringLiteral("10 10")));
}

TEST_F(PicturesTest, PenHelperDrawsItsLineAcrossTheMiddle) {
    win::HDC dc = win::CreateCompatibleDC(nullptr);
    win::BITMAPINFO info;
    info.bmiHeader.biWidth = 40;
    info.bmiHeader.biHeight = 15;
    void* bits = nullptr;
    // A new memory context holds only a 1 by 1 monochrome bitmap, so a real one has to be made and
    // selected before anything can be painted or read back.
    win::HBITMAP bitmap = win::CreateDIBSection(dc, &info, 0, &bits, nullptr, 0);
    win::HGDIOBJ old = win::SelectObject(dc, bitmap);
    win::HBRUSH white = win::CreateSolidBrush(win::RGB(255, 255, 255));
    const win::RECT all{0, 0, 40, 15};
    // The fresh bitmap has zero bytes, which read as black, so without the white fill a black line
    // could not be told from the background.
    win::FillRect(dc, &all, white);
    win::DeleteObject(white);

    PenDefinitionHelper_DrawSimpleLineThickness(dc, 40, 15, 0.35);
    // The middle of 15 rows is row 15 / 2 = 7. White rows on both sides show that a thickness of
    // 0.35 comes out one pixel high.
    EXPECT_EQ(win::GetPixel(dc, 20, 7), win::RGB(0, 0, 0));
    EXPECT_EQ(win::GetPixel(dc, 20, 6), win::RGB(255, 255, 255));
    EXPECT_EQ(win::GetPixel(dc, 20, 8), win::RGB(255, 255, 255));
    PenDefinitionHelper_DrawSimpleLineThickness(nullptr, 40, 15, 0.35); // nothing happens

    // The old bitmap goes back first, because GDI does not delete a bitmap that is still selected
    // into a context.
    win::SelectObject(dc, old);
    win::DeleteObject(bitmap);
    win::DeleteDC(dc);
}

TEST_F(PicturesTest, RasterFileFromTheHostsImageFolderTakesItsSideRatio) {
    const QString folder = win::NativePath(QString::fromStdWString(lfinigC(HostImageFolder)));
    QImage file(40, 20, QImage::Format_RGB32);
    file.fill(Qt::green);
    // The file has to lie in the host's image folder before the image is set up, since the
    // property below names only the file and not its path.
    ASSERT_TRUE(file.save(QDir(folder).filePath(QStringLiteral("plan.png"))));
    KorvaneImage image;
    image.SetValue(KorvaneImage::ImageFileNameProperty, QStringLiteral("plan.png"));
    image.SetValue(KorvaneImage::ImageFileTypeProperty, KorvaneImage::eImageFileType::RASTER_IMAGE_Type);
    image.SetValue(KorvaneImage::WidthProperty, 100.0);
    image.SetValue(KorvaneImage::HeightProperty, 100.0);
    EXPECT_TRUE(image.InitialiseImageData(nullptr));
    EXPECT_FALSE(image.Picture().isNull());
    // The file is 40 by 20, a ratio of 2 to 1, so in a 100 by 100 area the width stays and the
    // height drops to 50.
    EXPECT_EQ(image.GetValue(KorvaneImage::HeightProperty), 50.0);

    KorvaneImage missing;
    missing.SetValue(KorvaneImage::ImageFileNameProperty, QStringLiteral("absent.png"));
    missing.SetValue(KorvaneImage::ImageFileTypeProperty, KorvaneImage::eImageFileType::RASTER_IMAGE_Type);
    // A missing file is an ordinary failure answered with false, unlike the contradictory settings
    // in the next test, which throw.
    EXPECT_FALSE(missing.InitialiseImageData(nullptr));
}

TEST_F(PicturesTest, FileAndGeneratedImageSettingsAreChecked) {
    KorvaneImage image;
    // With neither a file name nor a generated image chosen there is nothing to load, and this
    // throws. Setting both below throws as well, because the source would be ambiguous.
    EXPECT_THROW(image.InitialiseImageData(nullptr), runtime::NotSupportedException);
    image.SetValue(KorvaneImage::ImageFileNameProperty, QStringLiteral("plan.png"));
    image.SetValue(KorvaneImage::GeneratedImageIdProperty,
                   KorvaneImage::GeneratedImageIdEnum::eGeneratedImage_Example_1);
    EXPECT_THROW(image.InitialiseImageData(nullptr), runtime::NotSupportedException);
}

TEST_F(PicturesTest, BinaryDataTravelsAsBase64AndIsFreedWhenTheDialogCloses) {
    KorvaneImage image;
    KORWEN_RawData in;
    // The zero in the middle shows that the length travels with the data: code that treated the
    // bytes as a C string would stop after three.
    const char bytes[] = {1, 2, 3, 0, 5};
    in.SetRawData(sizeof bytes, bytes);
    EXPECT_TRUE(image.RefreshBinaryDates(&in));
    KORWEN_RawData out;
    ASSERT_TRUE(image.AccessBinaryDates(&out));
    ASSERT_EQ(out.GetRawDataLength(), sizeof bytes);
    EXPECT_EQ(std::memcmp(out.GetRawData(), bytes, sizeof bytes), 0);

    KORWEN_RawData empty;
    // An empty record and a null pointer are both refused with false.
    EXPECT_FALSE(image.RefreshBinaryDates(&empty));
    EXPECT_FALSE(image.RefreshBinaryDates(nullptr));
    // Closing drops the stored bytes, so the next access answers false although valid data had
    // been stored before.
    image.DialogClosed(false);
    EXPECT_FALSE(image.AccessBinaryDates(&out));
}

// A resource preview asks for the disabled look.
class GreyingDrawer : public HalfRedDrawer {
public:
    bool WantsDisabledEffect() const override { return true; }
};

TEST_F(PicturesTest, DisabledResourcePreviewIsGreyedInACheckerboardInsideItsBorder) {
    GreyingDrawer drawer;
    KorvaneImage image;
    image.resize(8, 6);
    // Size and disabled state are set before the drawer, because assigning the drawer paints at
    // once and this test asks for no further repaint.
    image.setEnabled(false);
    image.SetValue(KorvaneImage::ImageDrawerProperty,
                   static_cast<WpfGuiHelpers::IKorvaneImageDrawer*>(&drawer));
    const QImage picture = PictureOf(image);
    const QRgb red = qRgba(255, 0, 0, 255);
    // The grey is read from the image's own palette, so the test does not depend on the colours of
    // the current style.
    const QColor grey = image.palette().color(QPalette::Disabled, QPalette::Text);
    EXPECT_EQ(picture.pixel(0, 0), red); // the border stays
    // Pixel (2, 2) is greyed and its neighbour (1, 2) is not, which is the checkerboard. In (0, 0)
    // the coordinate sum is even as in (2, 2), so only its place on the border keeps it red.
    EXPECT_EQ(picture.pixel(2, 2), qRgba(grey.red(), grey.green(), grey.blue(), 255));
    EXPECT_EQ(picture.pixel(1, 2), red);
    EXPECT_EQ(qAlpha(picture.pixel(7, 3)), 0); // the border of the key-coloured half stays transparent
    image.SetValue(KorvaneImage::ImageDrawerProperty,
                   static_cast<WpfGuiHelpers::IKorvaneImageDrawer*>(nullptr));
}

TEST_F(PicturesTest, RatioCorrectionKeepsTheLongerSideOfThePicture) {
    KorvaneImage wide;
    wide.SetValue(KorvaneImage::WidthProperty, 100.0);
    wide.SetValue(KorvaneImage::HeightProperty, 100.0);
    EXPECT_TRUE(wide.CorretPrescribedRatio(200, 100)); // wider than tall: the width stays
    EXPECT_EQ(wide.GetValue(KorvaneImage::HeightProperty), 50.0);
    // The area is now 100 by 50, a ratio of 2. The picture's 2.04 differs by only 2 percent, so
    // nothing changes and the answer is false.
    EXPECT_FALSE(wide.CorretPrescribedRatio(204, 100)); // within 5 %
    KorvaneImage tall;
    tall.SetValue(KorvaneImage::HeightProperty, 60.0);
    // The picture is taller than wide, so the height of 60 stays and the width becomes 60 * 30 /
    // 90 = 20.
    EXPECT_TRUE(tall.CorretPrescribedRatio(30, 90)); // unset width taken, then the height stays
    EXPECT_EQ(tall.GetValue(KorvaneImage::WidthProperty), 20.0);
    // A side of zero has no ratio, so the call answers false instead of dividing by it.
    EXPECT_FALSE(tall.CorretPrescribedRatio(0, 90));

    KORWEN_RawData* record = nullptr;
    // The two functions form a pair: the first fills the caller's pointer with a record that
    // starts out empty, the second frees it and sets the pointer back to null.
    EXPECT_TRUE(KorvaneImage::createSpaceOfRawData(record));
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->GetRawDataLength(), 0u);
    KorvaneImage::deleteSpaceOfRawData(record);
    EXPECT_EQ(record, nullptr);
}

// What the two native painting forms were called with.
struct NativeCalls {
    int maskCalls = 0, dialogCalls = 0;
    int ablauf = 0, bereich = 0, width = 0, height = 0;
    void* arrayData = nullptr;
    std::uint64_t rawLength = 0;
    double position[4] = {};
};
// The callbacks are plain function pointers and cannot carry an object with them, so they record
// here. The values outlive a test, hence the reset at the start of each test that uses them.
NativeCalls g_calls;

int MaskForm(int ablauf, int bereich, void*, int width, int height) {
    ++g_calls.maskCalls;
    g_calls.ablauf = ablauf, g_calls.bereich = bereich, g_calls.width = width, g_calls.height = height;
    return 1;
}

int DialogForm(void* arrayData, KORWEN_RawData* rawData, double position[4], void*) {
    ++g_calls.dialogCalls;
    g_calls.arrayData = arrayData;
    // The record may be null, in which case the length stays 0 and the pointer is not followed.
    g_calls.rawLength = rawData ? rawData->GetRawDataLength() : 0;
    // The four values are copied because the array belongs to the caller and need not exist after
    // the call.
    std::copy(position, position + 4, g_calls.position);
    return 1;
}

TEST_F(PicturesTest, WhileAMaskIsOpenOnlyTheMaskFormPaintsWithTheItemsIdentity) {
    g_calls = {};
    formloom::test::FakeMaskWindow mask;
    auto* parent = mask.Add(new KorvaneImage); // stands for a legacy control holding the picture
    CTevMaskeWpfWindow::SetAblaufNum(parent, 7);
    CTevMaskeWpfWindow::SetBereichNum(parent, 3);
    auto* image = new KorvaneImage(parent);
    // The Qt parent given to the constructor sees to deletion. The logical link is a separate
    // relation and has to be made as well, since the image's numbers are found through it.
    parent->AddLogicalChild(*image);
    // Both callbacks are set, so the counts below show which form the open mask selects.
    image->SetOwnerDrawFunctions(&MaskForm);
    image->SetRedrawImageKorvaneFuncPtr(&DialogForm);
    image->resize(12, 9);
    image->RebuildImage();
    // Exactly one call also means that setting the callbacks and the size painted nothing by
    // themselves. Only the explicit rebuild did.
    EXPECT_EQ(g_calls.maskCalls, 1);
    EXPECT_EQ(g_calls.dialogCalls, 0);
    EXPECT_EQ(g_calls.ablauf, 7); // taken from the logical parent, the image has none of its own
    EXPECT_EQ(g_calls.bereich, 3);
    EXPECT_EQ(QSize(g_calls.width, g_calls.height), QSize(12, 9));

    // Freed with the dialog: nothing paints any more.
    image->DialogClosed(true);
    image->RebuildImage();
    EXPECT_EQ(g_calls.maskCalls, 1);
}

TEST_F(PicturesTest, WhileTheHostRunsTheImageFreesItsBytesWhenItsDialogCloses) {
    // The main window and its thread are process-wide state, so they are saved here and put back
    // at the end, or later tests would see a window that no longer exists.
    const HWND previousMain = KorvaneProcessState::MainWindow();
    const std::uint32_t previousThread = KorvaneProcessState::MainGuiThreadId();
    formloom::test::TestHostWindow host;
    KorvaneProcessState::SetMainWindow(host.hwnd, win::GetCurrentThreadId());
    // Showing a dialog can make a Qt platform plugin that has no support for raise() log this
    // text, so it is announced beforehand.
    ExpectWarning(QStringLiteral("does not support raise"));
    {
        // The inner block destroys the dialog while the test's host window is still the main
        // window, before the old state returns.
        KorvaneDialog dialog;
        auto* canvas = new ui::Canvas;
        dialog.SetContent(canvas);
        auto* image = new KorvaneImage;
        image->SetValue(KorvaneImage::WidthProperty, 8.0);
        image->SetValue(KorvaneImage::HeightProperty, 8.0);
        canvas->AddChild(image);
        KORWEN_RawData bytes;
        bytes.SetRawData(2, "ab");
        image->RefreshBinaryDates(&bytes);
        dialog.Show();
        // A window becomes visible through the event loop, so the test waits for it instead of
        // checking right after Show.
        ASSERT_TRUE(formloom::test::WaitFor([&] { return image->isVisible(); }));
        // The one registration is the link through which the image learns that its dialog closes.
        // Closing alone must free the bytes, as the test never calls DialogClosed itself.
        EXPECT_EQ(DialogLifeCycleMonitor::RegisteredFor(&dialog), 1);
        dialog.Close();
        KORWEN_RawData out;
        EXPECT_FALSE(image->AccessBinaryDates(&out));
    }
    KorvaneProcessState::SetMainWindow(previousMain, previousThread);
}

TEST_F(PicturesTest, InAFrameworkDialogTheDialogFormGetsArrayDataBytesAndPosition) {
    g_calls = {};
    ExpectWarning(QStringLiteral("does not support raise"));
    KorvaneDialog dialog;
    auto* canvas = new ui::Canvas;
    dialog.SetContent(canvas);
    auto* image = new KorvaneImage;
    // The fractions show how positions become whole numbers: 10.7 arrives as 10 and 4.2 as 4, cut
    // off and not rounded.
    ui::Canvas::SetLeft(*image, 10.7);
    ui::Canvas::SetTop(*image, 4.2);
    image->SetValue(KorvaneImage::WidthProperty, 30.0);
    image->SetValue(KorvaneImage::HeightProperty, 20.0);
    canvas->AddChild(image);
    // Only the address of this variable matters. The callback must receive the same pointer back,
    // and the value is never read.
    int arrayData = 0;
    image->SetInitObject(&arrayData);
    // The mask form is set too and must stay unused, because no mask is open here.
    image->SetOwnerDrawFunctions(&MaskForm);
    image->SetRedrawImageKorvaneFuncPtr(&DialogForm);
    KORWEN_RawData bytes;
    bytes.SetRawData(3, "abc");
    image->RefreshBinaryDates(&bytes);
    dialog.Show();
    dialog.activateWindow();
    // Activation also arrives through the event loop. Waiting for it makes sure the rebuild below
    // runs while a framework dialog is active.
    ASSERT_TRUE(formloom::test::WaitFor([] { return KorvaneDialog::IsAnyInstanceActive(); }));
    image->RebuildImage();
    EXPECT_EQ(g_calls.maskCalls, 0);
    // Showing the dialog may already have painted the image, so at least one call is asked for.
    // The record keeps the values of the last one.
    ASSERT_GE(g_calls.dialogCalls, 1);
    EXPECT_EQ(g_calls.arrayData, &arrayData);
    EXPECT_EQ(g_calls.rawLength, 3u);
    EXPECT_EQ(g_calls.position[0], 10);
    EXPECT_EQ(g_calls.position[1], 4);
    // The last two values are the right and bottom edges and not a size: 10 + 30 = 40 and 4 + 20 =
    // 24.
    EXPECT_EQ(g_calls.position[2], 40);
    EXPECT_EQ(g_calls.position[3], 24);
}

TEST_F(PicturesTest, RebuildFromAnotherThreadPaintsOnTheImagesThread) {
    class ThreadDrawer : public HalfRedDrawer {
    public:
        bool DrawItem(win::HDC dc, int width, int height, KorvaneImage* target) override {
            // Each paint overwrites the thread, so after the rebuild this holds the thread of the
            // last paint, which the test compares with the image's own.
            thread = QThread::currentThread();
            return HalfRedDrawer::DrawItem(dc, width, height, target);
        }
        QThread* thread = nullptr;
    };
    ThreadDrawer drawer;
    KorvaneImage image;
    image.resize(4, 4);
    image.SetValue(KorvaneImage::ImageDrawerProperty,
                   static_cast<WpfGuiHelpers::IKorvaneImageDrawer*>(&drawer));
    // Assigning the drawer has already painted on this thread, so the worker's paint is counted
    // from here.
    const int before = drawer.calls;
    // Written by the worker and read by the waiting thread, so it has to be atomic.
    std::atomic<bool> done = false;
    std::thread worker([&] {
        image.RebuildImage(); // returns once the image's thread painted
        done = true;
    });
    // The worker is blocked until this thread has painted, so this thread must keep handling
    // events while it waits. Joining straight away would leave each thread waiting for the other.
    EXPECT_TRUE(formloom::test::WaitFor([&] { return done.load(); }));
    worker.join();
    EXPECT_EQ(drawer.calls, before + 1);
    EXPECT_EQ(drawer.thread, image.thread());
    image.SetValue(KorvaneImage::ImageDrawerProperty,
                   static_cast<WpfGuiHelpers::IKorvaneImageDrawer*>(nullptr));
}

} // namespace

} // namespace KorvaneWpfControls
