// Where a converted mask comes from: its compiled class, its module's embedded XAML, an attribute dialog's
// loose file or its own export, in that order, and what happens when a source is missing or bad.
#include "tests/engine/converted/converted_mask_fixture.h"

#include "controls/wrapped/korvane_check_box.h"
#include "engine/windows/mask_action_queue.h"
#include "platform/runtime/module.h"
#include "platform/runtime/module_registration.h"
#include "platform/runtime/modules.h"
#include "platform/ui/grid.h"
#include "platform/ui/window.h"
#include "services/xml_stores/attribute_dialog_manager.h"
#include "services/xml_stores/web_address_collection_manager.h"

#include <QLibrary>
#include <QTest>

#include "include/tevkor/registry_access.h"

namespace {

// A window of a module that is no mask window.
class NotAMask : public ui::Window {
    Q_OBJECT
};

// Makes the class known under the dotted name ConvertedTests.NotAMask, which a mapping entry below
// gives as its compiled class.
void RegisterTypes(runtime::ModuleRegistrar& registrar) {
    registrar.AddType<NotAMask>(QStringLiteral("ConvertedTests"), QStringLiteral("NotAMask"));
}
// Constructed during static initialisation, so the module name is known before the first test maps
// a mask to it.
const runtime::ModuleRegistration s_module{"ConvertedTests.Module", &RegisterTypes};

using formloom::test::ConvertedMaskTest;
using KorvaneWpfControls::CTevMaskeWpfWindow;

// Shared by the masks numbered 940 to 943; the tests on 610 and on the attribute dialog write
// their own sequence numbers.
constexpr int kFolge = 1;
// Mask groups of these tests, apart from the host's own rows.
constexpr int kBadSourceTb = 940;
constexpr int kNoMaskClassTb = 941;
constexpr int kUnsupportedTb = 942;
constexpr int kMissingResourceTb = 943;
constexpr int kDoorObjectType = 5;

const QByteArray kMaskHead = R"(<CTevMaskeWpfWindow xmlns="http://schemas.formloom.org/controls"
    xmlns:av="http://schemas.microsoft.com/winfx/2006/xaml/presentation" TevMaskenTb="0" TevMaskenFolge="0">
)";

TEST_F(ConvertedMaskTest, ACompiledMaskIsAnInstanceOfItsClass) {
    CTevMaskeWpfWindow* mask = OpenMask(TevWpfMaskeDateiNumber, 610, 1, {Item(2, KorWEN_TypeItem::Checkbox)});
    ASSERT_TRUE(mask);
    // The meta object names the most derived class, so a plain CTevMaskeWpfWindow filled from the
    // same markup would fail here.
    EXPECT_STREQ(mask->metaObject()->className(), "Window_610_1::Window_610_1_Window");
    EXPECT_TRUE(mask->GetIsCreatedFromXaml());
    EXPECT_EQ(mask->GetTevMaskenTb(), 610);
    // The record only updates the control the class brought.
    auto* tilt = qobject_cast<KorvaneWpfControls::KorvaneCheckBox*>(mask->FindControl(2, 1));
    ASSERT_TRUE(tilt);
    // The record was created without a text of its own, so the caption read back has to come from
    // the compiled class and shows that the record did not overwrite it.
    std::wstring text;
    m_service->GetItemTextKorWenDialog(2, 1, KorWenState::Text, text);
    EXPECT_EQ(text, L"Tilt and turn");
}

