/*
 * Supplies the about dialog's two constant texts and its one editable name.
 */
#include "host/app/scenes/about_view_model.h"

#include <QCoreApplication>

namespace host {

AboutViewModel::AboutViewModel(QObject* parent)
    : QObject(parent), m_userName(QStringLiteral("Site office")) {}

QString AboutViewModel::Version() const {
    return QStringLiteral("0.1");
}

QString AboutViewModel::Toolkit() const {
    return QStringLiteral("Qt ") + QString::fromLatin1(qVersion());
}

void AboutViewModel::SetUserName(const QString& name) {
    // An equal name emits nothing, so a two-way binding that writes the value back cannot loop.
    if (name == m_userName)
        return;
    m_userName = name;
    Q_EMIT UserNameChanged();
}

} // namespace host
