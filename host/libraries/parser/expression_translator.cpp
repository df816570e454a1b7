/*
 * Rewrites a typed expression with units as plain arithmetic text, using a recursive descent over
 * one cursor, m_pos. Run starts at Sum, which calls down through Term, Unary, Power and Primary to
 * Quantity and Literal; Bracket leads back to Sum. Each level returns a Piece, whose hasUnit flag
 * travels upwards so that Sum can decide which summands need the display factor. An empty optional
 * means invalid text and ends the whole run, whereas the lookahead helpers put the cursor back so
 * that another reading can be tried.
 */
#include "host/libraries/parser/expression_translator.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <cwctype>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace Korvane::Parser {

namespace {

using Formatter::UnitWord;

// Quantity compares a unit's factor with this value exactly. The foot in the word list must carry
// the same double, or the rules for inches after feet do not apply.
constexpr double FootInMillimetres = 304.8;
constexpr double InchInMillimetres = 25.4;
constexpr std::wstring_view Functions[] = {L"sqrt", L"abs"};

// A translated piece of the expression and whether a unit appears in it.
struct Piece {
    std::string text;
    bool hasUnit = false;
};

// Pieces joined into one text. Used instead of chains of operator+, in which GCC's optimised build sees
// overlapping copies that cannot happen.
std::string Joined(std::initializer_list<std::string_view> pieces) {
    std::string text;
    for (std::string_view piece : pieces)
        text += piece;
    return text;
}

// Seventeen significant digits are enough for a double to survive the trip through text unchanged,
// and the decimal mark is a point whatever the locale.
std::string Number(double value) {
    return fmt::format("{:.17g}", value);
}

// Accepts ASCII digits alone, which keeps the narrowing to char in Literal and the subtraction in
// Whole exact.
bool IsDigit(wchar_t c) {
    return c >= L'0' && c <= L'9';
}

bool IsMark(wchar_t c) {
    return c == L'.' || c == L',';
}

bool IsLetter(wchar_t c) {
    return std::iswalpha(wint_t(c)) != 0;
}

class Translator {
public:
    Translator(std::wstring_view text, std::span<const UnitWord> words, double displayFactor)
        : m_text(text), m_words(words), m_displayFactor(displayFactor) {}

    std::optional<std::string> Run() {
        // Text left over after a complete sum makes the input invalid: "2 3" stops behind the 2
        // and gives nothing.
        std::optional<Piece> sum = Sum(true);
        SkipSpace();
        if (!sum || m_pos != m_text.size())
            return std::nullopt;
        return sum->text;
    }

private:
    // The null character stands for the end and matches no digit, mark or operator. Run compares
    // the position with the size, so a null inside the text does not pass for its end.
    wchar_t Peek(std::size_t ahead = 0) const {
        return m_pos + ahead < m_text.size() ? m_text[m_pos + ahead] : L'\0';
    }

    void SkipSpace() {
        while (m_pos < m_text.size() && std::iswspace(wint_t(m_text[m_pos])))
            ++m_pos;
    }

