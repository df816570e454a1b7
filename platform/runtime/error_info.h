#pragma once

#include "platform/export.h"

#include <QString>

#include <boost/exception/enable_error_info.hpp>
#include <boost/exception/get_error_info.hpp>
#include <boost/exception/info.hpp>

#include <exception>
#include <optional>
#include <string>

namespace runtime {

// Diagnostic details an exception can carry besides its message, as boost::exception error information:
//   runtime::ThrowWithErrorInfo(runtime::IOException("cannot write"), 5, "GuiPersistence/Main.xml");
// Callers that only know std::exception read them back with ErrorNumberOf and ErrorContextOf.
using ErrorNumber = boost::error_info<struct ErrorNumberTag, int>;
using ErrorContext = boost::error_info<struct ErrorContextTag, std::string>;

// Throws `e` with an error number and a context text attached.
template <class E> [[noreturn]] void ThrowWithErrorInfo(E e, int number, const QString& context) {
    throw boost::enable_error_info(std::move(e))
        << ErrorNumber(number) << ErrorContext(context.toStdString());
}

// The error number attached to `e`, if any.
PLATFORM_EXPORT std::optional<int> ErrorNumberOf(const std::exception& e);
// The context text attached to `e`; empty when none.
PLATFORM_EXPORT QString ErrorContextOf(const std::exception& e);

} // namespace runtime
