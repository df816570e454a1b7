/*
 * Shows a project's settings in a window loaded from XAML and exchanges them through typed getters
 * and setters. The constructor sets the placement options, then InitializeComponent loads the
 * markup, looks up the controls by name and wires the two buttons. Name, number, scale and the
 * archive flag live in the controls themselves, whereas the phases and the recent list live in
 * Private and are redrawn as text after a change. Accept raises the signal with the current
 * values, sets the dialog result and closes a window that is still showing.
 */
#include "host/modules/project_dialogs/project_settings_dialog.h"

#include "host/modules/project_dialogs/project_settings_accepted_args.h"
#include "platform/markup/xaml_reader.h"
#include "platform/ui/button.h"
#include "platform/ui/check_box.h"
#include "platform/ui/stack_panel.h"
#include "platform/ui/text_block.h"
#include "platform/ui/text_box.h"
#include "services/localization/localize_extension.h"
#include "services/persistence/korvane_persistence.h"

#include <QFile>
#include <QLocale>
#include <QPointer>
#include <QStringList>

namespace Korvane::ProjectDialogs {

namespace {
const QString XamlResource =
    QStringLiteral(":/modules/Korvane.ProjectDialogs/Views/ProjectSettingsDialog.xaml");
// Enough digits that a scale survives its round trip through the text box.
constexpr int kScaleDigits = 12;

// The recent list's summary in the host's text table.
enum class TextId : quint32 {
    NoProjects = 72000408,
    Kept = 72000409,
    SwitchedOff = 72000410,
};

QString Text(TextId id) {
    return WpfGuiHelpers::LocalizeExtension::GetKorvplotText(quint32(id));
}
} // namespace

struct ProjectSettingsDialog::Private {
    // A QPointer turns null when its control is deleted, and stays null when the markup names no
    // such control; hence the checks before use.
    QPointer<ui::TextBox> name;
    QPointer<ui::TextBox> number;
    QPointer<ui::TextBox> scale;
    QPointer<ui::CheckBox> archived;
    QPointer<ui::StackPanel> phasesPanel;
    QPointer<ui::TextBlock> recentText;
    StringsListManaged phases;
    LRUListDataNativeManaged recent;

    template <class T> static T* Named(const markup::XamlNameTable& names, const char* name) {
        // Null for a name that is missing and for an element of another type.
        return qobject_cast<T*>(names.value(QString::fromLatin1(name)));
    }

    void ShowPhases() {
        if (!phasesPanel)
            return;
        // The lines are rebuilt from nothing: text blocks sitting directly in the panel are
        // deleted, nested ones stay.
        qDeleteAll(phasesPanel->findChildren<ui::TextBlock*>(Qt::FindDirectChildrenOnly));
        for (const QString& phase : phases.StringsList) {
            auto* line = new ui::TextBlock();
            line->SetValue(ui::TextBlock::TextProperty, phase);
            phasesPanel->AddChild(line);
        }
    }

