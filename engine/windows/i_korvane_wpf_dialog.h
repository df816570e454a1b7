#pragma once

#include "include/formloom/formloom_export.h"

class QObject;
class ITevNativeDataMarshaller;

namespace KorvaneWpfControls {

// What every framework dialog offers the native controller: its presentation, an optional marshaller of
// its records, and whether it wants a key while modeless.
class FORMLOOM_EXPORT IKorvaneWpfDialog {
public:
    virtual ~IKorvaneWpfDialog();
    // The object that is shown: the dialog itself for a window, the content for other kinds.
    virtual QObject* GetGUIObject() = 0;
    // The marshaller of the dialog's native records; null when the dialog has none.
    virtual ITevNativeDataMarshaller* GetNativeDataMarshaller() = 0;
    // Whether the dialog takes the key `virtualKey` while shown modeless.
    virtual bool WantsKeyboardMsgWhenModeless(unsigned virtualKey) = 0;
};

} // namespace KorvaneWpfControls
