#pragma once

#include "include/formloom/formloom_export.h"

#include <QString>
#include <QStringList>

namespace KorvaneWpfControls {

// The host's file and folder dialogs for managed dialogs, with the host's usual places in the side bar.
class FORMLOOM_EXPORT FileOpenSaveDialog {
public:
    // The host folders a file dialog offers, in the host's path form: templates, symbols, projects and
    // examples below the installation, office-standard, user and documents folders. A save dialog leaves
    // out the first (and the office standard when the edition does not save there); the examples are left
    // out when the edition hides them. A missing folder is created; one that cannot be is reported to the
    // user and left out.
    static QStringList GetDefaultCustomPlacesList(bool fileOpenDialog);

    // The host's open dialog: the chosen file, empty for cancel. `filterIndex` (from 1) receives the
    // filter the user chose.
    static QString GetFileOpenDialog(const QString& filter, const QString& initialDirectory,
                                     const QString& fileName, const QStringList& places, int& filterIndex,
                                     const QString& dialogTitle, const QString& defaultExt);
    // The host's save dialog, as GetFileOpenDialog.
    static QString GetFileSaveDialog(const QString& filter, const QString& initialDirectory,
                                     const QString& fileName, const QStringList& places, int& filterIndex,
                                     const QString& dialogTitle, const QString& defaultExt);
    // The host's folder dialog: the chosen folder, empty for cancel.
    static QString GetDirectoryBrowserDialog(const QString& filter, const QString& initialDirectory,
                                             const QString& fileName, const QStringList& places,
                                             int& filterIndex, const QString& dialogTitle,
                                             const QString& defaultExt);
};

} // namespace KorvaneWpfControls
