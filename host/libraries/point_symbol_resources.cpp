/*
 * Looks up point symbol names in a table embedded as a Qt resource, and reports the current
 * language key. The table is parsed on first use and kept for the life of the process; callers
 * share its immutable definitions through shared pointers.
 */
#include "include/tevkor/language_texts.h"
#include "include/tevkor/resource_objects.h"

#include <QFile>
#include <QHash>
#include <QString>
#include <QStringList>

#include <array>

namespace {

constexpr char PointSymbolTable[] = ":/tevkor/data/point_symbols.tsv";
constexpr QChar NameSeparator = u'=';
constexpr int LanguageKeyCapacity = 16;

using SymbolTable = QHash<int, std::shared_ptr<const CRUX_ResourcePointSymbolDef>>;

// A line holds a number and then tab-separated name fields: 7, a=Cross, b=x=y gives symbol 7 the
// names Cross under a and x=y under b. Lines that do not start with a number are skipped, and a
// repeated number replaces the earlier entry.
SymbolTable Parse(const QString& content) {
    SymbolTable table;
    for (const QString& raw : content.split(u'\n')) {
        const QString line = raw.trimmed();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        const QStringList fields = line.split(u'\t');
        bool ok = false;
        const int number = fields.front().toInt(&ok);
        if (!ok)
            continue;
        std::map<std::wstring, std::wstring> names;
        for (qsizetype i = 1; i < fields.size(); ++i) {
            const qsizetype at = fields[i].indexOf(NameSeparator);
            // Drops fields with no separator or with nothing before it.
            if (at > 0)
                names[fields[i].left(at).trimmed().toStdWString()] =
                    fields[i].mid(at + 1).trimmed().toStdWString();
        }
        table.insert(number, std::make_shared<const CRUX_ResourcePointSymbolDef>(number, std::move(names)));
    }
    return table;
}

// If the resource cannot be opened, the empty table is kept as well and no later call tries again.
const SymbolTable& Symbols() {
    static const SymbolTable table = [] {
        QFile file(QString::fromLatin1(PointSymbolTable));
        return file.open(QIODevice::ReadOnly) ? Parse(QString::fromUtf8(file.readAll())) : SymbolTable();
    }();
    return table;
}

} // namespace

CRUX_ResourcePointSymbolDef::CRUX_ResourcePointSymbolDef(int number,
                                                         std::map<std::wstring, std::wstring> names)
    : m_number(number), m_names(std::move(names)) {}

std::shared_ptr<const CRUX_ResourcePointSymbolDef>
CRUX_Service_PointSymbolResources::GetPointSymbolDefinition(int number, int kind) {
    // The library holds the symbols' names only; their drawings come from the symbol files.
    if (kind != int(PointSymbolDefinitionKind::Description))
        return nullptr;
    // An unknown number yields a null pointer.
    return Symbols().value(number);
}

std::wstring CRUX_Service_KorvaneLocalisation::GetLanguage() {
    std::array<wchar_t, LanguageKeyCapacity> key{};
    const int length = ll_get_lng_shortness_International(key.data(), LanguageKeyCapacity);
    // The returned length, not a terminator, sets how much is copied, so it must lie between 0 and
    // 16.
    return std::wstring(key.data(), size_t(length));
}
