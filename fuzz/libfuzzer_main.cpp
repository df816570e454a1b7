// The libFuzzer entry of one target, chosen by FORMLOOM_FUZZ_TARGET when it is compiled.

#include "fuzz/fuzz_support.h"
#include "fuzz/fuzz_targets.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    formloom::fuzz::PrepareProcess(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return formloom::fuzz::FORMLOOM_FUZZ_TARGET::FuzzOne(data, size);
}
