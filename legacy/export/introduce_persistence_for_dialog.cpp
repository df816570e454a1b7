#include "legacy/export/introduce_persistence_for_dialog.h"

#include "engine/windows/ctev_maske_wpf_window.h"
#include "services/persistence/korvane_persistence.h"
#include "services/persistence/persistence_rules.h"

#include "platform/ui/framework_element.h"

namespace KorvaneWpfControls {

namespace {

const QString XamlExtension = QStringLiteral(".xaml");
const QString GridClassName = QStringLiteral("KorvaneGridControl");

// The attribute grid lives in the control library's grid room; it is recognised by its class name.
bool IsGridControl(const QObject* object) {
    for (const QMetaObject* m = object->metaObject(); m; m = m->superClass()) {
        if (QString::fromLatin1(m->className()).section(QStringLiteral("::"), -1) == GridClassName)
            return true;
    }
    return false;
}

void GiveGridsControlIds(ui::FrameworkElement& element) {
    for (ui::FrameworkElement* child : element.LogicalChildren()) {
        if (QObject* self = child->Self(); self && IsGridControl(self))
            WpfGuiPersistence::KorvanePersistence::SetControlUid(
                *child, QStringLiteral("korvaneGrid_%1_%2")
                            .arg(CTevMaskeWpfWindow::GetAblaufNum(child))
                            .arg(CTevMaskeWpfWindow::GetBereichNum(child)));
        GiveGridsControlIds(*child);
    }
}

} // namespace

QString PersistenceContainerUid(const QString& leafUpperPath, const QString& resourceAssembly,
                                const QString& mappingFileName) {
    if (leafUpperPath.isEmpty() || resourceAssembly.isEmpty() || mappingFileName.isEmpty())
        return {};
    QString file = mappingFileName;
    if (file.endsWith(XamlExtension, Qt::CaseInsensitive))
        file.chop(XamlExtension.size());
    const QString id = QStringLiteral("%1\\%2\\%3").arg(leafUpperPath, resourceAssembly, file);
    return WpfGuiPersistence::PersistenceRules::IsSafeContainerUid(id) ? id : QString();
}

void introducePersistenceForDialog(CTevMaskeWpfWindow* window, const QString& leafUpperPath,
                                   const QString& resourceAssembly, const QString& mappingFileName) {
    if (!window)
        return;
    const QString id = PersistenceContainerUid(leafUpperPath, resourceAssembly, mappingFileName);
    if (id.isEmpty())
        return;
    using WpfGuiPersistence::KorvanePersistence;
    KorvanePersistence::SetContainerUid(*window, id);
    KorvanePersistence::SetWindowPositioningMode(*window,
                                                 WpfGuiPersistence::WindowPositioningModes::Persistent);
    GiveGridsControlIds(*window);
}

} // namespace KorvaneWpfControls
