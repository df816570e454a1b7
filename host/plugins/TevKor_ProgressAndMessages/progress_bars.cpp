/*
 * Keeps a numbered set of progress bars that callers can drive from other threads while the
 * windows live on the GUI thread. A start, step, reset or extra-text call changes the bar's shared
 * state and then asks the GUI thread to redraw from it; only the cancel flag and the window handle
 * travel back. One lock guards the table of bars, and each bar has a further lock for its state.
 * An id works from a successful start until that bar is destroyed.
 */
#include "include/tevkor/language_texts.h"
#include "include/tevkor/progress_and_messages.h"

#include "platform/win/window_handles.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QThread>
#include <QVBoxLayout>
#include <QWidget>

#include <algorithm>
#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <string>

namespace {

// The host's text for the Cancel button, in the host's language.
constexpr unsigned CancelTextId = 1400540;
constexpr int TextCapacity = 64;

// Falls back to the English word when the host call returns 0 or less.
QString CancelText() {
    wchar_t buffer[TextCapacity] = {};
    return ll_get_text(CancelTextId, buffer, TextCapacity) > 0 ? QString::fromWCharArray(buffer)
                                                               : QStringLiteral("Cancel");
}

constexpr int BarWidth = 420;

// What a caller and the window share. Callers change it under the lock and never touch the window; the
// GUI thread draws it.
struct BarState {
    // MakeStep and GetProgressbarHwnd read `cancelled` and `handle` without this lock, which works
    // because those two are atomic.
    std::mutex lock;
    int steps = 1;
    int done = 0;
    std::wstring title;
    std::wstring detail;
    std::wstring additional;
    bool cancelable = false;
    std::atomic<bool> cancelled{false};
    bool shown = false;
    std::atomic<void*> handle{nullptr};
};

// The window of one bar, on the GUI thread.
class ProgressWindow : public QWidget {
public:
    explicit ProgressWindow(std::shared_ptr<BarState> state)
        : QWidget(nullptr, Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint),
          m_state(std::move(state)) {
        setObjectName(QStringLiteral("progressBarWindow"));
        // Closing only hides the window, so the object stays valid for later redraws until
        // DestroyProgressBar deletes it.
        setAttribute(Qt::WA_DeleteOnClose, false);
        auto* layout = new QVBoxLayout(this);
        m_detail = new QLabel(this);
        // Plain text keeps Qt from reading a caller's text as markup, so "<b>" appears as typed.
        m_detail->setTextFormat(Qt::PlainText);
        m_additional = new QLabel(this);
        m_additional->setTextFormat(Qt::PlainText);
        m_bar = new QProgressBar(this);
        m_cancel = new QPushButton(CancelText(), this);
        m_cancel->setAutoDefault(false);
        m_cancel->setObjectName(QStringLiteral("cancelButton"));
        connect(m_cancel, &QPushButton::clicked, this, [this] {
            // Only the flag is set here; the bar stays open, and the caller learns of the cancel
            // from the result of its next MakeStep.
            m_state->cancelled = true;
            m_cancel->setEnabled(false);
        });
        auto* buttons = new QHBoxLayout;
        buttons->addStretch();
        buttons->addWidget(m_cancel);
        layout->addWidget(m_detail);
        layout->addWidget(m_bar);
        layout->addWidget(m_additional);
        layout->addLayout(buttons);
        setMinimumWidth(BarWidth);
        // Stored during construction, before the first show(), so the handle of a bar that is
        // still hidden can be found too.
        m_state->handle = win::CreateWindowForWidget(this);
    }

    ~ProgressWindow() override { m_state->handle = nullptr; }

