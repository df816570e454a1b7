#pragma once

#include "include/tevkor/tevkor_export.h"

#include <cstddef>
#include <cstdint>

// The host's record of one legacy control format. The layout is shared with the host's modules byte for
// byte; text inside the block is UTF-16.
struct BUTTONTEXT {
    std::uint16_t reserved0;
    char16_t buttonStyle; // D, F, M or T
    char16_t dataType;    // B, C, D, E, I, P, R, S or Y
    std::uint16_t reserved6;
    std::int32_t attributeNumber;
    std::uint8_t reserved12[18];
    std::uint16_t methodKey[8]; // data type code, data length, initialise, action, response, validity, run
                                // type, draw method
    std::uint16_t methodKeyCount;
    // In-range layout: the sign flags below. Out-of-range layout (both next-control bytes -1): the
    // next-control number.
    std::uint16_t signFlagsOrNextControl;
    std::int8_t nextControlA;
    std::int8_t nextControlB;
    std::uint16_t zeroNotDisplayed;
    std::uint16_t alignment; // 0 justify, 1 left, 2 right, 3 centre
    std::uint16_t frame;     // 0 none, 1 underline, 2 rectangle, 3 rounded
    std::uint16_t unitDisplayed;
    std::int8_t invisibleText1Displayed;
    std::uint8_t reserved61[3];
    std::int32_t displayedDimensionType;
    std::int32_t textAttributes; // written only; see ButtonTextAttributes
    char16_t tailText[33];
    char16_t label[256];
    char16_t format[11];
    char16_t invisibleText1[256];
    char16_t invisibleText2[2028];
    double minimum;
    double maximum;
    double defaultValue;
    char16_t displayedString[256];
    double displayedDouble;
    std::int32_t displayedInt;
    char16_t frontText[256];
    char16_t endText[258];
};
static_assert(sizeof(BUTTONTEXT) == 6816);
static_assert(offsetof(BUTTONTEXT, buttonStyle) == 2 && offsetof(BUTTONTEXT, dataType) == 4);
static_assert(offsetof(BUTTONTEXT, attributeNumber) == 8 && offsetof(BUTTONTEXT, methodKey) == 30);
static_assert(offsetof(BUTTONTEXT, methodKeyCount) == 46 &&
              offsetof(BUTTONTEXT, signFlagsOrNextControl) == 48);
static_assert(offsetof(BUTTONTEXT, nextControlA) == 50 && offsetof(BUTTONTEXT, nextControlB) == 51);
static_assert(offsetof(BUTTONTEXT, zeroNotDisplayed) == 52 && offsetof(BUTTONTEXT, alignment) == 54);
static_assert(offsetof(BUTTONTEXT, frame) == 56 && offsetof(BUTTONTEXT, unitDisplayed) == 58);
static_assert(offsetof(BUTTONTEXT, invisibleText1Displayed) == 60);
static_assert(offsetof(BUTTONTEXT, displayedDimensionType) == 64 &&
              offsetof(BUTTONTEXT, textAttributes) == 68);
static_assert(offsetof(BUTTONTEXT, tailText) == 72 && offsetof(BUTTONTEXT, label) == 138);
static_assert(offsetof(BUTTONTEXT, format) == 650 && offsetof(BUTTONTEXT, invisibleText1) == 672);
static_assert(offsetof(BUTTONTEXT, invisibleText2) == 1184 && offsetof(BUTTONTEXT, minimum) == 5240);
static_assert(offsetof(BUTTONTEXT, maximum) == 5248 && offsetof(BUTTONTEXT, defaultValue) == 5256);
static_assert(offsetof(BUTTONTEXT, displayedString) == 5264 && offsetof(BUTTONTEXT, displayedDouble) == 5776);
static_assert(offsetof(BUTTONTEXT, displayedInt) == 5784 && offsetof(BUTTONTEXT, frontText) == 5788);
static_assert(offsetof(BUTTONTEXT, endText) == 6300);

// Bits of the in-range sign word.
namespace ButtonTextSign {
inline constexpr std::uint16_t AlwaysShown = 0x1;
inline constexpr std::uint16_t Superscript = 0x2;
inline constexpr std::uint16_t RemoveTrailingZeros = 0x4;
} // namespace ButtonTextSign

// Bits of the packed text-attribute word (alignment in bits 0-1 and frame in bits 2-3 besides).
namespace ButtonTextAttributes {
// Alignment and frame each keep their two low bits; the frame's are shifted by FrameShift.
inline constexpr std::int32_t AlignmentMask = 0x3;
inline constexpr std::int32_t FrameMask = 0x3;
inline constexpr int FrameShift = 2;
inline constexpr std::int32_t InvisibleText1Displayed = 0x20;
inline constexpr std::int32_t UnitDisplayed = 0x40;
inline constexpr std::int32_t ZeroNotDisplayed = 0x80;
} // namespace ButtonTextAttributes

// The host's default record: everything zero, centred text, no displayed dimension (-1).
TEVKOR_EXPORT void initButtonText(BUTTONTEXT* record);

// Splits a legacy format code such as "F10.3" into its kind letter, field length and decimals (-1 when
// absent). False, with the outputs untouched, for a null or malformed code.
TEVKOR_EXPORT bool getFormatKenner(const wchar_t* format, wchar_t& kind, int& length, int& precision);

// True when a <= b, with a tolerance for values that only rounding separates.
TEVKOR_EXPORT bool isLessOrEqual(double a, double b);

// Adapts a G format without decimals in `format` (a buffer of `capacity` characters) to the decimals the
// host keeps for the attribute, rewriting it in place; returns the decimals of the resulting format.
TEVKOR_EXPORT int setTevFormat(wchar_t* format, int attributeNumber, int capacity);
