#pragma once

#include "include/formloom/formloom_export.h"

#include <QString>

namespace NativeCallForwarders {

// The front to the host's language and GUI messages.
class FORMLOOM_EXPORT LanguageForwarder {
public:
    // The host's language id.
    int GetLanguage();
    // Shows host message `messageNr`; an empty parameter passes none.
    void SendGuiMessage(int messageNr, const QString& parameter);
    // The text of host message `messageNr`.
    QString GetGuiMessageStrings(int messageNr, const QString& parameter);
    // The same, inserting title and text at the start of the given texts (when given); returns the text.
    QString GetGuiMessageStrings(int messageNr, const QString& parameter, QString* title, QString* text);
};

} // namespace NativeCallForwarders
