#pragma once

#include <boost/core/demangle.hpp>
#include <fmt/format.h>

#include <limits>
#include <stdexcept>
#include <typeinfo>

namespace Korvane::Utilities {

// Integer narrowing that throws std::overflow_error when the value exceeds the target's largest value.
// Only the upper bound is checked: the callers narrow counts and sizes, which are never negative.
template <int Variant> struct ConversionWithOverflowChecking {
    template <class To, class From> static To Convert(From value, const char* file, int line) {
        if (value > From(0) && static_cast<unsigned long long>(value) >
                                   static_cast<unsigned long long>(std::numeric_limits<To>::max()))
            throw std::overflow_error(fmt::format("Converting type: {} with value: {}, to type {}. {}({})",
                                                  boost::core::demangle(typeid(From).name()), value,
                                                  boost::core::demangle(typeid(To).name()), file, line));
        return static_cast<To>(value);
    }
};

// Narrows `value` to `To`, naming `file` and `line` in the overflow error.
template <class To, class From> To Convert(From value, const char* file, int line) {
    return ConversionWithOverflowChecking<1>::Convert<To, From>(value, file, line);
}

} // namespace Korvane::Utilities
