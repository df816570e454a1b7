#pragma once

#include "include/tevkor/tevkor_export.h"

#include <string>

// The host's value-edit services: lengths shown and read in the current length unit. Callers reach the
// operations through the one instance; their order is the slot order native callers rely on.
class TEVKOR_EXPORT TevValueEditServices {
public:
    // The process's services.
    static TevValueEditServices& Instance();

    // Slot 0: a length text in the current unit ("1.25", also with its unit "1.25 m") as millimetres.
    // False, leaving `millimetres` alone, for a text that is no length.
    virtual bool TextToMillimetres(const std::wstring& text, double& millimetres) const;
    // Slot 1: millimetres shown in the current unit with its precision; `withUnit` 1 appends the unit
    // (" m"). Empty for a value that is not finite.
    virtual std::wstring MillimetresToText(double millimetres, int withUnit) const;

    virtual ~TevValueEditServices();

protected:
    TevValueEditServices() = default;
};
