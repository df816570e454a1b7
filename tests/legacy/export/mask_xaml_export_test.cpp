// A mask built from item records, written out as localised XAML with its code-behind and read back.
#include "controls/buttons/korvane_button.h"
#include "controls/wrapped/korvane_group_box.h"
#include "controls/wrapped/korvane_label.h"
#include "legacy/export/introduce_persistence_for_dialog.h"
#include "legacy/export/mask_xaml_export.h"
#include "legacy/export/serialize_localized_content_visitor.h"
#include "services/persistence/korvane_persistence.h"
#include "tests/engine/mask_build_fixture.h"

#include "platform/markup/xaml_reader.h"
#include "platform/ui/automation_id.h"
#include "platform/ui/canvas.h"
#include "platform/ui/window.h"
#include "platform/win/native_path.h"

#include <QFile>

#include <memory>

namespace standin {

// Stands for the attribute grid, which the export knows by its class name.
class KorvaneGridControl : public ui::Canvas {
    Q_OBJECT
};

} // namespace standin

namespace {

using KorvaneWpfControls::CTevMaskeWpfWindow;
using KorvaneWpfControls::KorvaneButton;
using KorvaneWpfControls::KorvaneGroupBox;
using KorvaneWpfControls::KorvaneLabel;
using KorvaneWpfControls::MaskXamlExport;
using KorvaneWpfControls::SerializeLocalizedContentVisitor;
using Type = KorWEN_TypeItem;
using WpfGuiPersistence::KorvanePersistence;

// The two numbers of the mask. They come back in the default file name as t(5) and f(7).
constexpr int Tb = 5;
constexpr int Folge = 7;
// "Save &as" in the host's texts.
constexpr int SaveAsTextId = 2600095;

// Builds one mask with a text for each export rule: a plain word, a number, a button with a text
// id, a frame full of markup syntax, a check box with comma and quotes, and a text in braces. The
// tests export it into a temporary folder and look at both the files and the live window.
class MaskXamlExportTest : public formloom::test::MaskBuildTest {
protected:
    void SetUp() override {
        MaskBuildTest::SetUp();
        // Ends with a slash because the export result is compared with names appended directly to
        // it.
        m_private = TempPath("private") + "/";
        m_mask = Build(Tb, Folge,
                       {Item(1, Type::Static, L"Width"), Item(2, Type::Static, L"12.5"),
                        Item(3, Type::Button, L"Save"), Item(4, Type::Groupbox, L"Frame {a}=\"b\"\\c"),
                        Item(5, Type::Checkbox, L"Snap, \"quoted\""), Item(6, Type::Static, L"{x}")});
        // A fatal failure in SetUp keeps the test body from running, so the tests may use both
        // pointers unchecked.
        ASSERT_NE(m_mask, nullptr);
        m_button = Control<KorvaneButton>(3);
        ASSERT_NE(m_button, nullptr);
        // The button shows "Save", but the host's text for this id is "Save &as". The read-back
        // and the detection test both rely on that difference.
        CTevMaskeWpfWindow::SetLocalizedTextId(m_button, SaveAsTextId);
    }
    template <class T> T* Control(int ablauf) {
        // Gives null if the control is missing or of another type, and looks only in the one area
        // Bereich.
        return qobject_cast<T*>(m_mask->GetTevControl(ablauf, Bereich));
    }

    static QString Read(const QString& path) {
        // Export paths contain backslashes, so they are converted before Qt opens them.
        QFile f(win::NativePath(path));
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }
    // The texts users see, in a fixed order.
    QStringList ShownTexts() {
        // The tool tip belongs to the list because the export writes a ToolTip markup for the
        // button too. Controls are used without a null check, so the mask must be complete.
        return {m_mask->GetValue(ui::Window::TitleProperty),
                Control<KorvaneLabel>(1)->GetText(),
                Control<KorvaneLabel>(2)->GetText(),
                m_button->GetText(),
                Control<KorvaneGroupBox>(4)->GetText(),
                m_button->GetValue(ui::FrameworkElement::ToolTipProperty).toString()};
    }

