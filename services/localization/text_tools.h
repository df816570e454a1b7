#pragma once

#include "include/formloom/formloom_export.h"

#include <QString>

#include <optional>

namespace WpfGuiHelpers {

// Text measures and wide copies for native callers.
class TextTools {
public:
    // The width of "8" in the default font of a new window, in device-independent pixels; measured on
    // first use (GUI thread) and kept for the process.
    static double StandardCharWidth();
    // A malloc'ed wide copy of `text`; the caller releases it with free().
    static wchar_t* convertStringToLPCTSTR(const QString& text);
    // The same as convertStringToLPCTSTR.
    static wchar_t* convertStringToWchar(const QString& text);

private:
    static std::optional<double> s_standardCharWidth;
};

} // namespace WpfGuiHelpers
