#include "include/tevkor/icon_store.h"
#include "include/tevkor/user_dialogs.h"
#include "tests/fixture/test_fixture.h"

#include <cmath>

namespace {

using formloom::test::FormloomTest;
class HostIconsAndDialogsTest : public FormloomTest {};

TEST_F(HostIconsAndDialogsTest, IconsByNumber) {
    for (int number : {100, 102, 200, 8500}) {
        const QImage icon = IconStore_GetIcon(number, 16, 2.0);
        ASSERT_FALSE(icon.isNull()) << number;
        EXPECT_EQ(icon.width(), 32);
        EXPECT_EQ(icon.devicePixelRatio(), 2.0);
    }
    EXPECT_TRUE(IconStore_GetIcon(99, 16, 1.0).isNull());    // below the range
    EXPECT_TRUE(IconStore_GetIcon(12345, 16, 1.0).isNull()); // no icon
    EXPECT_TRUE(IconStore_GetIcon(100, 16, std::nan("")).isNull());
}

TEST_F(HostIconsAndDialogsTest, FileDialogsAnsweredBySeam) {
    EXPECT_EQ(UserDialogs_QtFilter(L"Drawings (*.dwg)|*.dwg|All files|*.*"),
              L"Drawings (*.dwg);;All files (*.*)");
    UserDialogRequest seen;
    auto previous = SetUserDialogResponder([&seen](UserDialogRequest& request) {
        seen = request;
        request.filterIndex = 2;
        return std::wstring(L"/tmp/plan.dwg");
    });
    int filterIndex = 1;
    EXPECT_EQ(DirectoryFileOpenSaveDialog(L"a|*.a|b|*.b", L"/tmp", L"plan", {L"/tmp"}, filterIndex, L"Save",
                                          L"dwg", true),
              L"/tmp/plan.dwg");
    EXPECT_EQ(seen.kind, UserDialogRequest::Kind::Save);
    EXPECT_EQ(filterIndex, 2);
    SetUserDialogResponder([](UserDialogRequest& request) {
        request.filterIndex = 5;
        return std::wstring(); // cancelled: the index stays
    });
    EXPECT_EQ(DirectoryFileOpenSaveDialog(L"", L"", L"", {}, filterIndex, L"", L"", false, true), L"");
    EXPECT_EQ(filterIndex, 2);
    SetUserDialogResponder(previous);
}

} // namespace
