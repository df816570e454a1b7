/*
 * Builds a note dialog from XAML in the Qt resources and registers its type under a module name.
 * The constructor looks up the controls by their XAML names; the `Note` property then reads and
 * writes the text box directly, so the dialog keeps no copy of the text.
 */
#include "note_dialog.h"

#include "platform/markup/xaml_reader.h"
#include "platform/runtime/module_registrar.h"
#include "platform/ui/button.h"
#include "platform/ui/standard_types.h"
#include "platform/ui/text_box.h"

#include <QFile>

namespace Example::NoteDialogs {

NoteDialog::NoteDialog() {
    QFile file(QStringLiteral(":/modules/Example.NoteDialogs/Views/NoteDialog.xaml"));
    if (!file.open(QIODevice::ReadOnly))
        return;
    const markup::XamlNameTable names = markup::XamlReader::LoadInto(*this, file.readAll());
    // The names must match the XAML: a missing element, or one of another type, gives null here,
    // and then `Note` reads as empty and ignores writes.
    m_note = qobject_cast<ui::TextBox*>(names.value(QStringLiteral("NoteBox")));
    if (auto* ok = qobject_cast<ui::Button*>(names.value(QStringLiteral("OkButton"))))
        connect(ok, &QAbstractButton::clicked, this, [this] { SetDialogResult(true); });
}

QString NoteDialog::Note() const {
    return m_note ? m_note->text() : QString();
}

void NoteDialog::SetNote(const QString& note) {
    if (m_note)
        m_note->SetValue(ui::TextBox::TextProperty, note);
}

} // namespace Example::NoteDialogs

// The framework loads the module by name the first time its dialog is created.
RUNTIME_PLUGIN_MODULE(registrar) {
    ui::RegisterStandardTypes();
    registrar.AddType<Example::NoteDialogs::NoteDialog>(QStringLiteral("Example.NoteDialogs"),
                                                        QStringLiteral("NoteDialog"));
}
