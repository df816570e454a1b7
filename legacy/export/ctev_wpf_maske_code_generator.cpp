/*
 * Writes the C# code-behind file for a dialog window next to its XAML file, unless the dialog's
 * pair of numbers is registered as already having code. The list of registered pairs lives in the
 * single instance, so registering must come before generating to have an effect.
 */
#include "legacy/export/ctev_wpf_maske_code_generator.h"

#include "engine/startup/korvane_process_state.h"
#include "engine/windows/ctev_maske_wpf_window.h"
#include "platform/win/atomic_file.h"
#include "platform/win/message_box.h"
#include "platform/win/native_path.h"

#include <QRegularExpression>

#include <algorithm>

namespace KorvaneWpfControls {

namespace {

const QString CodeBehindExtension = QStringLiteral(".cs");

} // namespace

CTevWpfMaskeCodeGenerator& CTevWpfMaskeCodeGenerator::instance() {
    // Made on the first call and kept until the program ends, as is its list.
    static CTevWpfMaskeCodeGenerator generator;
    return generator;
}

bool CTevWpfMaskeCodeGenerator::GenerateCodeOfWpfWindow(CTevMaskeWpfWindow* window, const QString& xamlPath,
                                                        const QString& fullClassName) {
    if (!window || xamlPath.isEmpty() || fullClassName.isEmpty())
        return false;
    // A registered dialog gives false with no file written and no message shown.
    if (IsSkipped(window->GetTevMaskenTb(), window->GetTevMaskenFolge()))
        return false;
    const QString text = CodeBehindText(xamlPath, fullClassName);
    QString error;
    // The extension is added to the whole path, so Main.xaml becomes Main.xaml.cs.
    if (!win::WriteFileAtomically(win::NativePath(xamlPath + CodeBehindExtension), text.toUtf8(), &error)) {
        win::MessageBoxW(KorvaneProcessState::MainWindow(), error.toStdWString().c_str(), L"", win::MB_OK);
        return false;
    }
    return true;
}

bool CTevWpfMaskeCodeGenerator::RegisterAlreadyExistingCode(int tb, int folge) {
    // A pair is stored once at most, which is why removing a single entry is enough to unregister
    // it. Registering it again still answers true.
    if (!IsSkipped(tb, folge))
        m_skipped.push_back({tb, folge});
    return true;
}

bool CTevWpfMaskeCodeGenerator::UnregisterAlreadyExistingCode(int tb, int folge) {
    const auto it = std::find(m_skipped.begin(), m_skipped.end(), DialogId{tb, folge});
    if (it == m_skipped.end())
        return false;
    m_skipped.erase(it);
    return true;
}

bool CTevWpfMaskeCodeGenerator::IsSkipped(int tb, int folge) const {
    return std::find(m_skipped.begin(), m_skipped.end(), DialogId{tb, folge}) != m_skipped.end();
}

QString CTevWpfMaskeCodeGenerator::CodeBehindText(const QString& xamlPath, const QString& fullClassName) {
    // The last dot separates the two parts: A.B.Dialog gives namespace A.B and class Dialog.
    const qsizetype point = fullClassName.lastIndexOf(QLatin1Char('.'));
    if (point < 0)
        return {};
    const QString ns = fullClassName.left(point);
    const QString cls = fullClassName.mid(point + 1);
    static const QRegularExpression folders(QStringLiteral(".*[\\\\/]"));
    const QString file = QString(xamlPath).remove(folders);
    // The class is partial because WPF generates its other half, with InitializeComponent, from
    // the XAML.
    const QStringList lines{
        QString(),
        QStringLiteral("namespace ") + ns,
        QStringLiteral("{"),
        QStringLiteral("    /// <summary>"),
        QStringLiteral("    /// Interaction logic for ") + file,
        QStringLiteral("    /// </summary>"),
        QStringLiteral("    public partial class ") + cls +
            QStringLiteral(" : KorvaneWpfControls.CTevMaskeWpfWindow"),
        QStringLiteral("    {"),
        QStringLiteral("        public ") + cls + QStringLiteral("()"),
        QStringLiteral("        {"),
        QStringLiteral("            InitializeComponent();"),
        QStringLiteral("        }"),
        QStringLiteral("    }"),
        QStringLiteral("}"),
        QString(),
    };
    // Every entry gets a line feed, so the empty first and last ones become blank lines.
    QString text;
    for (const QString& line : lines)
        text += line + QLatin1Char('\n');
    return text;
}

} // namespace KorvaneWpfControls
