// The code-behind of an exported mask and the member lines of the source-code visitor: exact texts.
#include "controls/buttons/korvane_button.h"
#include "controls/wrapped/korvane_label.h"
#include "engine/windows/ctev_maske_wpf_window.h"
#include "legacy/export/cgenerate_source_code_visitor.h"
#include "legacy/export/ctev_wpf_maske_code_generator.h"
#include "legacy/export/cwpf_maske_code_generator_preventor.h"
#include "tests/engine/test_framework.h"
#include "tests/fixture/test_fixture.h"

#include <QFile>

#include <memory>

namespace {

using KorvaneWpfControls::CGenerateSourceCodeVisitor;
using KorvaneWpfControls::CTevMaskeWpfWindow;
using KorvaneWpfControls::CTevWpfMaskeCodeGenerator;
using KorvaneWpfControls::CWpfMaskeCodeGeneratorPreventor;

// Provides a mask window with the numbers 5 and 7, the pair the skip list is asked about below.
class CodeGenerationTest : public formloom::test::FormloomTest {
protected:
    void SetUp() override {
        FormloomTest::SetUp();
        // A mask window made before the framework starts would keep the start-up from completing.
        formloom::test::StartedFramework();
        m_window = std::make_unique<CTevMaskeWpfWindow>();
        m_window->SetMaskId({TevWpfMaskeDateiNumber, 5, 7});
    }
    void TearDown() override {
        // The window has to go before the base class tears down what it was built on.
        m_window.reset();
        FormloomTest::TearDown();
    }
    // Returns "<missing>" for a file that cannot be opened, so that a file written empty can be
    // told from one never written.
    static QString Read(const QString& path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString("<missing>");
    }
    std::unique_ptr<CTevMaskeWpfWindow> m_window;
};

TEST_F(CodeGenerationTest, CodeBehindNamesNamespaceClassAndFile) {
    const QString xaml = TempPath("MaskA.xaml");
    // The last point splits the full name: "Module.Dialogs.MaskA" gives the namespace
    // Module.Dialogs and the class MaskA. The code goes next to the XAML, with ".cs" added to the
    // complete file name.
    ASSERT_TRUE(CTevWpfMaskeCodeGenerator::instance().GenerateCodeOfWpfWindow(m_window.get(), xaml,
                                                                              "Module.Dialogs.MaskA"));
    EXPECT_EQ(Read(xaml + ".cs"), "\n"
                                  "namespace Module.Dialogs\n"
                                  "{\n"
                                  "    /// <summary>\n"
                                  "    /// Interaction logic for MaskA.xaml\n"
                                  "    /// </summary>\n"
                                  "    public partial class MaskA : KorvaneWpfControls.CTevMaskeWpfWindow\n"
                                  "    {\n"
                                  "        public MaskA()\n"
                                  "        {\n"
                                  "            InitializeComponent();\n"
                                  "        }\n"
                                  "    }\n"
                                  "}\n"
                                  "\n");
    // Windows-form folders of the path are not part of the file name either.
    EXPECT_TRUE(CTevWpfMaskeCodeGenerator::CodeBehindText("C:\\out\\Sub\\MaskB.xaml", "N.MaskB")
                    .contains("Interaction logic for MaskB.xaml\n"));

    // No point: an empty file.
    const QString plain = TempPath("Plain.xaml");
    // A name without a point still counts as success, so the caller gets true and a file without
    // content.
    ASSERT_TRUE(
        CTevWpfMaskeCodeGenerator::instance().GenerateCodeOfWpfWindow(m_window.get(), plain, "Plain"));
    EXPECT_EQ(Read(plain + ".cs"), "");
}

TEST_F(CodeGenerationTest, MissingArgumentsSkippedMasksAndWriteErrorsWriteNothing) {
    auto& generator = CTevWpfMaskeCodeGenerator::instance();
    const QString xaml = TempPath("MaskA.xaml");
    // A missing window, path or class name each ends the call with false before anything is
    // written.
    EXPECT_FALSE(generator.GenerateCodeOfWpfWindow(nullptr, xaml, "N.C"));
    EXPECT_FALSE(generator.GenerateCodeOfWpfWindow(m_window.get(), "", "N.C"));
    EXPECT_FALSE(generator.GenerateCodeOfWpfWindow(m_window.get(), xaml, ""));
    {
        // Puts the mask on the skip list for the lifetime of the object, and
        // GenerateCodeOfWpfWindow returns false for a mask on that list.
        CWpfMaskeCodeGeneratorPreventor first(5, 7);
        {
            // Two preventors for one mask: on the list once, the first to go takes it off.
            CWpfMaskeCodeGeneratorPreventor second(5, 7);
            EXPECT_FALSE(generator.GenerateCodeOfWpfWindow(m_window.get(), xaml, "N.C"));
        }
        // The first preventor is still alive here, but the mask is no longer skipped. Nested
        // preventors for one mask therefore protect it only until the innermost ends.
        EXPECT_FALSE(generator.IsSkipped(5, 7));
        // Taking off a mask that is not on the list returns false, and the destructor of the first
        // preventor finds the same state.
        EXPECT_FALSE(generator.UnregisterAlreadyExistingCode(5, 7));
    }
    EXPECT_FALSE(QFile::exists(xaml + ".cs"));
    // The same call as above now succeeds, which shows that the skip list alone had held it back.
    EXPECT_TRUE(generator.GenerateCodeOfWpfWindow(m_window.get(), xaml, "N.C"));

    // Answers the error box with OK and records it, so the count below can prove that one box was
    // shown.
    formloom::test::MessageBoxAnswer answer(win::IDOK);
    // A plain file takes the place of the folder, so no file can be created below it.
    QFile blocker(TempPath("blocker"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    EXPECT_FALSE(generator.GenerateCodeOfWpfWindow(m_window.get(), TempPath("blocker") + "/M.xaml", "N.C"));
    EXPECT_EQ(answer.Requests().size(), 1u);
}

TEST_F(CodeGenerationTest, MemberLinesOfControls) {
    KorvaneWpfControls::KorvaneButton button;
    CTevMaskeWpfWindow::SetAblaufNum(&button, -3);
    CTevMaskeWpfWindow::SetBereichNum(&button, 2);
    KorvaneWpfControls::KorvaneLabel label;
    CTevMaskeWpfWindow::SetAblaufNum(&label, 12);
    CTevMaskeWpfWindow::SetBereichNum(&label, 1);

    CGenerateSourceCodeVisitor visitor;
    // A minus sign cannot stand in an identifier, so -3 is spelled "m3". The second argument
    // numbers controls of equal name: 2 adds "_2", while 1 and 0 add nothing. True asks for the
    // declaration, false for the assignment.
    EXPECT_EQ(visitor.GetSourceForControl(&button, 2, true),
              "KorvaneWpfControls::KorvaneButton^ m_pButton_m3_2_2;");
    // Only the member name is rewritten; the GetTevControl call keeps the real number -3.
    EXPECT_EQ(visitor.GetSourceForControl(&button, 1, false),
              "m_pButton_m3_2 = safe_cast<KorvaneWpfControls::KorvaneButton^>(GetTevControl(-3, 2));");
    EXPECT_EQ(visitor.GetSourceForControl(&label, 0, true),
              "KorvaneWpfControls::KorvaneLabel^ m_pLabel_12_1;");
    // No control gives a null string, not just an empty one.
    EXPECT_TRUE(visitor.GetSourceForControl(nullptr, 0, true).isNull());
}

} // namespace
