/*
 * Checks the conversion of values between boost::any on the native side and QVariant on the
 * managed side, and the lookup of the modules that hold marshallers. Boxing goes by the exact type
 * held and gives an invalid QVariant for types outside the table; the way back fills an existing
 * slot and never changes its type. Records name their marshaller as module, bang, class, and the
 * later tests follow such a location to the module's file path.
 */
#include "engine/dialogs/loosely_coupled_caller.h"
#include "engine/dialogs/value_conversion.h"
#include "include/formloom/dialog_controller_data.h"
#include "include/formloom/dialog_controller_data_wrapper.h"
#include "include/tevkor/guid.h"
#include "platform/runtime/exceptions.h"
#include "tests/fixture/test_fixture.h"

#include <QFile>
#include <QUuid>

#include <boost/any.hpp>

#include <functional>
#include <string>

namespace {

using namespace ValueConversion;

// Adds nothing to the base fixture; it gives the tests their own suite name.
class ValueConversionTest : public formloom::test::FormloomTest {};

// A record whose marshaller lives in a module that is not installed.
class OrphanRecord : public IDialogControllerData {
public:
    // Keeps the pointer without copying the text, so the text must outlive the record and its
    // clones; the test passes a literal.
    explicit OrphanRecord(const wchar_t* location) : m_location(location) {}
    // Returns a new object, which the caller has to delete. Both records point to the same
    // location text.
    IDialogControllerData* Clone() const override { return new OrphanRecord(*this); }
    const wchar_t* GetMarshallerClassLocation() const override { return m_location; }

private:
    const wchar_t* m_location;
};

TEST_F(ValueConversionTest, NativeValuesBoxByTheTable) {
    // The same value as the text in the guid case: three numbers followed by eight single bytes.
    const GUID id{0x4b1682d8, 0x3aeb, 0x498b, {0xbe, 0x2c, 0x21, 0x1b, 0x50, 0x8a, 0x83, 0x69}};
    int anchor = 0;
    // The casts in the table fix the type that the any holds. Without the one to void*, for
    // instance, the any would hold an int* and be a different case. The unsigned 4294967295 does
    // not fit into an int, so it shows that the value keeps its unsigned type and does not turn
    // into -1.
    const struct {
        const char* name;
        boost::any value;
        QVariant expected;
    } cases[] = {
        {"bool", true, QVariant(true)},
        {"int", -5, QVariant(-5)},
        {"unsigned", 4294967295u, QVariant::fromValue(4294967295u)},
        {"float", 1.5f, QVariant::fromValue(1.5f)},
        {"double", 2.25, QVariant(2.25)},
        {"narrow text", static_cast<const char*>("abc"), QVariant(QStringLiteral("abc"))},
        {"wide text", static_cast<const wchar_t*>(L"\u00e4x"), QVariant(QStringLiteral("\u00e4x"))},
        {"pointer", static_cast<void*>(&anchor), QVariant::fromValue(static_cast<void*>(&anchor))},
        {"guid", id, QVariant::fromValue(QUuid(QStringLiteral("{4b1682d8-3aeb-498b-be2c-211b508a8369}")))},
        // Converted one way only, or not at all.
        {"wide string", std::wstring(L"x"), QVariant()},
        {"long", 7L, QVariant()},
        {"empty", boost::any(), QVariant()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QVariant boxed = getDotNetObjectForBoostAny(c.value, nullptr);
        // Compared apart from the value, because QVariant treats numbers of different types as
        // equal when their values match; an int 2 would otherwise pass for a double 2.0.
        EXPECT_EQ(boxed.metaType(), c.expected.metaType());
        EXPECT_EQ(boxed, c.expected);
    }
}

TEST_F(ValueConversionTest, ManagedValuesReplaceHeldValuesOfTheirExactType) {
    const struct {
        const char* name;
        boost::any slot;
        QVariant value;
        // False only where the box has another type than a slot that the table does fill.
        bool result;
        // Reads the slot with a cast to its original type, which throws if the conversion replaced
        // that type.
        std::function<bool(const boost::any&)> check;
    } cases[] = {
        {"bool", false, QVariant(true), true, [](const boost::any& a) { return boost::any_cast<bool>(a); }},
        {"int", 0, QVariant(42), true, [](const boost::any& a) { return boost::any_cast<int>(a) == 42; }},
        {"float", 0.f, QVariant::fromValue(0.5f), true,
         [](const boost::any& a) { return boost::any_cast<float>(a) == 0.5f; }},
        {"double", 0.0, QVariant(-1.25), true,
         [](const boost::any& a) { return boost::any_cast<double>(a) == -1.25; }},
        {"wstring", std::wstring(L"old"), QVariant(QStringLiteral("neu")), true,
         [](const boost::any& a) { return boost::any_cast<std::wstring>(a) == L"neu"; }},
        {"wstring from null", std::wstring(L"old"), QVariant(), true,
         [](const boost::any& a) { return boost::any_cast<std::wstring>(a).empty(); }},
        // A box of another type never damages the slot.
        {"int from double", 3, QVariant(2.5), false,
         [](const boost::any& a) { return boost::any_cast<int>(a) == 3; }},
        {"double from int", 1.0, QVariant(2), false,
         [](const boost::any& a) { return boost::any_cast<double>(a) == 1.0; }},
        // Types the table does not fill are left alone, and that is no failure.
        {"unsigned", 9u, QVariant(1), true,
         [](const boost::any& a) { return boost::any_cast<unsigned>(a) == 9u; }},
        {"empty", boost::any(), QVariant(1), true, [](const boost::any& a) { return a.empty(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases are constant, so each one works on a copy of its slot.
        boost::any slot = c.slot;
        // An int slot holding 3 that is offered 2.5 gives false and keeps its 3; nothing is
        // rounded or cut. A wide text is different for a null value: it becomes empty, and that
        // counts as success.
        EXPECT_EQ(setBoostAnyFromDotNetObject(slot, c.value, nullptr), c.result);
        EXPECT_TRUE(c.check(slot));
    }
}

TEST_F(ValueConversionTest, LocationsAreSplitAtTheFirstBang) {
    // An empty location is allowed and gives no marshaller, whereas a text without a bang is
    // malformed and throws.
    EXPECT_EQ(createMarshallerInstance(QString()), nullptr);
    EXPECT_THROW(
        createMarshallerInstance(QStringLiteral("FormbridgeNativeDataMarshallers.IntListMarshaller")),
        runtime::ArgumentException);
    // A module that is not installed gives no marshaller; the record then converts to nothing.
    EXPECT_EQ(
        createMarshallerInstance(QStringLiteral("NoSuchBridge!NativeDataMarshallers.IntListMarshaller")),
        nullptr);
    // Here NoSuchBridge is the module and the rest, dots included, is the class.
    const OrphanRecord orphan(L"NoSuchBridge!NativeDataMarshallers.IntListMarshaller");
    EXPECT_FALSE(convertFromNative(&orphan, nullptr).isValid());
    // The same record wrapped in an any: both routes end in an invalid QVariant, without an
    // exception.
    EXPECT_FALSE(getDotNetObjectForBoostAny(DialogControllerDataWrapper(&orphan), nullptr).isValid());
    // A class the module does not have is reported and gives nothing.
    ExpectWarning(QStringLiteral("couldn't load NativeDataMarshallers.Missing from"));
    // This module can be found and only the class is missing, so the result is still null, but a
    // warning goes with it.
    EXPECT_EQ(createMarshallerInstance(QStringLiteral("Formbridge!NativeDataMarshallers.Missing")), nullptr);
}

TEST_F(ValueConversionTest, ModulePathsKeepTheirFormAndFallBackToTheDebugBuild) {
    const QString folder = TempPath();
    // The ending is added only where it is missing and is recognised in any case, so DLL stays in
    // capitals. The part after the dot in Korvane.Dialogs is no such ending, and .dll is appended
    // to it.
    const struct {
        const char* name;
        const char* expected;
    } names[] = {{"Bridge", "\\Bridge.dll"},
                 {"Bridge.dll", "\\Bridge.dll"},
                 {"Bridge.DLL", "\\Bridge.DLL"},
                 {"Korvane.Dialogs", "\\Korvane.Dialogs.dll"}};
    for (const auto& n : names)
        EXPECT_EQ(LooselyCoupledCaller::getFullPathForDll(folder, QString::fromUtf8(n.name)),
                  folder + QString::fromUtf8(n.expected));

    // Only the debug build exists: its name is taken.
    QFile debugBuild(folder + QStringLiteral("/libBridgeD.so"));
    // Opening for writing creates the file; it stays empty, since the search looks only for its
    // existence.
    ASSERT_TRUE(debugBuild.open(QIODevice::WriteOnly));
    debugBuild.close();
    // Bridge.dll is not there, so the D goes in before the ending. The answer keeps the backslash
    // and the .dll form although the file on disk is called libBridgeD.so.
    EXPECT_EQ(LooselyCoupledCaller::FindAssemblyFullPathFromBaseName(folder, QStringLiteral("Bridge.dll")),
              folder + QStringLiteral("\\BridgeD.dll"));
    // Translates that form into the real file: a slash for the backslash, lib in front and .so for
    // .dll. The D is part of the name and stays.
    EXPECT_EQ(LooselyCoupledCaller::NativePath(folder + QStringLiteral("\\BridgeD.dll")),
              folder + QStringLiteral("/libBridgeD.so"));
    // Both exist: the release build wins.
    QFile release(folder + QStringLiteral("/libBridge.so"));
    ASSERT_TRUE(release.open(QIODevice::WriteOnly));
    release.close();
    // Asked without the ending this time. The debug file is still there, so the result shows the
    // order of the search.
    EXPECT_EQ(LooselyCoupledCaller::FindAssemblyFullPathFromBaseName(folder, QStringLiteral("Bridge")),
              folder + QStringLiteral("\\Bridge.dll"));
}

} // namespace
