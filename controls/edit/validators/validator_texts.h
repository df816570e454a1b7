#pragma once

#include <QString>

#include <string>

// The host texts and messages the validators show.
namespace Korvane::ExternalValidator::ValidatorTexts {

// Joins values into the host's parameter text: each value followed by the record separator (30), an
// empty value written as the unit separator (31).
std::wstring ParameterText(std::initializer_list<QString> values);
// Title and text of host message `number` with `parameter` (empty for none).
void Message(int number, const std::wstring& parameter, QString& title, QString& message);
// Line `line` (from 1) of host text `textId`, its "%1", "%2" ... replaced by the values of `parameter`.
QString TextLine(unsigned textId, int line, const std::wstring& parameter = {});

} // namespace Korvane::ExternalValidator::ValidatorTexts
