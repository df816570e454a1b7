/*
 * Exercises drawing on in-memory device contexts and the lookup of monitors. The drawing test
 * fills a 4 × 4 bitmap with a two-pixel pattern, copies a part of it into a second context, then
 * takes everything down in an order that shows which deletions are refused. The monitor test
 * derives its expected numbers from the primary QScreen multiplied by the DPI scale.
 */
#include "platform/win/device_context.h"
#include "platform/win/monitors.h"
#include "tests/fixture/test_fixture.h"

#include <QGuiApplication>
#include <QScreen>

#include <cmath>

namespace {

using formloom::test::FormloomTest;
using namespace win;

class DeviceContextTest : public FormloomTest {};

TEST_F(DeviceContextTest, PatternBrushTilesAndBitBltCopies) {
    HDC dc = CreateCompatibleDC(nullptr);
    BITMAPINFO info;
    info.bmiHeader.biWidth = 4;
    // A negative height makes the rows run top-down, so the first pixel in memory is the top left
    // one.
    info.bmiHeader.biHeight = -4;
    void* bits = nullptr;
    HBITMAP target = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    ASSERT_NE(target, nullptr);
    ASSERT_NE(bits, nullptr);
    HGDIOBJ old = SelectObject(dc, target);

    // A 2 × 1 pattern: red, blue.
    QImage tile(2, 1, QImage::Format_ARGB32_Premultiplied);
    tile.setPixelColor(0, 0, Qt::red);
    tile.setPixelColor(1, 0, Qt::blue);
    HBITMAP tileBitmap = CreateBitmapFromImage(tile);
    HBRUSH pattern = CreatePatternBrush(tileBitmap);
    const RECT all{0, 0, 4, 4};
    EXPECT_EQ(FillRect(dc, &all, pattern), 1);
    // The tile repeats from column 0, so even columns are red and odd ones blue: x = 0 gives red,
    // x = 3 blue, in whichever row.
    EXPECT_EQ(GetPixel(dc, 0, 3), RGB(255, 0, 0));
    EXPECT_EQ(GetPixel(dc, 3, 3), RGB(0, 0, 255));
    // Index 1 is column 1 of row 0. Memory holds blue in the low byte, whereas RGB() puts red
    // there, hence the plain 0x0000FF; the mask drops the alpha byte.
    EXPECT_EQ(static_cast<const quint32*>(bits)[1] & 0xFFFFFF, 0x0000FFu); // blue, in the DIB's own memory

    HDC copy = CreateCompatibleDC(dc);
    HBITMAP copyBitmap = CreateCompatibleBitmap(dc, 2, 2);
    SelectObject(copy, copyBitmap);
    // The source starts at column 2, which is even, so the copy begins with red again.
    EXPECT_TRUE(BitBlt(copy, 0, 0, 2, 2, dc, 2, 2, SRCCOPY));
    EXPECT_EQ(GetPixel(copy, 0, 0), RGB(255, 0, 0));
    EXPECT_EQ(GetPixel(copy, 1, 1), RGB(0, 0, 255));
    EXPECT_EQ(GetPixel(copy, 5, 5), CLR_INVALID);

    EXPECT_FALSE(DeleteObject(target)); // still selected
    // Putting the old bitmap back releases the target; only then does deleting it succeed, and
    // just once.
    SelectObject(dc, old);
    EXPECT_TRUE(DeleteObject(target));
    EXPECT_FALSE(DeleteObject(target));
    EXPECT_TRUE(DeleteDC(copy));
    EXPECT_TRUE(DeleteObject(copyBitmap));
    EXPECT_TRUE(DeleteObject(pattern));
    EXPECT_TRUE(DeleteObject(tileBitmap));
    EXPECT_TRUE(DeleteDC(dc));
    EXPECT_FALSE(DeleteDC(dc));
    EXPECT_EQ(FillRect(dc, &all, pattern), 0);
    info.bmiHeader.biWidth = 0;
    EXPECT_EQ(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0), nullptr);
}

TEST_F(DeviceContextTest, MonitorsComeFromQtScreensInPhysicalPixels) {
    const QScreen* primary = QGuiApplication::primaryScreen();
    ASSERT_NE(primary, nullptr);
    const double scale = GetDpiScale();
    const QPoint centre = primary->geometry().center();
    const HMONITOR monitor =
        MonitorFromPoint(POINT{LONG(centre.x() * scale), LONG(centre.y() * scale)}, MONITOR_DEFAULTTONULL);
    ASSERT_NE(monitor, nullptr);
    MONITORINFO info;
    ASSERT_TRUE(GetMonitorInfoW(monitor, &info));
    // Qt reports logical units and the monitor physical ones: at a scale of 1.5, a width of 800
    // becomes 1200.
    EXPECT_EQ(info.rcMonitor.right - info.rcMonitor.left, LONG(primary->geometry().width() * scale));
    EXPECT_EQ(info.rcWork.bottom - info.rcWork.top, LONG(primary->availableGeometry().height() * scale));
    EXPECT_EQ(info.dwFlags, MONITORINFOF_PRIMARY);
    const POINT faraway{-1000000, -1000000};
    EXPECT_EQ(MonitorFromPoint(faraway, MONITOR_DEFAULTTONULL), nullptr);
    EXPECT_EQ(MonitorFromPoint(faraway, MONITOR_DEFAULTTONEAREST), monitor);
    EXPECT_FALSE(GetMonitorInfoW(nullptr, &info));
    // A size smaller than the structure has to be refused, even with a valid monitor.
    info.cbSize = 4;
    EXPECT_FALSE(GetMonitorInfoW(monitor, &info));
    POINT cursor;
    EXPECT_TRUE(GetCursorPos(&cursor));
    EXPECT_EQ(GetDpiForSystem(), UINT(std::lround(96 * scale)));
}

} // namespace
