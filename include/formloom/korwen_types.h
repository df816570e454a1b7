#pragma once

#include <cstdint>

// Legacy control types, as items carry and actions report them (scoped: the legacy names are common words).
enum class KorWEN_TypeItem : std::int32_t {
    NoLegacyType = 0, // framework controls without a legacy type (image control, hosted windows)
    Button = 1,
    Edit = 2,
    Static = 3,
    Groupbox = 4,
    Checkbox = 5,
    Radiobutton = 6,
    Listbox = 7,
    Combobox = 8,
    OwnerDrawButton = 9,
    TabControl = 10,
    ScrollBar = 11,
    UpDownControl = 12,
    AnimationButton = 13,
    AttributeGrid = 14,
    Bitmapbutton = 15,
    ColorCombo = 16,
    ColorListbox = 17,
    FillingCombo = 18,
    FillingListbox = 19,
    PenCombo = 20,
    PenListbox = 21,
    StrokeCombo = 22,
    StrokeListbox = 23,
    HatchingCombo = 24,
    HatchingListbox = 25,
    PatternCombo = 26,
    PatternListbox = 27,
    IconCombo = 28,
    IconListbox = 29,
    IntegerListbox = 30,
    RealListbox = 31,
    TextListbox = 32,
    FontListbox = 33,
    SymbolCombo = 34,
    SymbolListbox = 35,
    RgbFillingListbox = 36,
    FolderListbox = 37,
    DocumentListbox = 38,
    SpinControl = 39,    // the framework's own
    Slider = 40,         // the framework's own
    PreviewPicture = 41, // the framework's own
};

// Legacy user actions.
enum class KorWEN_ActionType : std::int32_t {
    LeftButton = 0,
    RightButton = 1,
    MiddleButton = 2,
    ESC_code = 3,
    RETURN_code = 4,
    SIMULATE_RETURN_code = 5,
    KillFocus = 6,
    LBSelectionChange = 7,
    TCActivePageChange = 8,
    CBSelectionChange = 9,
    CBEditBoxNewText = 10,
    UpDownCtrlCurValueChange = 11,
    ContextMenu = 12,
    LBButtonPressed = 13,
    LBMultiSelectionChange = 14,
    LBTextInput = 15,
    LBKeyUpDownInput = 16,
    LBDoubleClick = 17,
};

// Bits of an item record's state word: what a set-state call changes, or what a query asks for.
namespace KorWenState {
inline constexpr std::uint32_t Enable = 0x1;
inline constexpr std::uint32_t Disable = 0x2;
inline constexpr std::uint32_t Checked = 0x4;
inline constexpr std::uint32_t NotChecked = 0x8;
inline constexpr std::uint32_t Visible = 0x10;
inline constexpr std::uint32_t Hidden = 0x20;
inline constexpr std::uint32_t ImageBytes = 0x40;
inline constexpr std::uint32_t Collapsed = 0x100; // set-state; as a value type: the second invisible text
inline constexpr std::uint32_t SecondInvisibleText = 0x100;
inline constexpr std::uint32_t LabelText = 0x200;
// In a combo item's flags at creation: the combo shows no selection again after each choice.
inline constexpr std::uint32_t ResetSelection = 0x200;
inline constexpr std::uint32_t InternalValue = 0x800;
inline constexpr std::uint32_t Placement = 0x4000;
inline constexpr std::uint32_t FillColour = 0x8000;
inline constexpr std::uint32_t Value = 0x10000;
inline constexpr std::uint32_t Minimum = 0x20000;
inline constexpr std::uint32_t Maximum = 0x40000;
inline constexpr std::uint32_t ButtonLook = 0x80000;
inline constexpr std::uint32_t Default = 0x100000;
inline constexpr std::uint32_t SelectedIndex = 0x160000;
inline constexpr std::uint32_t ButtonAttribute = 0x200000;
inline constexpr std::uint32_t FormatString = 0x400000;
inline constexpr std::uint32_t FirstInvisibleText = 0x800000;
inline constexpr std::uint32_t GeneralState = 0x1000000;
inline constexpr std::uint32_t Text = 0x2000000;
inline constexpr std::uint32_t ScrollBarValues = 0x4000000;
inline constexpr std::uint32_t Redraw = 0x8000000;
inline constexpr std::uint32_t ButtonRecordFromModel = 0x10000000;
inline constexpr std::uint32_t ImageBackground = 0x40000000;
inline constexpr std::uint32_t ButtonRecordFromFormat = 0x80000000;
} // namespace KorWenState

// Bits of an item record's extra flags.
namespace KorWenExtraFlag {
inline constexpr std::uint32_t TabPageState = 0x1; // the state word applies to the tab page in the type block
inline constexpr std::uint32_t NoFocusMoveAfterEdit = 0x40000000;
} // namespace KorWenExtraFlag

// Bereich of a dialog-frame button, whose Ablauf is the button id.
inline constexpr std::uint16_t KorWenFrameButtonBereich = 65535;
