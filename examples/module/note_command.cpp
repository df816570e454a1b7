/*
 * Shows two ways for a module to ask the user for input through interfaces obtained from
 * VQ_InterfaceManager. AskForDistance describes a legacy mask item by item, displays it and then
 * pulls user actions in a loop until one ends the dialog. EditNote creates a ready-made WPF dialog
 * by assembly and class name, writes the note into it, runs it modally and reads the note back.
 * Both return a NoteCommandResult in which a cancelled dialog leaves accepted unset and reports no
 * failure text.
 */
#include "note_command.h"

#include "include/formloom/interface_manager.h"
#include "include/formloom/korvane_win_dialogs.h"
#include "include/formloom/korvane_wpf_dialog_native_controller.h"
#include "include/formloom/korwen_types.h"
#include "include/formloom/object_ids.h"
#include "include/formloom/wpf_dialog_factory.h"
#include "include/formloom/wpf_dialog_id.h"

#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

// These ids are given to the items in BuildDistanceMask and compared with the reported actions in
// AskForDistance, so both places must use the same constants.
constexpr int kOkButton = 103;
constexpr int kCancelButton = 104;
constexpr int kPrompt = 1;

KORWEN_DlgItemTemplate Item(KorWEN_TypeItem type, int ablauf, int bereich, short x, short y, short cx,
                            short cy, const wchar_t* text) {
    KORWEN_DlgItemTemplate item;
    item.ItemType = int(type);
    item.Ablauf = std::uint16_t(ablauf);
    item.Bereich = std::uint16_t(bereich);
    item.x = x;
    item.y = y;
    item.cx = cx;
    item.cy = cy;
    item.Text = text;
    return item;
}

bool IsFrameButton(const KORWEN_TransferActionData& action, int id) {
    // Bereich is narrowed to the 16-bit unsigned form that Item stores. A negative value such as
    // -1 then compares as 65535 instead of missing the match.
    return action.Ablauf == id && std::uint16_t(action.Bereich) == KorWenFrameButtonBereich;
}

// Builds the mask: a prompt, a length box and OK and Cancel, which the mask's dialog bar takes over.
void BuildDistanceMask(IKorvaneWinDialogs& masks, double first) {
    using namespace NoteMaskIds;
    // A dynamic mask: its Tb and Folge are both the dynamic number.
    const int tb = TevWpfDynamicMaskeNumber, folge = TevWpfDynamicMaskeNumber;
    // The calls build on each other: the mask is created, then given its template, then its items,
    // and AddDialogItemsCompleted closes the list before any item state is set.
    masks.CreateKorWenDialog(nullptr, TevWpfMaskeDateiNumber, tb, folge, nullptr, false);
    KORWEN_DlgTemplate dialog;
    dialog.cx = 300;
    dialog.cy = 90;
    dialog.Title = L"Distance";
    masks.InitTmpKorWenDialog(&dialog, nullptr, 0, nullptr, nullptr);

    KORWEN_DlgItemTemplate distance = Item(KorWEN_TypeItem::Edit, Distance, Bereich, 156, 8, 136, 22, L"");
    distance.ButtonText = L"G10;UNIT"; // a length in the document's unit
    KORWEN_DlgItemTemplate items[] = {
        Item(KorWEN_TypeItem::Static, kPrompt, Bereich, 8, 10, 140, 20, L"Distance:"),
        distance,
        Item(KorWEN_TypeItem::Button, kOkButton, KorWenFrameButtonBereich, 124, 56, 80, 24, L""),
        Item(KorWEN_TypeItem::Button, kCancelButton, KorWenFrameButtonBereich, 212, 56, 80, 24, L""),
    };
    for (KORWEN_DlgItemTemplate& item : items)
        masks.AddItemTmpKorWenDialog(&item);
    masks.AddDialogItemsCompleted();

    // The value the box opens with travels in a value block of a set-state call.
    KORWEN_DlgItemTemplate value;
    // Ablauf and Bereich together address the item, so this pair has to equal the one the length
    // box was created with.
    value.Ablauf = Distance;
    value.Bereich = Bereich;
    value.State = KorWenState::Value;
    value.TypeBlock = std::malloc(sizeof first);
    std::memcpy(value.TypeBlock, &first, sizeof first);
    masks.SetStateItemKorWenDialog(&value);
}

} // namespace

