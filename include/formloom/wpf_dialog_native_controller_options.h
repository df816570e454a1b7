#pragma once

#include <string>

// Options of showing a dialog modeless. Only a palette content reads them.
class WpfDialogNativeControllerOptions {
public:
    struct ShowOptions_t {
        // The palette container to show the content in; empty for the default container.
        std::wstring PaletteContainerUuid;
    };
    ShowOptions_t ShowOptions;
};
