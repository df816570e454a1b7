#pragma once

// Hands the keyboard focus, once, to the libraries palette. The host obtains it by OBJID_FocusDistributor.
class IFocusDistributor {
public:
    virtual ~IFocusDistributor() = default;
    // Gives the focus to the registered palette when armed; true when it did.
    virtual bool SetFocus() = 0;
    // Arms the next SetFocus.
    virtual void SetFocusForLibrariesPalettesOneShot() = 0;
};
