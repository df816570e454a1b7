#include "include/formloom/korwen_raw_data.h"
#include "include/tevkor/hostcore.h"
#include "legacy/forwarders/zuvadu_vadovezer_binder.h"
#include "platform/win/debug_output.h"
#include "platform/win/libraries.h"

#include "tests/fixture/test_fixture.h"

#include <QDir>
#include <QFile>

#include <atomic>
#include <cstring>
#include <thread>
#include <vector>

namespace {

using Binder = CZuvaduVadovezerBinder;

class BinderTest : public formloom::test::FormloomTest {};

// Collects debug lines while it lives.
class DebugLines {
public:
    DebugLines() : m_previous(win::SetDebugOutputSink([this](const QString& line) { m_lines << line; })) {}
    ~DebugLines() { win::SetDebugOutputSink(m_previous); }
    const QStringList& Lines() const { return m_lines; }

private:
    QStringList m_lines;
    win::DebugOutputSink m_previous;
};

TEST_F(BinderTest, LoadsTheThreeLibrariesByNameAndSaysSoInOrder) {
    DebugLines debug;
    Binder binder(Binder::DefaultLibraryNames());
    EXPECT_TRUE(binder.IsLoaded(Binder::Library::Hostcore));
    EXPECT_TRUE(binder.IsLoaded(Binder::Library::BasisModule));
    EXPECT_TRUE(binder.IsLoaded(Binder::Library::InputModule));
    EXPECT_EQ(debug.Lines(),
              (QStringList{
                  QStringLiteral("Loading 'hostcore.dll' from default location: successful"),
                  QStringLiteral("Loading 'TevKor_BasisModule.dll' from default location: successful"),
                  QStringLiteral("Loading 'TevKor_InputModule.dll' from default location: successful"),
              }));
}

TEST_F(BinderTest, ExportsAnswerAndAreResolvedOnce) {
    Binder binder(Binder::DefaultLibraryNames());
    BUTTONTEXT record;
    initButtonText(&record);
    record.displayedDouble = 4.25;
    int result = 0;
    EXPECT_EQ(binder.Hostcore_mth_end_mask(nullptr, 71, 3, 0, record, &result), 1);
    EXPECT_EQ(result, 1);
    BUTTONTEXT fresh;
    initButtonText(&fresh);
    EXPECT_EQ(binder.Hostcore_mth_ini_mask(nullptr, 71, 3, 0, fresh), 1);
    EXPECT_EQ(fresh.displayedDouble, 4.25);
    binder.Hostcore_RemoveInternDB(71);
    initButtonText(&fresh);
    binder.Hostcore_mth_ini_mask(nullptr, 71, 3, 0, fresh);
    EXPECT_EQ(fresh.displayedDouble, 0.0);
    EXPECT_EQ(binder.ResolvedExportCount(), 3);

    EXPECT_EQ(binder.Hostcore_KorvaneListboxCheckInput(1, QStringLiteral("Wall")), 1);
    EXPECT_EQ(binder.Hostcore_KorvaneListboxCheckInput(1, QString()), 0);
    EXPECT_EQ(binder.ResolvedExportCount(), 4);
    EXPECT_GE(binder.Basis_getSelectedMOKProjektionNr(), 1);
    EXPECT_FALSE(binder.Hostcore_dbox_is_active_surface_filter(12));

    void* layers = nullptr;
    EXPECT_EQ(binder.Hostcore_CreateExportInstance(ExportInstanceType::LayerFunctions, &layers), 1);
    ASSERT_NE(layers, nullptr);
    EXPECT_GE(static_cast<ILayerFunctions*>(layers)->GetActiveLayerNumber(), 1);
    EXPECT_EQ(binder.Hostcore_DestroyExportInstance(ExportInstanceType::LayerFunctions, layers), 1);
    EXPECT_EQ(binder.Hostcore_CreateExportInstance(99, &layers), 0);
    EXPECT_EQ(layers, nullptr);

    KORWEN_RawData image;
    double width = 0;
    double height = 0;
    EXPECT_EQ(binder.Hostcore_GenerateImageForNativeWPFDialogUpToId(nullptr, &image, 1, width, height), 1);
    EXPECT_EQ(width, 120.0);
    EXPECT_GT(image.GetRawDataLength(), 0u);
}

TEST_F(BinderTest, AMissingLibraryGivesNeutralAnswers) {
    DebugLines debug;
    Binder::LibraryNames names = Binder::DefaultLibraryNames();
    names[std::size_t(Binder::Library::InputModule)] = QStringLiteral("TevKor_NoSuchInputModule.dll");
    Binder binder(names);
    EXPECT_FALSE(binder.IsLoaded(Binder::Library::InputModule));
    EXPECT_TRUE(debug.Lines().last().endsWith(
        QStringLiteral("TevKor_NoSuchInputModule.dll' from default location: failed")));
    BUTTONTEXT record;
    initButtonText(&record);
    EXPECT_EQ(binder.Hostcore_KorvaneListboxCheckInput(1, QStringLiteral("Wall")), 0);
    EXPECT_EQ(binder.Hostcore_mth_ini_mask(nullptr, 1, 1, 0, record), 0);
    EXPECT_FALSE(binder.Hostcore_dbox_is_active_surface_filter(0));
    binder.Hostcore_DeleteWinMaske(5, 6);
    binder.Hostcore_RemoveInternDB(5);
    EXPECT_EQ(binder.ResolvedExportCount(), 0);
    EXPECT_GE(binder.Basis_getSelectedMOKProjektionNr(), 1); // the other libraries still serve
}

TEST_F(BinderTest, NeverLoadsFromTheWorkingFolder) {
    const win::HMODULE core = win::LoadLibraryW(L"hostcore.dll");
    ASSERT_NE(core, nullptr);
    const QString folder = TempPath(QStringLiteral("work"));
    ASSERT_TRUE(QDir().mkpath(folder));
    ASSERT_TRUE(QFile::copy(win::ModuleFilePath(core), folder + QStringLiteral("/libWorkingFolderCore.so")));
    win::FreeLibrary(core);
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(folder));
    Binder::LibraryNames names = Binder::DefaultLibraryNames();
    names[std::size_t(Binder::Library::Hostcore)] = QStringLiteral("WorkingFolderCore.dll");
    {
        DebugLines debug;
        Binder binder(names);
        EXPECT_FALSE(binder.IsLoaded(Binder::Library::Hostcore));
        void* instance = nullptr;
        EXPECT_EQ(binder.Hostcore_CreateExportInstance(ExportInstanceType::LayerFunctions, &instance), 0);
    }
    QDir::setCurrent(previous);
}

