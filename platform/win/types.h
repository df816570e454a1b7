/*
 * Supplies the Win32 type names, records and constant values that the framework's code expects, so
 * that it can be compiled without the Windows headers. The integer types have fixed widths where
 * size matters: DWORD and LONG stay at 32 bits even where the platform's own long has 64, while
 * WPARAM, LPARAM and LRESULT are as wide as a pointer and can carry one. Records start out zeroed
 * or with their size field filled in. The constants are typed values rather than macros, so they
 * obey the namespace.
 */
#pragma once

// The Windows vocabulary the framework is written in: handle and record types and the constants it uses.
// Handles are opaque, pointer-sized ids handed out by this layer; they are never addresses of anything.

#include <cstddef>
#include <cstdint>

namespace win {

using BOOL = int;
using BYTE = unsigned char;
using WORD = std::uint16_t;
using DWORD = std::uint32_t;
using LONG = std::int32_t;
using UINT = unsigned int;
using INT_PTR = std::intptr_t;
using UINT_PTR = std::uintptr_t;
using LONG_PTR = std::intptr_t;
using ULONG_PTR = std::uintptr_t;
using WPARAM = UINT_PTR;
using LPARAM = LONG_PTR;
using LRESULT = LONG_PTR;
using DWORD_PTR = ULONG_PTR;
using COLORREF = DWORD;
using REGSAM = DWORD;
using LSTATUS = LONG;

// These are constants, not macros, so a header that defines TRUE or FALSE as a macro breaks these
// lines when it is included first. BOOL is a plain int: test for non-zero instead of comparing
// with TRUE.
inline constexpr BOOL TRUE = 1;
inline constexpr BOOL FALSE = 0;

// Distinct handle kinds, so that a window cannot be passed where a key is expected.
struct HWND__;
// These structs are declared but not defined here; they only make the pointer types differ.
// Bitmaps, brushes, pens and fonts share one type, so the compiler does not tell those apart, and
// HANDLE, being void*, accepts any of them.
struct HKEY__;
struct HDC__;
struct HGDIOBJ__;
struct HMONITOR__;
struct HINSTANCE__;
using HWND = HWND__*;
using HKEY = HKEY__*;
using HDC = HDC__*;
using HGDIOBJ = HGDIOBJ__*;
using HBITMAP = HGDIOBJ;
using HBRUSH = HGDIOBJ;
using HPEN = HGDIOBJ;
using HFONT = HGDIOBJ;
using HMONITOR = HMONITOR__*;
using HINSTANCE = HINSTANCE__*;
using HMODULE = HINSTANCE;
using HANDLE = void*;
using FARPROC = void (*)();

struct POINT {
    LONG x = 0;
    LONG y = 0;
};

struct SIZE {
    LONG cx = 0;
    LONG cy = 0;
};

// By the Windows convention right and bottom lie just outside the area, so the width is right -
// left: 10 to 30 is 20 wide.
struct RECT {
    LONG left = 0;
    LONG top = 0;
    LONG right = 0;
    LONG bottom = 0;
};

struct MSG {
    // Null for a message posted to a thread instead of a window; PumpGuiThreadQueue leaves those
    // in the queue.
    HWND hwnd = nullptr;
    UINT message = 0;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
    DWORD time = 0;
    POINT pt;
};

struct COPYDATASTRUCT {
    ULONG_PTR dwData = 0;
    // Counts the bytes behind lpData. Four bytes of padding follow it on a 64-bit platform: 8 + 4
    // + 4 + 8 gives the 24 bytes asserted below, with lpData at offset 16.
    DWORD cbData = 0;
    void* lpData = nullptr;
};
static_assert(sizeof(COPYDATASTRUCT) == 24 && offsetof(COPYDATASTRUCT, lpData) == 16,
              "the copy-data record keeps its 64-bit layout");

struct MONITORINFO {
    // Filled in here because Windows code passes the record's size along with it; 4 + 16 + 16 + 4
    // makes 40 bytes.
    DWORD cbSize = sizeof(MONITORINFO);
    RECT rcMonitor;
    RECT rcWork;
    DWORD dwFlags = 0;
};

struct BITMAPINFOHEADER {
    DWORD biSize = sizeof(BITMAPINFOHEADER);
    LONG biWidth = 0;
    // Take the absolute value before computing sizes: -100 means 100 rows, the first one at the
    // top.
    LONG biHeight = 0; // negative: rows top-down
    WORD biPlanes = 1;
    // At 32 bits a row needs no padding to the 4-byte boundary that bitmaps require: 3 pixels take
    // 12 bytes.
    WORD biBitCount = 32;
    DWORD biCompression = 0;
    DWORD biSizeImage = 0;
    LONG biXPelsPerMeter = 0;
    LONG biYPelsPerMeter = 0;
    DWORD biClrUsed = 0;
    DWORD biClrImportant = 0;
};

struct BITMAPINFO {
    BITMAPINFOHEADER bmiHeader;
    // Stands for a colour table of variable length, so sizeof(BITMAPINFO) covers one entry only:
    // 40 + 4 = 44 bytes.
    DWORD bmiColors[1] = {0};
};

// The procedure behind a window: called on the window's thread for every message sent or dispatched to it.
using WNDPROC = LRESULT (*)(HWND, UINT, WPARAM, LPARAM);
using LPTHREAD_START_ROUTINE = DWORD (*)(void*);

// Messages.
inline constexpr UINT WM_NULL = 0x0000;
inline constexpr UINT WM_CREATE = 0x0001;
inline constexpr UINT WM_DESTROY = 0x0002;
inline constexpr UINT WM_MOVE = 0x0003;
inline constexpr UINT WM_SIZE = 0x0005;
inline constexpr UINT WM_SETFOCUS = 0x0007;
inline constexpr UINT WM_KILLFOCUS = 0x0008;
inline constexpr UINT WM_ENABLE = 0x000A;
inline constexpr UINT WM_SETTEXT = 0x000C;
inline constexpr UINT WM_GETTEXT = 0x000D;
inline constexpr UINT WM_CLOSE = 0x0010;
inline constexpr UINT WM_QUIT = 0x0012;
inline constexpr UINT WM_CHILDACTIVATE = 0x0022;
inline constexpr UINT WM_SETFONT = 0x0030;
inline constexpr UINT WM_COPYDATA = 0x004A;
inline constexpr UINT WM_SETICON = 0x0080;
inline constexpr UINT WM_KEYDOWN = 0x0100;
inline constexpr UINT WM_KEYUP = 0x0101;
inline constexpr UINT WM_CHAR = 0x0102;
inline constexpr UINT WM_COMMAND = 0x0111;
inline constexpr UINT WM_TIMER = 0x0113;
inline constexpr UINT WM_LBUTTONDOWN = 0x0201;
inline constexpr UINT WM_LBUTTONUP = 0x0202;
inline constexpr UINT WM_USER = 0x0400;
inline constexpr UINT WM_APP = 0x8000;

// SendMessageTimeoutW flags.
inline constexpr UINT SMTO_NORMAL = 0x0000;
inline constexpr UINT SMTO_BLOCK = 0x0001;
// Flags combine with OR. SendAndWait tests this one before queuing and SMTO_NOTIMEOUTIFNOTHUNG
// after the deadline, so 0x000A refuses a hung receiver at once and otherwise waits as long as it
// responds.
inline constexpr UINT SMTO_ABORTIFHUNG = 0x0002;
inline constexpr UINT SMTO_NOTIMEOUTIFNOTHUNG = 0x0008;
inline constexpr UINT SMTO_ERRORONEXIT = 0x0020;

// PeekMessageW removal.
inline constexpr UINT PM_NOREMOVE = 0x0000;
inline constexpr UINT PM_REMOVE = 0x0001;

// Wake masks of MsgWaitForMultipleObjects.
inline constexpr DWORD QS_KEY = 0x0001;
inline constexpr DWORD QS_MOUSEMOVE = 0x0002;
inline constexpr DWORD QS_MOUSEBUTTON = 0x0004;
inline constexpr DWORD QS_POSTMESSAGE = 0x0008;
inline constexpr DWORD QS_TIMER = 0x0010;
inline constexpr DWORD QS_PAINT = 0x0020;
inline constexpr DWORD QS_SENDMESSAGE = 0x0040;
inline constexpr DWORD QS_HOTKEY = 0x0080;
inline constexpr DWORD QS_ALLPOSTMESSAGE = 0x0100;
inline constexpr DWORD QS_RAWINPUT = 0x0400;
// Key, mouse move, mouse button and raw input together: 0x0001 + 0x0002 + 0x0004 + 0x0400.
inline constexpr DWORD QS_INPUT = 0x0407;
// QS_INPUT plus posted messages, timer, paint and hotkey; sent messages (0x0040) are what
// QS_ALLINPUT adds. QS_ALLPOSTMESSAGE is in neither.
inline constexpr DWORD QS_ALLEVENTS = 0x04BF;
inline constexpr DWORD QS_ALLINPUT = 0x04FF;

// Waiting.
inline constexpr DWORD INFINITE = 0xFFFFFFFF;
inline constexpr DWORD WAIT_OBJECT_0 = 0x00000000;
// Object indexes are added to the base values. With at most 64 objects, WAIT_OBJECT_0 results stay
// at 64 or below, counting the message result, and cannot reach this range.
inline constexpr DWORD WAIT_ABANDONED_0 = 0x00000080;
inline constexpr DWORD WAIT_TIMEOUT = 0x00000102;
// Has the same bits as INFINITE, but one is a result and the other a time-out argument.
inline constexpr DWORD WAIT_FAILED = 0xFFFFFFFF;
inline constexpr DWORD MAXIMUM_WAIT_OBJECTS = 64;

// GetWindow.
inline constexpr UINT GW_OWNER = 4;

// SetWindowPos.
inline constexpr UINT SWP_NOSIZE = 0x0001;
// The SWP_NO flags switch parts of the call off: 0x0003 keeps both size and position.
inline constexpr UINT SWP_NOMOVE = 0x0002;
inline constexpr UINT SWP_NOZORDER = 0x0004;
inline constexpr UINT SWP_NOACTIVATE = 0x0010;
inline constexpr UINT SWP_FRAMECHANGED = 0x0020;
inline constexpr UINT SWP_SHOWWINDOW = 0x0040;
inline constexpr UINT SWP_HIDEWINDOW = 0x0080;

// ShowWindow.
inline constexpr int SW_HIDE = 0;
inline constexpr int SW_SHOWNORMAL = 1;
inline constexpr int SW_SHOW = 5;

// MonitorFromWindow and friends.
inline constexpr DWORD MONITOR_DEFAULTTONULL = 0;
// The three defaults are alternatives, not bits to combine.
inline constexpr DWORD MONITOR_DEFAULTTOPRIMARY = 1;
inline constexpr DWORD MONITOR_DEFAULTTONEAREST = 2;
inline constexpr DWORD MONITORINFOF_PRIMARY = 1;

// GetSystemMetrics.
inline constexpr int SM_CXSCREEN = 0;
inline constexpr int SM_CYSCREEN = 1;
// The origin of the area spanning all monitors. It can be negative: a monitor 1920 wide to the
// left of the primary one gives -1920.
inline constexpr int SM_XVIRTUALSCREEN = 76;
inline constexpr int SM_YVIRTUALSCREEN = 77;
inline constexpr int SM_CXVIRTUALSCREEN = 78;
inline constexpr int SM_CYVIRTUALSCREEN = 79;

// Message boxes: buttons, icons, default button; results.
inline constexpr UINT MB_OK = 0x00000000;
inline constexpr UINT MB_OKCANCEL = 0x00000001;
inline constexpr UINT MB_ABORTRETRYIGNORE = 0x00000002;
inline constexpr UINT MB_YESNOCANCEL = 0x00000003;
inline constexpr UINT MB_YESNO = 0x00000004;
inline constexpr UINT MB_RETRYCANCEL = 0x00000005;
// The button set is a number inside this mask, not a set of bits. The style 0x0134 splits into 0x4
// (MB_YESNO), 0x30 (MB_ICONWARNING) and 0x100 (MB_DEFBUTTON2).
inline constexpr UINT MB_TYPEMASK = 0x0000000F;
inline constexpr UINT MB_ICONERROR = 0x00000010;
inline constexpr UINT MB_ICONQUESTION = 0x00000020;
inline constexpr UINT MB_ICONWARNING = 0x00000030;
inline constexpr UINT MB_ICONINFORMATION = 0x00000040;
// Mask first, then compare: MB_ICONWARNING (0x30) contains the bits of both MB_ICONERROR and
// MB_ICONQUESTION.
inline constexpr UINT MB_ICONMASK = 0x000000F0;
inline constexpr UINT MB_DEFBUTTON1 = 0x00000000;
inline constexpr UINT MB_DEFBUTTON2 = 0x00000100;
inline constexpr UINT MB_DEFBUTTON3 = 0x00000200;
inline constexpr UINT MB_DEFMASK = 0x00000F00;
inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;
inline constexpr int IDABORT = 3;
inline constexpr int IDRETRY = 4;
inline constexpr int IDIGNORE = 5;
inline constexpr int IDYES = 6;
inline constexpr int IDNO = 7;

// Registry.
inline HKEY const HKEY_CURRENT_USER = reinterpret_cast<HKEY>(ULONG_PTR(0x80000001));
inline constexpr DWORD REG_NONE = 0;
inline constexpr DWORD REG_SZ = 1;
inline constexpr DWORD REG_BINARY = 3;
inline constexpr DWORD REG_DWORD = 4;
inline constexpr DWORD REG_MULTI_SZ = 7;
inline constexpr DWORD REG_OPTION_NON_VOLATILE = 0;
inline constexpr DWORD REG_CREATED_NEW_KEY = 1;
inline constexpr DWORD REG_OPENED_EXISTING_KEY = 2;
inline constexpr REGSAM KEY_READ = 0x20019;
// Shares the bit 0x20000 with KEY_READ, so a non-zero AND with this mask does not prove write
// access; compare the result with the whole mask.
inline constexpr REGSAM KEY_WRITE = 0x20006;
inline constexpr REGSAM KEY_ALL_ACCESS = 0xF003F;

// Device contexts.
inline constexpr UINT DIB_RGB_COLORS = 0;
inline constexpr DWORD BI_RGB = 0;
inline constexpr DWORD SRCCOPY = 0x00CC0020;
inline constexpr int TRANSPARENT = 1;
inline constexpr int OPAQUE = 2;
inline constexpr int PS_SOLID = 0;
inline constexpr int PS_DASH = 1;
inline constexpr int PS_DOT = 2;
inline constexpr int PS_NULL = 5;
// RGB leaves the top byte zero, so no colour it makes can equal this value.
inline constexpr COLORREF CLR_INVALID = 0xFFFFFFFF;

// Makes a COLORREF (0x00BBGGRR).
constexpr COLORREF RGB(BYTE r, BYTE g, BYTE b) {
    // Red goes into the lowest byte: RGB(0x12, 0x34, 0x56) gives 0x00563412. Each part is widened
    // before the shift, which keeps the arithmetic unsigned.
    return COLORREF(r) | (COLORREF(g) << 8) | (COLORREF(b) << 16);
}
constexpr BYTE GetRValue(COLORREF c) {
    return BYTE(c & 0xFF);
}
constexpr BYTE GetGValue(COLORREF c) {
    // For 0x00563412 the shift gives 0x5634 and the mask leaves 0x34.
    return BYTE((c >> 8) & 0xFF);
}
constexpr BYTE GetBValue(COLORREF c) {
    return BYTE((c >> 16) & 0xFF);
}

// Error codes (GetLastError) and registry results.
inline constexpr DWORD ERROR_SUCCESS = 0;
inline constexpr DWORD ERROR_FILE_NOT_FOUND = 2;
inline constexpr DWORD ERROR_PATH_NOT_FOUND = 3;
inline constexpr DWORD ERROR_ACCESS_DENIED = 5;
inline constexpr DWORD ERROR_INVALID_HANDLE = 6;
inline constexpr DWORD ERROR_NOT_ENOUGH_MEMORY = 8;
inline constexpr DWORD ERROR_WRITE_FAULT = 29;
inline constexpr DWORD ERROR_INVALID_PARAMETER = 87;
inline constexpr DWORD ERROR_INSUFFICIENT_BUFFER = 122;
inline constexpr DWORD ERROR_MOD_NOT_FOUND = 126;
inline constexpr DWORD ERROR_PROC_NOT_FOUND = 127;
// Not a failure for CreateMutexW: it accompanies a usable handle to the existing mutex.
inline constexpr DWORD ERROR_ALREADY_EXISTS = 183;
inline constexpr DWORD ERROR_MORE_DATA = 234;
inline constexpr DWORD ERROR_NOT_OWNER = 288;
inline constexpr DWORD ERROR_KEY_DELETED = 1018;
inline constexpr DWORD ERROR_INVALID_WINDOW_HANDLE = 1400;
inline constexpr DWORD ERROR_INVALID_THREAD_ID = 1444;
inline constexpr DWORD ERROR_TIMEOUT = 1460;

} // namespace win