    // A sum of terms. Summands without a unit take the display unit when another summand has one, and
    // at the top the whole sum does when none has.
    std::optional<Piece> Sum(bool top) {
        // Brackets, signs and exponents share this counter, which bounds the recursion. The top
        // sum takes the first level, so 63 nested brackets still pass. Failing returns may skip
        // the decrement because the failure ends the run.
        if (++m_depth > ExpressionTranslator::MaxDepth)
            return std::nullopt;
        std::vector<std::pair<char, Piece>> terms;
        char op = '+';
        while (true) {
            std::optional<Piece> term = Term();
            if (!term)
                return std::nullopt;
            terms.emplace_back(op, std::move(*term));
            SkipSpace();
            // The typographic minus U+2212 is read like the ASCII dash, and the output holds the
            // ASCII form.
            if (Peek() != L'+' && Peek() != L'-' && Peek() != L'\u2212')
                break;
            op = Peek() == L'+' ? '+' : '-';
            ++m_pos;
        }
        --m_depth;
        // Whether a bare number takes the display unit depends on the summands after it too, so
        // the text is put together once all terms are read.
        bool anyUnit = false;
        for (const auto& term : terms)
            anyUnit = anyUnit || term.second.hasUnit;
        const std::string factor = Number(m_displayFactor);
        Piece result;
        result.text = "(";
        for (std::size_t i = 0; i < terms.size(); ++i) {
            const auto& [sign, term] = terms[i];
            if (i > 0)
                result.text += sign;
            // With a display factor of 10 and m as 1000, "1m + 20" becomes ((1*1000)+((20))*10),
            // which is 1200. The inner brackets keep a product such as 2*3 together before the
            // factor applies.
            if (anyUnit && !term.hasUnit)
                result.text += "(" + term.text + ")*" + factor;
            else
                result.text += term.text;
        }
        result.text += ")";
        // Without any unit the factor goes once around the whole sum: "1+2" at factor 10 becomes
        // (((1)+(2))*10), or 30. A bracketed sum leaves this to its caller, since a unit may still
        // follow the bracket.
        if (top && !anyUnit)
            result.text = "(" + result.text + "*" + factor + ")";
        result.hasUnit = anyUnit || top;
        return result;
    }

    std::optional<Piece> Term() {
        std::optional<Piece> first = Unary();
        if (!first)
            return std::nullopt;
        Piece result = std::move(*first);
        while (true) {
            SkipSpace();
            const wchar_t c = Peek();
            if (c != L'*' && c != L'/' && c != L'\u00d7' && c != L'\u00f7')
                return result;
            ++m_pos;
            std::optional<Piece> next = Unary();
            if (!next)
                return std::nullopt;
            result.text += (c == L'*' || c == L'\u00d7' ? "*" : "/") + next->text;
            // One factor with a unit marks the whole product, so the 2 in "2*1.25m" stays a plain
            // number.
            result.hasUnit = result.hasUnit || next->hasUnit;
        }
    }

    // The sign is applied outside the power, so "-2^2" becomes (-((2)^(2))), which is -4.
    std::optional<Piece> Unary() {
        SkipSpace();
        const wchar_t c = Peek();
        if (c == L'-' || c == L'+' || c == L'\u2212') {
            if (++m_depth > ExpressionTranslator::MaxDepth)
                return std::nullopt;
            ++m_pos;
            std::optional<Piece> inner = Unary();
            --m_depth;
            if (!inner)
                return std::nullopt;
            if (c != L'+')
                inner->text = "(-" + inner->text + ")";
            return inner;
        }
        return Power();
    }

    std::optional<Piece> Power() {
        std::optional<Piece> base = Primary();
        if (!base)
            return std::nullopt;
        SkipSpace();
        if (Peek() != L'^')
            return base;
        ++m_pos;
        if (++m_depth > ExpressionTranslator::MaxDepth)
            return std::nullopt;
        // Reading the exponent through Unary allows "2^-1" and groups to the right: "2^3^2" is 2
        // to the 9th, 512.
        std::optional<Piece> exponent = Unary();
        --m_depth;
        if (!exponent)
            return std::nullopt;
        base->text = "(" + base->text + "^" + exponent->text + ")";
        return base;
    }

    std::optional<Piece> Primary() {
        SkipSpace();
        if (Peek() == L'(')
            return WithUnit(Bracket());
        // A function name counts only with a bracket after it, blanks allowed between. Otherwise
        // the cursor returns to the name and Quantity, finding no number there, fails.
        for (std::wstring_view name : Functions) {
            if (m_text.substr(m_pos, name.size()) != name)
                continue;
            const std::size_t start = m_pos;
            m_pos += name.size();
            SkipSpace();
            if (Peek() == L'(') {
                std::optional<Piece> argument = Bracket();
                // The argument's text already has its own brackets, so putting the name in front
                // completes the call.
                if (argument)
                    argument->text = std::string(name.begin(), name.end()) + argument->text;
                return WithUnit(std::move(argument));
            }
            m_pos = start;
        }
        return Quantity();
    }

