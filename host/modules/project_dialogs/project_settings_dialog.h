#pragma once

#include "engine/windows/korvane_dialog.h"
#include "interop/holders/lru_list_data_native_managed.h"
#include "interop/holders/strings_list_managed.h"

#include <QVariant>

#include <memory>

namespace Korvane::ProjectDialogs {

// The settings of a project: name, number, drawing scale, an archive flag, its phases and the recently used
// project numbers. Native commands fill and read it by member name; its placement is kept per container.
class ProjectSettingsDialog : public KorvaneWpfControls::KorvaneDialog {
    Q_OBJECT
    Q_PROPERTY(QString ProjectName READ ProjectName WRITE SetProjectName)
    Q_PROPERTY(int ProjectNumber READ ProjectNumber WRITE SetProjectNumber)
    Q_PROPERTY(double Scale READ Scale WRITE SetScale)
    Q_PROPERTY(bool Archived READ Archived WRITE SetArchived)
    Q_PROPERTY(StringsListManaged Phases READ Phases WRITE SetPhases)
    Q_PROPERTY(LRUListDataNativeManaged RecentProjects READ RecentProjects WRITE SetRecentProjects)
public:
    // The container id under which the dialog's placement is stored.
    static constexpr char ContainerId[] = "Korvane.ProjectDialogs.ProjectSettingsDialog";

    ProjectSettingsDialog();
    ~ProjectSettingsDialog() override;

    // Loads the dialog's own XAML into it.
    void InitializeComponent();

    QString ProjectName() const;
    void SetProjectName(const QString& name);
    // The number typed; 0 when the text is no number.
    int ProjectNumber() const;
    void SetProjectNumber(int number);
    // The scale's denominator typed; 0 when the text is no number.
    double Scale() const;
    void SetScale(double scale);
    bool Archived() const;
    void SetArchived(bool archived);
    StringsListManaged Phases() const;
    void SetPhases(const StringsListManaged& phases);
    LRUListDataNativeManaged RecentProjects() const;
    void SetRecentProjects(const LRUListDataNativeManaged& recent);

    // Appends a phase; the number of phases afterwards.
    Q_INVOKABLE int AddPhase(const QString& phase);

Q_SIGNALS:
    // The user accepted the settings (ProjectSettingsAcceptedArgs); raised before the dialog closes.
    void SettingsAccepted(QVariant args);
    // The dialog has closed.
    void DialogClosed();

private:
    void Accept();

    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace Korvane::ProjectDialogs
