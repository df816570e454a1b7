#pragma once

#include "include/tevkor/tevkor_export.h"

#include <map>
#include <memory>
#include <string>

// The host's object model for resources and the user-interface language: point symbols and their
// localized names.

// The kinds of definition a point symbol has.
enum class PointSymbolDefinitionKind : int {
    Geometry = 1,    // its drawing
    Description = 2, // its names in the host languages
};

// One definition of a point symbol. Shared: the service hands out references that stay valid as long as
// a holder keeps them.
class TEVKOR_EXPORT CRUX_ResourcePointSymbolDef {
public:
    CRUX_ResourcePointSymbolDef(int number, std::map<std::wstring, std::wstring> names);
    // The symbol's number.
    int Number() const { return m_number; }
    // Its names by language key ("de", "en"); a language without a name is missing.
    const std::map<std::wstring, std::wstring>& Names() const { return m_names; }

private:
    int m_number;
    std::map<std::wstring, std::wstring> m_names;
};

// The point symbols of the host's symbol library.
class TEVKOR_EXPORT CRUX_Service_PointSymbolResources {
public:
    // The definition of kind `kind` of symbol `number`; null when the symbol or that definition is
    // undefined.
    static std::shared_ptr<const CRUX_ResourcePointSymbolDef> GetPointSymbolDefinition(int number, int kind);
};

// The host's localisation service.
class TEVKOR_EXPORT CRUX_Service_KorvaneLocalisation {
public:
    // The key of the current user-interface language ("de", "en").
    static std::wstring GetLanguage();
};