    // The last entry is the folder, the first the assembly below it, the second the file inside
    // that, and the third the class name for x:Class and the code-behind.
    const MaskXamlExport::Mapping m_mapping{"TevKor_Module", "Sub\\MaskA_5_7.xaml",
                                            "MaskA_5_7.MaskA_5_7_Window", "TevKor_GUI_WPF\\Group"};
    QString m_private;
    // Set in SetUp; this class does not delete it.
    CTevMaskeWpfWindow* m_mask = nullptr;
    KorvaneButton* m_button = nullptr;
};

TEST_F(MaskXamlExportTest, WritesLocalisedXamlThatLoadsAndLeavesTheWindowAsItWas) {
    // Has to be taken before the export, since the comparison afterwards proves that the live
    // texts were put back.
    const QStringList before = ShownTexts();
    const MaskXamlExport::Result result = MaskXamlExport::Export(m_mask, m_mapping, m_private);
    ASSERT_TRUE(result.written);
    EXPECT_EQ(result.path,
              m_private + "XamlConversionOutput\\TevKor_GUI_WPF\\Group\\TevKor_Module\\Sub\\MaskA_5_7.xaml");
    const QString xaml = Read(result.path);
    SCOPED_TRACE(xaml.toStdString());

    EXPECT_EQ(xaml.count("x:Class=\"MaskA_5_7.MaskA_5_7_Window\""), 1);
    EXPECT_TRUE(xaml.contains("xmlns:x=\"http://schemas.microsoft.com/winfx/2006/xaml\""));
    // The title is an attribute and so takes the property syntax. It is also the one text here
    // with a selected line.
    EXPECT_TRUE(xaml.contains(
        QStringLiteral("Title=\"{Localize Id=%1, Hint=Built, IsMultiLine=False, SelectedLine=1 }\"")
            .arg(KorWenMaskTextId(Tb, 0))));
    EXPECT_TRUE(xaml.contains("<Localize Id=\"0\" Hint=\"Width\" IsMultiLine=\"False\" />"));
    // A number is written as it is, without a Localize element around it.
    EXPECT_TRUE(xaml.contains(">12.5<"));
    EXPECT_TRUE(xaml.contains(
        QStringLiteral("<Localize Id=\"%1\" Hint=\"Save\" IsMultiLine=\"False\" />").arg(SaveAsTextId)));
    // The quote is escaped twice, once with a backslash for the extension and once as an entity
    // for the XML attribute. The blank after "Frame" has become an underscore.
    EXPECT_TRUE(xaml.contains(
        R"(Header="{Localize Id=0, Hint=Frame_\{a\}\=\&quot;b\&quot;\\c, IsMultiLine=False }")"));
    // The comma and the blank after it each give an underscore, hence the two in a row.
    EXPECT_TRUE(xaml.contains("Hint=\"Snap__&quot;quoted&quot;\""));
    EXPECT_TRUE(xaml.contains("ToolTip=\"{ProvideToolTip ToolTipHint=String}\""));
    EXPECT_TRUE(xaml.contains("ContainerUid=\"TevKor_GUI_WPF\\Group\\TevKor_Module\\Sub\\MaskA_5_7\""));
    EXPECT_TRUE(xaml.contains("WindowPositioningMode=\"Persistent\""));
    // None of these may survive the clean-up: open markers, placeholders, or properties and
    // elements that have no place in the written mask.
    for (const char* leftover : {"[UseXaml", "PlaceHolder for", "KorvaneButton.Style", "ComboBoxItem",
                                 "SetKeyboardFocusAsyncOn", "UsedAsFrameButton"})
        EXPECT_FALSE(xaml.contains(leftover)) << leftover;

    // The live window shows its own texts again.
    EXPECT_EQ(ShownTexts(), before);

    // Loading the text shows that the file is valid XAML and that the escapes resolve to the right
    // characters.
    std::unique_ptr<QObject> loaded(markup::XamlReader::Load(xaml));
    auto* window = dynamic_cast<CTevMaskeWpfWindow*>(loaded.get());
    ASSERT_NE(window, nullptr);
    // Words without a text id show their hint in brackets, texts with one the host's text.
    EXPECT_EQ(window->GetValue(ui::Window::TitleProperty), "[Built]");
    EXPECT_EQ(qobject_cast<KorvaneLabel*>(window->GetTevControl(1, Bereich))->GetText(), "[Width]");
    EXPECT_EQ(qobject_cast<KorvaneLabel*>(window->GetTevControl(2, Bereich))->GetText(), "12.5");
    // The id wins over the hint: the window said "Save" when it was written, and the loaded button
    // shows the host's text with its access key.
    EXPECT_EQ(qobject_cast<KorvaneButton*>(window->GetTevControl(3, Bereich))->GetText(), "Save _as");
    // Braces, equals sign, quotes and backslash return, but the underscore stays, as cleaning a
    // hint cannot be undone.
    EXPECT_EQ(qobject_cast<KorvaneGroupBox*>(window->GetTevControl(4, Bereich))->GetText(),
              R"([Frame_{a}="b"\c])");
    EXPECT_EQ(qobject_cast<KorvaneLabel*>(window->GetTevControl(6, Bereich))->GetText(), "[{x}]");
    EXPECT_EQ(KorvanePersistence::GetWindowPositioningMode(*window),
              WpfGuiPersistence::WindowPositioningModes::Persistent);
    // The clean-up keeps the automation ids, which only texts and frames go without.
    const auto idOf = [&](int ablauf) {
        const QObject* control = window->GetTevControl(ablauf, Bereich);
        // The dash tells a missing control apart from a control that has an empty id.
        return control ? ui::AutomationId::Of(*control) : QStringLiteral("-");
    };
    EXPECT_EQ(idOf(3), QStringLiteral("KorvaneButton_3_%1").arg(Bereich));
    EXPECT_EQ(idOf(5), QStringLiteral("KorvaneToggleButton_5_%1").arg(Bereich));
    EXPECT_EQ(idOf(1), QString());
    EXPECT_EQ(idOf(4), QString());

    EXPECT_TRUE(Read(result.path + ".cs").contains("public partial class MaskA_5_7_Window : "));
}

TEST_F(MaskXamlExportTest, WithoutMappingTheMaskFileNameIsUsedAndNoClassIsWritten) {
    // An empty mapping leaves neither folder nor class name, so the file lands directly in the
    // private folder and no code-behind is generated.
    const MaskXamlExport::Result result = MaskXamlExport::Export(m_mask, {}, m_private);
    ASSERT_TRUE(result.written);
    EXPECT_EQ(result.path, m_private + "maske_d(19)_t(5)_f(7).xaml");
    const QString xaml = Read(result.path);
    EXPECT_FALSE(xaml.contains("x:Class")) << xaml.toStdString();
    EXPECT_FALSE(xaml.contains("ContainerUid")) << xaml.toStdString();
    EXPECT_FALSE(QFile::exists(win::NativePath(result.path + ".cs")));
}

TEST_F(MaskXamlExportTest, AWriteErrorIsToldAndTheTextsComeBack) {
    const QStringList before = ShownTexts();
    // The assembly's folder is a file, so nothing can be written below it.
    QFile blocker(win::NativePath(m_private + "XamlConversionOutput/TevKor_GUI_WPF/Group/TevKor_Module"));
    // The parent folders must exist first, because opening a file for writing does not create
    // them.
    ASSERT_TRUE(QDir().mkpath(win::NativePath(m_private + "XamlConversionOutput/TevKor_GUI_WPF/Group")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    formloom::test::MessageBoxAnswer answer(win::IDOK);
    // Both writes fail, yet the texts have to be restored on this path just as after a successful
    // export.
    EXPECT_FALSE(MaskXamlExport::Export(m_mask, m_mapping, m_private).written);
    EXPECT_EQ(answer.Requests().size(), 2u); // the XAML file and the code-behind
    EXPECT_EQ(ShownTexts(), before);
}

TEST_F(MaskXamlExportTest, DifferingTextsStandOutWhenDetectionIsOn) {
    // The switch is static, so it is turned off again right after the export and before the
    // checks.
    SerializeLocalizedContentVisitor::IsLocErrorDetectionEnabled = true;
    MaskXamlExport::Export(m_mask, {}, m_private);
    SerializeLocalizedContentVisitor::IsLocErrorDetectionEnabled = false;
    // Putting the text back compares "Save" with the host's "Save _as" and marks the difference in
    // the live window.
    EXPECT_EQ(m_button->GetText(), "{Save}");
    // Numbers without text id keep their text.
    EXPECT_EQ(Control<KorvaneLabel>(2)->GetText(), "12.5");
}

TEST_F(MaskXamlExportTest, PersistenceIdsForTheWindowAndItsGrids) {
    auto* grid = new standin::KorvaneGridControl;
    // The two numbers make up the id of the grid, here korvaneGrid_9_2.
    CTevMaskeWpfWindow::SetAblaufNum(grid, 9);
    CTevMaskeWpfWindow::SetBereichNum(grid, 2);
    m_mask->MainCanvasForDialogItems()->AddChild(grid);
    // A call without a window must simply do nothing.
    KorvaneWpfControls::introducePersistenceForDialog(nullptr, "Leaf", "Asm", "Mask.xaml");
    KorvaneWpfControls::introducePersistenceForDialog(m_mask, "Leaf", "Asm", "Mask.xaml");
    // Folder, assembly and file name joined by backslashes, without the .xaml extension.
    EXPECT_EQ(KorvanePersistence::GetContainerUid(*m_mask), "Leaf\\Asm\\Mask");
    EXPECT_EQ(KorvanePersistence::GetWindowPositioningMode(*m_mask),
              WpfGuiPersistence::WindowPositioningModes::Persistent);
    EXPECT_EQ(KorvanePersistence::GetControlUid(*grid), "korvaneGrid_9_2");
    // Controls other than grids get no id of their own.
    EXPECT_TRUE(KorvanePersistence::GetControlUid(*Control<KorvaneLabel>(1)).isEmpty());
}

TEST_F(MaskXamlExportTest, PathsLeavingTheirFolderAreNeitherWrittenNorIds) {
    MaskXamlExport::Mapping escaping = m_mapping;
    // Four steps up undo XamlConversionOutput, TevKor_GUI_WPF, Group and TevKor_Module, so the
    // file would land as escaped.xaml directly in the private folder. That is the place checked
    // below.
    escaping.relativeXamlPath = "..\\..\\..\\..\\escaped.xaml";
    const MaskXamlExport::Result result = MaskXamlExport::Export(m_mask, escaping, m_private);
    EXPECT_FALSE(result.written);
    EXPECT_TRUE(result.path.isEmpty());
    // The refusal comes with no persistence id on the window either.
    EXPECT_TRUE(KorvanePersistence::GetContainerUid(*m_mask).isEmpty());
    EXPECT_FALSE(QFile::exists(win::NativePath(m_private + "escaped.xaml")));

    // The extension is removed whatever its case, and subfolders stay part of the id. A path that
    // climbs out of its folder, or an empty assembly, gives an empty id.
    struct Case {
        QString leaf, assembly, file, id;
    } cases[] = {
        {"Leaf", "Asm", "Mask.XAML", "Leaf\\Asm\\Mask"},
        {"Leaf", "Asm", "Sub\\Mask.xaml", "Leaf\\Asm\\Sub\\Mask"},
        {"Leaf", "Asm", "..\\..\\Mask.xaml", ""},
        {"Leaf", "", "Mask.xaml", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(KorvaneWpfControls::PersistenceContainerUid(c.leaf, c.assembly, c.file), c.id)
            << c.file.toStdString();
}

} // namespace

#include "mask_xaml_export_test.moc"
