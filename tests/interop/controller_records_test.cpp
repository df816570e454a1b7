/*
 * Drives a dialog controller end to end: native list records are written to and read from a
 * dialog's string-list property, addressed by its name, from a worker thread. The results go into
 * locals that the test's own thread checks only after the worker has finished.
 */
#include "engine/dialogs/dialog_creation.h"
#include "engine/dialogs/dialog_native_controller.h"
#include "include/formloom/integers_list_native.h"
#include "include/formloom/strings_list_native.h"
#include "interop/holders/strings_list_managed.h"
#include "platform/ui/window.h"
#include "tests/engine/dialogs/dialog_road_fixture.h"

#include <memory>

namespace {

// A dialog with a list of strings, converted through Formbridge's marshaller.
class ListDialog : public ui::Window {
    Q_OBJECT
    Q_PROPERTY(StringsListManaged Phases MEMBER m_phases)
public:
    StringsListManaged m_phases;
};

class ControllerRecordsTest : public dialog_road::DialogRoadTest {};

TEST_F(ControllerRecordsTest, ARecordCrossesThroughFormbridgeAndARecordOfAnotherClassIsRefused) {
    ListDialog dialog;
    const std::unique_ptr<DialogNativeController> controller = createDialogNativeController(&dialog, true);
    ASSERT_TRUE(controller);
    StringsListNative written;
    written.StringsList = {L"Design", std::wstring(300, L'x')};
    StringsListNative readBack;
    // The stale entry shows that a read replaces the list: appending would leave three strings
    // instead of two.
    readBack.StringsList = {L"stale"};
    IntegersListNative other;
    other.IntsList = {7, 8};
    // Each flag starts at the opposite of its expected result, so a call that never ran cannot
    // pass.
    bool wrote = false, read = false, refused = true;
    dialog_road::Worker worker([&] {
        wrote = controller->WriteData(L"Phases", &written);
        read = controller->ReadDataWithUpdate(L"Phases", &readBack);
        refused = controller->ReadDataWithUpdate(L"Phases", &other);
    });
    ASSERT_TRUE(worker.Finish());
    EXPECT_TRUE(wrote);
    EXPECT_EQ(dialog.m_phases.StringsList.size(), 2);
    EXPECT_TRUE(read);
    EXPECT_EQ(readBack.StringsList, written.StringsList);
    EXPECT_FALSE(refused);
    EXPECT_EQ(other.IntsList, (std::vector<int>{7, 8})) << "a record of another class stays as it was";
}

} // namespace

#include "controller_records_test.moc"
