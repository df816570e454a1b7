/*
 * Checks the forwarder classes through which callers reach native host functions: text and number
 * conversion, context menus, images, preview states, messages and skinning. Several forwarders
 * first ask whether the host is running, so their tests create a ScopedKorvaneRunning or
 * ScopedKorvaneStopped before the first call and keep it to the end of the body. With the host
 * stopped, calls give fixed neutral results; with it running, the same methods do the real work.
 * The menu test works on a caller's record instead, and the message test on a replaced message
 * sink. State shared by the whole process is put back, so that later tests find it unchanged.
 */
#include "include/formloom/korwen_raw_data.h"
#include "include/tevkor/pointer_pool.h"
#include "include/tevkor/skinning.h"
#include "include/tevkor/user_messages.h"
#include "legacy/forwarders/context_menu_forwarder.h"
#include "legacy/forwarders/image_control_forwarder.h"
#include "legacy/forwarders/language_forwarder.h"
#include "legacy/forwarders/preview_animation_forwarder.h"
#include "legacy/forwarders/string_convert_forwarder.h"
#include "legacy/forwarders/xp_styles_forwarder.h"

#include "tests/fixture/test_fixture.h"
#include "tests/legacy/legacy_test_support.h"

#include <QFile>

namespace {

using namespace NativeCallForwarders;

class NativeCallForwardersTest : public formloom::test::FormloomTest {};

TEST_F(NativeCallForwardersTest, StringForwarderIsNeutralWhileTheHostIsStopped) {
    ScopedKorvaneStopped stopped;
    // The application-test switch makes the host count as running and can't be undone, so the test
    // is skipped rather than failed.
    if (!stopped.Stopped())
        GTEST_SKIP() << "the application-test switch is on in this process";
    StringConvertForwarder strings;
    bool error = false;
    // The neutral number is 1, not 0. Getting 1 for "12" shows that the text was not converted.
    EXPECT_EQ(strings.StringToDouble(QStringLiteral("12"), false), 1.0);
    EXPECT_EQ(strings.AlgebraicStringToDouble(QStringLiteral("2*3"), true, error), 1.0);
    EXPECT_EQ(strings.StringToInt(QStringLiteral("12")), 1);
    // isNull is stricter than a comparison with "": an empty string that is not null would fail
    // here.
    EXPECT_TRUE(strings.StringFormat(QStringLiteral("F5.2"), 1.0, true).isNull());
    EXPECT_FALSE(strings.GetObjectFromString(false, 2, 0, 1, QStringLiteral("12.5")).isValid());
    EXPECT_EQ(strings.GetDateStrgFromObject(QVariant(20240102), 0), QString::fromLatin1(""));
    EXPECT_EQ(strings.GetObjectFromDateStrg(QStringLiteral("02.01.2024")), QVariant(0));
    // The value comes back unrounded, though two decimals were asked for.
    EXPECT_EQ(strings.RoundValue(2.345, 2, 0), 2.345);
    PreviewAnimationForwarder preview;
    // -1 means that no preview state is known.
    EXPECT_EQ(preview.GetPreviewStateFromPointerPoolIndex(PreviewAnimationForwarder::SelectedProjection, 0),
              -1);
    ImageControlForwarder images;
    KORWEN_RawData image;
    double width = 0;
    double height = 0;
    EXPECT_FALSE(images.GenerateImageForNativeWPFDialogUpToId(
        nullptr, &image, ImageControlForwarder::NorthArrow, width, height));
}

TEST_F(NativeCallForwardersTest, StringForwarderReadsAndWritesValuesWhenTheHostRuns) {
    ScopedKorvaneRunning running;
    StringConvertForwarder strings;
    // The braces are taken off before the number is read.
    EXPECT_EQ(strings.GetObjectFromString(false, 2, 0, 1, QStringLiteral("{12.5}")), QVariant(12.5));
    EXPECT_EQ(strings.GetObjectFromString(false, 2, 0, 1, QStringLiteral("(2+3)*2")), QVariant(10.0));
    // Braces alone don't make a value: markup and plain words give an invalid QVariant, which a
    // caller can tell from a real 0.
    EXPECT_FALSE(strings.GetObjectFromString(false, 2, 0, 1, QStringLiteral("{Localize ID=4711}")).isValid());
    EXPECT_FALSE(strings.GetObjectFromString(false, 2, 0, 1, QStringLiteral("twelve")).isValid());
    EXPECT_EQ(strings.GetStringFromObject(false, 3, 0, 0, 1, 2.5), QStringLiteral("2.500"));
    // Starts as true, so the check after the next call proves that success clears the flag.
    bool error = true;
    EXPECT_EQ(strings.AlgebraicStringToInt(QStringLiteral("7/2"), error), 4); // halves to even
    EXPECT_FALSE(error);
    // An unfinished expression gives 0, which could also be a proper result; only the flag tells
    // the two apart.
    EXPECT_EQ(strings.AlgebraicStringToInt(QStringLiteral("7/"), error), 0);
    EXPECT_TRUE(error);
    // I4 is a field four characters wide with the number to the right, hence two leading blanks.
    EXPECT_EQ(strings.StringFormat(QStringLiteral("I4"), 42), QStringLiteral("  42"));
    // Dates are numbers of the form year * 10000 + month * 100 + day, so 20240102 is 2 January
    // 2024. 1000000 would have month 0 and day 0 and gives an empty text.
    EXPECT_EQ(strings.GetDateStrgFromObject(QVariant(1000000.0), 0), QString::fromLatin1(""));
    EXPECT_EQ(strings.GetDateStrgFromObject(QVariant(20240102), 0), QStringLiteral("02.01.2024"));
    EXPECT_EQ(strings.GetObjectFromDateStrg(QStringLiteral("02.01.2024")), QVariant(20240102));
    // A text that is no real date gives -1, while an empty text gives 0.
    EXPECT_EQ(strings.GetObjectFromDateStrg(QStringLiteral("31.02.2024")), QVariant(-1));
    EXPECT_EQ(strings.GetObjectFromDateStrg(QString()), QVariant(0));
    // The result depends on the day of the run, so only a lower bound can be checked.
    EXPECT_GT(strings.GetSystemDateValue(), 20240000);
    EXPECT_EQ(strings.GetStringFromDouble_PaperSizeMmOrInch(210, 297), QStringLiteral("210.0 x 297.0"));
}

TEST_F(NativeCallForwardersTest, ContextMenuEntriesAndChosenNumber) {
    int numbers[] = {3, 0, 7};
    wchar_t open[] = L"Open";
    wchar_t none[] = L"";
    wchar_t close[] = L"Close";
    wchar_t* texts[] = {open, none, close};
    // Any value but 0 will do: the check after CreateContextMenu then shows that building the menu
    // resets the result.
    int chosen = 99;
    ContextMenu_t record{};
    record.numbers = numbers;
    record.texts = texts;
    record.count = 3;
    record.result = &chosen;
    // The forwarder works on the record itself, not on a copy: the changed count further down
    // takes effect through it. The record and the arrays it points to must therefore outlive the
    // forwarder.
    ContextMenuForwarder forwarder(&record);
    const std::vector<NumberedMenuEntry> entries = forwarder.CreateContextMenu();
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].text, QStringLiteral("Open"));
    EXPECT_EQ(entries[0].number, 3);
    EXPECT_TRUE(entries[1].IsSeparator());
    EXPECT_EQ(entries[2].number, 7);
    EXPECT_EQ(chosen, 0);
    // Closing with 0 leaves the result at 0, which tells the caller that nothing was chosen.
    forwarder.OnMenuClose(0);
    EXPECT_EQ(chosen, 0);
    forwarder.OnMenuClose(7);
    EXPECT_EQ(chosen, 7);

    // A negative count is treated as an empty menu, so the arrays are not read.
    record.count = -4;
    EXPECT_TRUE(forwarder.CreateContextMenu().empty());
    ContextMenuForwarder nothing(nullptr);
    EXPECT_TRUE(nothing.CreateContextMenu().empty());
    // Without a record there is nowhere to put the number; the call must simply return.
    nothing.SetResultNumber(3);
}