    // Draws the shared state.
    void Refresh() {
        // Held for the whole redraw, so the texts, range and value all come from the same update.
        std::lock_guard guard(m_state->lock);
        setWindowTitle(QString::fromStdWString(m_state->title));
        m_detail->setText(QString::fromStdWString(m_state->detail));
        m_additional->setText(QString::fromStdWString(m_state->additional));
        m_additional->setVisible(!m_state->additional.empty());
        m_bar->setRange(0, m_state->steps);
        m_bar->setValue(std::clamp(m_state->done, 0, m_state->steps));
        m_cancel->setVisible(m_state->cancelable);
        m_cancel->setEnabled(!m_state->cancelled);
        // Refresh can show the window but never hides it.
        if (m_state->shown && !isVisible())
            show();
    }

protected:
    // Closing the window is cancelling, for a bar that may be cancelled.
    void closeEvent(QCloseEvent* event) override {
        if (m_state->cancelable)
            m_state->cancelled = true;
        QWidget::closeEvent(event);
    }

private:
    std::shared_ptr<BarState> m_state;
    QLabel* m_detail = nullptr;
    QLabel* m_additional = nullptr;
    QProgressBar* m_bar = nullptr;
    QPushButton* m_cancel = nullptr;
};

struct Bar {
    std::shared_ptr<BarState> state;
    // Becomes null by itself when the window is deleted, which is what RefreshOnGui tests before
    // making one.
    QPointer<ProgressWindow> window; // touched on the GUI thread only
};

std::mutex g_lock;
std::map<int, std::shared_ptr<Bar>> g_bars;
// Ids start at 1, which leaves 0 free for ProgressBarObject to mean "no bar".
int g_nextId = 1;

// Runs `work` on the GUI thread: at once there, queued from elsewhere, so no caller waits for the GUI.
template <class F> void OnGuiThread(F work) {
    QCoreApplication* app = QCoreApplication::instance();
    // Without an application object the work is dropped, yet the exported functions still report
    // success because the shared state was updated.
    if (!app)
        return;
    if (QThread::currentThread() == app->thread())
        work();
    else
        QMetaObject::invokeMethod(app, std::move(work), Qt::QueuedConnection);
}

// Makes the window when needed and draws the state.
void RefreshOnGui(const std::shared_ptr<Bar>& bar) {
    OnGuiThread([bar] {
        if (!bar->window)
            bar->window = new ProgressWindow(bar->state);
        bar->window->Refresh();
    });
}

// Returns shared ownership, so the bar stays valid for the caller after the table lock is
// released, even if another thread destroys it meanwhile.
std::shared_ptr<Bar> Find(int id) {
    std::lock_guard guard(g_lock);
    const auto it = g_bars.find(id);
    return it == g_bars.end() ? nullptr : it->second;
}

// One bar as an object over the functions.
class ProgressBarObject : public KorvaneWpfProgressBar::WpfProgressBar {
public:
    ~ProgressBarObject() override;
    bool StartProgressbar(int stepCount, std::wstring_view caption, bool canBeCanceled,
                          bool startImmediately) override;
    bool MakeStep(int steps, std::wstring_view text) override;

private:
    int m_id = 0;
};

} // namespace

extern "C" TEVKOR_EXPORT bool StartProgressBar(int numberOfSteps, std::wstring_view detail,
                                               int& progressBarId, std::wstring_view title,
                                               bool canBeCanceled, bool startImmediately) {
    // On this failure `progressBarId` is left as the caller passed it.
    if (numberOfSteps < 1)
        return false;
    auto bar = std::make_shared<Bar>();
    bar->state = std::make_shared<BarState>();
    // No state lock is needed while filling these fields, since the bar is not in the table yet
    // and no other thread can reach it.
    bar->state->steps = numberOfSteps;
    bar->state->detail = detail;
    bar->state->title = title;
    bar->state->cancelable = canBeCanceled;
    bar->state->shown = startImmediately;
    {
        std::lock_guard guard(g_lock);
        progressBarId = g_nextId++;
        g_bars[progressBarId] = bar;
    }
    RefreshOnGui(bar);
    return true;
}

