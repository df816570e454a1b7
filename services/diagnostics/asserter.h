#pragma once

#include "include/formloom/formloom_export.h"

#include <string>

namespace Korvane::Diagnostic {

// The outcome of a checked condition that collects a message while the check failed.
class FORMLOOM_EXPORT Asserter {
public:
    explicit Asserter(bool failed) : m_failed(failed) {}
    // True when the assertion failed.
    virtual bool IsFailed() const { return m_failed; }
    virtual ~Asserter() = default;

    // Appends `text` to the message when the assertion failed; returns the asserter for the next part.
    Asserter& Msg(const std::wstring& text) {
        if (IsFailed())
            m_message += text;
        return *this;
    }
    const std::wstring& Message() const { return m_message; }

private:
    std::wstring m_message;
    bool m_failed;
};

} // namespace Korvane::Diagnostic
