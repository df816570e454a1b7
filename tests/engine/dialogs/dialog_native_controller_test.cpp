/*
 * Drives a framework dialog through its native controller as a native caller would and checks what
 * comes back. TestDialog is the managed side, whose properties, method and signal the controller
 * reaches by name. Calls that belong to a native thread run in a Worker while the test thread
 * pumps, and their results land in locals that are read after Finish has joined the thread. Events
 * go the other way: RaisePing emits the signal, the controller fills the handler's slots and runs
 * it, and the handler notes what it got in a record outside itself. The last test covers the
 * property change forwarder, which needs no dialog.
 */
#include "engine/dialogs/dialog_creation.h"
#include "engine/dialogs/dialog_native_controller.h"
#include "engine/dialogs/property_change_to_native_forwarder.h"
#include "engine/manager/set_item_state_calls_cache.h"
#include "engine/windows/cwpf_window_helper.h"
#include "engine/windows/i_tev_maske_window.h"
#include "engine/windows/korvane_dialog.h"
#include "include/formloom/event_handler_helper.h"
#include "include/formloom/interface_manager.h"
#include "include/formloom/korvane_win_dialogs.h"
#include "include/formloom/korwen_dlg_template.h"
#include "include/formloom/object_ids.h"
#include "include/formloom/zuvadu_vadovezer_function_args.h"
#include "include/formloom/zuvadu_vadovezer_return_value.h"
#include "platform/ui/button.h"
#include "platform/ui/stack_panel.h"
#include "tests/engine/dialogs/dialog_road_fixture.h"

#include <QCoreApplication>
#include <QTest>
#include <QTimer>

#include <memory>
#include <string>
#include <vector>

namespace dialog_road {

// The arguments of the test dialog's event; two members reach native handlers.
struct PingArgs {
    // The class info values 1 and 2 match the slots in which RecordingHandler finds the text and
    // the number; slot 0 holds the event name.
    Q_GADGET
    Q_CLASSINFO("VisibleToNativeHandlers:Text", "1")
    Q_CLASSINFO("VisibleToNativeHandlers:Number", "2")
    Q_PROPERTY(QString Text MEMBER Text)
    Q_PROPERTY(int Number MEMBER Number)
public:
    QString Text;
    int Number = 0;
};

// A framework dialog with a member of each plain type, a method, an event and a cancel button.
class TestDialog : public KorvaneWpfControls::KorvaneDialog {
    Q_OBJECT
    Q_PROPERTY(QString Name MEMBER m_name)
    Q_PROPERTY(int Count MEMBER m_count)
    Q_PROPERTY(double Ratio MEMBER m_ratio)
    Q_PROPERTY(float Factor MEMBER m_factor)
    Q_PROPERTY(bool Flag MEMBER m_flag)
    Q_PROPERTY(void* Pointer MEMBER m_pointer)
    Q_PROPERTY(QVariant Nothing MEMBER m_nothing)
public:
    // Builds the smallest content that Escape can act on. The button's IsCancelProperty is what
    // ties the key to the cancel result 2 in ShowModalReportsTheDialogResult; its text plays no
    // part in the tests.
    TestDialog() {
        auto* panel = new ui::StackPanel();
        cancel = new ui::Button();
        cancel->setText(QStringLiteral("Cancel"));
        cancel->SetValue(ui::Button::IsCancelProperty, true);
        panel->AddChild(cancel);
        SetContent(panel);
    }
    // Q_INVOKABLE puts the method into the meta-object, which is what makes it callable by its
    // name as text.
    Q_INVOKABLE int Add(int a, int b) { return a + b; }
    // Raises the event as a user action would.
    void RaisePing(const QString& text, int number) {
        // The arguments travel as one QVariant holding a PingArgs, so the signal's signature says
        // nothing about the members; a receiver has to look them up through the gadget's
        // meta-object.
        Q_EMIT Pinged(QVariant::fromValue(PingArgs{text, number}));
    }

    ui::Button* cancel = nullptr;

Q_SIGNALS:
    void Pinged(QVariant args);

private:
    // The MEMBER properties above read and write these fields directly, without a setter, so a
    // value written through the controller can be read back unchanged.
    QString m_name;
    int m_count = 0;
    double m_ratio = 0.0;
    float m_factor = 0.0f;
    bool m_flag = false;
    void* m_pointer = nullptr;
    QVariant m_nothing;
};

// A managed object that announces its changes.
class Observed : public QObject {
    Q_OBJECT
    Q_PROPERTY(int Level MEMBER m_level NOTIFY LevelChanged)
public:
    // Emits on each call, even when the level stays the same, so one call stands for exactly one
    // notification.
    void SetLevel(int level) {
        m_level = level;
        Q_EMIT LevelChanged();
    }
Q_SIGNALS:
    void LevelChanged();

private:
    int m_level = 0;
};

} // namespace dialog_road

