#pragma once

// Converted masks opened through the legacy service with "WPFFromXAML" on, and the debug output they
// leave.

#include "engine/manager/xaml_conversion_mapping.h"
#include "engine/startup/zuvadu_settings.h"
#include "platform/win/debug_output.h"
#include "platform/win/native_path.h"
#include "tests/engine/mask_build_fixture.h"

#include <QDir>
#include <QFile>
#include <QStringList>

namespace formloom::test {

class ConvertedMaskTest : public MaskBuildTest {
protected:
    void SetUp() override {
        MaskBuildTest::SetUp();
        setZuvaduVadovezerDebugIntValue(ZuvaduSetting::WPFFromXAML, 1);
        m_previousSink = win::SetDebugOutputSink([this](const QString& line) { m_debug << line; });
    }
    void TearDown() override {
        win::SetDebugOutputSink(m_previousSink);
        for (const QString& file : m_written)
            QFile::remove(file);
        MaskBuildTest::TearDown();
    }

    static CWPFDialogsManager& Manager() { return *CWPFDialogsManager::instance(); }
    // The framework's private folder in native form, ending in a separator.
    static QString PrivateFolder() {
        return win::NativePath(KorvaneWpfControls::CWPFWindowHelper::GetZuvaduVadovezerPrivateFolder());
    }
    // The file a mask built from records is written to and read back from.
    static QString OwnExport(int tb, int folge) {
        return PrivateFolder() + QStringLiteral("maske_d(19)_t(%1)_f(%2).xaml").arg(tb).arg(folge);
    }
    // Writes a file that goes again when the test ends.
    void WriteFile(const QString& path, const QByteArray& bytes) {
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
        m_written << path;
    }
    void Forget(const QString& path) { m_written << path; }
    // Creates mask {datei, tb, folge}, hands it a template and the records, and completes it.
    KorvaneWpfControls::CTevMaskeWpfWindow* OpenMask(int datei, int tb, int folge,
                                                     std::initializer_list<KORWEN_DlgItemTemplate> items) {
        if (m_service->CreateKorWenDialog(nullptr, datei, tb, folge, nullptr, false) != 1)
            return nullptr;
        // A mask built from records is written out when it closes and read from that file the next time:
        // the file goes with the test, so that a later test (or a repeat) opens the mask afresh.
        if (datei == TevWpfMaskeDateiNumber)
            Forget(OwnExport(tb, folge));
        KORWEN_DlgTemplate t;
        t.cx = CanvasWidth;
        t.cy = CanvasHeight;
        t.Title = L"Built";
        m_service->InitTmpKorWenDialog(&t, nullptr, 0, nullptr, nullptr);
        for (KORWEN_DlgItemTemplate item : items)
            m_service->AddItemTmpKorWenDialog(&item);
        m_service->AddDialogItemsCompleted();
        return Top();
    }
    // The debug output so far, as one text.
    QString Debug() const { return m_debug.join(QString()); }

    QStringList m_debug;

private:
    win::DebugOutputSink m_previousSink;
    QStringList m_written;
};

} // namespace formloom::test
