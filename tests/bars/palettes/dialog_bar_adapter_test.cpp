/*
 * Tests the adapter that lets a view model steer a dialog bar. A single command plays the view
 * model: the adapter sends it an argument object, and the fields that are filled in tell whether
 * it asks for visible buttons, disabled buttons or focus, or reports a click. The answers come
 * from fixture members, so a test sets these first and then calls a Requery method to bring them
 * to the bar. Clicks flow the other way and end in clicks and extra.
 */
#include "bars/dialog_bar/korvane_standard_dialog_bar.h"
#include "bars/palettes/korvane_standard_dialog_bar_adapter.h"
#include "bars/palettes/korvane_standard_dialog_bar_adapter_args.h"
#include "bars/palettes/korvane_toggle_button_click_event_args.h"
#include "bars/palettes/load_save_favorites_request_args.h"
#include "controls/buttons/korvane_button.h"
#include "include/tevkor/user_dialogs.h"
#include "platform/runtime/exceptions.h"
#include "services/utilities/relay_command.h"
#include "tests/fixture/test_fixture.h"

#include <QAbstractButton>
#include <QTest>

#include <functional>

namespace {

using KorvaneWpfControls::KorvaneStandardDialogBar;
using WpfGuiHelpers::KorvaneStandardDialogBarAdapter;
using WpfGuiHelpers::KorvaneStandardDialogBarAdapterArgs;
using BT = KorvaneWpfControls::SDBButtonType;

// A bar with its adapter and a view model whose answers a test sets; clicks are recorded.
class DialogBarAdapterTest : public formloom::test::FormloomTest {
protected:
    void SetUp() override {
        FormloomTest::SetUp();
        bar = std::make_unique<KorvaneStandardDialogBar>();
        adapter = std::make_unique<KorvaneStandardDialogBarAdapter>(bar.get());
        adapter->Initialize();
        adapter->SetButtonsQueryCommand(
            std::make_shared<WpfGuiHelpers::RelayCommand<QVariant>>([this](const QVariant& v) {
                // The variant carries a pointer, so the answers are written straight into the
                // object the adapter sent.
                auto* args = v.value<KorvaneStandardDialogBarAdapterArgs*>();
                // The visibility question also brings the map for new titles, which is filled
                // without a check of its own, and takes the choice of file dialogs.
                if (args->ButtonsToMakeVisible) {
                    *args->ButtonsToMakeVisible = visible;
                    *args->ButtonsToRename = renamed;
                    args->RequireDefaultFileOpenSaveDialog = defaultDialogs;
                } else if (args->ButtonsToMakeDisabled) {
                    *args->ButtonsToMakeDisabled = disabled;
                } else if (!args->SettingButtonToMakeFocused) {
                    // What is left after the visibility, disabling and focus questions is a click.
                    // Focus questions are left unanswered.
                    clicks.push_back(int(args->ClickedButton));
                    extra = args->AdditionalEventArgs;
                }
            }));
    }
    void TearDown() override {
        // The adapter was given a raw pointer to the bar, so it has to go first.
        adapter.reset();
        bar.reset();
        FormloomTest::TearDown();
    }
    // The type must name an existing button derived from ui::ButtonBase, as the result of the cast
    // is used directly.
    QString TextOf(BT type) { return dynamic_cast<ui::ButtonBase*>(bar->Item(type))->Content().toString(); }

    std::unique_ptr<KorvaneStandardDialogBar> bar;
    std::unique_ptr<KorvaneStandardDialogBarAdapter> adapter;
    std::vector<BT> visible, disabled;
    std::map<BT, QString> renamed;
    bool defaultDialogs = true;
    std::vector<int> clicks;
    // The additional arguments of the latest click; an invalid variant if that click brought none.
    QVariant extra;
};

TEST_F(DialogBarAdapterTest, TheViewModelDecidesWhichButtonsShowAndRenamesAreUndoneOnDetach) {
    adapter->RequeryButtonsVisibility();
    for (BT type : {BT::eOK_BUTTON, BT::eCANCEL_BUTTON, BT::eHELP_TEXT_BUTTON})
        EXPECT_FALSE(bar->HasButton(type)) << "a view model that adds nothing hides every button";

    visible = {BT::eOK_BUTTON, BT::eCANCEL_BUTTON};
    // The comma expression attaches the palette first and reads the caption afterwards, so this is
    // the text before any renaming.
    const QString original = (adapter->OnBeforeAttachPalette(), TextOf(BT::eOK_BUTTON));
    renamed = {{BT::eOK_BUTTON, QStringLiteral("Take")}};
    adapter->RequeryButtonsVisibility();
    // A second renaming shows that the adapter keeps the first text: were it to save the text at
    // each renaming, detaching would bring back "Take".
    renamed = {{BT::eOK_BUTTON, QStringLiteral("Take over")}};
    adapter->RequeryButtonsVisibility();
    EXPECT_TRUE(bar->HasButton(BT::eOK_BUTTON));
    EXPECT_EQ(TextOf(BT::eOK_BUTTON), QStringLiteral("Take over"));
    adapter->OnAfterDetachPalette();
    EXPECT_EQ(TextOf(BT::eOK_BUTTON), original) << "the text before the first renaming comes back";

    visible = {BT::eOPTIONS_BUTTON};
    renamed = {{BT::eOPTIONS_BUTTON, QStringLiteral("Options")}};
    // A try block is used instead of EXPECT_THROW because the message is checked as well.
    try {
        adapter->RequeryButtonsVisibility();
        ADD_FAILURE() << "an icon button has no title";
    } catch (const runtime::ArgumentException& e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains(
            QStringLiteral("Cannot set title text for icon-based buttons of StandardDialogBar")));
    }
}

