// A plug-in module as a module author writes one: a type with members and class attributes, and embedded
// resources. The runtime tests load it by name.
#include "platform/runtime/module_registrar.h"

#include <QObject>

namespace {

class Probe : public QObject {
    Q_OBJECT
    Q_CLASSINFO("RequiresResources", "4")
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
public:
    QString Caption() const { return m_caption; }
    void SetCaption(const QString& caption) { m_caption = caption; }
    Q_INVOKABLE int Twice(int value) const { return 2 * value; }

private:
    QString m_caption = QStringLiteral("probe");
};

} // namespace

RUNTIME_PLUGIN_MODULE(registrar) {
    registrar.AddType<Probe>(QStringLiteral("Runtime.Tests"), QStringLiteral("Probe"));
}

#include "test_module.moc"
