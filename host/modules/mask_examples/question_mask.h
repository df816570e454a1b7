#pragma once

#include "host/modules/mask_examples/mask_example_road.h"

// A small dynamic mask (Tb = Folge = -1) that asks what to do with unsaved changes: an icon, a heading, the
// question, three answers as radio buttons, and OK and Cancel. The framework lays it out as a choice. Its
// special toggle button ("keep as the default answer") is announced through the service.
class QuestionMask final : public MaskExampleRoad {
public:
    QuestionMask();
    // Withdraws the address of the special toggle button's state, which dies with the run.
    ~QuestionMask() override;

protected:
    void Build(IKorvaneWinDialogs& service) override;
    void BeforeShow(IKorvaneWinDialogs& service) override;
    MaskOutcome Answer(IKorvaneWinDialogs& service, const KORWEN_TransferActionData& action) override;
    void ReadAccepted(IKorvaneWinDialogs& service, MaskExampleResult& result) override;
    void AfterEnd(MaskExampleResult& result) override;

private:
    int m_keepAsDefault = 0; // written by the framework when the mask closes
};

// The question mask's controls, for the module's users and tests.
namespace QuestionMaskIds {
inline constexpr int Bereich = 1;
inline constexpr int Icon = 1;
inline constexpr int Heading = 2;
inline constexpr int Question = 3;
inline constexpr int Save = 11;
inline constexpr int Discard = 12;
inline constexpr int KeepEditing = 13;
} // namespace QuestionMaskIds