// This macro specializes a Qt template and so has to stand at global scope, which is why the
// namespace is closed before it and opened again after it.
Q_DECLARE_METATYPE(dialog_road::PingArgs)

namespace dialog_road {
namespace {

using Controller = IKorvaneWpfDialogNativeController;

// What the recording handler saw, kept outside the handler because the controller deletes the handler.
struct Seen {
    // One entry per run of the handler, so the sizes also tell how often it ran.
    std::vector<std::wstring> texts;
    std::vector<int> numbers;
    int deleted = 0;
    // Set by a handler that unregisters itself: true if its destructor ran before
    // UnregisterEventHandler returned.
    bool deletedWhileRunning = false;
};

// A handler with the event name, a text and a number as arguments. With `unregisterSelf` it unregisters
// its own cookie while it runs.
class RecordingHandler final : public IEventHandlerHelper {
public:
    // Keeps a reference to `seen`, which must outlive the handler because the destructor still
    // writes to it. Without a controller the handler leaves its registration alone.
    RecordingHandler(Seen& seen, Controller* controller = nullptr) : m_seen(seen), m_controller(controller) {}
    ~RecordingHandler() override { ++m_seen.deleted; }
    int GetArgumentCount() const override { return int(m_arguments.size()); }
    // Returns a reference into the handler's own storage, so whoever fills the slot changes what
    // Run reads afterwards. An index outside the three slots throws.
    boost::any& GetArgument(int index) override { return m_arguments.at(size_t(index)); }
    void Run() override {
        if (m_controller) {
            // The destructor raises the counter, so a count that changes across the call means
            // that this object is already gone.
            const int before = m_seen.deleted;
            m_controller->UnregisterEventHandler(cookie);
            m_seen.deletedWhileRunning = m_seen.deleted != before;
        }
        // Reads its own members after unregistering on purpose: the controller has to keep the
        // handler alive until Run has returned. The casts throw if a slot no longer holds the type
        // it was declared with.
        m_seen.texts.push_back(boost::any_cast<std::wstring>(m_arguments[1]));
        m_seen.numbers.push_back(boost::any_cast<int>(m_arguments[2]));
    }
    // The test sets this after registering, since the cookie does not exist before; it has to be
    // in place before the event is raised.
    int cookie = 0;

private:
    Seen& m_seen;
    Controller* m_controller;
    // The initial values fix the type of each slot: event name and text as std::wstring, the
    // number as int.
    std::vector<boost::any> m_arguments{std::wstring(), std::wstring(), 0};
};

// Global because a plain function pointer cannot carry state. It survives from test to test, so a
// test that uses it clears it first.
std::vector<std::wstring> g_functionCalls;
void RecordEventName(const wchar_t* name) {
    g_functionCalls.emplace_back(name);
}

class DialogNativeControllerTest : public DialogRoadTest {
protected:
    // A controller of a dialog that the test owns; weak, so that deleting it leaves the dialog.
    std::unique_ptr<Controller> Wrap(TestDialog& dialog) {
        // Moves ownership from the concrete type to the interface, so the tests see only what a
        // native caller sees. The dialog must be declared before the controller, which then dies
        // first.
        return std::unique_ptr<Controller>(createDialogNativeController(&dialog, true).release());
    }
};

TEST_F(DialogNativeControllerTest, EveryValueTypeIsWrittenAndReadFromAWorkerThread) {
    // Each output starts with a value that differs from the one written later, so a read that does
    // nothing cannot pass for a success.
    TestDialog dialog;
    const std::unique_ptr<Controller> controller = Wrap(dialog);
    int marker = 0;
    std::wstring name = L"untouched";
    int count = -1;
    double ratio = -1;
    float factor = -1;
    bool flag = false;
    void* pointer = nullptr;
    bool missing = true;
    int wrongType = 7;
    std::vector<bool> writes;
    Worker worker([&] {
        // The last two writes must fail and are negated, so eight times true is the expected list.
        // Writing 1.5 to Count shows that a double is refused for an int member and not cut to 1;
        // the 42 read back below confirms that the refused write left the member alone.
        writes = {controller->WriteData(L"Name", std::wstring(L"Haus Süd")),
                  controller->WriteData(L"Count", 42),
                  controller->WriteData(L"Ratio", 1.25),
                  controller->WriteData(L"Factor", 0.5f),
                  controller->WriteData(L"Flag", true),
                  controller->WriteData(L"Pointer", static_cast<void*>(&marker)),
                  !controller->WriteData(L"Missing", 1),
                  !controller->WriteData(L"Count", 1.5)};
        controller->ReadData(L"Name", name);
        controller->ReadData(L"Count", count);
        controller->ReadData(L"Ratio", ratio);
        controller->ReadData(L"Factor", factor);
        controller->ReadData(L"Flag", flag);
        controller->ReadData(L"Pointer", pointer);
        // Both reads must return false; the second one runs only if the first did. They share one
        // output, whose 7 must survive a missing member as well as a text read into an int.
        missing = controller->ReadData(L"Missing", wrongType) || controller->ReadData(L"Name", wrongType);
    });
    // The GUI thread pumps in here, so calls that the worker passes to it can be served. The
    // locals are compared only after this point, when the worker no longer writes to them.
    ASSERT_TRUE(worker.Finish());
    EXPECT_EQ(writes, std::vector<bool>(8, true));
    EXPECT_EQ(name, L"Haus Süd");
    EXPECT_EQ(count, 42);
    // 1.25, and 0.5 below, have exact binary forms, so comparing with plain equality is sound.
    EXPECT_EQ(ratio, 1.25);
    EXPECT_EQ(factor, 0.5f);
    EXPECT_TRUE(flag);
    EXPECT_EQ(pointer, &marker);
    EXPECT_FALSE(missing);
    EXPECT_EQ(wrongType, 7) << "a missing member or one of another type leaves the output";

    // A null text writes the empty text; a null record writes nothing.
    EXPECT_TRUE(controller->WriteData(L"Name", static_cast<const wchar_t*>(nullptr)));
    // The name was "Haus Süd" before, so the empty text shows that the null pointer did overwrite
    // it.
    EXPECT_EQ(dialog.property("Name").toString(), QString());
    EXPECT_FALSE(controller->WriteData(L"Name", static_cast<const IDialogControllerData*>(nullptr)));
}

TEST_F(DialogNativeControllerTest, CallMethodConvertsArgumentsAndAnswersTrueForAMissingMethod) {
    TestDialog dialog;
    const std::unique_ptr<Controller> controller = Wrap(dialog);
    // The return value object holds a reference to this variable; 2 + 40 arrives here as 42.
    int sum = 0;
    bool called = false, missing = false, nullName = true;
    Worker worker([&] {
        // The test never deletes the argument and return objects it creates with new; it relies on
        // the call taking them over.
        auto* args = new ZuvaduVadovezerFunctionArgs();
        args->Add(boost::any(2));
        args->Add(boost::any(40));
        called = controller->CallMethod(L"Add", args, new ZuvaduVadovezerReturnValueTo<int>(sum));
        // A true result does not prove that a method ran: an unknown name gives true too, and only
        // the null name below gives false.
        missing = controller->CallMethod(L"NoSuchMethod", nullptr, nullptr);
        // This object lives on the stack, so a call refused for its null name must not delete the
        // arguments it was given.
        ZuvaduVadovezerFunctionArgs keptArgs;
        nullName = controller->CallMethod(nullptr, &keptArgs, nullptr);
    });
    ASSERT_TRUE(worker.Finish());
    EXPECT_TRUE(called);
    EXPECT_EQ(sum, 42);
    EXPECT_TRUE(missing);
    EXPECT_FALSE(nullName);
}

TEST_F(DialogNativeControllerTest, EventsReachNativeHandlersWithTheMarkedMembers) {
    TestDialog dialog;
    const std::unique_ptr<Controller> controller = Wrap(dialog);
    Seen seen;
    g_functionCalls.clear();
    // The unknown event's cookie starts at -1 so that the 0 expected for a refusal must really
    // have been returned.
    int first = 0, second = 0, unknown = -1;
    // Kept in a variable, unlike the accepted handler, because the test has to delete it after the
    // refusal.
    auto* stray = new RecordingHandler(seen);
    Worker worker([&] {
        first = controller->RegisterEventHandler(L"Pinged", new RecordingHandler(seen));
        second = controller->RegisterEventHandler(L"Pinged", &RecordEventName);
        unknown = controller->RegisterEventHandler(L"NoSuchEvent", stray);
    });
    ASSERT_TRUE(worker.Finish());
    // A valid cookie is positive and a later registration gets a larger one, which leaves 0 free
    // to mean that nothing was registered.
    EXPECT_GT(first, 0);
    EXPECT_GT(second, first);
    EXPECT_EQ(unknown, 0);
    delete stray; // a refused handler stays the caller's
    EXPECT_EQ(seen.deleted, 1);

    // Both handlers have run when this returns, the object with text and number, the plain
    // function with the event name alone.
    dialog.RaisePing(QStringLiteral("Wall"), 3);
    EXPECT_EQ(seen.texts, std::vector<std::wstring>{L"Wall"});
    EXPECT_EQ(seen.numbers, std::vector<int>{3});
    EXPECT_EQ(g_functionCalls, std::vector<std::wstring>{L"Pinged"});

    // Unregistering deletes the handler, so the count goes from 1, the stray one, to 2. A cookie
    // works once: the second try gives false, just like a number that was never handed out.
    EXPECT_TRUE(controller->UnregisterEventHandler(first));
    EXPECT_EQ(seen.deleted, 2);
    EXPECT_FALSE(controller->UnregisterEventHandler(first));
    EXPECT_FALSE(controller->UnregisterEventHandler(9999));
    // Only the plain function is still registered: the texts stay at one entry while the function
    // calls grow from one to two.
    dialog.RaisePing(QStringLiteral("Roof"), 4);
    EXPECT_EQ(seen.texts.size(), 1u);
    EXPECT_EQ(g_functionCalls.size(), 2u);
}

// A handler that declares `count` slots and notes every slot it is asked for.
class CountedHandler final : public IEventHandlerHelper {
public:
    // Each slot starts as a std::wstring, also the one at index 2 that is offered the int Number.
    // `asked` must outlive the registration, as the handler keeps a reference to it.
    CountedHandler(int count, std::vector<int>& asked)
        : m_slots(static_cast<std::size_t>(count), boost::any(std::wstring())), m_asked(asked) {}
    int GetArgumentCount() const override { return int(m_slots.size()); }
    boost::any& GetArgument(int index) override {
        m_asked.push_back(index);
        return m_slots.at(static_cast<std::size_t>(index));
    }
    // The -1 can't be mistaken for a slot index, and its place in the list shows that the slots
    // were requested before the handler ran.
    void Run() override { m_asked.push_back(-1); }

private:
    std::vector<boost::any> m_slots;
    std::vector<int>& m_asked;
};

// The event has three values (its name and two marked members); a handler gets as many as it has slots.
TEST_F(DialogNativeControllerTest, AnEventFillsOnlyTheSlotsItsHandlerHas) {
    TestDialog dialog;
    const std::unique_ptr<Controller> controller = Wrap(dialog);
    // With no slots the handler still runs. Two slots get the name and the text, and the number is
    // dropped. Three slots take all values. With five, slots 3 and 4 are never requested.
    const struct {
        int slots;
        std::vector<int> asked; // -1: the handler ran
    } cases[] = {{0, {-1}}, {2, {0, 1, -1}}, {3, {0, 1, 2, -1}}, {5, {0, 1, 2, -1}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.slots);
        std::vector<int> asked;
        const int cookie = controller->RegisterEventHandler(L"Pinged", new CountedHandler(c.slots, asked));
        ASSERT_GT(cookie, 0);
        dialog.RaisePing(QStringLiteral("Wall"), 3);
        EXPECT_EQ(asked, c.asked);
        // Ends the registration within the round; a handler left over would write into this
        // round's vector, which is gone when the next event is raised.
        EXPECT_TRUE(controller->UnregisterEventHandler(cookie));
    }
}

TEST_F(DialogNativeControllerTest, AHandlerUnregisteringItselfIsDeletedAfterItsDelivery) {
    TestDialog dialog;
    const std::unique_ptr<Controller> controller = Wrap(dialog);
    Seen seen;
    // The raw pointer is good only until the event has been delivered, as the controller deletes
    // the handler then.
    auto* handler = new RecordingHandler(seen, controller.get());
    handler->cookie = controller->RegisterEventHandler(L"Pinged", handler);
    ASSERT_GT(handler->cookie, 0);
    dialog.RaisePing(QStringLiteral("Slab"), 1);
    EXPECT_FALSE(seen.deletedWhileRunning);
    EXPECT_EQ(seen.texts, std::vector<std::wstring>{L"Slab"}) << "the handler ran on after unregistering";
    // The deletion is put off, not dropped: right after the delivery the count is 1.
    EXPECT_EQ(seen.deleted, 1);
    // The second event must find no handler; a registration still in place would call a deleted
    // object.
    dialog.RaisePing(QStringLiteral("Slab"), 2);
    EXPECT_EQ(seen.texts.size(), 1u);
}

TEST_F(DialogNativeControllerTest, HandlersAreDetachedWhenTheControllerDies) {
    TestDialog dialog;
    Seen seen;
    {
        // The inner scope ends the controller while the dialog lives on, so the event below is
        // raised on a dialog that no longer has a controller.
        const std::unique_ptr<Controller> controller = Wrap(dialog);
        ASSERT_GT(controller->RegisterEventHandler(L"Pinged", new RecordingHandler(seen)), 0);
    }
    // The controller's destructor deletes handlers that were never unregistered.
    EXPECT_EQ(seen.deleted, 1);
    dialog.RaisePing(QStringLiteral("Beam"), 5);
    EXPECT_TRUE(seen.texts.empty());
}

// Shows the dialog modal from a worker thread and ends it with `end` once it is visible.
int ShowModalEndedBy(TestDialog& dialog, Controller& controller, const std::function<void()>& end) {
    // Differs from the results 0, 1 and 2 that the callers expect, so a call that never returned
    // can be told apart.
    int result = -1;
    // The modal loop runs inside the wait below, so the dialog is ended from a timer in that loop.
    QTimer ender;
    QObject::connect(&ender, &QTimer::timeout, [&] {
        // The timer may fire before the dialog has appeared; ending it then would have no effect
        // on the show to come, so the check repeats every 5 ms.
        if (dialog.isVisible()) {
            // Stopped before `end` runs, so that `end` is called once even if it pumps events
            // itself.
            ender.stop();
            end();
        }
    });
    ender.start(5);
    Worker worker([&] { result = controller.ShowModal(nullptr); });
    EXPECT_TRUE(worker.Finish());
    EXPECT_FALSE(dialog.isVisible());
    return result;
}

TEST_F(DialogNativeControllerTest, ShowModalReportsTheDialogResult) {
    ExpectWarning(QStringLiteral("does not support raise"));
    TestDialog dialog;
    const std::unique_ptr<Controller> controller = Wrap(dialog);
    // The results are 1 for accepted, 2 for Escape through the cancel button and 0 for closing
    // without an answer. The three runs share one dialog and controller, so the later values also
    // show that an earlier result does not stick.
    EXPECT_EQ(ShowModalEndedBy(dialog, *controller, [&] { dialog.SetDialogResult(true); }), 1);
    EXPECT_EQ(ShowModalEndedBy(dialog, *controller, [&] { QTest::keyClick(&dialog, Qt::Key_Escape); }), 2);
    EXPECT_EQ(ShowModalEndedBy(dialog, *controller, [&] { dialog.Close(); }), 0);

    // An owner that is no window shows nothing.
    int refused = -1;
    Worker worker([&] { refused = controller->ShowModal(reinterpret_cast<HWND>(0x7fff0001)); });
    ASSERT_TRUE(worker.Finish());
    // 0 is thus also the answer when the dialog was never shown; a caller cannot tell that from a
    // dialog closed without a result.
    EXPECT_EQ(refused, 0);
    EXPECT_FALSE(dialog.isVisible());
}

// The current framework dialog is the top mask window: it is disabled while a modal dialog runs and
// usable again afterwards, whichever window has the focus.
TEST_F(DialogNativeControllerTest, ShowModalDisablesTheTopMaskWindowWhileItRuns) {
    ExpectWarning(QStringLiteral("does not support raise"));
    std::unique_ptr<IKorvaneWinDialogs> service(
        VQ_InterfaceManager::CreateInstance<OBJID_KorvaneWinDialogs>());
    // The service builds the mask in steps that have to keep this order: create, apply the
    // template, then report the items as complete. After that it can be shown.
    ASSERT_EQ(service->CreateKorWenDialog(nullptr, TevWpfMaskeDateiNumber, -1, -1, nullptr, false), 1);
    KORWEN_DlgTemplate t;
    t.cx = 600;
    t.cy = 200;
    ASSERT_EQ(service->InitTmpKorWenDialog(&t, nullptr, 0, nullptr, nullptr), 1);
    service->AddDialogItemsCompleted();
    // Shown modeless, as a mask running on the GUI thread is; its handle exists from its first show.
    KorvaneWpfControls::ITevMaskeWindow* top =
        KorvaneWpfControls::CWPFWindowHelper::instance().GetTopWindow();
    ASSERT_NE(top, nullptr);
    top->Dialog().Show();
    const HWND mask = service->GetCurrentWPFDialogHandle();
    ASSERT_NE(mask, nullptr);
    // Checked first because the test is about a change: a mask that was disabled from the start
    // would pass the check made during the modal run.
    ASSERT_TRUE(win::IsWindowEnabled(mask));

    // Another framework dialog has the focus; it is not the current one and stays usable.
    TestDialog other;
    other.Show();
    // Activation arrives through the event loop, so the focus has to be waited for before the
    // modal run starts.
    ASSERT_TRUE(formloom::test::WaitFor(
        [&] { return KorvaneWpfControls::KorvaneDialog::GetActiveInstanceHandle() == other.Win32Handle(); },
        5000));

    TestDialog dialog;
    const std::unique_ptr<Controller> controller = Wrap(dialog);
    bool disabledWhileShown = false;
    bool otherEnabledWhileShown = false;
    EXPECT_EQ(ShowModalEndedBy(dialog, *controller,
                               [&] {
                                   // Sampled inside the callback, since only there is the modal
                                   // dialog still up; once ShowModalEndedBy returns, the mask is
                                   // enabled again.
                                   disabledWhileShown = !win::IsWindowEnabled(mask);
                                   otherEnabledWhileShown = win::IsWindowEnabled(other.Win32Handle());
                                   dialog.SetDialogResult(true);
                               }),
              1);
    EXPECT_TRUE(disabledWhileShown);
    EXPECT_TRUE(otherEnabledWhileShown);
    EXPECT_TRUE(win::IsWindowEnabled(mask));

    // The service and its caches reach beyond this test, so the mask is torn down by hand here.
    other.Close();
    EXPECT_EQ(service->DestroyKorWenDialog(0, 0), 1);
    SetItemStateCallsCache::DialogCacheItems::DestroyAll();
    // Objects released with deleteLater go only when their event is delivered, and the test does
    // not return to an event loop; this delivers those events now.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(DialogNativeControllerTest, CloseClosesAFrameworkDialogAndAStrongControllerClosesItsOwn) {
    ExpectWarning(QStringLiteral("does not support raise"));
    auto owned = std::make_unique<TestDialog>();
    // Taken before ownership moves. A QPointer turns null when its object is destroyed, which lets
    // the test watch the deletion without owning the dialog.
    QPointer<TestDialog> dialog = owned.get();
    // Unlike in Wrap, the flag is false and the controller gets the dialog itself through
    // AdoptObject. The raw pointer must be read before the move, as `owned` is empty afterwards.
    std::unique_ptr<DialogNativeController> controller = createDialogNativeController(owned.get(), false);
    controller->AdoptObject(std::move(owned));
    bool shown = false, closed = false, again = true;
    Worker worker([&] {
        shown = controller->Show(nullptr, nullptr);
        closed = controller->Close();
    });
    ASSERT_TRUE(worker.Finish());
    EXPECT_TRUE(shown);
    EXPECT_TRUE(closed);
    // Closing only hides the dialog; the object stays and can be shown again.
    ASSERT_TRUE(dialog);
    EXPECT_FALSE(dialog->isVisible());
    // Shown once more, this time from the GUI thread, so that the controller is destroyed while
    // its dialog is open.
    ASSERT_TRUE(controller->Show(nullptr, nullptr));
    controller.reset();
    EXPECT_FALSE(dialog) << "the controller deletes the dialog it adopted";
    (void)again;
}

TEST_F(DialogNativeControllerTest, PropertyChangesReachANativeCallbackUntilDisposed) {
    Observed observed;
    std::vector<std::wstring> names;
    // The forwarder gets the address of this object, so it has to stay alive as long as the
    // forwarder may call it.
    std::function<void(const wchar_t*)> callback = [&](const wchar_t* name) { names.emplace_back(name); };
    PropertyChangeToNativeForwarder forwarder(&observed, &callback);
    observed.SetLevel(1);
    // The callback gets the property's name, Level, and not that of the signal LevelChanged.
    EXPECT_EQ(names, std::vector<std::wstring>{L"Level"});
    forwarder.Dispose();
    // The level does change to 2 and the signal is emitted, yet the list keeps its single entry.
    observed.SetLevel(2);
    EXPECT_EQ(names.size(), 1u);
}

} // namespace
} // namespace dialog_road

#include "dialog_native_controller_test.moc"
