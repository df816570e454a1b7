#include "host/libraries/text_table.h"

#include <QFile>

namespace {

constexpr char16_t Escape = u'\\';
constexpr char16_t Comment = u'#';

} // namespace

QString TextTable::Unescape(QStringView field) {
    QString out;
    out.reserve(field.size());
    for (qsizetype i = 0; i < field.size(); ++i) {
        const QChar c = field[i];
        if (c != Escape || i + 1 == field.size()) {
            out += c;
            continue;
        }
        const QChar next = field[++i];
        if (next == u'n')
            out += u'\n';
        else if (next == u't')
            out += u'\t';
        else if (next == Escape)
            out += Escape;
        else // an unknown escape stays as written
            out += c, out += next;
    }
    return out;
}

TextTable TextTable::Parse(const QByteArray& content) {
    TextTable table;
    const QString text = QString::fromUtf8(content);
    for (QStringView line : QStringView(text).split(u'\n')) {
        if (line.endsWith(u'\r'))
            line.chop(1);
        if (line.isEmpty() || line.front() == Comment)
            continue;
        const qsizetype tab = line.indexOf(u'\t');
        if (tab <= 0)
            continue;
        bool ok = false;
        const quint32 number = line.left(tab).trimmed().toUInt(&ok);
        if (!ok)
            continue;
        table.m_texts.insert(number, Unescape(line.mid(tab + 1)));
    }
    return table;
}

TextTable TextTable::Load(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return Parse(file.readAll());
}
