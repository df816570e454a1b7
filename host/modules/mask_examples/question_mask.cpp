#include "host/modules/mask_examples/question_mask.h"

#include "host/modules/mask_examples/mask_item_records.h"
#include "include/formloom/korwen_types.h"
#include "include/formloom/wpf_dialog_id.h"

namespace {

using MaskItemRecords::CancelButtonId;
using MaskItemRecords::OkButtonId;

using namespace QuestionMaskIds;
using MaskItemRecords::Item;
using Type = KorWEN_TypeItem;
namespace State = KorWenState;

constexpr short kWidth = 300;
constexpr short kHeight = 170;
// The icon shows host icon 201, a warning; an icon item's text is the icon number plus 1, and its format text
// names the icon again for the choice layout (seventh key number).
constexpr wchar_t kQuestionIcon[] = L"202";
constexpr wchar_t kQuestionIconFormat[] = L"A1;K=0,0,0,0,0,0,201,0";
constexpr std::uint32_t kIconItem = 0x80;
// The special toggle button: host icon 139 (given plus 1), initially not pressed.
constexpr int kKeepAsDefaultIcon = 140;

// Numbers of the mask's texts in the host's text table (global id (Tb + 100) * 100000 + n).
namespace Text {
constexpr int Title = 1;
constexpr int Heading = 2;
constexpr int Question = 3;
constexpr int Save = 4;
constexpr int Discard = 5;
constexpr int KeepEditing = 6;
} // namespace Text

} // namespace

QuestionMask::QuestionMask() : MaskExampleRoad(TevWpfDynamicMaskeNumber, TevWpfDynamicMaskeNumber) {}

QuestionMask::~QuestionMask() {
    if (IKorvaneWinDialogs* service = Service())
        service->SetSonderButtonInfo(0, 0, nullptr);
}

void QuestionMask::Build(IKorvaneWinDialogs& service) {
    CreateMask(service, {kWidth, kHeight, L"Unsaved changes", Text::Title});

    // Labels are laid out last one first: the icon comes after the texts it stands beside.
    KORWEN_DlgItemTemplate items[] = {
        Item(Type::Static, Heading, Bereich, {56, 8, 230, 20}, Text::Heading,
             L"The drawing has unsaved changes."),
        Item(Type::Static, Question, Bereich, {56, 30, 230, 20}, Text::Question,
             L"What should happen with them?"),
        Item(Type::Static, Icon, Bereich, {8, 8, 32, 32}, 0, kQuestionIcon),
        Item(Type::Radiobutton, Save, Bereich, {56, 56, 200, 20}, Text::Save, L"Save them"),
        Item(Type::Radiobutton, Discard, Bereich, {56, 78, 200, 20}, Text::Discard, L"Discard them"),
        Item(Type::Radiobutton, KeepEditing, Bereich, {56, 100, 200, 20}, Text::KeepEditing, L"Keep editing"),
        MaskItemRecords::FrameButton(OkButtonId, {124, 136, 80, 24}),
        MaskItemRecords::FrameButton(CancelButtonId, {212, 136, 80, 24}),
    };
    for (KORWEN_DlgItemTemplate& item : items) {
        if (item.ItemType == int(Type::Radiobutton))
            item.State |= State::ButtonLook;
        // The first answer is chosen when the mask opens.
        if (item.Ablauf == Save && item.ItemType == int(Type::Radiobutton))
            item.State |= State::GeneralState | State::Checked;
        if (item.Ablauf == Icon && item.ItemType == int(Type::Static)) {
            item.State |= kIconItem;
            item.ButtonText = kQuestionIconFormat;
        }
        service.AddItemTmpKorWenDialog(&item);
    }
    service.AddDialogItemsCompleted();
}

void QuestionMask::BeforeShow(IKorvaneWinDialogs& service) {
    // Read when the window is loaded; the framework writes the button's final state here when it closes.
    service.SetSonderButtonInfo(kKeepAsDefaultIcon, 0, &m_keepAsDefault);
}

MaskOutcome QuestionMask::Answer(IKorvaneWinDialogs&, const KORWEN_TransferActionData& action) {
    return FrameOutcome(action);
}

void QuestionMask::ReadAccepted(IKorvaneWinDialogs& service, MaskExampleResult& result) {
    result.answerAblauf = service.GetActiveRadioAblaufNum(Bereich);
}

void QuestionMask::AfterEnd(MaskExampleResult& result) {
    result.keepAsDefault = m_keepAsDefault;
}
