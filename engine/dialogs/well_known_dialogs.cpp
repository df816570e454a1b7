#include "engine/dialogs/well_known_dialogs.h"

#include "services/utilities/guid_conversion.h"

#include <QFile>
#include <QMutex>
#include <QUuid>

namespace {

using WpfGuiHelpers::ToGuid;

constexpr int kColumns = 3;

struct TableState {
    QMutex lock;
    QString source;
    bool loaded = false;
    std::vector<WellKnownDialogs::Entry> rows;
};

TableState& State() {
    static TableState state;
    return state;
}

// Reads the table at its first use; a missing or unreadable file is an empty table.
const std::vector<WellKnownDialogs::Entry>& Loaded(TableState& state) {
    if (!state.loaded) {
        QFile file(state.source.isEmpty() ? WellKnownDialogs::DefaultSource() : state.source);
        state.rows = file.open(QIODevice::ReadOnly) ? WellKnownDialogs::Parse(file.readAll())
                                                    : std::vector<WellKnownDialogs::Entry>();
        state.loaded = true;
    }
    return state.rows;
}

} // namespace

std::optional<WellKnownDialogs::Entry> WellKnownDialogs::Find(const GUID& id) {
    TableState& state = State();
    QMutexLocker guard(&state.lock);
    for (const Entry& entry : Loaded(state)) {
        if (entry.id == id)
            return entry;
    }
    return std::nullopt;
}

std::vector<WellKnownDialogs::Entry> WellKnownDialogs::Table() {
    TableState& state = State();
    QMutexLocker guard(&state.lock);
    return Loaded(state);
}

void WellKnownDialogs::SetSource(const QString& path) {
    TableState& state = State();
    QMutexLocker guard(&state.lock);
    state.source = path;
    state.loaded = false;
    state.rows.clear();
}

QString WellKnownDialogs::DefaultSource() {
    return QStringLiteral(":/tevkor/data/well_known_dialogs.tsv");
}

std::vector<WellKnownDialogs::Entry> WellKnownDialogs::Parse(const QByteArray& text) {
    std::vector<Entry> rows;
    const QByteArray utf8Mark("\xEF\xBB\xBF");
    const QByteArray body = text.startsWith(utf8Mark) ? text.mid(utf8Mark.size()) : text;
    for (const QByteArray& rawLine : body.split('\n')) {
        const QString line = QString::fromUtf8(rawLine).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const QStringList columns = line.split(QLatin1Char('\t'));
        if (columns.size() != kColumns)
            continue;
        const QUuid uuid = QUuid::fromString(columns[0].trimmed());
        const QString assembly = columns[1].trimmed();
        const QString className = columns[2].trimmed();
        if (uuid.isNull() || assembly.isEmpty() || className.isEmpty())
            continue;
        rows.push_back({ToGuid(uuid), assembly, className});
    }
    return rows;
}
