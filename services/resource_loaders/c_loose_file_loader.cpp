/*
 * Reads a whole XAML file into memory and passes its bytes to ParseWindow, with the path as the
 * source name for reports.
 */
#include "services/resource_loaders/c_loose_file_loader.h"

#include "platform/ui/window.h"
#include "platform/win/debug_output.h"
#include "platform/win/native_path.h"

#include <QFile>

namespace TevWpfResourceLoader {

CLooseFileLoader::CLooseFileLoader(QString path) : m_path(std::move(path)) {}

CLooseFileLoader::CLooseFileLoader(const wchar_t* path)
    : m_path(path ? QString::fromWCharArray(path) : QString()) {}

std::unique_ptr<ui::Window> CLooseFileLoader::Load() {
    if (m_path.isEmpty())
        return nullptr;
    QFile file(win::NativePath(m_path));
    if (!file.open(QIODevice::ReadOnly)) {
        // Uses the same "source(line): reason" form as ParseWindow; the line is 0 because no text
        // has been read yet.
        const std::wstring text =
            QStringLiteral("%1(0): %2\n").arg(m_path, file.errorString()).toStdWString();
        win::OutputDebugStringW(text.c_str());
        return nullptr;
    }
    const QByteArray xaml = file.readAll();
    file.close();
    return ParseWindow(xaml, m_path);
}

} // namespace TevWpfResourceLoader
