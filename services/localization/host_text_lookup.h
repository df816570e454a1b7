#pragma once

#include "include/formloom/formloom_export.h"

#include <QString>

#include <functional>

namespace WpfGuiHelpers {

// The framework's way to the host's text tables: whole texts, single lines and texts with a variable part.
// Until the dialog manager knows the host main window, every lookup runs with the language library's own
// error messages suppressed.
class HostTextLookup {
public:
    // Installs the question "does the dialog manager know the host main window?". Without one the answer
    // is no.
    static void SetMainWindowKnownQuery(std::function<bool()> query);

    // The whole text, lines separated by '\n', without a leading line of digits; empty when none.
    static QString WholeText(quint32 textId);
    // The single-line form.
    static QString SingleLine(quint32 textId);
    // The whole text with the variable part inserted, at most `maxTextLength` long as the host cuts it.
    static QString WithVariable(quint32 textId, const QString& variable, int maxTextLength);
};

} // namespace WpfGuiHelpers
