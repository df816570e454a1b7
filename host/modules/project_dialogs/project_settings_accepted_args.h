#pragma once

#include <QMetaType>
#include <QObject>
#include <QString>

namespace Korvane::ProjectDialogs {

// What the project-settings dialog tells native handlers when the user accepts it.
struct ProjectSettingsAcceptedArgs {
    Q_GADGET
    Q_CLASSINFO("VisibleToNativeHandlers:ProjectName", "1")
    Q_CLASSINFO("VisibleToNativeHandlers:ProjectNumber", "2")
    Q_PROPERTY(QString ProjectName MEMBER ProjectName)
    Q_PROPERTY(int ProjectNumber MEMBER ProjectNumber)
public:
    QString ProjectName;
    int ProjectNumber = 0;
};

} // namespace Korvane::ProjectDialogs

Q_DECLARE_METATYPE(Korvane::ProjectDialogs::ProjectSettingsAcceptedArgs)
