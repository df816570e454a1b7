/*
 * Turns two tab-separated texts into row lists, reading the file anew on each call with no cache.
 * The table getters take a path from shared state, either the one set with SetSources or the
 * built-in Qt resource, and pass the file's bytes to the matching parser. Both parsers split lines
 * through DataLines and then apply their own column rules. They touch no shared state, so they
 * work on text from elsewhere too.
 */
#include "engine/manager/xaml_conversion_tables.h"

#include <QFile>
#include <QMutex>
#include <QStringList>

namespace {

constexpr int kSourceFolderColumns = 2;
constexpr int kConversionColumnsWithoutClass = 5;
constexpr int kConversionColumnsWithClass = 6;

struct Sources {
    QMutex lock;
    QString conversion;
    QString folders;
};

// Built on the first call, which C++ makes thread-safe; the strings may be touched only while
// `lock` is held.
Sources& State() {
    static Sources sources;
    return sources;
}

QByteArray ReadFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The data lines of a table, split into trimmed columns.
std::vector<QStringList> DataLines(const QByteArray& text) {
    const QByteArray utf8Mark("\xEF\xBB\xBF");
    // With the mark left in, it would stick to the first column, and a "#" opening the file would
    // not be seen as a comment.
    const QByteArray body = text.startsWith(utf8Mark) ? text.mid(utf8Mark.size()) : text;
    std::vector<QStringList> lines;
    for (const QByteArray& raw : body.split('\n')) {
        // Trimming also drops a trailing "\r" and trailing tabs: "0\t5\t2\tMod\tA.xaml\t" leaves
        // five columns, so an empty sixth one means no compiled class.
        const QString line = QString::fromUtf8(raw).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        QStringList columns = line.split(QLatin1Char('\t'));
        for (QString& column : columns)
            column = column.trimmed();
        lines.push_back(std::move(columns));
    }
    return lines;
}

} // namespace

QString XamlConversionTables::DefaultConversionSource() {
    return QStringLiteral(":/tevkor/data/xaml_conversion.tsv");
}

QString XamlConversionTables::DefaultSourceFolderSource() {
    return QStringLiteral(":/tevkor/data/xaml_source_folders.tsv");
}

void XamlConversionTables::SetSources(const QString& conversionTable, const QString& sourceFolderTable) {
    QMutexLocker guard(&State().lock);
    State().conversion = conversionTable;
    State().folders = sourceFolderTable;
}

std::vector<XamlConversionTables::ConversionRow> XamlConversionTables::ConversionTable() {
    QString path;
    {
        // Held just to copy the path, so that a slow file read does not block SetSources.
        QMutexLocker guard(&State().lock);
        path = State().conversion.isEmpty() ? DefaultConversionSource() : State().conversion;
    }
    return ParseConversion(ReadFile(path));
}

std::vector<XamlConversionTables::SourceFolderRow> XamlConversionTables::SourceFolderTable() {
    QString path;
    {
        QMutexLocker guard(&State().lock);
        path = State().folders.isEmpty() ? DefaultSourceFolderSource() : State().folders;
    }
    return ParseSourceFolders(ReadFile(path));
}

std::vector<XamlConversionTables::ConversionRow>
XamlConversionTables::ParseConversion(const QByteArray& text) {
    std::vector<ConversionRow> rows;
    for (const QStringList& columns : DataLines(text)) {
        if (columns.size() != kConversionColumnsWithoutClass && columns.size() != kConversionColumnsWithClass)
            continue;
        ConversionRow row;
        bool flagsOk = false;
        bool tbOk = false;
        bool folgeOk = false;
        // Base 0 follows the prefix: "0x3" gives 3 and "010" gives 8. The two numbers below are
        // decimal, so "010" is 10 there, and they may be negative.
        row.flags = columns[0].toUInt(&flagsOk, 0);
        row.tb = columns[1].toInt(&tbOk);
        row.folge = columns[2].toInt(&folgeOk);
        row.assembly = columns[3];
        row.relativePath = columns[4];
        if (columns.size() == kConversionColumnsWithClass)
            row.compiledClass = columns[5];
        // A failed conversion also yields 0, so the ok flags alone tell it from a genuine 0.
        if (!flagsOk || !tbOk || !folgeOk || row.assembly.isEmpty() || row.relativePath.isEmpty())
            continue;
        rows.push_back(std::move(row));
    }
    return rows;
}

std::vector<XamlConversionTables::SourceFolderRow>
XamlConversionTables::ParseSourceFolders(const QByteArray& text) {
    std::vector<SourceFolderRow> rows;
    for (const QStringList& columns : DataLines(text)) {
        if (columns.size() != kSourceFolderColumns || columns[0].isEmpty() || columns[1].isEmpty())
            continue;
        rows.push_back({columns[0], columns[1]});
    }
    return rows;
}
