#pragma once

#include "include/tevkor/tevkor_export.h"

// The host's frame of a native dialog started from a control: ShowDialog runs the subclass's dialog and
// tells whether it was accepted; the results then stand in the subclass's properties.
class TEVKOR_EXPORT NativeDialogStarter {
public:
    NativeDialogStarter();
    NativeDialogStarter(const NativeDialogStarter&) = delete;
    NativeDialogStarter& operator=(const NativeDialogStarter&) = delete;
    virtual ~NativeDialogStarter();
    // Runs the dialog; true when the user accepted it.
    bool ShowDialog();

protected:
    // The dialog itself; true when accepted.
    virtual bool ShowDialogImpl() = 0;
};
