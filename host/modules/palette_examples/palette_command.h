#pragma once

#include <functional>
#include <string>
#include <vector>

// The native wall-properties command: shows the wall palette through the framework's dialog factory,
// modeless in the default container or modal in the modal container, and opens its material page on
// request. Every call on the GUI thread. The host creates it with PaletteCommand_Create.
class IPaletteCommand {
public:
    virtual ~IPaletteCommand() = default;
    // Shows the wall palette modeless; false when it could not be shown.
    virtual bool ShowModeless() = 0;
    // Shows the wall palette modal and returns the controller's result once it closed.
    virtual int ShowModal() = 0;
    // Opens the material page above the wall palette; false when there is no wall palette.
    virtual bool OpenMaterialPage() = 0;
    // How many of the command's pages are open.
    virtual int OpenPages() const = 0;
    // What the command heard and did: "opened WallMaterial", "closed WallMaterial child",
    // "closed WallProperties", "close request".
    virtual std::vector<std::wstring> Events() const = 0;
    // Is told each event as it happens, from now on; an empty function ends it.
    virtual void SetEventListener(std::function<void(const std::wstring&)> listener) = 0;
};

extern "C" __attribute__((visibility("default"))) IPaletteCommand* PaletteCommand_Create();
