#pragma once

#include "include/formloom/formloom_export.h"

#include <cstdint>

namespace KorvaneWpfControls {

// Keeps the code-behind of one mask from being written while it lives: for masks whose code exists.
class FORMLOOM_EXPORT CWpfMaskeCodeGeneratorPreventor {
public:
    CWpfMaskeCodeGeneratorPreventor(int tb, int folge);
    ~CWpfMaskeCodeGeneratorPreventor();
    CWpfMaskeCodeGeneratorPreventor(const CWpfMaskeCodeGeneratorPreventor&) = delete;
    CWpfMaskeCodeGeneratorPreventor& operator=(const CWpfMaskeCodeGeneratorPreventor&) = delete;

private:
    std::int32_t m_tb;
    std::int32_t m_folge;
};

} // namespace KorvaneWpfControls
