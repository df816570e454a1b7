#pragma once

#include <QMetaType>
#include <QObject>
#include <QUuid>

namespace KorvaneWpfControls {

// One reference level as host modules hand it around: the model it belongs to, its id there, and whether
// it differs among the edited elements. A plain value without behaviour.
class ReferenceLevelIdentifier {
    Q_GADGET
    Q_PROPERTY(QUuid ModelGUID MEMBER ModelGUID)
    Q_PROPERTY(int LevelID MEMBER LevelID)
    Q_PROPERTY(bool IsVariable MEMBER IsVariable)
public:
    // The model of the level; empty for none.
    QUuid ModelGUID;
    // The level's id in its model; -1 for none.
    int LevelID = -1;
    // True while the level differs among the edited elements.
    bool IsVariable = false;
};

} // namespace KorvaneWpfControls

Q_DECLARE_METATYPE(KorvaneWpfControls::ReferenceLevelIdentifier)