    // A bracketed sum, the brackets kept.
    std::optional<Piece> Bracket() {
        ++m_pos;
        std::optional<Piece> inner = Sum(false);
        SkipSpace();
        if (!inner || Peek() != L')')
            return std::nullopt;
        ++m_pos;
        inner->text = "(" + inner->text + ")";
        return inner;
    }

    // The piece times the unit that follows it, if one does.
    std::optional<Piece> WithUnit(std::optional<Piece> piece) {
        if (!piece)
            return piece;
        if (const UnitWord* unit = Unit()) {
            piece->text = "(" + piece->text + "*" + Number(unit->factor) + ")";
            piece->hasUnit = true;
        }
        return piece;
    }

    // A number with an optional unit, followed by smaller quantities written without an operator.
    std::optional<Piece> Quantity() {
        std::optional<double> number = Literal();
        if (!number)
            return std::nullopt;
        const UnitWord* unit = Unit();
        Piece result;
        result.text = unit ? Joined({"(", Number(*number), "*", Number(unit->factor), ")"})
                           : Joined({"(", Number(*number), ")"});
        result.hasUnit = unit != nullptr;
        // Zero keeps a number without a unit out of the loop, so smaller parts can only follow a
        // quantity that has one.
        double lastFactor = unit ? unit->factor : 0.0;
        while (lastFactor > 0.0) {
            const std::size_t start = m_pos;
            // An attached dash after feet separates the inches (3'-6"); anywhere else it subtracts.
            if (lastFactor == FootInMillimetres && Peek() == L'-' && IsDigit(Peek(1)))
                ++m_pos;
            // In 3' - 6" the blank before the dash prevents the inch reading. The cursor then
            // stands at the dash, goes back to the start, and Sum subtracts.
            SkipSpace();
            if (!IsDigit(Peek()) && !(IsMark(Peek()) && IsDigit(Peek(1)))) {
                m_pos = start;
                break;
            }
            std::optional<double> part = Literal();
            const UnitWord* partUnit = part ? Unit() : nullptr;
            // A part without a unit keeps factor 0 and is refused, except after feet: 3'-6 is
            // 3*304.8 + 6*25.4, or 1066.8.
            double factor = partUnit ? partUnit->factor : 0.0;
            if (part && !partUnit && lastFactor == FootInMillimetres)
                factor = InchInMillimetres;
            // Factors must shrink from part to part. "1m 20cm" is read as one quantity, while in
            // "20cm 1m" the second part is left over and the text turns out invalid.
            if (!part || factor <= 0.0 || factor >= lastFactor) {
                m_pos = start;
                break;
            }
            // Inserted before the closing bracket so the parts stay one operand: 5' 3 1/2" becomes
            // (5*304.8+3.5*25.4), or 1612.9.
            result.text.insert(result.text.size() - 1, Joined({"+", Number(*part), "*", Number(factor)}));
            lastFactor = factor;
        }
        return result;
    }

