/*
 * Runs a mask from creation to destruction, either on a worker thread (modal) or on the calling
 * thread (modeless). Open gets the service, lets the derived class build the mask and shows it;
 * AnswerUntilEnd then waits for actions, passes each to Answer and stores the result. The window
 * handle and the finished flag are atomics, while the result and the failure text are shared under
 * m_lock. ShowModeless must come before AnswerModeless, which does nothing but mark the road
 * finished when no service was obtained.
 */
#include "host/modules/mask_examples/mask_example_road.h"

#include "host/modules/mask_examples/mask_item_records.h"

#include "include/formloom/interface_manager.h"
#include "include/formloom/korwen_types.h"
#include "include/formloom/object_ids.h"
#include "include/formloom/wpf_dialog_id.h"
#include "include/tevkor/array_data.h"

#include <array>

namespace {

// Action names by KorWEN_ActionType, for the action log.
constexpr std::array<const wchar_t*, 18> kActionNames{
    L"LeftButton",        L"RightButton",       L"MiddleButton",
    L"ESC_code",          L"RETURN_code",       L"SIMULATE_RETURN_code",
    L"KillFocus",         L"LBSelectionChange", L"TCActivePageChange",
    L"CBSelectionChange", L"CBEditBoxNewText",  L"UpDownCtrlCurValueChange",
    L"ContextMenu",       L"LBButtonPressed",   L"LBMultiSelectionChange",
    L"LBTextInput",       L"LBKeyUpDownInput",  L"LBDoubleClick"};

std::wstring DescribeAction(const KORWEN_TransferActionData& action) {
    const bool known = action.Action >= 0 && size_t(action.Action) < kActionNames.size();
    // An action of 0 on control 11, Bereich 1 gives "11 1 LeftButton"; one outside the table, such
    // as 18, is written as its number. The cast makes a Bereich of -1 read 65535. The temporary
    // string behind c_str lives until the whole return expression is done.
    return std::to_wstring(action.Ablauf) + L" " + std::to_wstring(std::uint16_t(action.Bereich)) + L" " +
           (known ? kActionNames[size_t(action.Action)] : std::to_wstring(action.Action).c_str());
}

} // namespace

MaskExampleRoad::MaskExampleRoad(int tb, int folge) : m_tb(tb), m_folge(folge) {}

MaskExampleRoad::~MaskExampleRoad() {
    // Destroying a joinable std::thread would terminate the program. The join blocks until the
    // modal mask has ended, after which m_finished is set and the branch below is skipped.
    if (m_worker.joinable())
        m_worker.join();
    // A modeless mask nobody answered goes with its run.
    if (m_service && !m_finished && m_service->GetWPFDialogHandle(m_tb, m_folge))
        m_service->DestroyKorWenDialog(m_tb, m_folge);
}

void MaskExampleRoad::StartModal() {
    m_worker = std::thread([this] {
        if (Open())
            AnswerUntilEnd();
        // Set last, also when Open failed, so whoever sees IsFinished true finds the result or
        // failure already stored.
        m_finished = true;
    });
}

HWND MaskExampleRoad::ShowModeless() {
    if (!Open()) {
        m_finished = true;
        return nullptr;
    }
    return m_window;
}

void MaskExampleRoad::AnswerModeless() {
    if (!m_finished && m_service)
        AnswerUntilEnd();
    m_finished = true;
}

bool MaskExampleRoad::IsFinished() const {
    return m_finished;
}

HWND MaskExampleRoad::MaskWindow() const {
    return m_window;
}

MaskExampleResult MaskExampleRoad::Result() const {
    // Returns a copy. While the mask is open, only the action log is filled and the outcome is
    // still None.
    std::lock_guard guard(m_lock);
    return m_result;
}

std::wstring MaskExampleRoad::Failure() const {
    std::lock_guard guard(m_lock);
    return m_failure;
}

