#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace ui {

// A plain multicast event: handlers run in subscription order. A handler may unsubscribe itself or others
// while the event is raised, and may destroy the event's owner when it holds the only raise in progress.
template <class... Args> class Event {
public:
    using Handler = std::function<void(Args...)>;
    using Token = unsigned long long;

    Event() : m_state(std::make_shared<State>()) {}
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    Token Subscribe(Handler handler) {
        const Token token = ++m_state->next;
        m_state->handlers.push_back({token, std::make_shared<Handler>(std::move(handler))});
        return token;
    }
    void Unsubscribe(Token token) {
        auto& h = m_state->handlers;
        h.erase(std::remove_if(h.begin(), h.end(), [token](const Item& i) { return i.token == token; }),
                h.end());
    }
    bool IsEmpty() const { return m_state->handlers.empty(); }
    void Clear() { m_state->handlers.clear(); }

    // Raises the event. The state is kept alive for the call, so the owner may be deleted by a handler.
    void Raise(Args... args) const {
        std::shared_ptr<State> state = m_state;
        const std::vector<Item> snapshot = state->handlers;
        for (const Item& item : snapshot) {
            const bool stillSubscribed =
                std::any_of(state->handlers.begin(), state->handlers.end(),
                            [&item](const Item& i) { return i.token == item.token; });
            if (stillSubscribed)
                (*item.handler)(args...);
        }
    }
    void operator()(Args... args) const { Raise(args...); }

private:
    struct Item {
        Token token;
        std::shared_ptr<Handler> handler;
    };
    struct State {
        std::vector<Item> handlers;
        Token next = 0;
    };
    std::shared_ptr<State> m_state;
};

// What a cancellable event (a window's Closing) asks of its handlers.
struct CancelEventArgs {
    bool cancel = false;
};

} // namespace ui
