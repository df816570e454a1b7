#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

// One language's table of texts by number, read from the host's data files.
//
// The file is UTF-8, one entry a line: the number, a tab, the text. In the text "\n" stands for a line
// break, "\t" for a tab and "\\" for a backslash. Empty lines and lines starting with '#' are skipped, as
// are lines whose number does not parse; a later line for the same number wins.
class TextTable {
public:
    // Parses the content of a table file.
    static TextTable Parse(const QByteArray& content);
    // Reads a table from a file or resource path; an unreadable file gives an empty table.
    static TextTable Load(const QString& path);

    // True when the table holds `number` (its text may be empty).
    bool Contains(quint32 number) const { return m_texts.contains(number); }
    // The text of `number`; empty when none.
    QString Text(quint32 number) const { return m_texts.value(number); }
    int Size() const { return int(m_texts.size()); }

    // Undoes the escapes of one text field.
    static QString Unescape(QStringView field);

private:
    QHash<quint32, QString> m_texts;
};