TEST_F(NativeCallForwardersTest, ImagesComeFromTheInputModule) {
    ScopedKorvaneRunning running;
    ImageControlForwarder images;
    KORWEN_RawData image;
    double width = 0;
    double height = 0;
    EXPECT_TRUE(images.GenerateImageForNativeWPFDialogUpToId(
        nullptr, &image, ImageControlForwarder::NorthArrow, width, height));
    EXPECT_EQ(width, 48.0);
    EXPECT_GT(image.GetRawDataLength(), 0u);
    // No image belongs to this number, so the call fails although the host is running.
    EXPECT_FALSE(images.GenerateImageForNativeWPFDialogUpToId(
        nullptr, &image, ImageControlForwarder::GeneratedImageIdEnum(5), width, height));

    const QString path = TempPath(QStringLiteral("plan.svg"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"30\" height=\"20\"/>");
    // Closing flushes the buffered bytes; the loader opens the file by its path and would
    // otherwise find it incomplete.
    file.close();
    EXPECT_TRUE(images.LoadImageForNativeWPFDialogFromXMLFile(nullptr, &image, path, width, height));
    // Width and height are those of the svg root; the drawing itself may be empty.
    EXPECT_EQ(width, 30.0);
    EXPECT_EQ(height, 20.0);
    EXPECT_FALSE(images.LoadImageForNativeWPFDialogFromXMLFile(
        nullptr, &image, path + QStringLiteral(".missing"), width, height));
    // The file is fine here; the call fails because there is no record to receive the image.
    EXPECT_FALSE(images.LoadImageForNativeWPFDialogFromXMLFile(nullptr, nullptr, path, width, height));
}

TEST_F(NativeCallForwardersTest, PreviewStatesAndAnimation) {
    ScopedKorvaneRunning running;
    PreviewAnimationForwarder preview;
    int state = 12;
    // The pool hands out a number for the address, and that number is what the forwarder gets in
    // place of a pointer.
    const int index = put_pointer(&state);
    EXPECT_EQ(preview.GetPreviewStateFromPointerPoolIndex(PreviewAnimationForwarder::PointerPool, index), 12);
    release_pointer(index);
    // A released number must no longer lead to the old address, even though state still exists
    // here.
    EXPECT_EQ(preview.GetPreviewStateFromPointerPoolIndex(PreviewAnimationForwarder::PointerPool, index), -1);
    EXPECT_EQ(preview.GetPreviewStateFromPointerPoolIndex(PreviewAnimationForwarder::PointerPool, -3), -1);
    EXPECT_GE(preview.GetPreviewStateFromPointerPoolIndex(PreviewAnimationForwarder::SelectedProjection, 0),
              1);
    EXPECT_EQ(preview.GetPreviewStateFromPointerPoolIndex(PreviewAnimationForwarder::PreviewSetting, 0), 5);
    // 8 names none of the known sources, so the answer is the same -1 as for an unusable index.
    EXPECT_EQ(preview.GetPreviewStateFromPointerPoolIndex(8, 0), -1);
    // 0 and 10 are animated; 1, 5 and 9 stand for the range between them, tested at both ends and
    // in the middle.
    for (const auto& [value, animated] : {std::pair{0, true}, {1, false}, {5, false}, {9, false}, {10, true}})
        EXPECT_EQ(PreviewAnimationForwarder::IsAnimationState(value), animated) << value;
}

TEST_F(NativeCallForwardersTest, LanguageMessagesAndSkinning) {
    std::vector<GuiMessage> shown;
    // The lambda refers to the local vector, so the previous sink has to be back in place before
    // this test ends.
    const auto previous = SetGuiMessageSink([&](const GuiMessage& m) { shown.push_back(m); });
    LanguageForwarder language;
    // Character 30 ends each argument within the one string that carries them all.
    language.SendGuiMessage(1, QStringLiteral("12") + QChar(30));
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_TRUE(shown[0].text.find(L"12") != std::wstring::npos);
    // The call puts its own title in front of what the caller passed: the result must still end in
    // "!" and be longer than that.
    QString title = QStringLiteral("!");
    QString text;
    const QString message = language.GetGuiMessageStrings(
        2, QStringLiteral("1") + QChar(30) + QStringLiteral("9") + QChar(30), &title, &text);
    EXPECT_TRUE(message.contains(QStringLiteral("9")));
    EXPECT_EQ(text, message);
    EXPECT_TRUE(title.endsWith(QLatin1Char('!')) && title.size() > 1);
    EXPECT_GT(language.GetLanguage(), 0);
    SetGuiMessageSink(previous);

    XPStylesForwarder styles;
    const bool before = CVisualStylesAbstractSkin::isToolKitProSkinning();
    // Flipping the flag, rather than setting a fixed value, shows that the forwarder reads the
    // current state whatever it was before.
    CVisualStylesAbstractSkin::setToolKitProSkinning(!before);
    EXPECT_EQ(styles.isToolKitProSkinning(), !before);
    CVisualStylesAbstractSkin::setToolKitProSkinning(before);
}

} // namespace
