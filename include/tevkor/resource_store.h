#pragma once

#include "include/tevkor/tevkor_export.h"

// The host's resource store: what the framework asks of it.

// The host's display scale factor (1 at 96 dots per inch). `perMonitor` asks for the primary screen's own
// factor rather than the one the host was started with; both are the primary screen's here.
TEVKOR_EXPORT double GetDpiScale(bool perMonitor);

// The length units a document can be worked in.
enum class KorvaneLengthUnit : int { Millimetre = 0, Centimetre = 1, Metre = 2, Inch = 3, Foot = 4 };

// The current length unit (millimetres until set).
TEVKOR_EXPORT KorvaneLengthUnit GetCurrentLengthUnit();
// Switches the current length unit; false for a number that is no unit.
TEVKOR_EXPORT bool SetCurrentLengthUnit(int unit);
// True for the imperial units (inches and feet).
TEVKOR_EXPORT bool IsImperialLengthUnit(KorvaneLengthUnit unit);

// The host settings block of the current document ("STW", ArrayData::kSettingsCount doubles); null when
// no document is open. Numbers are parsed only while it is present. It starts as a block of the host's own.
TEVKOR_EXPORT double* getGlobal_STW();
// Makes `block` the current settings block (null for none); returns the previous one.
TEVKOR_EXPORT double* setGlobal_STW(double* block);
