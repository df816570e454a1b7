#pragma once

#include "include/formloom/formloom_export.h"

#include <QString>
#include <QStringList>

namespace KorvaneWpfControls {

// A path a design-time tool last used, with the ones before it, kept as a multi-string registry value.
class FORMLOOM_EXPORT ConfigPathWithHistory {
public:
    // The key under HKEY_CURRENT_USER that holds the histories.
    static constexpr const wchar_t* Key = L"Software\\Tevrand\\Configuration\\ZuvaduVadovezer_DesignTime";

    explicit ConfigPathWithHistory(QString valueName) : m_valueName(std::move(valueName)) {}

    // The most recent path (re-read from the registry); null when the history is empty.
    QString CurrentPath();
    // Puts a non-empty path at the front of the stored history, once; an empty one does nothing. The
    // stored history is read first, so another process's entries are kept. False when it cannot be written.
    bool SetCurrentPath(const QString& path);
    // The whole history, most recent first (re-read from the registry).
    QStringList PathsHistory();

    const QString& ValueName() const { return m_valueName; }

    // The history after using `path`: it stands first and nowhere else.
    static QStringList WithPathFirst(QStringList history, const QString& path);

private:
    void Reread();

    QString m_valueName;
    QStringList m_history;
};

} // namespace KorvaneWpfControls
