#pragma once

#include "include/tevkor/layer_values.h"
#include "include/tevkor/tevkor_export.h"

#include <functional>
#include <string>

class ArrayData;

// The host's small dialogs for choosing a layer, a symbol and a scale. Each shows itself on the GUI
// thread, also when called from another thread while the GUI thread pumps messages.

// Answers a choice dialog in place of the user: true for OK, with the choice written into the request.
struct HostChoiceRequest {
    enum class Kind { Layer, Symbol, Scale, BitmapPath, SurfacePath };
    Kind kind = Kind::Layer;
    // The layer dialog's record, in and out (layer number and flags); null for the other kinds.
    ALC_LayerValues_t* layerValues = nullptr;
    // The symbol or scale shown first, and the one chosen.
    int value = 0;
    // The path shown first, and the one chosen (the bitmap-path and surface editors).
    std::u16string path;
};
using HostChoiceResponder = std::function<bool(HostChoiceRequest& request)>;
// Installs a responder (an empty one shows the real dialogs again); returns the one it replaces.
TEVKOR_EXPORT HostChoiceResponder SetHostChoiceResponder(HostChoiceResponder responder);
// The installed responder; empty when the real dialogs show.
TEVKOR_EXPORT HostChoiceResponder CurrentHostChoiceResponder();

// The layer dialog: the user picks a layer and which attributes new elements take from it. True for OK,
// with the record changed; false (record unchanged) for cancel, no record or no document.
TEVKOR_EXPORT bool CallLayerEdit(ArrayData* arrayData, ALC_LayerValues_t* values);
// Lets the user pick a coated point symbol; true for OK with `symbol` changed.
TEVKOR_EXPORT bool ChooseSymbolDialog(int& symbol);
// Lets the user pick a scale denominator; true for OK with `denominator` changed.
TEVKOR_EXPORT bool ChooseScaleDialog(int& denominator);
