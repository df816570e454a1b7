#pragma once

#include <QHash>
#include <QString>

// The table from host icon number to icon-theme name, read from the host's data file (number, tab, name;
// lines starting with '#' are comments).
class IconTable {
public:
    // The process-wide table, read on first use.
    static const IconTable& Instance();
    static IconTable Parse(const QByteArray& content);

    // The name of `iconNumber`; empty when none.
    QString Name(int iconNumber) const { return m_names.value(iconNumber); }
    // Every icon number in the table.
    QList<int> Numbers() const { return m_names.keys(); }

private:
    QHash<int, QString> m_names;
};