TEST_F(ConvertedMaskTest, AnEmbeddedMaskIsReadFromItsModule) {
    // Mask 610/2 has its markup embedded in the module but no class of its own, hence the plain
    // CTevMaskeWpfWindow expected below, unlike 610/1.
    CTevMaskeWpfWindow* mask = OpenMask(TevWpfMaskeDateiNumber, 610, 2, {});
    ASSERT_TRUE(mask);
    EXPECT_STREQ(mask->metaObject()->className(), "KorvaneWpfControls::CTevMaskeWpfWindow");
    EXPECT_TRUE(mask->GetIsCreatedFromXaml());
    // The hand-tuned grid holds the controls.
    EXPECT_TRUE(qobject_cast<ui::Grid*>(mask->MainCanvasForDialogItems()));
    EXPECT_TRUE(mask->FindControl(4, 1));
    // Sources that fail leave a message in the debug output, as the later tests show, so an empty
    // output means that the embedded markup was read without a failed attempt being reported.
    EXPECT_TRUE(Debug().isEmpty()) << Debug().toStdString();
}

// The door's web link shows the caption of its entry in the installed collection and opens its page; the
// click still reaches native code.
TEST_F(ConvertedMaskTest, TheDoorsWebLinkFindsItsTarget) {
    using AddressCollectionFile::WebAddressCollectionManager;
    ExpectWarning(QStringLiteral("does not support raise"));
    // The runtime loads the module first and supplies its path; QLibrary is needed to resolve the
    // exported C function by name. Destroying the QLibrary object does not unload the library, so
    // the module stays usable after the test.
    QLibrary module(runtime::Modules::Load(QStringLiteral("Korvane.ConvertedMasks")).FilePath());
    using Install = int (*)();
    const auto install = reinterpret_cast<Install>(module.resolve("ConvertedMasks_InstallData"));
    ASSERT_TRUE(install);
    // The collection belongs in the installed ETC folder, whose path is converted to a native one
    // before Qt's file classes use it.
    const QString etc = win::NativePath(QString::fromStdWString(QSYST_GetKorvaneFolderByTag(L"ETC")));
    const QString collection =
        etc + QLatin1Char('/') + WebAddressCollectionManager::LocalisedWebAddressCollectionFileName();
    Forget(collection);
    // The first call must install something and the second nothing. The collection is loaded only
    // after this, since it is read from the installed file.
    EXPECT_GT(install(), 0);
    EXPECT_EQ(install(), 0); // what is there stays
    QDir(etc + QStringLiteral("/AttributeDialogs")).removeRecursively();
    WebAddressCollectionManager::GetInstance().LoadAddressCollection();
    std::vector<QUrl> opened;
    // The launcher is replaced so that the click records the address instead of starting a
    // browser. The lambda refers to the local vector, so the previous launcher must be back in
    // place before that vector goes out of scope.
    const auto previous = WebAddressCollectionManager::SetUrlLauncher([&](const QUrl& url) {
        opened.push_back(url);
        return true;
    });

    CTevMaskeWpfWindow* mask = OpenMask(TevWpfMaskeDateiNumber, 610, 2, {});
    ASSERT_TRUE(mask);
    auto* link = qobject_cast<QAbstractButton*>(mask->FindControl(5, 1));
    ASSERT_TRUE(link);
    AddressCollectionFile::AddressDescription entry;
    // The expected caption is taken from entry 6102 of the loaded collection, not written out
    // here, so a changed wording in the installed data does not break the test.
    ASSERT_TRUE(WebAddressCollectionManager::GetInstance().getDescriptionItemData(6102, entry));
    EXPECT_EQ(link->text(), entry.DescriptionText);
    ASSERT_EQ(m_service->DisplayKorWenDialog(610, 2), 1);
    // The click goes to the point (4, 4) inside the link, so the link must be visible and have
    // been given a width by the layout first.
    ASSERT_TRUE(formloom::test::WaitFor([&] { return link->isVisible() && link->width() > 0; }));
    QTest::mouseClick(link, Qt::LeftButton, {}, QPoint(4, 4));
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].toString(), QStringLiteral("https://example.org/doors"));
    KORWEN_TransferActionData record;
    // One click must leave exactly one record, and checking the count first ensures that the
    // following call has something to take. Ablauf 5 is the link's own number, the one FindControl
    // was given.
    ASSERT_EQ(mask->ActionQueue()->Count(), 1);
    ASSERT_EQ(mask->ActionQueue()->WaitForNextAction(&record), 1);
    EXPECT_EQ(record.Ablauf, 5);
    WebAddressCollectionManager::SetUrlLauncher(previous);
    // The collection manager is a singleton, so its entries would otherwise stay loaded for the
    // tests that follow.
    WebAddressCollectionManager::GetInstance().ClearAddressCollection();
}