    // A number: digits with at most one decimal mark and an exponent, a mixed number "3 1/2", or a
    // fraction "1/2" that a unit follows.
    std::optional<double> Literal() {
        SkipSpace();
        const std::size_t start = m_pos;
        std::string digits;
        bool mark = false;
        // A second mark ends the number, so "1,234,5" stops after 1.234 and the rest makes the
        // text invalid.
        while (IsDigit(Peek()) || (IsMark(Peek()) && !mark)) {
            if (IsMark(Peek()))
                mark = true;
            digits += IsMark(Peek()) ? '.' : char(Peek());
            ++m_pos;
        }
        if (digits.empty() || digits == ".")
            return Fail(start);
        bool exponent = false;
        // The letter e is taken as an exponent only if digits follow; otherwise it stays in the
        // text for the unit search.
        if ((Peek() == L'e' || Peek() == L'E') &&
            (IsDigit(Peek(1)) || ((Peek(1) == L'+' || Peek(1) == L'-') && IsDigit(Peek(2))))) {
            exponent = true;
            digits += 'e';
            ++m_pos;
            if (Peek() == L'+' || Peek() == L'-')
                digits += char(Peek()), ++m_pos;
            while (IsDigit(Peek()))
                digits += char(Peek()), ++m_pos;
        }
        double value = 0.0;
        // from_chars ignores the locale, which is why both marks were stored as a point. A number
        // out of range, such as 1e999, is an error here.
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
        if (error != std::errc() || end != digits.data() + digits.size() || !std::isfinite(value))
            return Fail(start);
        if (mark || exponent)
            return value;
        // A whole number may start a mixed number or be the numerator of a fraction before a unit.
        const std::size_t afterWhole = m_pos;
        if (std::optional<double> fraction = Fraction(false))
            return value + *fraction;
        m_pos = afterWhole;
        // Without this reading "1/2 m" would mean 1/(2*1000) instead of 0.5*1000. If no unit
        // follows, the cursor goes back behind the numerator and Term divides as usual.
        if (Peek() == L'/') {
            m_pos = start;
            if (std::optional<double> fraction = Fraction(true)) {
                const std::size_t afterFraction = m_pos;
                if (Unit()) {
                    // Unit was called only to look ahead; the cursor returns so that Quantity
                    // reads the unit itself.
                    m_pos = afterFraction;
                    return fraction;
                }
            }
            m_pos = afterWhole;
        }
        return value;
    }

    // "n/d" of whole numbers; after a whole number (not `bare`) it must follow a blank.
    std::optional<double> Fraction(bool bare) {
        const std::size_t start = m_pos;
        if (!bare) {
            if (!std::iswspace(wint_t(Peek())))
                return std::nullopt;
            SkipSpace();
        }
        const std::optional<long long> numerator = Whole();
        if (!numerator || Peek() != L'/')
            return Fail(start);
        ++m_pos;
        const std::optional<long long> denominator = Whole();
        // A mark or another slash shows that this is no simple fraction: "1/2.5" and "1/2/4" are
        // left to ordinary division.
        if (!denominator || *denominator == 0 || IsMark(Peek()) || Peek() == L'/')
            return Fail(start);
        return double(*numerator) / double(*denominator);
    }

    // Reads one to nine digits and fails on a tenth, so the value cannot overflow. On failure the
    // cursor may have moved; Fraction puts it back.
    std::optional<long long> Whole() {
        constexpr int MaxDigits = 9;
        long long value = 0;
        int count = 0;
        while (IsDigit(Peek()) && count < MaxDigits) {
            value = value * 10 + (Peek() - L'0');
            ++m_pos;
            ++count;
        }
        if (count == 0 || IsDigit(Peek()))
            return std::nullopt;
        return value;
    }

    std::nullopt_t Fail(std::size_t start) {
        m_pos = start;
        return std::nullopt;
    }

    // The longest unit word at the position (after blanks); a word of letters must end there.
    const UnitWord* Unit() {
        const std::size_t start = m_pos;
        SkipSpace();
        const UnitWord* best = nullptr;
        for (const UnitWord& word : m_words) {
            if (m_text.substr(m_pos, word.text.size()) != word.text)
                continue;
            if (IsLetter(word.text.back()) && IsLetter(Peek(word.text.size())))
                continue;
            if (!best || word.text.size() > best->text.size())
                best = &word;
        }
        if (!best) {
            m_pos = start;
            return nullptr;
        }
        m_pos += best->text.size();
        return best;
    }

    std::wstring_view m_text;
    std::span<const UnitWord> m_words;
    double m_displayFactor;
    std::size_t m_pos = 0;
    int m_depth = 0;
};

} // namespace

std::optional<std::string> ExpressionTranslator::Translate(std::wstring_view text,
                                                           std::span<const UnitWord> words,
                                                           double displayFactor) {
    // A zero factor would turn each number without a unit into 0, and one that is not finite has
    // no usable text form.
    if (!std::isfinite(displayFactor) || displayFactor == 0.0)
        return std::nullopt;
    return Translator(text, words, displayFactor).Run();
}

} // namespace Korvane::Parser
