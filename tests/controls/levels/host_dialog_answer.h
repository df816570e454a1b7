#pragma once

// Answers the host's modal dialogs as a user would, and stands in for host objects where a test needs to
// see what reaches native code.

#include "include/tevkor/interface_registry.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

namespace formloom::test {

// Runs `act` on the next visible top-level dialog named `objectName` once it shows; true when it ran.
class DialogAnswer {
public:
    DialogAnswer(const QString& objectName, std::function<void(QDialog&)> act)
        : m_state(std::make_shared<State>()) {
        m_state->act = std::move(act);
        auto* poll = new QTimer(qApp);
        poll->setInterval(20);
        std::weak_ptr<State> state = m_state;
        QObject::connect(poll, &QTimer::timeout, poll, [poll, state, objectName] {
            const auto live = state.lock();
            if (!live) {
                poll->deleteLater();
                return;
            }
            for (QWidget* top : QApplication::topLevelWidgets()) {
                auto* dialog = qobject_cast<QDialog*>(top);
                if (dialog && dialog->isVisible() && dialog->objectName() == objectName) {
                    poll->stop();
                    poll->deleteLater();
                    live->ran = true;
                    live->act(*dialog);
                    // An answer that left the dialog open would leave the test waiting for ever.
                    if (dialog->isVisible()) {
                        ADD_FAILURE() << "the dialog " << objectName.toStdString() << " was left open";
                        dialog->reject();
                    }
                    return;
                }
            }
        });
        poll->start();
    }
    bool Ran() const { return m_state->ran; }

    // Presses OK or Cancel of a dialog's button box with the mouse.
    static void Press(QDialog& dialog, QDialogButtonBox::StandardButton which) {
        QTest::mouseClick(dialog.findChild<QDialogButtonBox*>()->button(which), Qt::LeftButton);
    }

private:
    struct State {
        std::function<void(QDialog&)> act;
        bool ran = false;
    };
    std::shared_ptr<State> m_state;
};

// Publishes objects made by `make` under a host object id for the test's length, in place of the host's own
// object, which `republish` puts back afterwards. An empty `make` leaves the id unpublished.
template <class Interface> class HostObjectStandIn final : public VQ_InterfaceManager::IObjFactory {
public:
    HostObjectStandIn(const GUID& id, std::function<bool()> republish, std::function<Interface*()> make)
        : m_id(id), m_republish(std::move(republish)), m_make(std::move(make)) {
        VQ_InterfaceManager::UnregisterClassFactory(m_id);
        if (m_make)
            VQ_InterfaceManager::RegisterClassFactory(m_id, this);
    }
    ~HostObjectStandIn() {
        VQ_InterfaceManager::UnregisterClassFactory(m_id);
        m_republish();
    }
    HostObjectStandIn(const HostObjectStandIn&) = delete;
    HostObjectStandIn& operator=(const HostObjectStandIn&) = delete;

    void* AcquireInstance() override {
        ++acquired;
        return m_make();
    }
    void ReleaseInstance(void* instance) override {
        ++released;
        delete static_cast<Interface*>(instance);
    }
    int acquired = 0;
    int released = 0;

private:
    GUID m_id;
    std::function<bool()> m_republish;
    std::function<Interface*()> m_make;
};

} // namespace formloom::test
