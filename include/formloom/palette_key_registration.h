#pragma once

// Asked by the host for every key pressed while a palette has the focus; obtained by
// OBJID_PaletteKeyRegistration. GUI thread.
class IPaletteKeyRegistration {
public:
    // What HandleKeyDown answers.
    enum Result : int {
        NotInPalette = 0, // no registered palette content has the focus: the host handles the key
        Handled = 1,      // a palette handled it
        KeptByControl = 2 // the focused control or the palette's own code keeps it: deliver it normally
    };

    virtual ~IPaletteKeyRegistration() = default;
    // `keyId` is a Windows virtual-key code. Any other result comes from a palette's own handler.
    virtual int HandleKeyDown(unsigned int keyId) = 0;
};
