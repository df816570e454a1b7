#pragma once

#include "platform/ui/window.h"

#include <QPointer>
#include <QString>

namespace ui {
class TextBox;
}

namespace Example::NoteDialogs {

// A dialog with one note, read from its own XAML. Native commands write and read `Note` by name through
// the dialog's native controller; OK sets the dialog result true.
class NoteDialog : public ui::Window {
    Q_OBJECT
    Q_PROPERTY(QString Note READ Note WRITE SetNote)
public:
    NoteDialog();

    QString Note() const;
    void SetNote(const QString& note);

private:
    QPointer<ui::TextBox> m_note;
};

} // namespace Example::NoteDialogs
