#include "host/app/scene.h"
#include "host/app/scenes/about_scene.h"
#include "platform/ui/text_block.h"
#include "platform/ui/text_box.h"
#include "tests/fixture/test_fixture.h"

#include <QTest>
#include <QWidget>

namespace {

class AboutSceneTest : public formloom::test::FormloomTest {};

TEST_F(AboutSceneTest, TypingUpdatesTheViewModelAndTheGreeting) {
    std::unique_ptr<QWidget> window = host::OpenAboutDialog();
    ASSERT_TRUE(window);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    auto* box = window->findChild<ui::TextBox*>(QStringLiteral("nameBox"));
    auto* greeting = window->findChild<ui::TextBlock*>(QStringLiteral("greetingText"));
    ASSERT_TRUE(box && greeting);
    EXPECT_EQ(greeting->Text(), QStringLiteral("Hello, Site office!"));

    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, QStringLiteral("Anna"));
    EXPECT_EQ(box->Text(), QStringLiteral("Anna"));
    QObject* viewModel = nullptr;
    for (QObject* child : window->children()) {
        if (child->metaObject()->indexOfProperty("UserName") >= 0)
            viewModel = child;
    }
    ASSERT_TRUE(viewModel);
    EXPECT_EQ(viewModel->property("UserName").toString(), QStringLiteral("Anna"));
    EXPECT_EQ(greeting->Text(), QStringLiteral("Hello, Anna!"));

    viewModel->setProperty("UserName", QStringLiteral("Ben"));
    EXPECT_EQ(box->Text(), QStringLiteral("Ben"));
    EXPECT_EQ(greeting->Text(), QStringLiteral("Hello, Ben!"));
    window->close();
}

TEST_F(AboutSceneTest, TheSceneIsListed) {
    const auto& scenes = host::AllScenes();
    ASSERT_FALSE(scenes.empty());
    EXPECT_EQ(scenes.front().id, QStringLiteral("about"));
}

} // namespace
