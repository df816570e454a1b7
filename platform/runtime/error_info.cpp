/*
 * Cross-casts a std::exception to boost::exception to read back the attached number or text; an
 * exception without that base, or without the detail, gives nullopt or an empty string.
 */
#include "platform/runtime/error_info.h"

namespace runtime {

std::optional<int> ErrorNumberOf(const std::exception& e) {
    if (const auto* info = dynamic_cast<const boost::exception*>(&e)) {
        if (const int* number = boost::get_error_info<ErrorNumber>(*info))
            return *number;
    }
    return std::nullopt;
}

QString ErrorContextOf(const std::exception& e) {
    if (const auto* info = dynamic_cast<const boost::exception*>(&e)) {
        if (const std::string* context = boost::get_error_info<ErrorContext>(*info))
            return QString::fromStdString(*context);
    }
    return {};
}

} // namespace runtime
