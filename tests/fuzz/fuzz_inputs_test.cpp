#include "fuzz/fuzz_support.h"
#include "fuzz/fuzz_targets.h"

#include "tests/fixture/test_fixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

using Body = int (*)(const std::uint8_t*, std::size_t);

struct Target {
    const char* name; // the folder of its inputs below tests/fuzz_inputs
    Body body;
};

void PrintTo(const Target& target, std::ostream* out) {
    *out << target.name;
}

// The seeds and every input a fuzzer once failed on, replayed through the same bodies in every build, so
// that the sanitizer run catches a fault that comes back.
class FuzzInputsTest : public formloom::test::FormloomTest, public ::testing::WithParamInterface<Target> {};

TEST_P(FuzzInputsTest, EveryKeptInputReadsWithoutFault) {
    const QDir folder(QStringLiteral(FORMLOOM_FUZZ_INPUTS "/") + QString::fromLatin1(GetParam().name));
    const QFileInfoList files = folder.entryInfoList(QDir::Files, QDir::Name);
    ASSERT_FALSE(files.isEmpty()) << "no inputs in " << qPrintable(folder.path());
    formloom::fuzz::QuietMessages quiet; // malformed input is reported by design
    for (const QFileInfo& info : files) {
        QFile file(info.filePath());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << qPrintable(info.filePath());
        const QByteArray bytes = file.readAll();
        SCOPED_TRACE(qPrintable(info.fileName()));
        EXPECT_EQ(GetParam().body(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                                  std::size_t(bytes.size())),
                  0);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Targets, FuzzInputsTest,
    ::testing::Values(Target{"fuzz_xaml_reader", &formloom::fuzz::xaml_reader::FuzzOne},
                      Target{"fuzz_xml_stores", &formloom::fuzz::xml_stores::FuzzOne},
                      Target{"fuzz_expression", &formloom::fuzz::expression::FuzzOne},
                      Target{"fuzz_item_records", &formloom::fuzz::item_records::FuzzOne}),
    [](const ::testing::TestParamInfo<Target>& target) { return std::string(target.param.name); });

} // namespace
