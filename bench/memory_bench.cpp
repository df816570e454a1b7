// The resident size of the process after 1,000 open-and-close cycles of the example module's wall mask,
// against the resident size after the first 100: each cycle opens the mask modeless as the host's scene
// does, takes its first picture and closes it. At most 1.02 times; anything more means a cycle leaves
// something behind.
// Ends with "memory <after 1000 KB> <after 100 KB> <ratio>"; the binary fails above the limit.

#include "bench/bench_framework.h"
#include "host/modules/mask_examples/mask_examples.h"
#include "platform/win/window_handles.h"

#include <QApplication>
#include <QByteArray>
#include <QFile>
#include <QList>
#include <QPixmap>
#include <QWidget>

#include <malloc.h>

#include <cstdio>
#include <memory>

namespace {

constexpr int kFirstCycles = 100;
constexpr int kAllCycles = 1000;
constexpr double kMaxRatio = 1.02;

// The process's resident set in kilobytes, 0 when the kernel does not tell.
long ResidentKilobytes() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    // The kernel gives the file no size, so it is read whole rather than line by line up to its end.
    const QList<QByteArray> lines = status.readAll().split('\n');
    for (const QByteArray& line : lines) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    }
    return 0;
}

// One cycle: the wall mask opens, paints once and closes with its run; false when it did not show.
bool OpenAndClose() {
    const std::unique_ptr<IMaskExample> run(MaskExamples_Create(kWallMaskExample));
    QWidget* mask = run ? win::WidgetFromWindow(run->ShowModeless()) : nullptr;
    const bool painted = mask && !mask->grab().isNull();
    if (!painted && run)
        std::fprintf(stderr, "the wall mask did not open: %ls\n", run->Failure().c_str());
    return painted;
}

// Closing is not finished until the deferred deletions have run.
void Settle() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// The resident size once freed heap pages went back to the system, so that only what is still held counts.
long SettledResidentKilobytes() {
    Settle();
    malloc_trim(0);
    return ResidentKilobytes();
}

} // namespace

int main(int argc, char** argv) {
    const bench::BenchProcess process(argc, argv);
    if (!process.Service())
        return 1;

    int cycle = 0;
    for (; cycle < kFirstCycles; ++cycle) {
        if (!OpenAndClose())
            return 1;
        Settle();
    }
    const long afterFirst = SettledResidentKilobytes();
    for (; cycle < kAllCycles; ++cycle) {
        if (!OpenAndClose())
            return 1;
        Settle();
    }
    const long afterAll = SettledResidentKilobytes();

    const double ratio = afterFirst > 0 ? double(afterAll) / double(afterFirst) : 0;
    std::printf("resident size after %d and after %d cycles of the wall mask\n", kAllCycles, kFirstCycles);
    std::printf("memory %ld %ld %.3f\n", afterAll, afterFirst, ratio);
    if (afterFirst <= 0 || ratio > kMaxRatio) {
        std::fprintf(stderr, "memory: %.3f times the size after %d cycles (at most %.2f)\n", ratio,
                     kFirstCycles, kMaxRatio);
        return 1;
    }
    return 0;
}