NoteCommandResult AskForDistance(double first) {
    NoteCommandResult result;
    std::unique_ptr<IKorvaneWinDialogs> masks(VQ_InterfaceManager::CreateInstance<OBJID_KorvaneWinDialogs>());
    if (!masks) {
        result.failure = L"the legacy dialog service is not published";
        return result;
    }
    // A dynamic mask: its Tb and Folge are both the dynamic number.
    const int tb = TevWpfDynamicMaskeNumber, folge = TevWpfDynamicMaskeNumber;
    BuildDistanceMask(*masks, first); // CreateKorWenDialog, InitTmpKorWenDialog, AddItemTmpKorWenDialog ...
    if (masks->DisplayKorWenDialog(tb, folge) != 1) {
        result.failure = L"the mask did not open";
        // The mask was already created by BuildDistanceMask, so it is destroyed on this path too,
        // although it never opened.
        masks->DestroyKorWenDialog(tb, folge);
        return result;
    }
    // Each user action comes back here; 0 means the mask was closed without a button.
    KORWEN_TransferActionData action;
    while (masks->WaitForNextActionKorWenDialog(&action) == 1) {
        // Return counts as OK and Esc below as Cancel. Any other action falls through both tests
        // and the loop waits for the next one.
        if (IsFrameButton(action, kOkButton) || action.Action == int(KorWEN_ActionType::RETURN_code)) {
            result.accepted = true;
            // The value is fetched while the mask still exists; after the loop it is hidden and
            // destroyed.
            result.distance = masks->GetItemValueKorWenDialog(NoteMaskIds::Distance, NoteMaskIds::Bereich,
                                                              int(KorWenState::Value));
            break;
        }
        if (IsFrameButton(action, kCancelButton) || action.Action == int(KorWEN_ActionType::ESC_code))
            break;
    }
    // Reached after OK, after Cancel and when the wait ends by itself, so every mask that opened
    // is taken down here.
    masks->HideKorWenDialog(tb, folge);
    masks->DestroyKorWenDialog(tb, folge);
    return result;
}

NoteCommandResult EditNote(const std::wstring& note) {
    NoteCommandResult result;
    ITevWpfDialogFactory* factory = VQ_InterfaceManager::CreateInstance<OBJID_WpfDialogFactory>();
    if (!factory) {
        result.failure = L"no dialog factory";
        return result;
    }
    std::unique_ptr<IKorvaneWpfDialogNativeController> dialog(
        factory->CreateWpfDialog(L"Example.NoteDialogs", L"Example.NoteDialogs.NoteDialog"));
    // The factory is needed only for the creation call. Giving it back before the check below
    // covers the failing path as well, and it must go back under the same object id it was
    // requested with.
    VQ_InterfaceManager::DestroyInstance<OBJID_WpfDialogFactory>(factory);
    // The note is written before ShowModal so that the dialog opens with it. The null test comes
    // first and keeps WriteData from being called on a missing dialog.
    if (!dialog || !dialog->WriteData(L"Note", note)) {
        result.failure = L"the dialog could not be created";
        return result;
    }
    result.accepted = dialog->ShowModal(nullptr) == IKorvaneWpfDialogNativeController::eShowModalTrue;
    // The note is read only after a confirmed dialog. If reading fails, accepted stays true and
    // failure is set, so a caller has to look at both.
    if (result.accepted && !dialog->ReadData(L"Note", result.note))
        result.failure = L"the note could not be read";
    return result;
}
