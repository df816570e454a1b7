#include "include/tevkor/user_dialogs.h"
#include "platform/win/native_path.h"

#include <QDir>
#include <QFileDialog>
#include <QMutex>
#include <QMutexLocker>
#include <QStringList>
#include <QUrl>

namespace {

constexpr QStringView QtFilterSeparator = u";;";

QMutex g_responderMutex;
UserDialogResponder g_responder;

QString ShowReal(UserDialogRequest& request) {
    // Paths arrive in the host's form; the file system wants native ones.
    QFileDialog dialog(nullptr, QString::fromStdWString(request.title),
                       win::NativePath(QString::fromStdWString(request.initialDirectory)));
    // Qt's own dialog, so that the host's places appear in its side bar.
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    QList<QUrl> places;
    for (const std::wstring& place : request.places)
        places.push_back(QUrl::fromLocalFile(win::NativePath(QString::fromStdWString(place))));
    if (!places.isEmpty())
        dialog.setSidebarUrls(places);
    if (request.kind == UserDialogRequest::Kind::Directory) {
        dialog.setFileMode(QFileDialog::Directory);
        dialog.setOption(QFileDialog::ShowDirsOnly, true);
    } else {
        const QStringList filters =
            QString::fromStdWString(UserDialogs_QtFilter(request.filter)).split(QtFilterSeparator.toString());
        dialog.setNameFilters(filters);
        if (request.filterIndex >= 1 && request.filterIndex <= filters.size())
            dialog.selectNameFilter(filters[request.filterIndex - 1]);
        dialog.setDefaultSuffix(QString::fromStdWString(request.defaultExt));
        dialog.setAcceptMode(request.kind == UserDialogRequest::Kind::Save ? QFileDialog::AcceptSave
                                                                           : QFileDialog::AcceptOpen);
        dialog.setFileMode(request.kind == UserDialogRequest::Kind::Save ? QFileDialog::AnyFile
                                                                         : QFileDialog::ExistingFile);
        if (!request.fileName.empty())
            dialog.selectFile(QString::fromStdWString(request.fileName));
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    if (request.kind != UserDialogRequest::Kind::Directory)
        request.filterIndex = int(dialog.nameFilters().indexOf(dialog.selectedNameFilter())) + 1;
    return QDir::toNativeSeparators(dialog.selectedFiles().front());
}

} // namespace

UserDialogResponder SetUserDialogResponder(UserDialogResponder responder) {
    QMutexLocker lock(&g_responderMutex);
    std::swap(g_responder, responder);
    return responder;
}

std::wstring DirectoryFileOpenSaveDialog(const std::wstring& filter, const std::wstring& initialDirectory,
                                         const std::wstring& fileName,
                                         const std::vector<std::wstring>& places, int& filterIndex,
                                         const std::wstring& title, const std::wstring& defaultExt, bool save,
                                         bool directory) {
    UserDialogRequest request;
    request.kind = directory ? UserDialogRequest::Kind::Directory
                             : (save ? UserDialogRequest::Kind::Save : UserDialogRequest::Kind::Open);
    request.filter = filter;
    request.initialDirectory = initialDirectory;
    request.fileName = fileName;
    request.places = places;
    request.filterIndex = filterIndex;
    request.title = title;
    request.defaultExt = defaultExt;
    UserDialogResponder responder;
    {
        QMutexLocker lock(&g_responderMutex);
        responder = g_responder;
    }
    std::wstring chosen = responder ? responder(request) : ShowReal(request).toStdWString();
    if (!chosen.empty())
        filterIndex = request.filterIndex;
    return chosen;
}

std::wstring UserDialogs_QtFilter(const std::wstring& hostFilter) {
    const QStringList parts = QString::fromStdWString(hostFilter).split(u'|');
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString description = parts[i].trimmed();
        const QString patterns = QString(parts[i + 1]).replace(u';', u' ').simplified();
        if (patterns.isEmpty())
            continue;
        filters.push_back(description.contains(u'(') ? description
                                                     : description + QStringLiteral(" (") + patterns + u')');
    }
    return filters.join(QtFilterSeparator).toStdWString();
}
