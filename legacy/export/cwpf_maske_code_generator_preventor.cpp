#include "legacy/export/cwpf_maske_code_generator_preventor.h"

#include "legacy/export/ctev_wpf_maske_code_generator.h"

namespace KorvaneWpfControls {

CWpfMaskeCodeGeneratorPreventor::CWpfMaskeCodeGeneratorPreventor(int tb, int folge)
    : m_tb(tb), m_folge(folge) {
    CTevWpfMaskeCodeGenerator::instance().RegisterAlreadyExistingCode(m_tb, m_folge);
}

CWpfMaskeCodeGeneratorPreventor::~CWpfMaskeCodeGeneratorPreventor() {
    CTevWpfMaskeCodeGenerator::instance().UnregisterAlreadyExistingCode(m_tb, m_folge);
}

} // namespace KorvaneWpfControls
