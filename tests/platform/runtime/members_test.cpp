/*
 * Drives a QObject through Members purely by name: properties are read and written, methods
 * invoked and signals subscribed to, with Probe as the target. Values travel as QVariant in both
 * directions. A name that cannot be served is answered with an empty optional or false, whereas a
 * value of the wrong type and an exception inside a method surface as exceptions. The last test
 * adds a MemberProvider, which is asked after the meta-object and has to be removed again because
 * it is registered with Members and not with one object.
 */
#include "platform/runtime/boxing.h"
#include "platform/runtime/exception_chain.h"
#include "platform/runtime/exceptions.h"
#include "platform/runtime/members.h"
#include "tests/fixture/test_fixture.h"

#include <QObject>

namespace {

using formloom::test::FormloomTest;
using runtime::Box;
using runtime::Members;

class Probe : public QObject {
    Q_OBJECT
    Q_PROPERTY(int Count MEMBER m_count)
    Q_PROPERTY(QString Caption MEMBER m_caption)
    Q_PROPERTY(double Ratio READ Ratio)
    Q_PROPERTY(Probe* Buddy MEMBER m_buddy)
    Q_PROPERTY(QVariant Anything MEMBER m_anything)
public:
    double Ratio() const { return 0.5; }

    Q_INVOKABLE int Add(int a, int b) const { return a + b; }
    // Both overloads share name and argument count, so only the argument's type can pick one: 7
    // gives "int" and a QString gives "text".
    Q_INVOKABLE QString Kind(int) const { return QStringLiteral("int"); }
    Q_INVOKABLE QString Kind(const QString&) const { return QStringLiteral("text"); }
    Q_INVOKABLE QVariant Wrap(const QVariant& value) const { return value; }
    // Returns nothing, so the counter is the only proof that the call arrived.
    Q_INVOKABLE void Touch() { ++touched; }
    Q_INVOKABLE void Fail() { throw runtime::IOException(QStringLiteral("disk full")); }

