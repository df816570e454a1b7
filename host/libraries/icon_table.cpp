/*
 * Turns tab-separated text into a hash from number to name, and fills the process-wide table from
 * a Qt resource the first time it is asked for.
 */
#include "host/libraries/icon_table.h"

#include <QFile>

namespace {

constexpr char IconTablePath[] = ":/tevkor/data/icons.tsv";

} // namespace

IconTable IconTable::Parse(const QByteArray& content) {
    IconTable table;
    for (const QByteArray& raw : content.split('\n')) {
        const QByteArray line = raw.trimmed();
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        const qsizetype tab = line.indexOf('\t');
        bool ok = false;
        // Without a tab, or with one at position 0, ok stays false and the line is skipped; a
        // repeated number keeps its last name.
        const int number = tab > 0 ? line.left(tab).toInt(&ok) : 0;
        if (ok)
            table.m_names.insert(number, QString::fromUtf8(line.mid(tab + 1).trimmed()));
    }
    return table;
}

const IconTable& IconTable::Instance() {
    static const IconTable table = [] {
        QFile file(QString::fromLatin1(IconTablePath));
        return file.open(QIODevice::ReadOnly) ? Parse(file.readAll()) : IconTable();
    }();
    return table;
}
