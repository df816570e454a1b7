/*
 * Checks two lookups built on Qt meta-objects. TypeRegistry maps full names and meta-objects to
 * type entries and creates instances from them; ClassAttributes reads Q_CLASSINFO entries, either
 * of one class or along its whole base chain. The small class family below supplies the data, so
 * the expected lists follow directly from its declarations. Entries registered here stay in the
 * registry after a test, which is why each test uses names of its own.
 */
#include "platform/runtime/class_attributes.h"
#include "platform/runtime/type_registry.h"
#include "tests/fixture/test_fixture.h"

#include <QObject>

namespace {

using formloom::test::FormloomTest;
using runtime::AttributeLookup;
using runtime::ClassAttributes;
using runtime::TypeRegistry;

// The colon in the last key separates an attribute from the member it applies to:
// VisibleToNativeHandlers for Width, with the value "2".
class BaseControl : public QObject {
    Q_OBJECT
    Q_CLASSINFO("RequiresResources", "1")
    Q_CLASSINFO("MarshallerClassLocation", "Formbridge!NativeDataMarshallers.IntListMarshaller")
    Q_CLASSINFO("VisibleToNativeHandlers:Width", "2")
};

// Repeats a key within one class and repeats a key of its base, so the tests can tell collecting
// values from overriding them. The hexadecimal form checks the number parsing.
class ListControl : public BaseControl {
    Q_OBJECT
    Q_CLASSINFO("RequiresResources", "2")
    Q_CLASSINFO("RequiresResources", "0x4")
    Q_CLASSINFO("VisibleToNativeHandlers:Height", "1")
};

class Unrelated : public QObject {
    Q_OBJECT
};

class TypesTest : public FormloomTest {};

TEST_F(TypesTest, CreatesRegisteredTypesByName) {
    TypeRegistry::Register<ListControl>(QStringLiteral("Runtime.Tests"), QStringLiteral("ListControl"));
    std::unique_ptr<QObject> created = TypeRegistry::Create(QStringLiteral("Runtime.Tests.ListControl"));
    ASSERT_TRUE(created);
    EXPECT_TRUE(qobject_cast<ListControl*>(created.get()));
    // The second way in: the entry is found through the class's meta-object, without its name.
    EXPECT_EQ(TypeRegistry::Find(&ListControl::staticMetaObject)->name, QStringLiteral("ListControl"));
    EXPECT_FALSE(TypeRegistry::Create(QStringLiteral("Runtime.Tests.Missing")));
    EXPECT_FALSE(TypeRegistry::Create(QString()));

    // The last two fields stay empty, so the entry is known but has nothing to create an object
    // with. Create then answers null, as it does for an unknown name.
    TypeRegistry::Register({QStringLiteral("Runtime.Tests"),
                            QStringLiteral("Abstract"),
                            &BaseControl::staticMetaObject,
                            {},
                            {}});
    EXPECT_FALSE(TypeRegistry::Create(QStringLiteral("Runtime.Tests.Abstract")));
}

TEST_F(TypesTest, ReplacedEntriesStayReadable) {
    TypeRegistry::Register<Unrelated>(QStringLiteral("Runtime.Tests"), QStringLiteral("Replaced"),
                                      QStringLiteral("First"));
    // This pointer is kept across the replacement on purpose. It must still read "First"
    // afterwards, so Register may neither overwrite nor free the old entry.
    const runtime::TypeInfo* first = TypeRegistry::Find(QStringLiteral("Runtime.Tests.Replaced"));
    TypeRegistry::Register<Unrelated>(QStringLiteral("Runtime.Tests"), QStringLiteral("Replaced"),
                                      QStringLiteral("Second"));
    EXPECT_EQ(first->module, QStringLiteral("First"));
    EXPECT_EQ(TypeRegistry::Find(QStringLiteral("Runtime.Tests.Replaced"))->module, QStringLiteral("Second"));
    EXPECT_EQ(TypeRegistry::Find(&Unrelated::staticMetaObject)->module, QStringLiteral("Second"));
    // Only "Second" is removed, and the earlier entry must not come back into view, neither by
    // name nor by meta-object.
    TypeRegistry::RemoveModule(QStringLiteral("Second"));
    EXPECT_EQ(TypeRegistry::Find(QStringLiteral("Runtime.Tests.Replaced")), nullptr);
    EXPECT_EQ(TypeRegistry::Find(&Unrelated::staticMetaObject), nullptr);
}

TEST_F(TypesTest, AssignabilityFollowsTheClassChain) {
    // A class counts as assignable to itself and to any base, but not the other way round. A null
    // on either side gives false.
    const struct {
        const QMetaObject* type;
        const QMetaObject* base;
        bool assignable;
    } cases[] = {
        {&ListControl::staticMetaObject, &BaseControl::staticMetaObject, true},
        {&ListControl::staticMetaObject, &ListControl::staticMetaObject, true},
        {&ListControl::staticMetaObject, &QObject::staticMetaObject, true},
        {&BaseControl::staticMetaObject, &ListControl::staticMetaObject, false},
        {&Unrelated::staticMetaObject, &BaseControl::staticMetaObject, false},
        {nullptr, &QObject::staticMetaObject, false},
        {&ListControl::staticMetaObject, nullptr, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TypeRegistry::IsAssignableTo(c.type, c.base), c.assignable)
            << (c.type ? c.type->className() : "null") << " to " << (c.base ? c.base->className() : "null");
}

TEST_F(TypesTest, ClassAttributesCollectAlongTheChain) {
    const QMetaObject* list = &ListControl::staticMetaObject;
    // The class's own values come first in the order of declaration, then those of the base: "2",
    // "0x4", "1".
    EXPECT_EQ(ClassAttributes::Values(list, u"RequiresResources"),
              QStringList({QStringLiteral("2"), QStringLiteral("0x4"), QStringLiteral("1")}));
    EXPECT_EQ(ClassAttributes::Values(list, u"RequiresResources", AttributeLookup::Own),
              QStringList({QStringLiteral("2"), QStringLiteral("0x4")}));
    // The values along the chain are combined: 2 | 4 | 1 = 7. The base class alone gives 1.
    EXPECT_EQ(ClassAttributes::Flags(list, u"RequiresResources"), 7u);
    EXPECT_EQ(ClassAttributes::Flags(&BaseControl::staticMetaObject, u"RequiresResources"), 1u);
    // Without the attribute the answer is empty and not 0, so "not declared" stays distinct from
    // "declared with no flags".
    EXPECT_EQ(ClassAttributes::Flags(&Unrelated::staticMetaObject, u"RequiresResources"), std::nullopt);

    // An attribute of the base only: found when inherited attributes count, not among the class's own.
    EXPECT_EQ(ClassAttributes::Value(list, u"MarshallerClassLocation"),
              QStringLiteral("Formbridge!NativeDataMarshallers.IntListMarshaller"));
    EXPECT_EQ(ClassAttributes::Value(list, u"MarshallerClassLocation", AttributeLookup::Own), std::nullopt);
    EXPECT_TRUE(ClassAttributes::Values(nullptr, u"RequiresResources").isEmpty());

    using Pairs = std::vector<std::pair<QString, QString>>;
    // Each pair holds the member name from behind the colon and its value. Height is declared in
    // ListControl and so comes before the inherited Width.
    EXPECT_EQ(ClassAttributes::MembersWith(list, u"VisibleToNativeHandlers"),
              (Pairs{{QStringLiteral("Height"), QStringLiteral("1")},
                     {QStringLiteral("Width"), QStringLiteral("2")}}));
    EXPECT_EQ(ClassAttributes::MemberValues(list, u"VisibleToNativeHandlers", u"Width"),
              QStringList{QStringLiteral("2")});
    EXPECT_TRUE(
        ClassAttributes::MemberValues(list, u"VisibleToNativeHandlers", u"Width", AttributeLookup::Own)
            .isEmpty());
}

} // namespace

#include "types_test.moc"
