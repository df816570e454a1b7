#pragma once

// The data the module ships beside its masks: the attribute dialogs with their register and the web
// links of its masks. The host installs them into its installation data before the framework starts.

extern "C" {
// Copies every shipped file that is missing into the host's installation data folder ("ETC"): the
// attribute dialogs and their registers into "AttributeDialogs", the web-address collections beside it.
// Files already there are kept. Returns the number of files written, -1 when one could not be written.
__attribute__((visibility("default"))) int ConvertedMasks_InstallData();
}