    int touched = 0;
    int m_count = 3;
    QString m_caption;
    Probe* m_buddy = nullptr;
    QVariant m_anything;

Q_SIGNALS:
    void Changed(int count, const QString& why);

protected:
    // Q_INVOKABLE puts this method into the meta-object although it is protected, so Invoke and
    // List have to check the access level and cannot rely on its absence.
    Q_INVOKABLE void Hidden() {}
};

class MembersTest : public FormloomTest {};

TEST_F(MembersTest, ReadsAndWritesPropertiesByName) {
    Probe probe;
    EXPECT_TRUE(Members::Write(&probe, u"Count", Box(5)));
    EXPECT_EQ(Members::Read(&probe, u"Count"), QVariant(5));
    EXPECT_EQ(Members::Read(&probe, u"Ratio"), QVariant(0.5));

    // Exact types only: no text-to-number or number-to-number conversion.
    EXPECT_THROW(Members::Write(&probe, u"Count", Box(QStringLiteral("7"))), runtime::ArgumentException);
    // Even 7.0, which would fit an int without loss, is refused. The value 5 from the first write
    // then shows that neither refused write changed the property.
    EXPECT_THROW(Members::Write(&probe, u"Count", Box(7.0)), runtime::ArgumentException);
    EXPECT_EQ(probe.m_count, 5);

    // A null value writes the type's default.
    EXPECT_TRUE(Members::Write(&probe, u"Count", runtime::Null()));
    EXPECT_EQ(probe.m_count, 0);

    // Objects: a derived pointer fits, another class does not, null clears.
    Probe buddy;
    EXPECT_TRUE(Members::Write(&probe, u"Buddy", Box(&buddy)));
    EXPECT_EQ(probe.m_buddy, &buddy);
    QObject stranger;
    EXPECT_THROW(Members::Write(&probe, u"Buddy", Box(&stranger)), runtime::ArgumentException);
    // An invalid QVariant clears the pointer, in the same way that Null() resets Count to 0.
    EXPECT_TRUE(Members::Write(&probe, u"Buddy", QVariant()));
    EXPECT_EQ(probe.m_buddy, nullptr);
    EXPECT_TRUE(Members::Write(&probe, u"Anything", Box(QStringLiteral("any"))));
    EXPECT_EQ(probe.m_anything, QVariant(QStringLiteral("any")));
}

TEST_F(MembersTest, MissingMembersGiveNeutralAnswers) {
    Probe probe;
    EXPECT_EQ(Members::Read(&probe, u"Missing"), std::nullopt);
    // A null object counts as a missing member and not as an error, so callers can pass on an
    // object they failed to find.
    EXPECT_EQ(Members::Read(nullptr, u"Count"), std::nullopt);
    EXPECT_EQ(Members::Read(&probe, u""), std::nullopt);
    EXPECT_FALSE(Members::Write(&probe, u"Missing", Box(1)));
    EXPECT_FALSE(Members::Write(&probe, u"Ratio", Box(1.0))); // read-only
    EXPECT_FALSE(Members::Write(nullptr, u"Count", Box(1)));

    // The 99 is a marker: if any refused call below wrote to its out parameter, the comparison at
    // the end of the block would notice.
    QVariant result = Box(99);
    EXPECT_FALSE(Members::Invoke(&probe, u"Missing", {}, &result));
    EXPECT_FALSE(Members::Invoke(&probe, u"Add", {1}, &result));       // too few arguments
    EXPECT_FALSE(Members::Invoke(&probe, u"Add", {1, 2.0}, &result));  // double where int is expected
    EXPECT_FALSE(Members::Invoke(&probe, u"Hidden", {}, &result));     // not public
    EXPECT_FALSE(Members::Invoke(&probe, u"Changed", {1, QString()})); // events are not called
    EXPECT_FALSE(Members::Invoke(nullptr, u"Add", {1, 2}, &result));
    EXPECT_EQ(result, QVariant(99));
    EXPECT_FALSE(Members::Subscribe(&probe, u"Missing", [](const QVariantList&) {}));
}

TEST_F(MembersTest, InvokesMethodsByName) {
    Probe probe;
    QVariant result;
    ASSERT_TRUE(Members::Invoke(&probe, u"Add", {2, 3}, &result));
    EXPECT_EQ(result, QVariant(5));
    ASSERT_TRUE(Members::Invoke(&probe, u"Kind", {QStringLiteral("x")}, &result));
    EXPECT_EQ(result, QVariant(QStringLiteral("text")));
    ASSERT_TRUE(Members::Invoke(&probe, u"Kind", {7}, &result));
    EXPECT_EQ(result, QVariant(QStringLiteral("int")));
    // Wrap takes a QVariant, so the double is passed through unconverted and comes back as 1.5.
    ASSERT_TRUE(Members::Invoke(&probe, u"Wrap", {1.5}, &result));
    EXPECT_EQ(result, QVariant(1.5));
    ASSERT_TRUE(Members::Invoke(&probe, u"Touch", {}, &result));
    // The variant still held 1.5 from the previous call, so an invalid result shows that a method
    // without a return value clears it.
    EXPECT_FALSE(result.isValid());
    EXPECT_EQ(probe.touched, 1);
}

TEST_F(MembersTest, ExceptionOfAMethodArrivesWrapped) {
    Probe probe;
    try {
        Members::Invoke(&probe, u"Fail");
        // FAIL returns from the test, so this line is reached only when Invoke swallowed the
        // exception.
        FAIL() << "the method's exception was lost";
    } catch (const runtime::TargetInvocationException& e) {
        // Here ExceptionChain is given the caught exception itself. Level 0 is the wrapper and
        // level 1 is what Fail threw.
        const auto chain = runtime::ExceptionChain(e);
        ASSERT_EQ(chain.size(), 2u);
        EXPECT_EQ(chain[1].typeName, QStringLiteral("runtime::IOException"));
        EXPECT_EQ(chain[1].message, QStringLiteral("disk full"));
    }
}

TEST_F(MembersTest, SubscribesToEventsByName) {
    auto probe = std::make_unique<Probe>();
    std::vector<QVariantList> calls;
    // The handler pushes into calls by reference, so the vector has to outlive each connection
    // that uses it. The arguments arrive as a list in the signal's parameter order.
    runtime::EventSubscription subscription =
        Members::Subscribe(probe.get(), u"Changed", [&](const QVariantList& args) { calls.push_back(args); });
    ASSERT_TRUE(subscription.IsConnected());
    Q_EMIT probe->Changed(4, QStringLiteral("typed"));
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0], QVariantList({4, QStringLiteral("typed")}));

    subscription.Disconnect();
    Q_EMIT probe->Changed(5, QString());
    // The count stays at 1 because the second emit found no handler.
    EXPECT_EQ(calls.size(), 1u);

    // A handler may detach itself while it runs.
    runtime::EventSubscription once;
    int onceCalls = 0;
    // The lambda captures the variable and not its value. By the time the signal is emitted the
    // assignment is complete, so Disconnect acts on the live subscription. The first emit raises
    // onceCalls to 1 and the second no longer reaches the handler.
    once = Members::Subscribe(probe.get(), u"Changed", [&](const QVariantList&) {
        ++onceCalls;
        once.Disconnect();
    });
    Q_EMIT probe->Changed(6, QString());
    Q_EMIT probe->Changed(7, QString());
    EXPECT_EQ(onceCalls, 1);

    // The handler goes with its context, and with the source.
    auto context = std::make_unique<QObject>();
    // The extra argument ties the connection to the life of context. The handler itself uses
    // nothing from that object; only its destruction matters.
    runtime::EventSubscription withContext = Members::Subscribe(
        probe.get(), u"Changed", [&](const QVariantList& args) { calls.push_back(args); }, context.get());
    context.reset();
    EXPECT_FALSE(withContext.IsConnected());
    Q_EMIT probe->Changed(8, QString());
    EXPECT_EQ(calls.size(), 1u);
    runtime::EventSubscription withSource =
        Members::Subscribe(probe.get(), u"Changed", [](const QVariantList&) {});
    // From here on the subscription outlives its source, and IsConnected still has to answer, with
    // false.
    probe.reset();
    EXPECT_FALSE(withSource.IsConnected());
}

