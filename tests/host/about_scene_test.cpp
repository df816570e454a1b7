/*
 * Opens the host's about dialog and checks its two-way link between name box, view model and
 * greeting, its texts in German, and its place in the scene list. Controls are found by object
 * name, and the view model by its UserName property. The language is shared by the process, so the
 * fixture sets it back to English.
 */
#include "host/app/scene.h"
#include "host/app/scenes/about_scene.h"
#include "include/tevkor/language_texts.h"
#include "platform/ui/button.h"
#include "platform/ui/text_block.h"
#include "platform/ui/text_box.h"
#include "tests/fixture/test_fixture.h"

#include <QTest>
#include <QWidget>

namespace {

constexpr int German = 0;
constexpr int English = 1;

class AboutSceneTest : public formloom::test::FormloomTest {
protected:
    // The typing test expects an English greeting without choosing a language, so a German setting
    // must not outlive its test.
    void TearDown() override {
        ll_set_language(English);
        FormloomTest::TearDown();
    }
};

TEST_F(AboutSceneTest, TypingUpdatesTheViewModelAndTheGreeting) {
    std::unique_ptr<QWidget> window = host::OpenAboutDialog();
    ASSERT_TRUE(window);
    window->show();
    // Key events need a window that is really on screen.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    auto* box = window->findChild<ui::TextBox*>(QStringLiteral("nameBox"));
    auto* greeting = window->findChild<ui::TextBlock*>(QStringLiteral("greetingText"));
    ASSERT_TRUE(box && greeting);
    EXPECT_EQ(greeting->Text(), QStringLiteral("Hello, Site office!"));

    box->setFocus();
    // Selecting the old name makes the first key replace it; otherwise "Anna" would be added to
    // the existing text.
    box->selectAll();
    QTest::keyClicks(box, QStringLiteral("Anna"));
    EXPECT_EQ(box->Text(), QStringLiteral("Anna"));
    QObject* viewModel = nullptr;
    for (QObject* child : window->children()) {
        // indexOfProperty gives -1 for a child without that property, so the test needs no view
        // model type.
        if (child->metaObject()->indexOfProperty("UserName") >= 0)
            viewModel = child;
    }
    ASSERT_TRUE(viewModel);
    EXPECT_EQ(viewModel->property("UserName").toString(), QStringLiteral("Anna"));
    EXPECT_EQ(greeting->Text(), QStringLiteral("Hello, Anna!"));

    // Now the other direction: a change in the view model must reach both the box and the
    // greeting.
    viewModel->setProperty("UserName", QStringLiteral("Ben"));
    EXPECT_EQ(box->Text(), QStringLiteral("Ben"));
    EXPECT_EQ(greeting->Text(), QStringLiteral("Hello, Ben!"));
    window->close();
}

// Every caption, the greeting's format included, comes from the host's tables in the host language.
TEST_F(AboutSceneTest, TextsFollowTheHostLanguage) {
    // Set before the dialog is opened, so its texts are German from the start.
    ASSERT_TRUE(ll_set_language(German));
    std::unique_ptr<QWidget> window = host::OpenAboutDialog();
    ASSERT_TRUE(window);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Über Formloom"));
    auto* greeting = window->findChild<ui::TextBlock*>(QStringLiteral("greetingText"));
    ASSERT_TRUE(greeting);
    EXPECT_EQ(greeting->Text(), QStringLiteral("Hallo, Site office!"));
    QStringList buttons;
    for (const char* name : {"okButton", "closeButton"}) {
        auto* button = window->findChild<ui::Button*>(QString::fromLatin1(name));
        ASSERT_TRUE(button) << name;
        buttons << button->text();
    }
    EXPECT_EQ(buttons, (QStringList{QStringLiteral("OK"), QStringLiteral("Schließen")}));
}

TEST_F(AboutSceneTest, TheSceneIsListed) {
    const auto& scenes = host::AllScenes();
    ASSERT_FALSE(scenes.empty());
    EXPECT_EQ(scenes.front().id, QStringLiteral("about"));
}

} // namespace
