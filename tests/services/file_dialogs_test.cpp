#include "include/tevkor/design_resources.h"
#include "include/tevkor/edition_flags.h"
#include "include/tevkor/folder_access.h"
#include "include/tevkor/skinning.h"
#include "include/tevkor/user_dialogs.h"
#include "platform/win/native_path.h"
#include "services/utilities/common_utils.h"
#include "services/utilities/file_open_save_dialog.h"
#include "tests/fixture/test_fixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

using formloom::test::FormloomTest;
using KorvaneWpfControls::FileOpenSaveDialog;

class FileDialogsTest : public FormloomTest {
protected:
    void TearDown() override {
        SetEditionFlags(1, 0);
        SetUserDialogResponder({});
        FormloomTest::TearDown();
    }
};

QStringList LastFolders(const QStringList& places) {
    QStringList names;
    for (const QString& place : places) {
        EXPECT_TRUE(QFileInfo(win::NativePath(place)).isDir()) << place.toStdString();
        names << place.section(u'\\', -2, -2);
    }
    return names;
}

TEST_F(FileDialogsTest, PlacesByDialogAndEdition) {
    struct Case {
        bool open;
        int officeStandardWritable;
        int examplesHidden;
        QStringList expected;
    } cases[] = {
        {true, 1, 0, {"Templates", "Symbols", "Projects", "Examples"}},
        {false, 1, 0, {"Symbols", "Projects", "Examples"}},
        {false, 0, 0, {"Projects", "Examples"}},
        {true, 1, 1, {"Templates", "Symbols", "Projects"}},
        {false, 0, 1, {"Projects"}},
    };
    for (const Case& c : cases) {
        SetEditionFlags(c.officeStandardWritable, c.examplesHidden);
        EXPECT_EQ(LastFolders(FileOpenSaveDialog::GetDefaultCustomPlacesList(c.open)), c.expected);
    }
}

TEST_F(FileDialogsTest, AFolderThatCannotBeMadeIsReportedAndLeftOut) {
    // A file where the projects folder belongs.
    const QString blocked =
        win::NativePath(QString::fromStdWString(lfinigC(int(KorvaneFolderNumber::UserLocal)))) + "Projects";
    QDir(blocked).removeRecursively();
    QFile file(blocked);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    formloom::test::MessageBoxAnswer answer(win::IDOK);
    EXPECT_EQ(LastFolders(FileOpenSaveDialog::GetDefaultCustomPlacesList(true)),
              (QStringList{"Templates", "Symbols", "Examples"}));
    ASSERT_EQ(answer.Requests().size(), 1u);
    EXPECT_EQ(answer.Requests()[0].text, "The folder could not be created.");
    EXPECT_TRUE(answer.Requests()[0].caption.isEmpty());
    EXPECT_TRUE(answer.Requests()[0].type & win::MB_ICONWARNING);
    QFile::remove(blocked);
}

TEST_F(FileDialogsTest, DialogsGoToTheHostWithoutAutomaticSkinning) {
    std::vector<UserDialogRequest> seen;
    std::vector<bool> skinned;
    SetUserDialogResponder([&](UserDialogRequest& request) {
        seen.push_back(request);
        skinned.push_back(CVisualStylesAbstractSkin::isAutoSkinning());
        request.filterIndex = 2;
        return std::wstring(L"C:\\plans\\a.dwg");
    });
    const QStringList places{"C:\\plans\\"};
    int index = 1;
    EXPECT_EQ(
        FileOpenSaveDialog::GetFileOpenDialog("a|*.a|b|*.b", "C:\\plans", "a", places, index, "Open", "a"),
        "C:\\plans\\a.dwg");
    EXPECT_EQ(index, 2);
    FileOpenSaveDialog::GetFileSaveDialog("a|*.a", "C:\\plans", "b", places, index, "Save", "a");
    FileOpenSaveDialog::GetDirectoryBrowserDialog("", "C:\\plans", "", places, index, "Folder", "");
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0].kind, UserDialogRequest::Kind::Open);
    EXPECT_EQ(seen[1].kind, UserDialogRequest::Kind::Save);
    EXPECT_EQ(seen[2].kind, UserDialogRequest::Kind::Directory);
    EXPECT_EQ(seen[0].places, std::vector<std::wstring>{L"C:\\plans\\"});
    EXPECT_EQ(seen[1].fileName, L"b");
    EXPECT_EQ(seen[0].title, L"Open");
    EXPECT_EQ(skinned, (std::vector<bool>{false, false, false}));
    EXPECT_TRUE(CVisualStylesAbstractSkin::isAutoSkinning()); // back on afterwards
}

TEST_F(FileDialogsTest, ImageJoinsTheDocumentsResources) {
    const QString image = TempPath("plan.png");
    QFile file(image);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("png");
    file.close();
    int asked = 0;
    std::wstring answer = image.toStdWString();
    SetUserDialogResponder([&](UserDialogRequest&) {
        ++asked;
        return answer;
    });
    QString path = "C:\\start";
    QString name = "old.png";
    constexpr int DocumentId = 5;
    EXPECT_FALSE(WpfGuiHelpers::CommonUtils::SelectImageFileFromDialog(DocumentId, path, name));
    EXPECT_EQ(asked, 0); // the document has no image resources: nothing to add to

    CRUX_BitmapResources* resources = DesignResources_OpenDocument(DocumentId);
    ASSERT_TRUE(resources);
    EXPECT_TRUE(WpfGuiHelpers::CommonUtils::SelectImageFileFromDialog(DocumentId, path, name));
    EXPECT_EQ(path, QString::fromStdWString(resources->temporaryFolder));
    EXPECT_EQ(name, "plan.png");
    EXPECT_TRUE(QFileInfo::exists(win::NativePath(path) + "/plan.png"));

    answer.clear(); // cancelled: both stay
    EXPECT_FALSE(WpfGuiHelpers::CommonUtils::SelectImageFileFromDialog(DocumentId, path, name));
    EXPECT_EQ(name, "plan.png");
    DesignResources_CloseDocument(DocumentId);
    EXPECT_FALSE(QFileInfo::exists(win::NativePath(path)));
}

} // namespace