TEST_F(BinderTest, HostThreadsShareTheBinderSafely) {
    constexpr int Threads = 8;
    constexpr int Calls = 200;
    Binder binder(Binder::DefaultLibraryNames());
    std::atomic<int> wrong{0};
    std::vector<std::thread> threads;
    threads.reserve(Threads);
    for (int t = 0; t < Threads; ++t) {
        threads.emplace_back([&binder, &wrong, t] {
            for (int i = 0; i < Calls; ++i) {
                BUTTONTEXT record;
                initButtonText(&record);
                record.displayedInt = t * Calls + i;
                int result = 0;
                if (binder.Hostcore_mth_end_mask(nullptr, 900 + t, i, 0, record, &result) != 1 || result != 1)
                    ++wrong;
                BUTTONTEXT back;
                initButtonText(&back);
                binder.Hostcore_mth_ini_mask(nullptr, 900 + t, i, 0, back);
                if (back.displayedInt != t * Calls + i)
                    ++wrong;
                if (binder.Hostcore_KorvaneListboxCheckInput(t, QStringLiteral("entry")) != 1)
                    ++wrong;
                if (&Binder::instance() != &Binder::instance())
                    ++wrong;
            }
            binder.Hostcore_RemoveInternDB(900 + t);
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(wrong.load(), 0);
    EXPECT_EQ(binder.ResolvedExportCount(), 4); // each export once, whoever asked first
}

} // namespace
