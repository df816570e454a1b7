// The mask-to-XAML mapping: its entries and defaults, the host's tables, the conversion output's paths,
// the resource query and the register operations of the legacy service.
#include "engine/manager/xaml_conversion_tables.h"
#include "services/xml_stores/attribute_dialog_manager.h"
#include "tests/engine/converted/converted_mask_fixture.h"

#include <QDir>
#include <QFileInfo>

namespace {

using formloom::test::ConvertedMaskTest;

constexpr int kStairObjectType = 7;

TEST(XamlConversionMappingTest, EntriesAndTheirDefaults) {
    XamlConversionMapping mapping;
    EXPECT_FALSE(mapping.AddMapping(1, 1, nullptr, L"a.xaml", L"", true, true));
    EXPECT_FALSE(mapping.AddMapping(1, 1, L"M", nullptr, L"", true, true));
    EXPECT_FALSE(mapping.getXamlMappingProperties(19, 1, 1));
    // Without entry: no class, the main resource and support assumed.
    EXPECT_FALSE(mapping.IsBamlCompiled(19, 1, 1));
    EXPECT_TRUE(mapping.IsMainDialogArrayResourceUsed(19, 1, 1));
    EXPECT_TRUE(mapping.IsSupportedDialog(19, 1, 1));
    EXPECT_FALSE(mapping.IsMainDialogArrayResourceUsed(19, -1, -1));
    EXPECT_FALSE(mapping.GetAssemblyName(19, 1, 1));

    EXPECT_TRUE(mapping.AddMapping(1, 1, L"M", L"Sub\\a_1_1.xaml", L"a_1_1.a_1_1_Window", true, true));
    EXPECT_STREQ(mapping.GetXamlRelativePath(19, 1, 1), L"Sub\\a_1_1.xaml");
    EXPECT_FALSE(mapping.IsMainDialogArrayResourceUsed(19, 1, 1)); // the short form stores false
    EXPECT_TRUE(mapping.IsBamlCompiled(19, 1, 1));
    EXPECT_FALSE(mapping.getXamlMappingProperties(23, 1, 1)); // another file number

    EXPECT_FALSE(mapping.AddLeafLocation(L"M", L"TevKor_GUI_WPF\\Walls"));
    EXPECT_STREQ(mapping.GetLeafUpperRelativePath(L"M"), L"TevKor_GUI_WPF\\Walls");
    EXPECT_FALSE(mapping.GetLeafUpperRelativePath(L"N"));

    EXPECT_FALSE(mapping.AddAttributeDialogMapping(5, 1, 20, nullptr, L"Door"));
    EXPECT_TRUE(mapping.AddAttributeDialogMapping(5, 1, 20, L"Door_5_1.xaml", L"Door"));
    EXPECT_TRUE(mapping.AddAttributeDialogMapping(5, 2, 20, L"Gate_5_2.xaml", L"Gate"));
    EXPECT_STREQ(mapping.GetAssemblyName(23, 5, 1), L"AttributeDialogs");
    EXPECT_STREQ(mapping.GetAttributeDialogDisplayName(23, 5, 2), L"Gate");
    EXPECT_TRUE(mapping.IsSupportedDialog(23, 5, 1));
    EXPECT_EQ(mapping.GetAttributeDialogPathNr(23, 5, 2), 20);
    for (int folge : {0, 3, -1})
        EXPECT_EQ(mapping.GetAttributeDialogPathNr(23, 5, folge), 30);
    EXPECT_EQ(mapping.GetAttributeDialogPathNr(23, 6, 1), 30);

    mapping.ResetAllMappings();
    EXPECT_FALSE(mapping.getXamlMappingProperties(19, 1, 1));
    EXPECT_TRUE(mapping.GetAttributeDialogsMap().empty());
    EXPECT_TRUE(mapping.GetLeafUpperRelativePath(L"M")); // the module folders stay
}

TEST(XamlConversionMappingTest, TheHostsTablesAreData) {
    const auto rows =
        XamlConversionTables::ParseConversion("# comment\n"
                                              "0\t610\t1\tM\tA_610_1.xaml\tA_610_1.A_610_1_Window\n"
                                              "0x3\t610\t2\tM\tSub/B_610_2.xaml\n"
                                              "1\tx\t2\tM\tC.xaml\n"
                                              "1\t5\t2\t\tC.xaml\n"
                                              "1\t5\n");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].compiledClass.value_or(QString()), QStringLiteral("A_610_1.A_610_1_Window"));
    EXPECT_EQ(rows[1].flags, 3u);
    EXPECT_FALSE(rows[1].compiledClass);
    const auto folders = XamlConversionTables::ParseSourceFolders("M\tTevKor_GUI_WPF\\Walls\nbroken\n");
    ASSERT_EQ(folders.size(), 1u);
    EXPECT_EQ(folders[0].folder, QStringLiteral("TevKor_GUI_WPF\\Walls"));
    // The host's own table leaves the dynamic mask to its records.
    for (const auto& row : XamlConversionTables::ConversionTable())
        EXPECT_FALSE(row.tb == -1 && row.folge == -1);
    EXPECT_FALSE(XamlConversionTables::ConversionTable().empty());
}

