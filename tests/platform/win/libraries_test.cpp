/*
 * Checks how Windows library names and paths are turned into native ones, and how modules are
 * found, counted and released. The first test compares tables of names and paths and probes the
 * temp folder calls. The second loads modules by bare name and by full path, with the working
 * folder switched in between to prove that it is not searched.
 */
#include "platform/win/libraries.h"
#include "platform/win/native_path.h"
#include "platform/win/threads.h"
#include "tests/fixture/test_fixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

using formloom::test::FormloomTest;
using namespace win;

class LibrariesTest : public FormloomTest {};

TEST_F(LibrariesTest, WindowsNamesMapToSharedObjectFilesAndPathsToNativeOnes) {
    const std::pair<const char*, const char*> names[] = {
        {"TevKor_InputModule.dll", "libTevKor_InputModule.so"},
        {"hostcore.DLL", "libhostcore.so"},
        {"hostcore", "libhostcore.so"},
        {"libplatform.so", "libplatform.so"},
    };
    for (const auto& [windows, native] : names)
        EXPECT_EQ(LibraryFileName(QString::fromLatin1(windows)), QString::fromLatin1(native)) << windows;
    const std::pair<const char*, const char*> paths[] = {
        {"C:\\Temp\\\\Korvane.WPFDialogLog.txt", "C:/Temp/Korvane.WPFDialogLog.txt"},
        {"/tmp/already/native", "/tmp/already/native"},
        {"\\\\server\\share\\file", "//server/share/file"},
        {"", ""},
    };
    for (const auto& [windows, native] : paths)
        EXPECT_EQ(NativePath(QString::fromLatin1(windows)), QString::fromLatin1(native)) << windows;

    wchar_t temp[260];
    const DWORD length = GetTempPathW(260, temp);
    ASSERT_GT(length, 0u);
    EXPECT_EQ(QString::fromWCharArray(temp), QDir::tempPath() + QLatin1Char('/'));
    // The returned length leaves out the terminator, but the size needed includes it: for "/tmp/"
    // these are 5 and 6.
    EXPECT_EQ(GetTempPathW(2, temp), length + 1); // too small: the size needed
    EXPECT_TRUE(PathFileExistsW(temp));
    EXPECT_FALSE(PathFileExistsW(L"\\no\\such\\file"));
    EXPECT_FALSE(PathFileExistsW(nullptr));
}

TEST_F(LibrariesTest, LoadsBesideItselfNeverFromTheWorkingFolder) {
    SetLastError(ERROR_SUCCESS);
    EXPECT_EQ(LoadLibraryW(L"TevKor_NoSuchModule.dll"), nullptr);
    EXPECT_EQ(GetLastError(), ERROR_MOD_NOT_FOUND);
    EXPECT_EQ(LoadLibraryW(nullptr), nullptr);

    const HMODULE own = LoadLibraryW(L"platform.dll");
    ASSERT_NE(own, nullptr);
    // A second load gives the same handle but counts as another reference, so two calls of
    // FreeLibrary succeed at the end and the third fails.
    EXPECT_EQ(LoadLibraryW(L"platform.dll"), own);
    const QString path = ModuleFilePath(own);
    EXPECT_TRUE(path.endsWith(QStringLiteral("/libplatform.so"))) << path.toStdString();
    EXPECT_EQ(GetProcAddress(own, "NoSuchExport"), nullptr);
    EXPECT_EQ(GetLastError(), ERROR_PROC_NOT_FOUND);

    // A copy of a plain system library (found on the run path) in the working folder is not looked at.
    const HMODULE system = LoadLibraryW(L"libz.so.1");
    ASSERT_NE(system, nullptr);
    const QString systemPath = ModuleFilePath(system);
    EXPECT_TRUE(QFileInfo(systemPath).isAbsolute()) << systemPath.toStdString();
    const QString working = TempPath(QStringLiteral("working"));
    QDir().mkpath(working);
    // The copy is stored under the mapped name, so that "WorkingOnly.dll" would match it if the
    // working folder were searched.
    ASSERT_TRUE(QFile::copy(systemPath, working + QStringLiteral("/libWorkingOnly.so")));
    EXPECT_TRUE(FreeLibrary(system));
    // The working folder belongs to the whole process, so it is put back right after the one call
    // under test.
    const QString before = QDir::currentPath();
    QDir::setCurrent(working);
    EXPECT_EQ(LoadLibraryW(L"WorkingOnly.dll"), nullptr);
    QDir::setCurrent(before);
    // By its path it loads.
    const std::wstring full = QString(working + QStringLiteral("/WorkingOnly.dll")).toStdWString();
    const HMODULE copy = LoadLibraryW(full.c_str());
    EXPECT_NE(copy, nullptr);
    EXPECT_TRUE(FreeLibrary(copy));
    EXPECT_TRUE(FreeLibrary(own));
    EXPECT_TRUE(FreeLibrary(own));
    EXPECT_FALSE(FreeLibrary(own));
    EXPECT_EQ(GetProcAddress(own, "x"), nullptr);
}

} // namespace