TEST_F(MembersTest, HandlerExceptionIsReportedAndStopsThere) {
    // The expectation is set up before the emit that triggers the warning. The text names the
    // signal, then the exception's type and its message.
    ExpectWarning(QStringLiteral("event handler for Changed threw: runtime::FormatException: bad count"));
    Probe probe;
    // The returned subscription is dropped at once and the handler is still expected to run, so a
    // connection does not end when its EventSubscription goes away.
    Members::Subscribe(&probe, u"Changed", [](const QVariantList&) {
        throw runtime::FormatException(QStringLiteral("bad count"));
    });
    // The exception must not escape from the emit; if it did, the test would fail here.
    Q_EMIT probe.Changed(1, QString());
}

// Supplies a member "Extra" and claims "Count", which the meta-object answers first.
class ExtraProvider : public runtime::MemberProvider {
public:
    std::optional<QVariant> Read(const QObject&, QStringView name) const override {
        // Answering to "Count" as well sets up a conflict with Probe's own property, which lets
        // the test see who is asked first.
        if (name == u"Extra" || name == u"Count")
            return QVariant(QStringLiteral("from provider"));
        return std::nullopt;
    }
    bool Write(QObject&, QStringView name, const QVariant& value) const override {
        // Returning false means that this provider does not have the member, just as the empty
        // optional does in Read.
        if (name != u"Extra")
            return false;
        written = value;
        return true;
    }
    void List(const QMetaObject&, std::vector<runtime::MemberInfo>& members) const override {
        members.push_back({QStringLiteral("Extra"), runtime::MemberKind::Property,
                           QMetaType::fromType<QString>(), 0, true});
    }
    // Mutable because Write is const in the provider interface, yet the test needs to see what
    // arrived.
    mutable QVariant written;
};

TEST_F(MembersTest, ProvidersAddMembersAfterTheMetaObject) {
    auto provider = std::make_shared<ExtraProvider>();
    Members::AddProvider(provider);
    Probe probe;
    // The 3 is the initial value of m_count; "from provider" here would mean that the provider had
    // overridden a real property.
    EXPECT_EQ(Members::Read(&probe, u"Count"), QVariant(3));
    EXPECT_EQ(Members::Read(&probe, u"Extra"), QVariant(QStringLiteral("from provider")));
    EXPECT_TRUE(Members::Write(&probe, u"Extra", Box(1)));
    // Extra is listed as a QString property, yet the provider receives the int unchanged, so the
    // exact type check for Count does not apply to it.
    EXPECT_EQ(provider->written, QVariant(1));

    const auto members = Members::List(&Probe::staticMetaObject);
    // Compares name and kind together, so a method called "Count" would not pass for the property.
    auto has = [&](const QString& name, runtime::MemberKind kind) {
        return std::any_of(members.begin(), members.end(),
                           [&](const runtime::MemberInfo& m) { return m.name == name && m.kind == kind; });
    };
    EXPECT_TRUE(has(QStringLiteral("Count"), runtime::MemberKind::Property));
    EXPECT_TRUE(has(QStringLiteral("Extra"), runtime::MemberKind::Property));
    EXPECT_TRUE(has(QStringLiteral("Add"), runtime::MemberKind::Method));
    EXPECT_TRUE(has(QStringLiteral("Changed"), runtime::MemberKind::Event));
    EXPECT_FALSE(has(QStringLiteral("Hidden"), runtime::MemberKind::Method));

    // Removal goes by address. A provider left registered would also answer in tests that run
    // later in the same process.
    Members::RemoveProvider(provider.get());
    EXPECT_EQ(Members::Read(&probe, u"Extra"), std::nullopt);
}

} // namespace

#include "members_test.moc"
