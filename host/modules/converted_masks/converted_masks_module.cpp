#include "host/modules/converted_masks/converted_masks_data.h"
#include "host/modules/converted_masks/window_610_1_window.h"

#include "include/tevkor/registry_access.h"
#include "platform/runtime/module_registrar.h"
#include "platform/win/atomic_file.h"
#include "platform/win/native_path.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace {

const QString ModuleResources = QStringLiteral(":/modules/Korvane.ConvertedMasks/");
const QString AttributeDialogsFolder = QStringLiteral("AttributeDialogs");

// Writes one shipped resource unless the target exists; 1 written, 0 kept, -1 failed.
int Install(const QString& resource, const QString& target) {
    if (QFileInfo::exists(target))
        return 0;
    QFile file(resource);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    return win::WriteFileAtomically(target, file.readAll()) ? 1 : -1;
}

} // namespace

// Formloom loads the module by name the first time one of its compiled masks is created, or when one of
// its embedded masks is read.
RUNTIME_PLUGIN_MODULE(registrar) {
    registrar.AddType<Window_610_1::Window_610_1_Window>(QStringLiteral("Window_610_1"),
                                                         QStringLiteral("Window_610_1_Window"));
}

int ConvertedMasks_InstallData() {
    const QString etc = win::NativePath(QString::fromStdWString(QSYST_GetKorvaneFolderByTag(L"ETC")));
    if (etc.isEmpty())
        return -1;
    int written = 0;
    QDirIterator files(ModuleResources, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString resource = files.next();
        const QString relative = resource.mid(ModuleResources.size());
        if (!relative.startsWith(AttributeDialogsFolder + QLatin1Char('/')) &&
            !relative.startsWith(QStringLiteral("WebAddressCollection_")))
            continue;
        const int result = Install(resource, QDir(etc).filePath(relative));
        if (result < 0)
            return -1;
        written += result;
    }
    return written;
}
