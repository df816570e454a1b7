/*
 * Tests the file-backed registry through both its Windows-style calls and the typed RegistryKey,
 * along with the atomic file writer. Values are written, the cache is dropped, and they are read
 * back from registry.json under the test's own root. FileSizeLimit provokes failing writes, after
 * which the old file, the old value and the folder listing must be unchanged. The fixture collects
 * debug lines in a list, so that a test can also check that a failure was reported.
 */
#include "platform/win/atomic_file.h"
#include "platform/win/debug_output.h"
#include "platform/win/registry.h"
#include "platform/win/registry_key.h"
#include "tests/fixture/test_fixture.h"

#include <QDir>
#include <QFile>

#include <csignal>
#include <cstring>

#include <sys/resource.h>

namespace {

using formloom::test::FormloomTest;
using namespace win;

const wchar_t* const SettingsKey = L"Software\\Tevrand\\Settings\\ZuvaduVadovezer";

// Makes every file write beyond a few bytes fail while it lives (works for root, unlike permissions).
class FileSizeLimit {
public:
    FileSizeLimit() {
        // Going over the limit raises SIGXFSZ, which by default ends the process; when it is
        // ignored, the write returns an error instead.
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_old);
        // Copies the old limits and lowers only the soft one. With the hard limit untouched, the
        // destructor may raise the soft limit again without special rights.
        rlimit tiny = m_old;
        tiny.rlim_cur = 8;
        setrlimit(RLIMIT_FSIZE, &tiny);
    }
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &m_old); }

private:
    rlimit m_old{};
};

class RegistryTest : public FormloomTest {
protected:
    // Silences and keeps the debug lines the store writes on failures.
    void SetUp() override {
        FormloomTest::SetUp();
        // Installed after the base set-up, so this sink is the one in force while the test runs.
        SetDebugOutputSink([this](const QString& line) { m_debug << line; });
    }
    void TearDown() override {
        // The sink captures this fixture, so it is taken out before the fixture goes away.
        SetDebugOutputSink({});
        FormloomTest::TearDown();
    }
    QStringList m_debug;
};

TEST_F(RegistryTest, EveryValueKindSurvivesAReloadFromTheFile) {
    HKEY key = nullptr;
    DWORD disposition = 0;
    ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, SettingsKey, 0, nullptr, REG_OPTION_NON_VOLATILE,
                              KEY_ALL_ACCESS, nullptr, &key, &disposition),
              LSTATUS(ERROR_SUCCESS));
    EXPECT_EQ(disposition, REG_CREATED_NEW_KEY);
    // All 32 bits are set, which would show a value that is cut short or changes sign on its way
    // through the file.
    const DWORD flag = 0xFFFFFFFF;
    ASSERT_EQ(
        RegSetValueExW(key, L"WPFFromXAML", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&flag), sizeof flag),
        LSTATUS(ERROR_SUCCESS));
    // Backslashes, quotes and a control character all need escaping in JSON, so this text tests
    // the round trip at its hardest spots.
    const wchar_t text[] = L"C:\\Data\\\"quoted\"\x1e";
    ASSERT_EQ(RegSetValueExW(key, L"Folder", 0, REG_SZ, reinterpret_cast<const BYTE*>(text), sizeof text),
              LSTATUS(ERROR_SUCCESS));
    // The literal's own terminator follows the written one, giving the double null that ends a
    // REG_MULTI_SZ. sizeof counts it: 5 + 1 + 6 + 1 + 1 = 14 characters.
    const wchar_t multi[] = L"first\0second\0";
    ASSERT_EQ(
        RegSetValueExW(key, L"History", 0, REG_MULTI_SZ, reinterpret_cast<const BYTE*>(multi), sizeof multi),
        LSTATUS(ERROR_SUCCESS));
    RegCloseKey(key);

    SetRegistryRoot(RegistryRoot()); // drops the cache: what follows comes from the file
    // The key is opened in a different letter case from the one it was created with, and the value
    // below likewise: lookups must ignore case.
    ASSERT_EQ(
        RegOpenKeyExW(HKEY_CURRENT_USER, L"software\\TEVRAND\\settings\\zuvaduvadovezer", 0, KEY_READ, &key),
        LSTATUS(ERROR_SUCCESS));
    DWORD type = 0;
    DWORD value = 0;
    DWORD size = sizeof value;
    EXPECT_EQ(RegQueryValueExW(key, L"wpffromxaml", nullptr, &type, reinterpret_cast<BYTE*>(&value), &size),
              LSTATUS(ERROR_SUCCESS));
    EXPECT_EQ(type, REG_DWORD);
    EXPECT_EQ(value, flag);
    // Four characters cannot hold the text. The call must then fail with ERROR_MORE_DATA and put
    // the full size in bytes, terminator included, into size.
    wchar_t small[4];
    size = sizeof small;
    EXPECT_EQ(RegQueryValueExW(key, L"Folder", nullptr, &type, reinterpret_cast<BYTE*>(small), &size),
              LSTATUS(ERROR_MORE_DATA));
    EXPECT_EQ(size, sizeof text);
    RegCloseKey(key);

    const auto typed = RegistryKey::Open(QString::fromWCharArray(SettingsKey));
    ASSERT_TRUE(typed);
    EXPECT_EQ(typed->ReadString(QStringLiteral("Folder")), QString::fromWCharArray(text));
    EXPECT_EQ(typed->ReadMultiString(QStringLiteral("History")),
              QStringList({QStringLiteral("first"), QStringLiteral("second")}));
    EXPECT_EQ(typed->ReadDword(QStringLiteral("Folder")), std::nullopt); // another kind
    EXPECT_TRUE(typed->DeleteValue(QStringLiteral("Folder")));
    EXPECT_FALSE(typed->HasValue(QStringLiteral("Folder")));
    EXPECT_TRUE(QFile::exists(RegistryRoot() + QStringLiteral("/registry.json")));
    EXPECT_TRUE(RegistryRoot().startsWith(TempPath()));
}

