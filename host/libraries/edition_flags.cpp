#include "include/tevkor/edition_flags.h"

#include <atomic>

namespace {

std::atomic<int> g_officeStandardWritable{1};
std::atomic<int> g_examplesHidden{0};

} // namespace

int lzdarf3() {
    return g_officeStandardWritable.load();
}

int sxyz84() {
    return g_examplesHidden.load();
}

void SetEditionFlags(int officeStandardWritable, int examplesHidden) {
    g_officeStandardWritable = officeStandardWritable;
    g_examplesHidden = examplesHidden;
}