    void ShowRecent() {
        if (!recentText)
            return;
        QStringList numbers;
        for (int entry : recent.m_List)
            numbers << QString::number(entry);
        // Entries 12 and 7 read "12, 7"; an empty list takes its wording from the text table.
        const QString list =
            numbers.isEmpty() ? Text(TextId::NoProjects) : numbers.join(QStringLiteral(", "));
        // Chained arg calls fill the lowest-numbered marker first, so the list takes the lower
        // marker and the maximum size the next one.
        const QString text = recent.m_Enabled ? Text(TextId::Kept).arg(list).arg(recent.m_MaxListSize)
                                              : Text(TextId::SwitchedOff).arg(list);
        recentText->SetValue(ui::TextBlock::TextProperty, text);
    }
};

ProjectSettingsDialog::ProjectSettingsDialog() : d(std::make_unique<Private>()) {
    // The container id comes first: the state store reads the window's file when the window is initialised.
    WpfGuiPersistence::KorvanePersistence::SetContainerUid(*this, QString::fromLatin1(ContainerId));
    // Centred the first time, then where the user left it.
    WpfGuiPersistence::KorvanePersistence::SetWindowPositioningMode(
        *this, WpfGuiPersistence::WindowPositioningModes::CenterOrPersistent);
    InitializeComponent();
    Closed.Subscribe([this] { Q_EMIT DialogClosed(); });
}

ProjectSettingsDialog::~ProjectSettingsDialog() = default;

void ProjectSettingsDialog::InitializeComponent() {
    QFile file(XamlResource);
    // Without the resource the control pointers stay null: the setters of the text boxes then do
    // nothing, and their getters answer an empty text or zero.
    if (!file.open(QIODevice::ReadOnly))
        return;
    const markup::XamlNameTable names = markup::XamlReader::LoadInto(*this, file.readAll());
    d->name = Private::Named<ui::TextBox>(names, "NameBox");
    d->number = Private::Named<ui::TextBox>(names, "NumberBox");
    d->scale = Private::Named<ui::TextBox>(names, "ScaleBox");
    d->archived = Private::Named<ui::CheckBox>(names, "ArchivedBox");
    d->phasesPanel = Private::Named<ui::StackPanel>(names, "PhasesPanel");
    d->recentText = Private::Named<ui::TextBlock>(names, "RecentText");
    if (auto* ok = Private::Named<ui::Button>(names, "OkButton"))
        connect(ok, &QAbstractButton::clicked, this, &ProjectSettingsDialog::Accept);
    if (auto* cancel = Private::Named<ui::Button>(names, "CancelButton")) {
        // A modal run ends through the cancel button's dialog result; a modeless one is closed here.
        connect(cancel, &QAbstractButton::clicked, this, [this] {
            if (isVisible())
                Close();
        });
    }
    // Draws the starting state: no phases yet, and a recent list with its default values.
    d->ShowPhases();
    d->ShowRecent();
}

void ProjectSettingsDialog::Accept() {
    // The values are taken before the result is set, since setting it can end a modal run.
    Q_EMIT SettingsAccepted(QVariant::fromValue(ProjectSettingsAcceptedArgs{ProjectName(), ProjectNumber()}));
    SetDialogResult(true);
    // If setting the result has already hidden the window, there is nothing left to close.
    if (isVisible())
        Close();
}

QString ProjectSettingsDialog::ProjectName() const {
    return d->name ? d->name->text() : QString();
}

void ProjectSettingsDialog::SetProjectName(const QString& name) {
    if (d->name)
        d->name->SetValue(ui::TextBox::TextProperty, name);
}

int ProjectSettingsDialog::ProjectNumber() const {
    // Spaces at either end are dropped, so " 12 " gives 12, while "12a", an empty text or a number
    // too large for an int gives 0.
    return d->number ? d->number->text().trimmed().toInt() : 0;
}

void ProjectSettingsDialog::SetProjectNumber(int number) {
    if (d->number)
        d->number->SetValue(ui::TextBox::TextProperty, QString::number(number));
}

double ProjectSettingsDialog::Scale() const {
    // The C locale reads a dot as the decimal sign whatever the user's language, which matches
    // what SetScale writes.
    return d->scale ? QLocale::c().toDouble(d->scale->text().trimmed()) : 0.0;
}

void ProjectSettingsDialog::SetScale(double scale) {
    // The 'g' format drops trailing zeros: 100.0 shows as "100" and 0.125 as "0.125".
    if (d->scale)
        d->scale->SetValue(ui::TextBox::TextProperty, QLocale::c().toString(scale, 'g', kScaleDigits));
}

bool ProjectSettingsDialog::Archived() const {
    return d->archived && d->archived->isChecked();
}

void ProjectSettingsDialog::SetArchived(bool archived) {
    if (d->archived)
        d->archived->setChecked(archived);
}

StringsListManaged ProjectSettingsDialog::Phases() const {
    return d->phases;
}

void ProjectSettingsDialog::SetPhases(const StringsListManaged& phases) {
    // The list is stored even when there is no panel to show it, so Phases still returns it.
    d->phases = phases;
    d->ShowPhases();
}

LRUListDataNativeManaged ProjectSettingsDialog::RecentProjects() const {
    return d->recent;
}

void ProjectSettingsDialog::SetRecentProjects(const LRUListDataNativeManaged& recent) {
    d->recent = recent;
    d->ShowRecent();
}

int ProjectSettingsDialog::AddPhase(const QString& phase) {
    // Duplicates and empty names are appended too. With two phases stored, the answer is 3.
    d->phases.StringsList.append(phase);
    d->ShowPhases();
    return int(d->phases.StringsList.size());
}

} // namespace Korvane::ProjectDialogs