TEST_F(RegistryTest, MissingKeysAndValuesGiveNotFound) {
    HKEY key = reinterpret_cast<HKEY>(ULONG_PTR(1));
    EXPECT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, L"Software\\Missing", 0, KEY_READ, &key),
              LSTATUS(ERROR_FILE_NOT_FOUND));
    EXPECT_FALSE(RegistryKey::Open(QStringLiteral("Software\\Missing")));
    const auto created = RegistryKey::Create(QStringLiteral("Software\\Present"));
    ASSERT_TRUE(created);
    EXPECT_EQ(created->ReadDword(QStringLiteral("Nothing")), std::nullopt);
    ASSERT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, L"Software\\Present", 0, KEY_READ, &key),
              LSTATUS(ERROR_SUCCESS));
    DWORD size = 0;
    EXPECT_EQ(RegQueryValueExW(key, L"Nothing", nullptr, nullptr, nullptr, &size),
              LSTATUS(ERROR_FILE_NOT_FOUND));
    EXPECT_EQ(RegDeleteValueW(key, L"Nothing"), LSTATUS(ERROR_FILE_NOT_FOUND));
    EXPECT_EQ(RegDeleteKeyW(HKEY_CURRENT_USER, L"Software\\Present"), LSTATUS(ERROR_SUCCESS));
    // Deleting the key does not invalidate handles that are open on it: queries report the
    // deletion, the first close still succeeds, and only after that is the handle itself invalid.
    EXPECT_EQ(RegQueryValueExW(key, L"Nothing", nullptr, nullptr, nullptr, &size),
              LSTATUS(ERROR_KEY_DELETED));
    EXPECT_EQ(RegCloseKey(key), LSTATUS(ERROR_SUCCESS));
    EXPECT_EQ(RegCloseKey(key), LSTATUS(ERROR_INVALID_HANDLE));
    EXPECT_EQ(RegQueryValueExW(key, L"Nothing", nullptr, nullptr, nullptr, &size),
              LSTATUS(ERROR_INVALID_HANDLE));
}

TEST_F(RegistryTest, AWriteThatFailsKeepsTheOldFileAndTheOldValue) {
    const auto key = RegistryKey::Create(QStringLiteral("Software\\Tevrand"));
    ASSERT_TRUE(key);
    ASSERT_TRUE(key->WriteDword(QStringLiteral("Value"), 1));
    QFile file(RegistryRoot() + QStringLiteral("/registry.json"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    file.close();
    {
        // The limit applies to the whole process, so it is confined to this block and covers just
        // the write that should fail.
        FileSizeLimit limit;
        EXPECT_FALSE(key->WriteDword(QStringLiteral("Value"), 2));
    }
    // The value in memory must not run ahead of the file: after the failed write of 2, both still
    // say 1.
    EXPECT_EQ(key->ReadDword(QStringLiteral("Value")), 1u);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), before);
    // Only the registry file may be left, so a failed write has to clear away any temporary file
    // it made.
    EXPECT_EQ(QDir(RegistryRoot()).entryList(QDir::Files), QStringList(QStringLiteral("registry.json")));
    EXPECT_FALSE(m_debug.isEmpty());

    // A root that cannot be a folder: nothing is created, the call says so.
    QFile blocker(TempPath(QStringLiteral("plain-file")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // The root lies beneath a plain file, so its folder cannot be created, whatever rights the
    // user has.
    SetRegistryRoot(TempPath(QStringLiteral("plain-file/registry")));
    HKEY created = nullptr;
    EXPECT_EQ(RegCreateKeyW(HKEY_CURRENT_USER, L"Software\\X", &created), LSTATUS(ERROR_WRITE_FAULT));
    EXPECT_FALSE(RegistryKey::Open(QStringLiteral("Software\\X")));
}

TEST_F(RegistryTest, AtomicWriterReplacesWholeFilesOrNothing) {
    // The test creates neither sub nor folder, so the first write also shows that the writer makes
    // missing parent folders.
    const QString path = TempPath(QStringLiteral("sub/folder/store.xml"));
    QString error;
    ASSERT_TRUE(WriteFileAtomically(path, QByteArrayLiteral("first version"), &error)) << error.toStdString();
    ASSERT_TRUE(WriteFileAtomically(path, QByteArrayLiteral("second"), &error));
    {
        FileSizeLimit limit;
        // 4096 bytes are far beyond the limit of 8, so the new content cannot be completed and
        // "second" has to survive.
        EXPECT_FALSE(WriteFileAtomically(path, QByteArray(4096, 'x'), &error));
    }
    EXPECT_TRUE(error.contains(QStringLiteral("store.xml"))) << error.toStdString();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArrayLiteral("second"));
    EXPECT_EQ(QDir(TempPath(QStringLiteral("sub/folder"))).entryList(QDir::Files),
              QStringList(QStringLiteral("store.xml")));
    // The reader gives it back whole; a missing file is nothing, with the system's reason.
    EXPECT_EQ(ReadStoredFile(path), QByteArrayLiteral("second"));
    // Still holds the text of the failed write; without clearing it, the last check would pass
    // even if the reader reported nothing.
    error.clear();
    EXPECT_FALSE(ReadStoredFile(TempPath(QStringLiteral("sub/missing.xml")), &error));
    EXPECT_FALSE(error.isEmpty());
}

} // namespace
