#pragma once

#include "host/libraries/formatter/unit_catalogue.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace Korvane::Parser {

// Turns what a user typed into a plain arithmetic expression of invariant numbers for the expression
// engine, with every unit replaced by its factor to the base unit.
//
// Numbers take "." or "," as decimal mark, whatever the culture (at most one mark a number, no group
// separators, so "12,3" is never 123). Units follow a number or a bracket ("1.25m", "(1+2) cm"). A
// quantity may be followed by smaller ones without an operator: 5' 3 1/2", 3'-6", 1m 20cm, 30°15'. A
// number after feet is inches, and "3 1/2" or "1/2" before a unit is one number. Numbers without a unit
// take the display unit: the whole expression when it has no unit at all, otherwise each summand
// without one (1m + 20 in centimetres is 1.2 m); factors of a product stay plain (2*1.25m).
class ExpressionTranslator {
public:
    // The longest bracket nesting read.
    static constexpr int MaxDepth = 64;

    // The expression, or nothing for text that is not a valid expression of these words.
    static std::optional<std::string>
    Translate(std::wstring_view text, std::span<const Formatter::UnitWord> words, double displayFactor);
};

} // namespace Korvane::Parser