TEST_F(ConvertedMaskTest, TheConversionOutputPathOfAMask) {
    const QString privateFolder = KorvaneWpfControls::CWPFWindowHelper::GetZuvaduVadovezerPrivateFolder();
    QDir(PrivateFolder()).removeRecursively();
    // An unregistered attribute mask: file number 19 in the name, the private folder created.
    EXPECT_EQ(QString::fromStdWString(Manager().GetXamlFilePath(23, 5, 9)),
              privateFolder + QStringLiteral("maske_d(19)_t(5)_f(9)"));
    EXPECT_TRUE(QFileInfo(PrivateFolder()).isDir());
    // A mapped mask goes below its module's folder, without extension.
    const QString mapped = QString::fromStdWString(Manager().GetXamlFilePath(19, 610, 1));
    EXPECT_EQ(
        mapped,
        privateFolder +
            QStringLiteral(
                "XamlConversionOutput/TevKor_GUI_WPF\\Openings/Korvane.ConvertedMasks/Masks/Window_610_1"));
    EXPECT_TRUE(QFileInfo(win::NativePath(mapped)).dir().exists());
    // A mapped path that leaves the conversion output is not used.
    Manager().XAML_TABLE_ENTRY(0, 950, 1, L"Korvane.ConvertedMasks", L"..\\..\\..\\escape.xaml");
    EXPECT_EQ(QString::fromStdWString(Manager().GetXamlFilePath(19, 950, 1)),
              privateFolder + QStringLiteral("maske_d(19)_t(950)_f(1)"));
    // The host asks through the channel.
    std::wstring asked = L"unchanged";
    m_service->GetXamlFilePathKorWenDialog(19, 610, 1, asked);
    EXPECT_EQ(QString::fromStdWString(asked), mapped);
}

TEST_F(ConvertedMaskTest, TheResourceQueryFollowsTheMapping) {
    Manager().XAML_TABLE_ENTRY(1, 951, 1, L"Korvane.ConvertedMasks", L"Masks/None_951_1.xaml");
    EXPECT_FALSE(m_service->IsMainDialogArrayResourceUsed(19, 951, 1));
    EXPECT_TRUE(m_service->IsMainDialogArrayResourceUsed(19, 952, 1)); // no entry
    EXPECT_FALSE(m_service->IsMainDialogArrayResourceUsed(19, -1, -1));
    // (0, 0) is the current mask: the one being created, then the top mask window.
    ASSERT_EQ(m_service->CreateKorWenDialog(nullptr, 19, 951, 1, nullptr, false), 1);
    EXPECT_FALSE(m_service->IsMainDialogArrayResourceUsed(0, 0, 0));
    KORWEN_DlgTemplate t;
    t.cx = CanvasWidth;
    t.cy = CanvasHeight;
    m_service->InitTmpKorWenDialog(&t, nullptr, 0, nullptr, nullptr);
    ASSERT_TRUE(Top());
    Manager().TopWindowCache().SetDialogID(19, 0, 0);
    EXPECT_FALSE(m_service->IsMainDialogArrayResourceUsed(0, 0, 0));
}

// The developer road of attribute dialogs: start afresh, register dialogs, save; the saved register goes to
// the conversion output, and the mapping is filled again from the registers the host ships.
TEST_F(ConvertedMaskTest, RegisteringAttributeDialogs) {
    using AttributeDialogs::AttributeDialogManager;
    m_service->InitAttributeRegister();
    EXPECT_TRUE(m_service->GetAttributeDialogsMap()->empty());
    m_service->AddAttributeDialogToRegister(kStairObjectType, 9, L"Stair rail");
    m_service->AddAttributeDialogToRegister(kStairObjectType, 9, L"In/Out\\Stair");
    m_service->AddAttributeDialogToRegister(kStairObjectType, 1, L"Stair");
    const auto& stairs = m_service->GetAttributeDialogsMap()->at(kStairObjectType);
    ASSERT_EQ(stairs.size(), 3u);
    EXPECT_EQ(stairs[1], std::make_pair(30, std::wstring(L"In/Out\\Stair")));
    // Dialog indexes count up whatever Folge was; separators never reach the file name.
    EXPECT_STREQ(Manager().Mapping().GetXamlRelativePath(23, kStairObjectType, 1), L"Stairrail_7_1.xaml");
    EXPECT_STREQ(Manager().Mapping().GetXamlRelativePath(23, kStairObjectType, 2), L"In_Out_Stair_7_2.xaml");
    EXPECT_STREQ(Manager().Mapping().GetXamlRelativePath(23, kStairObjectType, 3), L"Stair_7_3.xaml");
    const auto& items = AttributeDialogManager::GetInstance().GetRegister().AttributeDialogItems;
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[2].DialogIndex, 3);

    m_service->SaveAttributeRegister();
    const QString saved = win::NativePath(AttributeDialogManager::OutputFolder()) + QLatin1Char('/') +
                          AttributeDialogManager::LocalizedAttributeDialogsRegisterFileName();
    Forget(saved);
    QFile file(saved);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().contains("DialogFilePath=\"In_Out_Stair_7_2.xaml\""));
    // Saved is not shipped: the register written is not read back, and the host rows are there again.
    EXPECT_FALSE(Manager().Mapping().getXamlMappingProperties(23, kStairObjectType, 1));
    EXPECT_TRUE(Manager().Mapping().IsBamlCompiled(19, 610, 1));
    EXPECT_TRUE(AttributeDialogManager::GetInstance().GetRegister().AttributeDialogItems.empty());
}

} // namespace
