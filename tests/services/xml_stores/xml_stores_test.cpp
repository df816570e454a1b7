// The web-address collection and the attribute-dialog register: reading what the host's serializer
// writes, the lookups of web-link buttons, opening their targets, and saving the register.
#include "services/xml_stores/attribute_dialog_manager.h"
#include "services/xml_stores/web_address_collection_manager.h"

#include "include/tevkor/general_utils.h"
#include "include/tevkor/language_texts.h"
#include "include/tevkor/registry_access.h"
#include "platform/win/native_path.h"
#include "tests/fixture/test_fixture.h"

#include <QDir>
#include <QFile>

#include <string>
#include <vector>

namespace {

using AddressCollectionFile::AddressDescription;
using AddressCollectionFile::WebAddressCollectionManager;
using AttributeDialogs::AttributeDialogManager;

// Each irregularity here feeds a test: an unknown element and an unknown attribute, an entry with
// nothing but its id, a mail address, and the id 1234 given twice. Changing an entry also changes
// the count of 4 that several tests expect.
const QByteArray kAddresses = R"(<?xml version="1.0" encoding="utf-8"?>
<WebAddressCollection xmlns:xsd="http://www.w3.org/2001/XMLSchema" xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance">
  <VersionNumber>2026-12</VersionNumber>
  <Publisher>Site office</Publisher>
  <WebAddressItems>
    <AddressDescription ItemId="1234" DescriptionText="Online_help" WebAddress="https://example.org/help?a=1&amp;b=2" />
    <AddressDescription ItemId="1235" />
    <AddressDescription ItemId="1236" DescriptionText="Mail" WebAddress="mailto:office@example.org" Colour="red" />
    <AddressDescription ItemId="1234" DescriptionText="Second" WebAddress="https://example.org/second" />
  </WebAddressItems>
</WebAddressCollection>
)";

// The umlauts check that text and file names survive as UTF-8; this source must therefore stay
// UTF-8 too.
const QByteArray kRegister = R"(<?xml version="1.0" encoding="utf-8"?>
<AttributeDialogRegister xmlns:xsd="http://www.w3.org/2001/XMLSchema" xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance">
  <ConversionDate>26.12.2026</ConversionDate>
  <ConversionTime>18:40</ConversionTime>
  <AttributeDialogItems>
    <AttributeDialogDescription ObjectType="5" DialogIndex="1" DialogDisplayName="Tür" DialogFilePath="Tür_5_1.xaml" />
  </AttributeDialogItems>
</AttributeDialogRegister>)";

// Replaces the trace output and the launcher by recorders, so the tests can read what was traced
// and no browser is started. The two managers are singletons that keep their data between tests.
class XmlStoresTest : public formloom::test::FormloomTest {
protected:
    // Both recorders capture this fixture, so the former ones are stored and must be put back
    // before it is destroyed.
    void SetUp() override {
        FormloomTest::SetUp();
        m_previousTrace = QTR_SetTraceSink([this](int category, int level, std::string_view text) {
            // Keeps only category 10 at level 15; traces of another category or level never reach
            // m_trace.
            if (category == 10 && level == 15)
                m_trace += QString::fromUtf8(text.data(), qsizetype(text.size()));
        });
        // Records the address and answers with m_launchSucceeds, so a test can play a failed
        // launch.
        m_previousLauncher = WebAddressCollectionManager::SetUrlLauncher([this](const QUrl& url) {
            m_launched.push_back(url.toString());
            return m_launchSucceeds;
        });
    }
    // Detaches the recorders, then empties both singletons. Without this a later test would start
    // with the entries loaded here, and checks that data is kept or missing would mean nothing.
    void TearDown() override {
        WebAddressCollectionManager::SetUrlLauncher(m_previousLauncher);
        QTR_SetTraceSink(m_previousTrace);
        WebAddressCollectionManager::GetInstance().ClearAddressCollection();
        AttributeDialogManager::GetInstance().ClearRegister();
        FormloomTest::TearDown();
    }
    // Leaving the function closes the file, so the content is complete when a manager reads it. A
    // second call with the same name overwrites the first file.
    QString Write(const QString& name, const QByteArray& bytes) {
        QString path = TempPath() + QLatin1Char('/') + name;
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }
    static WebAddressCollectionManager& Addresses() { return WebAddressCollectionManager::GetInstance(); }
    static AttributeDialogManager& Registers() { return AttributeDialogManager::GetInstance(); }