bool MaskExampleRoad::Open() {
    m_service.reset(VQ_InterfaceManager::CreateInstance<OBJID_KorvaneWinDialogs>());
    if (!m_service) {
        Fail(L"the legacy dialog service is not published");
        return false;
    }
    // The mask's text table is selected around Build alone; BeforeShow already runs with it reset
    // to 0.
    MaskItemRecords::UseMaskTexts(m_tb);
    Build(*m_service);
    MaskItemRecords::UseMaskTexts(0);
    BeforeShow(*m_service);
    if (m_service->DisplayKorWenDialog(m_tb, m_folge) != 1) {
        Fail(L"the mask did not open");
        // Build has created the mask by now, so it is taken down again although it never showed.
        m_service->DestroyKorWenDialog(m_tb, m_folge);
        return false;
    }
    // A window gets its handle when it shows: at once when modeless, soon after when modal.
    m_window = m_service->GetWPFDialogHandle(m_tb, m_folge);
    return true;
}

void MaskExampleRoad::AnswerUntilEnd() {
    IKorvaneWinDialogs& service = *m_service;
    MaskOutcome outcome = MaskOutcome::None;
    bool closed = false;
    while (outcome == MaskOutcome::None) {
        KORWEN_TransferActionData action;
        // 0: the mask closed under the wait, as the user ended it without a button.
        if (service.WaitForNextActionKorWenDialog(&action) != 1) {
            outcome = MaskOutcome::Cancelled;
            closed = true;
            break;
        }
        {
            // Locked for the append only, so Result can be called from another thread while Answer
            // or the wait is running.
            std::lock_guard guard(m_lock);
            m_result.actions.push_back(DescribeAction(action));
        }
        outcome = Answer(service, action);
    }
    // States are gathered in a local result, without the lock, and must be read before the mask is
    // destroyed below.
    MaskExampleResult read;
    if (outcome == MaskOutcome::Accepted)
        ReadAccepted(service, read);
    if (!closed) {
        service.HideKorWenDialog(m_tb, m_folge);
        service.DestroyKorWenDialog(m_tb, m_folge);
    }
    m_window = nullptr;
    std::lock_guard guard(m_lock);
    // Saves the log before m_result is overwritten; anything ReadAccepted put into actions is
    // replaced.
    read.actions = std::move(m_result.actions);
    read.outcome = outcome;
    // Called with m_lock held, and std::mutex is not recursive: an override must not call Result
    // or Failure. The outcome is already set, so it may depend on it.
    AfterEnd(read);
    m_result = std::move(read);
}

void MaskExampleRoad::Fail(const wchar_t* why) {
    std::lock_guard guard(m_lock);
    m_failure = why;
}

MaskOutcome MaskExampleRoad::FrameOutcome(const KORWEN_TransferActionData& action) {
    using MaskItemRecords::IsFrameButton;
    // Enter and Escape count wherever the focus is, as only the action's kind is compared.
    if (IsFrameButton(action, MaskItemRecords::OkButtonId) ||
        action.Action == int(KorWEN_ActionType::RETURN_code))
        return MaskOutcome::Accepted;
    if (IsFrameButton(action, MaskItemRecords::CancelButtonId) ||
        action.Action == int(KorWEN_ActionType::ESC_code))
        return MaskOutcome::Cancelled;
    return MaskOutcome::None;
}

void MaskExampleRoad::CreateMask(IKorvaneWinDialogs& service, const MaskFrame& frame) const {
    CreateMaskIn(service, frame, nullptr, 0);
}

void MaskExampleRoad::CreateMask(IKorvaneWinDialogs& service, const MaskFrame& frame, int documentId) const {
    CreateMaskIn(service, frame, &MaskItemRecords::SampleArrayData(documentId), documentId);
}

void MaskExampleRoad::CreateMaskIn(IKorvaneWinDialogs& service, const MaskFrame& frame, ArrayData* document,
                                   int documentId) const {
    service.CreateKorWenDialog(nullptr, TevWpfMaskeDateiNumber, m_tb, m_folge, document, false);
    KORWEN_DlgTemplate dialog;
    dialog.cx = frame.width;
    dialog.cy = frame.height;
    dialog.Title = frame.title;
    dialog.TitleTextNumber = frame.titleText;
    // The null pointer, not the id, tells a mask without a document, since 0 is also the id of a
    // sample document.
    service.InitTmpKorWenDialog(&dialog, document ? document->holeArraySetting_STW() : nullptr, documentId,
                                document, nullptr);
}
