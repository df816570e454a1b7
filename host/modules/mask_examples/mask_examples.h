#pragma once

// The mask examples of a native command module. It includes no Qt and only the framework's public headers.

#include "include/tevkor/window_handle.h"

#include <string>
#include <vector>

// How a mask road ended.
enum class MaskOutcome { None = 0, Accepted = 1, Cancelled = 2 };

// The wall mask's values at OK, lengths in the document's unit, the angle in its unit, the date as yyyymmdd.
struct WallValues {
    double length = 0;
    double height = 0;
    double thickness = 0;
    double area = 0; // square metres
    double angle = 0;
    int survey = 0;
    int layers = 0;
    // The chosen material: its 1-based entry and its name as the combo showed it.
    int material = 0;
    std::wstring materialName;
    // Each length the module read after an edit of the length box, oldest first.
    std::vector<double> lengthsRead;
};

// What the module saw and read back from its mask.
struct MaskExampleResult {
    MaskOutcome outcome = MaskOutcome::None;
    // The user's actions as the module took them, oldest first ("11 1 LeftButton": Ablauf, Bereich, action).
    std::vector<std::wstring> actions;
    // The options mask at OK: the snap check box, whether the grid spacing controls are enabled, the Ablauf
    // of the chosen unit radio button and the highlight colour as 0xRRGGBB.
    bool snapToGrid = false;
    bool spacingEnabled = false;
    int unitAblauf = 0;
    unsigned highlightColour = 0;
    // The question mask at OK: the Ablauf of the chosen answer, and the special toggle button's final state.
    int answerAblauf = 0;
    // The format mask at OK: the values of its combos, top to bottom.
    std::vector<double> formatValues;
    int keepAsDefault = 0;
    // The wall mask at OK.
    WallValues wall;
    // The input mask at OK: the distance in the document's unit.
    double inputValue = 0;
    // The lighting mask at OK: the brightness and the spot angle; and each brightness the user moved to.
    std::vector<double> lightingValues;
    std::vector<int> brightnessMoves;
};

// One run of a mask example.
class IMaskExample {
public:
    virtual ~IMaskExample() = default;
    // Runs the whole road on the module's own worker thread: the mask is built and shown modal, each user
    // action is answered, the states are read at OK, and the mask is destroyed. The GUI thread must keep
    // pumping until IsFinished.
    virtual void StartModal() = 0;
    // Builds and shows the mask modeless from the calling thread, which must be the GUI thread; returns its
    // window, or null when it did not open.
    virtual HWND ShowModeless() = 0;
    // For a mask shown modeless: answers the user's actions, pumping, until the mask ends.
    virtual void AnswerModeless() = 0;
    // True when the road has ended.
    virtual bool IsFinished() const = 0;
    // The mask's window once it has shown (a modal mask's may come only later), else null.
    virtual HWND MaskWindow() const = 0;
    // What the road saw so far.
    virtual MaskExampleResult Result() const = 0;
    // Why the road stopped early; empty when it did not.
    virtual std::wstring Failure() const = 0;
};

// The examples' names.
inline constexpr wchar_t kOptionsMaskExample[] = L"options";
inline constexpr wchar_t kQuestionMaskExample[] = L"question";
// A converted mask: read from XAML, not built from its records.
inline constexpr wchar_t kDoorMaskExample[] = L"door";
inline constexpr wchar_t kFormatMaskExample[] = L"format";
inline constexpr wchar_t kWallMaskExample[] = L"wall";
inline constexpr wchar_t kInputMaskExample[] = L"input";
inline constexpr wchar_t kLayersMaskExample[] = L"layers";
inline constexpr wchar_t kListsMaskExample[] = L"lists";
inline constexpr wchar_t kPickMaskExample[] = L"pick";
// A converted mask holding the data preview of the document's building.
inline constexpr wchar_t kPreviewMaskExample[] = L"preview";
// A converted mask with every kind of slider.
inline constexpr wchar_t kLightingMaskExample[] = L"lighting";
// A converted mask with level, height and colour controls and filter buttons.
inline constexpr wchar_t kHeightsMaskExample[] = L"heights";

// The module's entry point, found by name: a new run of the example `name`, null for an unknown name; the
// caller deletes it.
extern "C" __attribute__((visibility("default"))) IMaskExample* MaskExamples_Create(const wchar_t* name);