TEST_F(DialogBarAdapterTest, EnablingFollowsTheListAndAClickIsReportedOnlyForReportedButtons) {
    visible = {BT::eOK_BUTTON, BT::eCLIPBOARD_BUTTON, BT::eCUSTOM_ICON_TOGGLE_BUTTON};
    adapter->RequeryButtonsVisibility();
    disabled = {BT::eOK_BUTTON, BT::eCUSTOM_ICON_TOGGLE_BUTTON};
    adapter->RequeryButtonsEnabling();
    EXPECT_FALSE(bar->Item(BT::eOK_BUTTON)->isEnabled());
    EXPECT_FALSE(bar->Item(BT::eCUSTOM_ICON_TOGGLE_BUTTON)->isEnabled());
    // The list names only what is disabled, so an empty one enables everything again.
    disabled.clear();
    adapter->RequeryButtonsEnabling();
    EXPECT_TRUE(bar->Item(BT::eOK_BUTTON)->isEnabled());
    EXPECT_TRUE(bar->Item(BT::eCUSTOM_ICON_TOGGLE_BUTTON)->isEnabled()) << "the toggle button too";

    bar->Item(BT::eOK_BUTTON)->click();
    bar->Item(BT::eCLIPBOARD_BUTTON)->click();
    // Both buttons were clicked, and only OK arrived.
    EXPECT_EQ(clicks, std::vector<int>{int(BT::eOK_BUTTON)}) << "the clipboard button reaches no view model";

    // A toggle invoked in code turns over first and reports its new state.
    adapter->InvokeButtonClick(BT::eCUSTOM_ICON_TOGGLE_BUTTON);
    ASSERT_TRUE(extra.canConvert<WpfGuiHelpers::KorvaneToggleButtonClickEventArgs>());
    EXPECT_TRUE(extra.value<WpfGuiHelpers::KorvaneToggleButtonClickEventArgs>().IsChecked);
}

TEST_F(DialogBarAdapterTest, FavouritesRunTheHostsFileDialogUnlessTheViewModelRunsItsOwn) {
    std::vector<UserDialogRequest> asked;
    std::wstring answer = L"/tmp/walls.wfav";
    // The responder captures locals of this test by reference, so the previous one must be
    // installed again before they go out of scope.
    const UserDialogResponder previous = SetUserDialogResponder([&](UserDialogRequest& request) {
        // The copy is taken before the filter index changes, so asked holds each request as the
        // adapter sent it.
        asked.push_back(request);
        // The request is a reference, so this value travels back to the caller and turns up as
        // FileFilterIndex below.
        request.filterIndex = 2;
        return answer;
    });
    visible = {BT::eAR_STD_IN_BUTTON, BT::eAR_STD_OUT_BUTTON};
    adapter->FavoritesFilter = QStringLiteral("Favourites|*.wfav|All|*.*");
    adapter->RequeryButtonsVisibility();
    bar->Item(BT::eAR_STD_IN_BUTTON)->click();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].kind, UserDialogRequest::Kind::Open);
    EXPECT_FALSE(asked[0].places.empty()) << "empty custom places offer the default places";
    auto file = extra.value<WpfGuiHelpers::LoadSaveFavoritesRequestArgs>();
    EXPECT_FALSE(file.IsSaveRequired);
    EXPECT_EQ(file.FilePath, QStringLiteral("/tmp/walls.wfav"));
    EXPECT_EQ(file.FileFilterIndex, 2) << "the filter the dialog left";

    // A cancelled dialog still reports the click, without a file.
    answer.clear();
    bar->Item(BT::eAR_STD_OUT_BUTTON)->click();
    EXPECT_EQ(asked.back().kind, UserDialogRequest::Kind::Save);
    // The load request of the previous click has been replaced, so no stale file is passed on.
    EXPECT_FALSE(extra.isValid());
    EXPECT_EQ(clicks.back(), int(BT::eAR_STD_OUT_BUTTON));

    // The view model runs its own dialogs: no dialog, no file.
    defaultDialogs = false;
    // The command hands over defaultDialogs only when it answers the visibility question, so the
    // changed value needs a new query to reach the adapter.
    adapter->RequeryButtonsVisibility();
    const size_t before = asked.size();
    bar->Item(BT::eAR_STD_OUT_BUTTON)->click();
    EXPECT_EQ(asked.size(), before);
    // Here, unlike after a cancelled dialog, the arguments are present. They say that saving is
    // wanted, with a null path and filter index 0 because no dialog filled them.
    file = extra.value<WpfGuiHelpers::LoadSaveFavoritesRequestArgs>();
    EXPECT_TRUE(file.IsSaveRequired);
    EXPECT_TRUE(file.FilePath.isNull());
    EXPECT_EQ(file.FileFilterIndex, 0);
    SetUserDialogResponder(previous);
}

} // namespace
