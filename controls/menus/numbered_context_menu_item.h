#pragma once

#include "include/formloom/formloom_export.h"

#include <QAction>

namespace KorvaneWpfControls {

// An entry of a numbered context menu: the host's number of the command it stands for.
class FORMLOOM_EXPORT NumberedContextMenuItem : public QAction {
    Q_OBJECT
public:
    NumberedContextMenuItem(const QString& text, int number, QObject* parent = nullptr)
        : QAction(text, parent), Number(number) {}

    int Number;
};

} // namespace KorvaneWpfControls
