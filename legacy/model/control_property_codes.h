#pragma once

#include "include/formloom/formloom_export.h"
#include "legacy/model/control_property.h"

// The tables between host record values and the model's enumerations. Values outside a table fall back
// silently, as the host's own records may carry codes this model does not know.
namespace KorvaneWpfControls::ControlPropertyCodes {

using CP = ControlProperty;

// Format letters (A, D, E, F, G, H, I, K, M, N, S, T, U, W); others read as FormatType_Text.
CP::FormatTypeEnum FormatTypeFromCharacter(wchar_t character);
// The letter of a format; blank for an undefined one.
wchar_t CharacterOfFormatType(CP::FormatTypeEnum format);
// True for the formats written with decimals (F, G, E, K, W, T, N, U, M, H).
bool IsNumericFormat(CP::FormatTypeEnum format);

CP::ButtonStyleEnum ButtonStyleFromCharacter(wchar_t character);
wchar_t CharacterOfButtonStyle(CP::ButtonStyleEnum style);

CP::DataTypeEnum DataTypeFromCharacter(wchar_t character);
// The type letter; DType_WStrg is written as C, unknown types as the digit 0.
wchar_t CharacterOfDataType(CP::DataTypeEnum type);

CP::TextAlignment TextAlignmentFromCode(int code);
int CodeOfTextAlignment(CP::TextAlignment alignment);

CP::TextFrameTypeEnum TextFrameFromCode(int code);
int CodeOfTextFrame(CP::TextFrameTypeEnum frame);

CP::BMK_DataTypeEnum MethodKeyTypeFromCode(int code);
int CodeOfMethodKeyType(CP::BMK_DataTypeEnum type);

CP::DisplayedDimensionTypeEnum DimensionFromCode(int code);
int CodeOfDimension(CP::DisplayedDimensionTypeEnum dimension);

// Whether ButtonAttrEnum names the number.
bool IsNamedAttribute(int number);

} // namespace KorvaneWpfControls::ControlPropertyCodes