// A bad own export is reported with its file and line, and the mask is built from its records all the same.
TEST_F(ConvertedMaskTest, ABadSourceIsReportedAndTheNextFactoryBuildsTheMask) {
    // For each case, expected is a part of the debug output: the export's file name, followed by a
    // line number in brackets where the failure has one.
    struct Case {
        const char* name;
        QByteArray text; // empty: no file
        QString expected;
    };
    // With the constants above this gives maske_d(19)_t(940)_f(1).xaml, the name under which the
    // messages report the export.
    const QString file = QStringLiteral("maske_d(19)_t(%1)_f(%2).xaml").arg(kBadSourceTb).arg(kFolge);
    const std::vector<Case> cases{
        {"missing", {}, file + QStringLiteral("(0)")},
        {"damaged", kMaskHead + "  <av:Canvas>\n    <KorvaneLabel>Width</av:Canvas>\n</CTevMaskeWpfWindow>\n",
         file + QStringLiteral("(4)")},
        {"wrong root",
         "<?xml version=\"1.0\"?>\n<av:StackPanel "
         "xmlns:av=\"http://schemas.microsoft.com/winfx/2006/xaml/presentation\"/>\n",
         file + QStringLiteral("(2): the root element is a ui::StackPanel, not a window")},
        {"no mask window",
         "<av:Window xmlns:av=\"http://schemas.microsoft.com/winfx/2006/xaml/presentation\"/>\n",
         file + QStringLiteral(": the loaded ui::Window is no mask window")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The output of the previous case is dropped, so a message found below belongs to this
        // case.
        m_debug.clear();
        // The missing case depends on there being no export at all, so a file left over from
        // before is removed first.
        QFile::remove(OwnExport(kBadSourceTb, kFolge));
        if (!c.text.isEmpty())
            WriteFile(OwnExport(kBadSourceTb, kFolge), c.text);
        CTevMaskeWpfWindow* mask = OpenMask(TevWpfMaskeDateiNumber, kBadSourceTb, kFolge,
                                            {Item(1, KorWEN_TypeItem::Static, L"Width")});
        // A failed ASSERT returns from the whole test function, so the remaining cases are then
        // not run.
        ASSERT_TRUE(mask);
        // Not created from XAML, yet control 1 exists: the control can only come from the Static
        // record passed to OpenMask.
        EXPECT_FALSE(mask->GetIsCreatedFromXaml());
        EXPECT_TRUE(mask->FindControl(1, 1));
        EXPECT_TRUE(Debug().contains(c.expected)) << Debug().toStdString();
        // The next case opens the same mask number, so this window has to be gone before then.
        Manager().DestroyKorWenDialog(0, 0);
        QFile::remove(OwnExport(kBadSourceTb, kFolge));
    }
}

// Follows one mask through the chain of sources: the class exists but derives from ui::Window
// alone, the embedded resource does not exist, and the mask is finally built without XAML. Both
// failures must be found in the output.
TEST_F(ConvertedMaskTest, ACompiledClassThatIsNoMaskWindowIsDiscarded) {
    Manager().XAML_TABLE_ENTRY(0, kNoMaskClassTb, kFolge, L"ConvertedTests.Module", L"NoSuch.xaml",
                               L"ConvertedTests.NotAMask");
    CTevMaskeWpfWindow* mask = OpenMask(TevWpfMaskeDateiNumber, kNoMaskClassTb, kFolge, {});
    ASSERT_TRUE(mask);
    EXPECT_FALSE(mask->GetIsCreatedFromXaml());
    EXPECT_TRUE(
        Debug().contains(QStringLiteral("ConvertedTests.NotAMask: the loaded NotAMask is no mask window")))
        << Debug().toStdString();
    // The embedded source was asked next and named what it missed.
    EXPECT_TRUE(Debug().contains(
        QStringLiteral("NoSuch.xaml: the module ConvertedTests.Module has no such resource")))
        << Debug().toStdString();
}

TEST_F(ConvertedMaskTest, AnUnsupportedMaskTellsTheUserAndStillTriesItsClass) {
    // The entry borrows the compiled class of mask 610/1, so loading can succeed although the mask
    // is marked as unsupported. With 3 as the first argument, the mapping answers no to both
    // questions asked below.
    Manager().XAML_TABLE_ENTRY(3, kUnsupportedTb, kFolge, L"Korvane.ConvertedMasks",
                               L"Masks/Window_610_1.xaml", L"Window_610_1.Window_610_1_Window");
    const XamlConversionMapping& mapping = Manager().Mapping();
    EXPECT_FALSE(mapping.IsSupportedDialog(TevWpfMaskeDateiNumber, kUnsupportedTb, kFolge));
    EXPECT_FALSE(mapping.IsMainDialogArrayResourceUsed(TevWpfMaskeDateiNumber, kUnsupportedTb, kFolge));
    // Must exist before the load, because the message box appears during it; the prepared answer
    // closes the box so that the test does not wait for a user.
    formloom::test::MessageBoxAnswer answer(win::IDOK);
    // Calls the compiled-class loader directly and not OpenMask, so no later source can supply the
    // window. The test owns the result, and the pointer destroys it at the end.
    std::unique_ptr<CTevMaskeWpfWindow> window =
        Manager().LoadWindowFromCompiledBaml(TevWpfMaskeDateiNumber, kUnsupportedTb, kFolge);
    ASSERT_EQ(answer.Requests().size(), 1u);
    EXPECT_EQ(
        answer.Requests()[0].text,
        QStringLiteral("The WPF dialog 942/1 is not supported.\n\nKorvane can be in an undefined state now, "
                       "please restart Korvane."));
    EXPECT_EQ(answer.Requests()[0].caption, QStringLiteral("Korvane ZuvaduVadovezer"));
    // The window is there in spite of the message: being unsupported warns the user but does not
    // stop the load.
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->GetIsCreatedFromXaml());
}