extern "C" TEVKOR_EXPORT bool MakeStep(int step, int progressBarId, std::wstring_view detail) {
    const std::shared_ptr<Bar> bar = Find(progressBarId);
    if (!bar)
        return false;
    {
        std::lock_guard guard(bar->state->lock);
        // A negative step counts as 0 and the total stops at the end: with 10 steps and 8 done, a
        // step of 5 gives 10.
        bar->state->done = std::clamp(bar->state->done + std::max(step, 0), 0, bar->state->steps);
        if (!detail.empty())
            bar->state->detail = detail;
        // A bar started hidden appears with its first step, even a step of 0.
        bar->state->shown = true;
    }
    RefreshOnGui(bar);
    // False therefore means either an unknown id or a cancelled bar.
    return !bar->state->cancelled;
}

extern "C" TEVKOR_EXPORT bool DestroyProgressBar(int progressBarId) {
    std::shared_ptr<Bar> bar;
    {
        std::lock_guard guard(g_lock);
        const auto it = g_bars.find(progressBarId);
        if (it == g_bars.end())
            return false;
        bar = it->second;
        g_bars.erase(it);
    }
    // The captured pointer keeps the bar alive until the queued deletion has run; deleting is
    // harmless when no window was ever made.
    OnGuiThread([bar] { delete bar->window.data(); });
    return true;
}

extern "C" TEVKOR_EXPORT void* GetProgressbarHwnd() {
    std::lock_guard guard(g_lock);
    // Ids grow with each start, so walking backwards finds the newest bar that has a window: with
    // bars 1, 2 and 3 and no window yet for 3, the handle of 2 is returned.
    for (auto it = g_bars.rbegin(); it != g_bars.rend(); ++it)
        if (void* handle = it->second->state->handle.load())
            return handle;
    return nullptr;
}

extern "C" TEVKOR_EXPORT bool ProgressBarAdditionalInfo(std::wstring_view detail, int& progressBarId) {
    const std::shared_ptr<Bar> bar = Find(progressBarId);
    if (!bar)
        return false;
    {
        std::lock_guard guard(bar->state->lock);
        bar->state->additional = detail;
    }
    RefreshOnGui(bar);
    return true;
}

extern "C" TEVKOR_EXPORT bool ResetProgressBar(int numberOfSteps, int progressBarId, std::wstring_view detail,
                                               bool canBeCanceled, std::wstring_view newTitle) {
    const std::shared_ptr<Bar> bar = Find(progressBarId);
    if (!bar || numberOfSteps < 1)
        return false;
    {
        std::lock_guard guard(bar->state->lock);
        bar->state->steps = numberOfSteps;
        bar->state->done = 0;
        bar->state->detail = detail;
        bar->state->cancelable = canBeCanceled;
        bar->state->title = newTitle;
        // Clearing the flag lets a cancelled bar be used again, and the next redraw enables its
        // button.
        bar->state->cancelled = false;
    }
    RefreshOnGui(bar);
    return true;
}

extern "C" TEVKOR_EXPORT KorvaneWpfProgressBar::WpfProgressBar* CreateWpfProgressBar() {
    return new ProgressBarObject;
}

namespace {

ProgressBarObject::~ProgressBarObject() {
    if (m_id)
        DestroyProgressBar(m_id);
}

bool ProgressBarObject::StartProgressbar(int stepCount, std::wstring_view caption, bool canBeCanceled,
                                         bool startImmediately) {
    if (m_id)
        DestroyProgressBar(m_id);
    // Must be cleared before the start, because a refused start does not write the id and the
    // destroyed one would remain.
    m_id = 0;
    return StartProgressBar(stepCount, std::wstring_view(), m_id, caption, canBeCanceled, startImmediately);
}

bool ProgressBarObject::MakeStep(int steps, std::wstring_view text) {
    // The leading `::` picks the exported function; without it the name would resolve to this
    // method.
    return m_id && ::MakeStep(steps, m_id, text);
}

} // namespace
