#pragma once

#include "include/formloom/formloom_export.h"
#include "legacy/model/control_property.h"

// The tables between host record values and the model's enumerations. Values outside a table fall back
// silently, as the host's own records may carry codes this model does not know.
namespace KorvaneWpfControls::ControlPropertyCodes {

using CP = ControlProperty;

// Format letters (A, D, E, F, G, H, I, K, M, N, S, T, U, W); others read as FormatType_Text.
FORMLOOM_EXPORT CP::FormatTypeEnum FormatTypeFromCharacter(wchar_t character);
// The letter of a format; blank for an undefined one.
FORMLOOM_EXPORT wchar_t CharacterOfFormatType(CP::FormatTypeEnum format);
// True for the formats written with decimals (F, G, E, K, W, T, N, U, M, H).
FORMLOOM_EXPORT bool IsNumericFormat(CP::FormatTypeEnum format);

FORMLOOM_EXPORT CP::ButtonStyleEnum ButtonStyleFromCharacter(wchar_t character);
FORMLOOM_EXPORT wchar_t CharacterOfButtonStyle(CP::ButtonStyleEnum style);

FORMLOOM_EXPORT CP::DataTypeEnum DataTypeFromCharacter(wchar_t character);
// The type letter; DType_WStrg is written as C, unknown types as the digit 0.
FORMLOOM_EXPORT wchar_t CharacterOfDataType(CP::DataTypeEnum type);

FORMLOOM_EXPORT CP::TextAlignment TextAlignmentFromCode(int code);
FORMLOOM_EXPORT int CodeOfTextAlignment(CP::TextAlignment alignment);

FORMLOOM_EXPORT CP::TextFrameTypeEnum TextFrameFromCode(int code);
FORMLOOM_EXPORT int CodeOfTextFrame(CP::TextFrameTypeEnum frame);

FORMLOOM_EXPORT CP::BMK_DataTypeEnum MethodKeyTypeFromCode(int code);
FORMLOOM_EXPORT int CodeOfMethodKeyType(CP::BMK_DataTypeEnum type);

FORMLOOM_EXPORT CP::DisplayedDimensionTypeEnum DimensionFromCode(int code);
FORMLOOM_EXPORT int CodeOfDimension(CP::DisplayedDimensionTypeEnum dimension);

// Whether ButtonAttrEnum names the number.
FORMLOOM_EXPORT bool IsNamedAttribute(int number);

} // namespace KorvaneWpfControls::ControlPropertyCodes
