#pragma once

#include "host/modules/mask_examples/mask_examples.h"
#include "include/formloom/korvane_win_dialogs.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>

class ArrayData;

// The road every mask example takes through the legacy dialog service: build, show, answer each action until
// one ends the mask, read the states when it was accepted, hide and destroy. An example supplies its mask
// id, its records and its answers.
class MaskExampleRoad : public IMaskExample {
public:
    MaskExampleRoad(int tb, int folge);
    ~MaskExampleRoad() override;
    MaskExampleRoad(const MaskExampleRoad&) = delete;
    MaskExampleRoad& operator=(const MaskExampleRoad&) = delete;

    void StartModal() override;
    HWND ShowModeless() override;
    void AnswerModeless() override;
    bool IsFinished() const override;
    HWND MaskWindow() const override;
    MaskExampleResult Result() const override;
    std::wstring Failure() const override;

protected:
    // Creates the mask, feeds its template and records, and completes it.
    virtual void Build(IKorvaneWinDialogs& service) = 0;
    // Answers one user action; returns the outcome it ends the mask with, or None to go on.
    virtual MaskOutcome Answer(IKorvaneWinDialogs& service, const KORWEN_TransferActionData& action) = 0;
    // Reads the states of an accepted mask into `result`.
    virtual void ReadAccepted(IKorvaneWinDialogs& service, MaskExampleResult& result) = 0;
    // Called before the mask shows.
    virtual void BeforeShow(IKorvaneWinDialogs&) {}
    // Called after the mask has ended, accepted or not.
    virtual void AfterEnd(MaskExampleResult&) {}

    // What a mask's frame is: its size in dialog units, its title and the title's number in the mask's text
    // table (0 for none).
    struct MaskFrame {
        std::int16_t width = 0;
        std::int16_t height = 0;
        const wchar_t* title = nullptr;
        int titleText = 0;
    };
    // Creates the mask and hands the service its frame.
    void CreateMask(IKorvaneWinDialogs& service, const MaskFrame& frame) const;
    // The same for a mask whose controls need sample document `documentId`: its settings and arrays reach
    // them as their context.
    void CreateMask(IKorvaneWinDialogs& service, const MaskFrame& frame, int documentId) const;
    // The answer of the dialog frame: OK or Enter accepts, Cancel or Escape cancels; None for any other
    // action.
    static MaskOutcome FrameOutcome(const KORWEN_TransferActionData& action);

    // The service while the road has one, else null.
    IKorvaneWinDialogs* Service() const { return m_service.get(); }
    int Tb() const { return m_tb; }
    int Folge() const { return m_folge; }

private:
    void CreateMaskIn(IKorvaneWinDialogs& service, const MaskFrame& frame, ArrayData* document,
                      int documentId) const;
    bool Open();
    void AnswerUntilEnd();
    void Fail(const wchar_t* why);

    const int m_tb;
    const int m_folge;
    std::unique_ptr<IKorvaneWinDialogs> m_service;
    std::thread m_worker;
    std::atomic<bool> m_finished{false};
    std::atomic<HWND> m_window{nullptr};
    mutable std::mutex m_lock; // guards the two below
    MaskExampleResult m_result;
    std::wstring m_failure;
};
