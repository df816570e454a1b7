#include "platform/runtime/exceptions.h"

namespace runtime {

Exception::Exception(const QString& message) : std::runtime_error(message.toStdString()) {}

} // namespace runtime