TEST_F(ConvertedMaskTest, AMissingEmbeddedResourceFallsBackToTheRecords) {
    // No compiled class is given, so the embedded resource is what the mapping offers, and the
    // module has none of this name.
    Manager().XAML_TABLE_ENTRY(0, kMissingResourceTb, kFolge, L"Korvane.ConvertedMasks",
                               L"Masks\\Gone_943_1.xaml");
    CTevMaskeWpfWindow* mask = OpenMask(TevWpfMaskeDateiNumber, kMissingResourceTb, kFolge, {});
    ASSERT_TRUE(mask);
    EXPECT_FALSE(mask->GetIsCreatedFromXaml());
    // The backslash before the file name became a dot of the resource name.
    EXPECT_TRUE(Debug().contains(QStringLiteral("Masks.Gone_943_1.xaml")));
    EXPECT_TRUE(
        Debug().contains(QStringLiteral("Reading XAML file embedded resource: Masks.Gone_943_1.xaml")));
}

// An attribute dialog listed in the office standard's register opens from its loose file with the id it was
// asked for; a listed path that leaves the register's folder is not read.
TEST_F(ConvertedMaskTest, AnAttributeMaskOpensFromTheRegisteredFile) {
    using AttributeDialogs::AttributeDialogManager;
    const QString folder =
        win::NativePath(AttributeDialogManager::RegisterFolder(AttributeDialogManager::OfficeStandardPathNr));
    // QFileInfo::path drops the last part of the folder's path, so this is a file in the parent
    // folder, exactly the one that the register's second entry reaches through its leading two
    // dots.
    const QString outside = QFileInfo(folder).path() + QStringLiteral("/Outside_5_2.xaml");
    WriteFile(folder + QStringLiteral("/") +
                  AttributeDialogManager::LocalizedAttributeDialogsRegisterFileName(),
              R"(<?xml version="1.0" encoding="utf-8"?>
<AttributeDialogRegister xmlns:xsd="http://www.w3.org/2001/XMLSchema" xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance">
  <ConversionDate>26.12.2026</ConversionDate>
  <ConversionTime>18:40</ConversionTime>
  <AttributeDialogItems>
    <AttributeDialogDescription ObjectType="5" DialogIndex="4" DialogDisplayName="Tür" DialogFilePath="Tür_5_1.xaml" />
    <AttributeDialogDescription ObjectType="5" DialogIndex="2" DialogDisplayName="Outside" DialogFilePath="..\Outside_5_2.xaml" />
  </AttributeDialogItems>
</AttributeDialogRegister>)");
    // The head states mask numbers 0 and 0, so the ids checked after opening cannot have come from
    // the file.
    const QByteArray dialog = kMaskHead + R"(  <av:Canvas Width="500" Height="100">
    <KorvaneLabel av:Canvas.Left="10" av:Canvas.Top="10" CTevMaskeWpfWindow.AblaufNum="1" CTevMaskeWpfWindow.BereichNum="1">Rating</KorvaneLabel>
  </av:Canvas>
</CTevMaskeWpfWindow>
)";
    // The name is built from UTF-8 so that its umlaut matches the one in the register, which
    // declares the same encoding; otherwise the listed file would not be found.
    WriteFile(folder + QString::fromUtf8("/Tür_5_1.xaml"), dialog);
    // The outside file really exists and holds a valid dialog, so its absence from the mapping is
    // due to its path and not to a missing file.
    WriteFile(outside, dialog);
    // The service's register operations read the registers back.
    m_service->InitAttributeRegister();
    // Saving also fills the mapping again from the registers on disk, so both dialog files and the
    // register must have been written before this call.
    m_service->SaveAttributeRegister();
    const KorWenAttributeDialogsMap& dialogs = *m_service->GetAttributeDialogsMap();
    ASSERT_EQ(dialogs.count(kDoorObjectType), 1u);
    // The register lists two dialogs for object type 5 and one remains, since the entry leading
    // out of the folder is dropped.
    ASSERT_EQ(dialogs.at(kDoorObjectType).size(), 1u);
    EXPECT_EQ(dialogs.at(kDoorObjectType)[0], std::make_pair(30, std::wstring(L"Tür")));

    // The register gives this dialog the index 4, yet it is opened as 1: indexes are counted while
    // the register is read and are not taken from it.
    CTevMaskeWpfWindow* mask = OpenMask(TevWpfAttributeMaskeDateiNumber, kDoorObjectType, 1, {});
    ASSERT_TRUE(mask);
    EXPECT_TRUE(mask->GetIsCreatedFromXaml());
    EXPECT_EQ(mask->GetTevMaskenDatei(), TevWpfAttributeMaskeDateiNumber);
    EXPECT_EQ(mask->GetTevMaskenTb(), kDoorObjectType);
    EXPECT_EQ(mask->GetTevMaskenFolge(), 1);
    EXPECT_TRUE(mask->FindControl(1, 1));
    Manager().DestroyKorWenDialog(0, 0);

    // The outside file was never mapped, so its dialog index has no entry of its own.
    EXPECT_FALSE(
        Manager().Mapping().getXamlMappingProperties(TevWpfAttributeMaskeDateiNumber, kDoorObjectType, 2));
    // Asks the path check directly, without a register: a relative path that climbs out of the
    // folder yields a null string and not a file name.
    EXPECT_TRUE(CWPFDialogsManager::GetAttributeDialogFileName(30, QStringLiteral("AttributeDialogs"),
                                                               QStringLiteral("..\\Outside_5_2.xaml"))
                    .isNull());
}

} // namespace

#include "xaml_sources_test.moc"