    // Traces are appended without a break, so tests search it with contains and clear it before a
    // step whose own output matters.
    QString m_trace;
    std::vector<QString> m_launched;
    bool m_launchSucceeds = true;

private:
    QTR_TraceSink m_previousTrace;
    WebAddressCollectionManager::UrlLauncher m_previousLauncher;
};

TEST_F(XmlStoresTest, TheWebCollectionGivesEachButtonItsCaptionAndTarget) {
    Addresses().LoadAddressCollection(Write(QStringLiteral("web.xml"), kAddresses));
    EXPECT_EQ(Addresses().GetAddressCollection().VersionNumber, QStringLiteral("2026-12"));
    // All four entries are kept, including the second one with id 1234; the choice between them is
    // made at lookup.
    ASSERT_EQ(Addresses().GetAddressCollection().WebAddressItems.size(), 4u);
    // Unknown elements and attributes are traced and reading goes on.
    EXPECT_TRUE(m_trace.contains(QStringLiteral("Unknown Node:Publisher \tSite office \n")));
    EXPECT_TRUE(m_trace.contains(QStringLiteral("Unknown attribute Colour\t=\t'red' \n")));
    // The trace shows the address with a plain &, as the XML reader has already resolved the
    // escaped form.
    EXPECT_TRUE(m_trace.contains(
        QStringLiteral("\tItemId= 1234 \tOnline_help \thttps://example.org/help?a=1&b=2 \n")));

    struct Case {
        int id;
        bool found;
        QString caption;
        QString address;
    };
    // The underscore in "Online_help" is doubled, so a caption shows it instead of taking the next
    // letter as access key. Entry 1235 has neither text nor address, and both are made up from its
    // id.
    const std::vector<Case> cases{
        // The first entry of an id counts; access keys are kept, the address is handed on unchanged.
        {1234, true, QStringLiteral("Online__help"), QStringLiteral("https://example.org/help?a=1&b=2")},
        {1235, true, QStringLiteral("[1235]"), QStringLiteral("[www.1235]")},
        {99, false, QStringLiteral("[MISSING ID in AddressCollectionFile]"), QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        AddressDescription description;
        // Filled beforehand to show that the lookup always sets the address: for id 99 it must
        // come back empty, not as "before".
        description.WebAddress = QStringLiteral("before");
        EXPECT_EQ(Addresses().getDescriptionItemData(c.id, description), c.found);
        EXPECT_EQ(description.DescriptionText, c.caption);
        EXPECT_EQ(description.WebAddress, c.address);
    }
    EXPECT_TRUE(m_trace.contains(
        QStringLiteral("ERROR : Missing dataItem from AddressCollectionFile: \n\t ItemId = 99")));
}

// A good collection is loaded first, so that a failed load which cleared or partly replaced it
// would show in the count of 4.
TEST_F(XmlStoresTest, AFileThatCannotBeReadKeepsTheCollection) {
    Addresses().LoadAddressCollection(Write(QStringLiteral("web.xml"), kAddresses));
    // Three ways to fail: the text ends before its elements are closed, the root has another name,
    // and an id is not a number. The last one is well-formed XML and fails only when the value is
    // converted.
    for (const QByteArray& bad :
         {QByteArray("<WebAddressCollection><WebAddressItems>"), QByteArray("<Other/>"),
          QByteArray("<WebAddressCollection><WebAddressItems><AddressDescription "
                     "ItemId=\"x\"/></WebAddressItems></WebAddressCollection>")}) {
        SCOPED_TRACE(bad.toStdString());
        m_trace.clear();
        // The same file is rewritten on each pass, and its path must appear in the trace.
        const QString path = Write(QStringLiteral("bad.xml"), bad);
        Addresses().LoadAddressCollection(path);
        EXPECT_TRUE(m_trace.contains(
            QStringLiteral("Failed loading of AddressCollectionFile: \n\t %1 \n\n").arg(path)));
        EXPECT_TRUE(m_trace.contains(QStringLiteral("Error: \n\t ")));
        EXPECT_EQ(Addresses().GetAddressCollection().WebAddressItems.size(), 4u);
    }
    m_trace.clear();
    // A missing file is traced as information, not as a failed load, and the collection is kept
    // here as well.
    Addresses().LoadAddressCollection(TempPath() + QStringLiteral("/none.xml"));
    EXPECT_TRUE(m_trace.contains(QStringLiteral("INFO: Missing AddressCollectionFile: ")));
    EXPECT_EQ(Addresses().GetAddressCollection().WebAddressItems.size(), 4u);
}

// Loading without a path must find the file by folder and language, so this test writes into the
// ETC folder itself and not into the temporary one.
TEST_F(XmlStoresTest, TheDefaultCollectionIsTheLocalisedFileOfTheInstallationData) {
    const QString etc = win::NativePath(QString::fromStdWString(QSYST_GetKorvaneFolderByTag(L"ETC")));
    const QString name = WebAddressCollectionManager::LocalisedWebAddressCollectionFileName();
    // Zeroed, so the buffer is a terminated string whatever part of it gets filled.
    wchar_t language[8] = {};
    ll_get_lng_shortness_International(language, 8);
    EXPECT_EQ(name, QStringLiteral("WebAddressCollection_%1.xml").arg(QString::fromWCharArray(language)));
    QFile file(etc + QLatin1Char('/') + name);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(kAddresses);
    // Closed by hand because the QFile lives on to the end of the test; otherwise the bytes could
    // still sit in its buffer while the manager reads.
    file.close();
    Addresses().LoadAddressCollection();
    EXPECT_EQ(Addresses().GetAddressCollection().WebAddressItems.size(), 4u);
    // The file lies outside the temporary folder, so the test removes it itself.
    file.remove();
    // The name stays that of the first use when the language changes.
    const int before = ll_get_language();
    // Picks 1 if the language is 0 and otherwise 0, so it differs from the current one in either
    // case. The language is global and is set back below.
    ll_set_language(before == 0 ? 1 : 0);
    EXPECT_EQ(WebAddressCollectionManager::LocalisedWebAddressCollectionFileName(), name);
    ll_set_language(before);
}

// Only a real web address is opened; its display form, other schemes and a failed launch tell the user.
TEST_F(XmlStoresTest, AWebLinkOpensOnlyAWebAddress) {
    Addresses().LoadAddressCollection(Write(QStringLiteral("web.xml"), kAddresses));
    struct Case {
        int id;
        bool launchSucceeds;
        bool opened;
    };
    for (const Case& c : {Case{1234, true, true}, Case{1235, true, false}, Case{1236, true, false},
                          Case{99, true, false}, Case{1234, false, false}}) {
        SCOPED_TRACE(c.id);
        m_launched.clear();
        m_launchSucceeds = c.launchSucceeds;
        // Answers the message box with OK, so the test does not wait for a user. It is created
        // anew for each case, which keeps the requests of the cases apart.
        formloom::test::MessageBoxAnswer answer(win::IDOK);
        EXPECT_EQ(Addresses().OpenWebLink(c.id), c.opened);
        // Depends on the id alone: in the last case the launcher is called once and the user still
        // gets a message, because the launch fails.
        const bool launchable = c.id == 1234;
        EXPECT_EQ(m_launched.size(), launchable ? 1u : 0u);
        // Must be an ASSERT, since the first request is read below and does not exist if the count
        // is 0.
        ASSERT_EQ(answer.Requests().size(), c.opened ? 0u : 1u);
        if (!c.opened) {
            EXPECT_EQ(answer.Requests()[0].text,
                      QStringLiteral("Web page can not be loaded. \n Check your %1 file. ")
                          .arg(WebAddressCollectionManager::LocalisedWebAddressCollectionFileName()));
            EXPECT_EQ(answer.Requests()[0].caption, QStringLiteral("WebAddressCollectionManager"));
            EXPECT_EQ(answer.Requests()[0].type, win::MB_OK | win::MB_ICONERROR);
        }
    }
    EXPECT_FALSE(WebAddressCollectionManager::IsOpenableAddress(QStringLiteral("[www.1235]")));
    EXPECT_FALSE(WebAddressCollectionManager::IsOpenableAddress(QStringLiteral("file:///etc/passwd")));
    EXPECT_FALSE(WebAddressCollectionManager::IsOpenableAddress(QStringLiteral("https://")));
    EXPECT_TRUE(WebAddressCollectionManager::IsOpenableAddress(QStringLiteral("HTTP://example.org/a_b")));
}

// Goes full circle: read a register, add an entry, save it, and read the saved file back.
TEST_F(XmlStoresTest, TheRegisterReadsWhatTheSerializerWritesAndWritesItBack) {
    Registers().LoadRegister(Write(QStringLiteral("register.xml"), kRegister));
    const AttributeDialogs::AttributeDialogRegister& read = Registers().GetRegister();
    EXPECT_EQ(read.ConversionDate, QStringLiteral("26.12.2026"));
    EXPECT_EQ(read.ConversionTime, QStringLiteral("18:40"));
    ASSERT_EQ(read.AttributeDialogItems.size(), 1u);
    EXPECT_EQ(read.AttributeDialogItems[0].DialogDisplayName, QString::fromUtf8("Tür"));
    // The object type is padded to five places, so 5 appears after four blanks.
    EXPECT_TRUE(m_trace.contains(QString::fromUtf8("\tObjectType=    5 \tIndex= 1 \tTür \tTür_5_1.xaml \n")));

    // The ampersand has to be escaped on saving and resolved on loading; if either step failed,
    // the path checked at the end would differ.
    Registers().RegisterDialog(7, 1, QStringLiteral("Stair & rail"), QStringLiteral("Stair&rail_7_1.xaml"));
    const QString saved = TempPath() + QStringLiteral("/saved.xml");
    ASSERT_TRUE(Registers().SaveRegister(saved));
    EXPECT_TRUE(
        m_trace.contains(QStringLiteral("INFO : Saving of registration file: \n\t %1 \n\n").arg(saved)));
    // Emptied first, so that the two entries found afterwards, the one read and the one
    // registered, can only come from the saved file.
    Registers().ClearRegister();
    Registers().LoadRegister(saved);
    ASSERT_EQ(Registers().GetRegister().AttributeDialogItems.size(), 2u);
    EXPECT_EQ(Registers().GetRegister().AttributeDialogItems[1].DialogFilePath,
              QStringLiteral("Stair&rail_7_1.xaml"));
    // Only presence is checked: the saved register must carry a conversion date.
    EXPECT_FALSE(Registers().GetRegister().ConversionDate.isEmpty());
}

TEST_F(XmlStoresTest, AFailedSaveIsReportedAsFailed) {
    // Starts from a fresh register, so the failure below comes from the target path and not from
    // the data.
    Registers().InitRegister();
    Registers().RegisterDialog(7, 1, QStringLiteral("Stair"), QStringLiteral("Stair_7_1.xaml"));
    // A folder where the file's folder should be: nothing can be written.
    const QString blocked = Write(QStringLiteral("blocked"), "a file") + QStringLiteral("/register.xml");
    EXPECT_FALSE(Registers().SaveRegister(blocked));
    EXPECT_TRUE(m_trace.contains(
        QStringLiteral("ERROR: Failed saving of registration file: \n\t %1 \n\n").arg(blocked)));
    // This line is traced for a failed save too, so it marks the attempt; success can only be told
    // from the return value or the missing error line.
    EXPECT_TRUE(
        m_trace.contains(QStringLiteral("INFO : Saving of registration file: \n\t %1 \n\n").arg(blocked)));
}

// A register is loaded first, to show that an unknown number leaves it in place.
TEST_F(XmlStoresTest, ARegisterOfAnUnknownPathNumberIsMissing) {
    Registers().LoadRegister(Write(QStringLiteral("register.xml"), kRegister));
    m_trace.clear();
    // The overload with a number derives the path itself. For 25 there is none, so the trace has
    // nothing between its two blanks.
    Registers().LoadRegister(25);
    EXPECT_TRUE(m_trace.contains(QStringLiteral("INFO: Missing registration file: \n\t  \n")));
    EXPECT_EQ(Registers().GetRegister().AttributeDialogItems.size(), 1u);
    EXPECT_TRUE(AttributeDialogManager::RegisterFolder(25).isEmpty());
    // By contrast 20 is a known number, and its folder is given with backslashes.
    EXPECT_TRUE(AttributeDialogManager::RegisterFolder(20).endsWith(QStringLiteral("\\AttributeDialogs")));
}

} // namespace
