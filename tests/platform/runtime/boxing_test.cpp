/*
 * Values are boxed into QVariant, unboxed again, and exchanged with boost::any, with checks on
 * which types are let through. Unboxing demands the exact type and gives an empty result
 * otherwise, with no numeric conversion. The bridge to boost::any works in both directions: a held
 * native value becomes a box, and a box can replace a held value if its type fits. Null handling
 * and the type names for boxes are checked in between.
 */
#include "platform/runtime/any_bridge.h"
#include "platform/runtime/boxing.h"
#include "tests/fixture/test_fixture.h"

#include <QDateTime>
#include <QUuid>

#include <string>
#include <vector>

namespace {

using formloom::test::FormloomTest;
using runtime::AnyAssignment;
using runtime::AnyBridge;
using runtime::Box;
using runtime::Unbox;

class BoxingTest : public FormloomTest {};

TEST_F(BoxingTest, UnboxesOnlyTheExactType) {
    EXPECT_EQ(Unbox<int>(Box(7)), 7);
    EXPECT_EQ(Unbox<double>(Box(7)), std::nullopt);
    EXPECT_EQ(Unbox<qint64>(Box(7)), std::nullopt);
    EXPECT_EQ(Unbox<uint>(Box(7)), std::nullopt);
    EXPECT_EQ(Unbox<int>(Box(7u)), std::nullopt);
    EXPECT_EQ(Unbox<float>(Box(1.5)), std::nullopt);
    EXPECT_EQ(Unbox<int>(Box(QStringLiteral("7"))), std::nullopt);
    EXPECT_EQ(Unbox<bool>(Box(1)), std::nullopt);
    EXPECT_EQ(Unbox<int>(QVariant()), std::nullopt);
    // A C string is boxed as QString, so that is the type to ask for.
    EXPECT_EQ(Unbox<QString>(Box("text")), QStringLiteral("text"));
    // Asking for QVariant gives back the box itself, whatever it holds.
    EXPECT_EQ(Unbox<QVariant>(Box(2.5)), QVariant(2.5));

    QObject object;
    EXPECT_EQ(runtime::UnboxObject<QObject>(Box(&object)), &object);
    // For objects a mismatch is reported as a null pointer, not as an empty optional.
    EXPECT_EQ(runtime::UnboxObject<QObject>(Box(1)), nullptr);
}

TEST_F(BoxingTest, NullAndTypeNames) {
    QObject object;
    // A null object pointer counts as null although its box has a type. Zero, false, an empty
    // string and a default-constructed date or id do not: they are values and keep their type
    // names.
    const struct {
        QVariant value;
        bool null;
        const char* name;
    } cases[] = {
        {QVariant(), true, "null"},
        {runtime::Null(), true, "null"},
        {Box(static_cast<QObject*>(nullptr)), true, "null"},
        {Box(0), false, "Int32"},
        {Box(0u), false, "UInt32"},
        {Box(qint64(0)), false, "Int64"},
        {Box(0.0), false, "Double"},
        {Box(0.0f), false, "Single"},
        {Box(false), false, "Boolean"},
        {Box(QString()), false, "String"},
        {Box(QDateTime()), false, "DateTime"},
        {Box(QUuid()), false, "Guid"},
        {Box(&object), false, "QObject"},
        {Box(QStringList()), false, "QStringList"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(runtime::IsNull(c.value), c.null) << c.name;
        EXPECT_EQ(runtime::BoxedTypeName(c.value), QLatin1String(c.name));
    }
}

TEST_F(BoxingTest, NativeValuesBecomeBoxes) {
    const wchar_t* wide = L"Wand";
    const struct {
        boost::any native;
        QVariant boxed;
    } cases[] = {
        {true, Box(true)},
        {-3, Box(-3)},
        {3u, Box(3u)},
        {1.5f, Box(1.5f)},
        {2.5, Box(2.5)},
        {"Wand", Box(QStringLiteral("Wand"))},
        {wide, Box(QStringLiteral("Wand"))},
        {static_cast<const wchar_t*>(nullptr), Box(QString())},
        {std::wstring(L"Wand"), Box(QStringLiteral("Wand"))},
    };
    for (const auto& c : cases) {
        const std::optional<QVariant> boxed = AnyBridge::ToVariant(c.native);
        ASSERT_TRUE(boxed) << AnyBridge::HeldTypeName(c.native).toStdString();
        // Compared separately because QVariant equality promotes numbers: a box of 3 equals a box
        // of 3u, so a wrong numeric type would pass the value check alone.
        EXPECT_EQ(boxed->metaType(), c.boxed.metaType()) << AnyBridge::HeldTypeName(c.native).toStdString();
        EXPECT_EQ(*boxed, c.boxed);
    }
    // An empty holder and an unsupported type both give no box, which differs from a box holding
    // null.
    EXPECT_EQ(AnyBridge::ToVariant(boost::any()), std::nullopt);
    EXPECT_EQ(AnyBridge::ToVariant(std::vector<int>{1}), std::nullopt);
    EXPECT_EQ(AnyBridge::HeldTypeName(std::wstring()), QStringLiteral("std::wstring"));
    EXPECT_EQ(AnyBridge::HeldTypeName(boost::any()), QStringLiteral("empty"));
}

TEST_F(BoxingTest, BoxesReplaceHeldNativeValuesOfTheirOwnType) {
    boost::any number = 1;
    EXPECT_EQ(AnyBridge::AssignToAny(number, Box(7)), AnyAssignment::Assigned);
    EXPECT_EQ(boost::any_cast<int>(number), 7);
    // The double 8.0 is refused even though it would fit an int exactly.
    EXPECT_EQ(AnyBridge::AssignToAny(number, Box(8.0)), AnyAssignment::TypeMismatch);
    EXPECT_EQ(AnyBridge::AssignToAny(number, QVariant()), AnyAssignment::TypeMismatch);
    // The refused assignments left 7 in place. The cast also throws if the held type had changed.
    EXPECT_EQ(boost::any_cast<int>(number), 7);

    boost::any text = std::wstring(L"old");
    EXPECT_EQ(AnyBridge::AssignToAny(text, Box(QStringLiteral("Wand"))), AnyAssignment::Assigned);
    EXPECT_EQ(boost::any_cast<std::wstring>(text), L"Wand");
    // Null clears a held string to empty text, whereas the held int above refuses an empty
    // QVariant as a mismatch.
    EXPECT_EQ(AnyBridge::AssignToAny(text, runtime::Null()), AnyAssignment::Assigned);
    EXPECT_EQ(boost::any_cast<std::wstring>(text), L"");
    EXPECT_EQ(AnyBridge::AssignToAny(text, Box(3)), AnyAssignment::TypeMismatch);

    boost::any empty;
    // The held value decides which type is accepted, so with nothing held there is no type to
    // match and the holder stays empty.
    EXPECT_EQ(AnyBridge::AssignToAny(empty, Box(1)), AnyAssignment::Unsupported);
    EXPECT_TRUE(empty.empty());
    boost::any other = std::vector<int>{1};
    EXPECT_EQ(AnyBridge::AssignToAny(other, Box(1)), AnyAssignment::Unsupported);
}

} // namespace
