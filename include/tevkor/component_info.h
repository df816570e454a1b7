#pragma once

#include "include/tevkor/guid.h"

#include <string>

// What the host knows of one building component: which it is, of what kind, and what it is called. The
// attribute-import dialog shows one per imported attribute value.
class CKorvaneBauteilInfo {
public:
    GUID m_Guid{};       // the component's identity in its document
    int m_BauteilTyp{};  // the host's kind of component (wall, slab, opening...)
    std::wstring m_Name; // the name the host shows for it
};
