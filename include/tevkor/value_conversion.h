#pragma once

#include "include/tevkor/tevkor_export.h"

#include <string>

// The host's conversion between numbers and the texts users type and read. Numbers are written with a
// decimal point whatever the C locale says.

// How GetStringFromEditValue writes a number.
enum class eOutputFormat : int { Decimal = 0, Scientific = 1 };
// How texts are read: metric or imperial input.
enum class eInputMode : int { Metric = 0, Imperial = 1 };

class TEVKOR_EXPORT CStringConvert {
public:
    // The number in the text divided by `factor`; 0 for a text that is no number or a factor of 0.
    static double StringToDouble(const wchar_t* text, double factor);
    // The value of an arithmetic expression divided by `factor`; `error` tells whether it failed (0 then).
    static double AlgebraicStringToDouble(const wchar_t* text, double factor, bool& error);
    // The int in the text; 0 when it is none.
    static int StringToInt(const wchar_t* text);
    // The expression's value rounded to an int (halves to even, saturating); 0 with `error` on failure.
    static int AlgebraicStringToInt(const wchar_t* text, bool& error);
};

class TEVKOR_EXPORT CStringFormat {
public:
    // The value times `factor` by a legacy format code ("F10.3": decimals after the point); an unknown
    // code writes the shortest form. `fraction` is the inch fraction of imperial codes (unused for others).
    static std::wstring Format(const wchar_t* format, double value, double factor, int fraction);
    // The int by a legacy format code ("I5" pads to five characters).
    static std::wstring Format(const wchar_t* format, int value);
};

class TEVKOR_EXPORT CGeneralConverter {
public:
    // The value as the user reads it: times the current dimension unit when `factorOn`, with `precision`
    // decimals (shortest form below 0). Empty for a value that is not finite.
    static std::wstring GetStringFromEditValue(bool factorOn, int precision, eOutputFormat format,
                                               eInputMode mode, int fraction, double value);
    // Parses what the user typed (a number or an arithmetic expression), divided by the current dimension
    // unit when `factorOn`. False, with `value` unchanged, for text that does not parse.
    static bool GetEditValueFromString(bool factorOn, int precision, eInputMode mode, int fraction,
                                       const wchar_t* text, double& value);
    // The value rounded to `precision` decimals, halves to even; unchanged below 0 or when not finite.
    static double RoundValue(double value, int precision, eInputMode mode);
};

class TEVKOR_EXPORT CInputUnitSettings {
public:
    // The current dimension unit per metre.
    static double GetCurrentDimensionUnit();
    // The current inch fraction (denominator of fractional inches; 1 when none).
    static int GetCurrentZollFraction();
};

// Host date values are yyyymmdd as an int.
// Writes the date text of a value ("dd.mm.yyyy") into the buffer; returns its length, 0 for no valid date.
TEVKOR_EXPORT int DATE_get_DateFromValue(int value, int locale, wchar_t* buffer, int capacity, bool longForm);
// Splits a date text "d.m.yyyy" (also "/" or "-" between, or "yyyy-mm-dd") into its parts; returns the
// number of errors.
TEVKOR_EXPORT int analyseDateInDateStrg(const wchar_t* text, int& day, int& month, int& year);
// The host date value of the parts.
TEVKOR_EXPORT int getDateValue(int day, int month, int year);
// Today's date.
TEVKOR_EXPORT void zeit(int& day, int& month, int& year);
