/*
 * Checks that destroying one window takes the windows nested under it along, parents before
 * children. Three of the four widgets get a handle whose procedure logs a name on WM_DESTROY;
 * destroying the outermost handle must produce the log top, child, grand. The unique_ptr owns the
 * widgets through Qt parenting, so they outlive their handles and can still be asked for their
 * parents.
 */
#include "platform/win/window_handles.h"
#include "tests/fixture/test_fixture.h"

#include <QWidget>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

class ChildWindowsTest : public formloom::test::FormloomTest {};

TEST_F(ChildWindowsTest, DestroyingAWindowDestroysItsChildWindowsAfterIt) {
    auto top = std::make_unique<QWidget>();
    auto* child = new QWidget(top.get());
    auto* grandChild = new QWidget(child);
    auto* plain = new QWidget(top.get()); // a child widget without a window of its own
    std::vector<QString> destroyed;
    // The returned procedure copies the name, since the QString passed in is a temporary; the log
    // is shared by reference.
    const auto recorder = [&destroyed](const QString& name) {
        return [&destroyed, name](win::HWND, win::UINT message, win::WPARAM, win::LPARAM) {
            if (message == win::WM_DESTROY)
                destroyed.push_back(name);
            return win::LRESULT(0);
        };
    };
    const win::HWND hwnd = win::CreateWindowForWidget(top.get(), nullptr, recorder(QStringLiteral("top")));
    const win::HWND childHwnd = win::CreateWindowForWidget(child, hwnd, recorder(QStringLiteral("child")));
    const win::HWND grandHwnd =
        win::CreateWindowForWidget(grandChild, childHwnd, recorder(QStringLiteral("grand")));
    EXPECT_TRUE(win::DestroyWindow(hwnd));
    EXPECT_EQ(destroyed, (std::vector<QString>{QStringLiteral("top"), QStringLiteral("child"),
                                               QStringLiteral("grand")}));
    EXPECT_FALSE(win::IsWindow(childHwnd));
    EXPECT_FALSE(win::IsWindow(grandHwnd));
    // The widgets stay; only their windows went.
    EXPECT_EQ(plain->parentWidget(), top.get());
    EXPECT_EQ(grandChild->parentWidget(), child);
}

} // namespace
