// A process killed while it saves leaves every store's file whole: a child saves one store in a loop,
// alternating between two contents, and is killed at a random moment; the file on disk must then parse
// as one of the two complete versions, never as a mix or a torn prefix.
#include "include/tevkor/general_utils.h"
#include "platform/win/atomic_file.h"
#include "platform/win/registry.h"
#include "platform/win/registry_key.h"
#include "services/xml_stores/attribute_dialog_manager.h"
#include "tests/fixture/test_fixture.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QXmlStreamReader>

#include <chrono>
#include <functional>
#include <optional>
#include <random>
#include <thread>

#include <csignal>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using AttributeDialogs::AttributeDialogManager;

// How often each store's saving child is killed, and how many saves it completes at most beforehand.
constexpr int KillRounds = 6;
constexpr int MaxSavesBeforeKill = 4;
// The longest random pause after the last reported save: long enough to land inside the next one.
constexpr int MaxKillDelayMicroseconds = 3000;
// How long the parent waits for a child to report a save before it gives up on it.
constexpr int ReportTimeoutMs = 10000;
// Large contents make each save take several writes, so a kill can land in the middle of one.
constexpr int PayloadRepeats = 20000;

// The two alternating contents differ in size, so a torn file can't pass for either one.
QString Payload(int version) {
    return QString(version == 0 ? PayloadRepeats : 2 * PayloadRepeats, QLatin1Char(version == 0 ? 'a' : 'b'));
}

class AtomicSaveTest : public formloom::test::FormloomTest {
protected:
    // Saves with `save(version)` once in this process, then kills a child that saves in a loop, again and
    // again; after each kill `readVersion` must find a whole version (0 or 1) on disk.
    void ExpectWholeAfterKills(const std::function<bool(int)>& save,
                               const std::function<std::optional<int>()>& readVersion) {
        ASSERT_TRUE(save(0));
        ASSERT_EQ(readVersion(), std::optional<int>(0));
        std::mt19937 random(std::random_device{}());
        for (int round = 0; round < KillRounds; ++round) {
            int report[2];
            ASSERT_EQ(::pipe(report), 0);
            const pid_t child = ::fork();
            ASSERT_GE(child, 0);
            if (child == 0) {
                ::close(report[0]);
                for (int version = 1;; version ^= 1) {
                    if (!save(version))
                        ::_exit(2);
                    const char done = 'x';
                    if (::write(report[1], &done, 1) != 1)
                        ::_exit(3);
                }
            }
            ::close(report[1]);
            const int savesBeforeKill = std::uniform_int_distribution<int>(0, MaxSavesBeforeKill)(random);
            bool reported = true;
            for (int i = 0; i < savesBeforeKill && reported; ++i) {
                pollfd wait{report[0], POLLIN, 0};
                char done = 0;
                reported = ::poll(&wait, 1, ReportTimeoutMs) == 1 && ::read(report[0], &done, 1) == 1;
            }
            std::this_thread::sleep_for(std::chrono::microseconds(
                std::uniform_int_distribution<int>(0, MaxKillDelayMicroseconds)(random)));
            ::kill(child, SIGKILL);
            int status = 0;
            ::waitpid(child, &status, 0);
            ::close(report[0]);
            EXPECT_TRUE(reported) << "the saving child stopped reporting saves in round " << round;
            EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
                << "the saving child ended on its own in round " << round;
            const std::optional<int> version = readVersion();
            ASSERT_TRUE(version.has_value()) << "a torn file after the kill in round " << round;
            EXPECT_TRUE(*version == 0 || *version == 1);
        }
    }

    void SetUp() override {
        FormloomTest::SetUp();
        // The register's save reports to the host trace; the children must not fight over its output.
        m_previousTrace = QTR_SetTraceSink([](int, int, std::string_view) {});
    }
    void TearDown() override {
        QTR_SetTraceSink(m_previousTrace);
        AttributeDialogManager::GetInstance().ClearRegister();
        FormloomTest::TearDown();
    }

private:
    QTR_TraceSink m_previousTrace;
};

// Which of the two payloads `text` is, if it is one of them whole.
std::optional<int> VersionOf(const QString& text) {
    for (int version : {0, 1})
        if (text == Payload(version))
            return version;
    return std::nullopt;
}

// The XML the framework's stores and the mask export write, parsed back: the root's one text.
std::optional<int> ReadXmlVersion(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QXmlStreamReader xml(&file);
    QString text;
    while (!xml.atEnd())
        if (xml.readNext() == QXmlStreamReader::Characters)
            text += xml.text();
    if (xml.hasError())
        return std::nullopt;
    return VersionOf(text);
}

TEST_F(AtomicSaveTest, TheAtomicWriterLeavesAWholeXmlFile) {
    // Dialog places, control states, the precision collection and the exported masks all save through it.
    const QString path = TempPath() + QStringLiteral("/store.xml");
    ExpectWholeAfterKills(
        [&](int version) {
            const QString xml =
                QStringLiteral("<?xml version=\"1.0\"?><Store>%1</Store>\n").arg(Payload(version));
            return win::WriteFileAtomically(path, xml.toUtf8());
        },
        [&] { return ReadXmlVersion(path); });
}

TEST_F(AtomicSaveTest, TheRegistryFileStaysWhole) {
    // The palette layout and every other registry value live in this one file.
    const QString root = TempPath(QStringLiteral("killed-registry"));
    win::SetRegistryRoot(root);
    const QString key = QStringLiteral("Software\\Tevrand\\Korvane\\PaletteLayout");
    ExpectWholeAfterKills(
        [&](int version) {
            const auto opened = win::RegistryKey::Create(key);
            return opened && opened->WriteString(QStringLiteral("MainWindowState"), Payload(version));
        },
        [&]() -> std::optional<int> {
            QFile file(root + QStringLiteral("/registry.json"));
            if (!file.open(QIODevice::ReadOnly))
                return std::nullopt;
            QJsonParseError error{};
            const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
            if (error.error != QJsonParseError::NoError)
                return std::nullopt;
            // Find the value wherever the store nests it: the payload is the one long string.
            const QByteArray compact = document.toJson(QJsonDocument::Compact);
            for (int version : {1, 0})
                if (compact.contains(Payload(version).toUtf8()))
                    return version;
            return std::nullopt;
        });
}

TEST_F(AtomicSaveTest, TheAttributeDialogRegisterStaysWhole) {
    const QString path = TempPath() + QStringLiteral("/register.xml");
    AttributeDialogManager& manager = AttributeDialogManager::GetInstance();
    ExpectWholeAfterKills(
        [&](int version) {
            auto& items = manager.GetRegister().AttributeDialogItems;
            items.assign(1, {5, 1, Payload(version), QStringLiteral("Door_5_1.xaml")});
            return manager.SaveRegister(path);
        },
        [&]() -> std::optional<int> {
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly))
                return std::nullopt;
            QXmlStreamReader xml(&file);
            std::optional<int> version;
            int items = 0;
            while (!xml.atEnd())
                if (xml.readNext() == QXmlStreamReader::StartElement &&
                    xml.name() == QLatin1String("AttributeDialogDescription")) {
                    ++items;
                    version =
                        VersionOf(xml.attributes().value(QLatin1String("DialogDisplayName")).toString());
                }
            if (xml.hasError() || items != 1)
                return std::nullopt;
            return version;
        });
}

} // namespace
