/*
 * Holds the key tree in memory and mirrors it in a JSON file. The first access after the start or
 * after SetRoot loads the file; reads then copy values out of memory, while each change goes
 * through Change, which edits the tree, saves all of it and puts the old tree back if the save
 * fails. m_lock guards the root, the loaded flag and the keys. LoadLocked and SaveLocked expect it
 * to be held and m_root to be filled in, which is why Root() is called before the lock is taken:
 * it locks the same non-recursive mutex.
 */
#include "platform/win/registry_store.h"

#include "platform/win/atomic_file.h"
#include "platform/win/debug_output.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>

namespace win::detail {

namespace {

const QString FileName = QStringLiteral("registry.json");

// The file's names for the value kinds.
struct KindName {
    DWORD type;
    const char* name;
};
// Loading and saving both go through this table, so a changed name makes values in existing files
// unreadable.
constexpr KindName KindNames[] = {
    {REG_DWORD, "dword"}, {REG_SZ, "string"}, {REG_MULTI_SZ, "multi-string"}, {REG_BINARY, "binary"}};

const char* NameOf(DWORD type) {
    for (const auto& k : KindNames) {
        if (k.type == type)
            return k.name;
    }
    return nullptr;
}

DWORD TypeOf(const QString& name) {
    for (const auto& k : KindNames) {
        if (name == QLatin1String(k.name))
            return k.type;
    }
    // FromJson refuses REG_NONE, so a value with an unknown type name is skipped on loading.
    return REG_NONE;
}

QJsonValue ToJson(const RegistryValue& value) {
    switch (value.type) {
    case REG_DWORD:
        // Widened because a DWORD can reach 4294967295, beyond a 32-bit int.
        return qint64(std::get<DWORD>(value.data));
    case REG_SZ:
        return std::get<QString>(value.data);
    case REG_MULTI_SZ:
        return QJsonArray::fromStringList(std::get<QStringList>(value.data));
    default:
        // JSON has no byte type, so binary data is stored as Base64 text.
        return QString::fromLatin1(std::get<QByteArray>(value.data).toBase64());
    }
}

std::optional<RegistryValue> FromJson(DWORD type, const QJsonValue& json) {
    switch (type) {
    case REG_DWORD: {
        // The default -1 lies outside the range, so text, a fraction or a missing entry fails the
        // same test as 4294967296 does.
        const qint64 v = json.toInteger(-1);
        if (v < 0 || v > qint64(0xFFFFFFFFu))
            return std::nullopt;
        return RegistryValue{type, DWORD(v)};
    }
    case REG_SZ:
        if (!json.isString())
            return std::nullopt;
        return RegistryValue{type, json.toString()};
    case REG_MULTI_SZ: {
        if (!json.isArray())
            return std::nullopt;
        QStringList strings;
        for (const auto& s : json.toArray())
            strings << s.toString();
        return RegistryValue{type, strings};
    }
    case REG_BINARY:
        return RegistryValue{type, QByteArray::fromBase64(json.toString().toLatin1())};
    default:
        return std::nullopt;
    }
}

void Report(const QString& text) {
    OutputDebugStringW(text.toStdWString().c_str());
}

// The values of a stored key by lower-case name; a value of an unknown type or with damaged data is left out.
std::map<QString, std::pair<QString, RegistryValue>> ValuesFromJson(const QJsonObject& values) {
    std::map<QString, std::pair<QString, RegistryValue>> read;
    for (auto v = values.begin(); v != values.end(); ++v) {
        const QJsonObject entry = v.value().toObject();
        const std::optional<RegistryValue> value = FromJson(
            TypeOf(entry.value(QLatin1String("type")).toString()), entry.value(QLatin1String("data")));
        // Where two names differ only in case, the one visited later wins.
        if (value.has_value())
            read.insert_or_assign(v.key().toLower(), std::pair(v.key(), value.value()));
    }
    return read;
}

} // namespace

RegistryStore& RegistryStore::Instance() {
    // Never deleted, so the store can still be used during static destruction.
    static auto* store = new RegistryStore;
    return *store;
}

void RegistryStore::SetRoot(const QString& folder) {
    std::lock_guard lock(m_lock);
    m_root = folder;
    // The next access loads from the new folder. No change is lost here, since each one was saved
    // when it was made.
    m_loaded = false;
    m_keys.clear();
}

QString RegistryStore::Root() {
    std::lock_guard lock(m_lock);
    // An empty root stands for the default folder, which is worked out on first use and then kept.
    if (m_root.isEmpty())
        m_root = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                 QStringLiteral("/formloom");
    return m_root;
}

QString RegistryStore::FilePath() {
    // Root() takes m_lock, so this must not be called with the lock held; LoadLocked and
    // SaveLocked build the path from m_root themselves.
    return Root() + QLatin1Char('/') + FileName;
}

QString RegistryStore::Normalise(const QString& path) {
    QString result = path;
    result.replace(QLatin1Char('/'), QLatin1Char('\\'));
    // Leading, trailing and doubled separators vanish: "/a//b/" becomes "a\b", and a path of
    // separators only becomes "", the root.
    return result.split(QLatin1Char('\\'), Qt::SkipEmptyParts).join(QLatin1Char('\\'));
}

QString RegistryStore::Join(const QString& parent, const QString& child) {
    return Normalise(parent + QLatin1Char('\\') + child);
}

void RegistryStore::LoadLocked() {
    if (m_loaded)
        return;
    // Set before reading, so a missing, unreadable or damaged file also counts as loaded and is
    // not tried again at every access.
    m_loaded = true;
    m_keys.clear();
    // The root key exists even when nothing can be read.
    m_keys[QString()].path = QString();
    QFile file(m_root + QLatin1Char('/') + FileName);
    if (!file.exists())
        return;
    if (!file.open(QIODevice::ReadOnly)) {
        Report(QStringLiteral("registry: cannot read %1").arg(file.fileName()));
        return;
    }
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    if (!document.isObject()) {
        Report(QStringLiteral("registry: %1 is damaged (%2); starting empty")
                   .arg(file.fileName(), error.errorString()));
        return;
    }
    const QJsonObject keys = document.object().value(QLatin1String("keys")).toObject();
    for (auto k = keys.begin(); k != keys.end(); ++k) {
        const QString path = Normalise(k.key());
        // Stored paths that differ only in case or separators merge into one key, with the later
        // path spelling and the values of both.
        Key& key = m_keys[path.toLower()];
        key.path = path;
        for (auto& [lower, value] : ValuesFromJson(k.value().toObject()))
            key.values.insert_or_assign(lower, std::move(value));
    }
    // Every parent of a stored key exists.
    for (const auto& [lower, key] : Keys(m_keys)) {
        // The loop walks a copy, so parents added here are not visited in turn. A lone "a\b\c"
        // adds "a\b" and "a"; the root is there already.
        QStringList parts = key.path.split(QLatin1Char('\\'));
        while (!parts.isEmpty()) {
            parts.removeLast();
            const QString parent = parts.join(QLatin1Char('\\'));
            if (!m_keys.count(parent.toLower()))
                m_keys[parent.toLower()].path = parent;
        }
    }
}

bool RegistryStore::SaveLocked() {
    QJsonObject keys;
    for (const auto& [lower, key] : m_keys) {
        QJsonObject values;
        for (const auto& [lowerName, entry] : key.values) {
            // A kind without a name could not be read back, so it is left out of the file.
            const char* kind = NameOf(entry.second.type);
            if (!kind)
                continue;
            values.insert(entry.first, QJsonObject{{QStringLiteral("type"), QString::fromLatin1(kind)},
                                                   {QStringLiteral("data"), ToJson(entry.second)}});
        }
        // Written with its original case; the lower-case form is worked out again on loading. A
        // key without values is written as an empty object and so survives.
        keys.insert(key.path, values);
    }
    const QJsonObject document{{QStringLiteral("format"), 1}, {QStringLiteral("keys"), keys}};
    QString error;
    if (WriteFileAtomically(m_root + QLatin1Char('/') + FileName, QJsonDocument(document).toJson(), &error))
        return true;
    Report(QStringLiteral("registry: ") + error);
    return false;
}

// `change` runs with m_lock held, so it must not call the public methods that lock. It must also
// leave the keys alone when it returns an error, because the old copy is put back only after a
// failed save.
template <class F> LONG RegistryStore::Change(F&& change) {
    Root();
    std::lock_guard lock(m_lock);
    LoadLocked();
    // The whole tree is copied and the whole file rewritten for each change, so many small writes
    // cost more than their size suggests.
    Keys before = m_keys;
    const LONG result = change(m_keys);
    if (result != LONG(ERROR_SUCCESS))
        return result;
    if (SaveLocked())
        return LONG(ERROR_SUCCESS);
    m_keys = std::move(before);
    return LONG(ERROR_WRITE_FAULT);
}

bool RegistryStore::KeyExists(const QString& path) {
    Root();
    std::lock_guard lock(m_lock);
    LoadLocked();
    return m_keys.count(Normalise(path).toLower()) > 0;
}

LONG RegistryStore::CreateKey(const QString& path, bool* created) {
    const QString normal = Normalise(path);
    if (created)
        *created = false;
    // An existing key returns here without rewriting the file. The lock is free between this test
    // and Change, so the lambda tests every prefix again.
    if (KeyExists(normal))
        return LONG(ERROR_SUCCESS);
    return Change([&](Keys& keys) {
        QStringList parts;
        // "a\b\c" is built up as "a", "a\b" and "a\b\c"; levels that exist keep their spelling and
        // values.
        for (const QString& part : normal.split(QLatin1Char('\\'))) {
            parts << part;
            const QString prefix = parts.join(QLatin1Char('\\'));
            if (!keys.count(prefix.toLower()))
                keys[prefix.toLower()].path = prefix;
        }
        if (created)
            *created = true;
        return LONG(ERROR_SUCCESS);
    });
}

LONG RegistryStore::DeleteKey(const QString& path) {
    const QString lower = Normalise(path).toLower();
    return Change([&](Keys& keys) {
        // The root cannot be deleted.
        if (lower.isEmpty() || !keys.count(lower))
            return LONG(ERROR_FILE_NOT_FOUND);
        const auto next = keys.upper_bound(lower);
        if (next != keys.end() && next->first.startsWith(lower + QLatin1Char('\\')))
            return LONG(ERROR_ACCESS_DENIED); // a key with subkeys stays
        keys.erase(lower);
        return LONG(ERROR_SUCCESS);
    });
}

LONG RegistryStore::Read(const QString& path, const QString& name, RegistryValue& value) {
    Root();
    std::lock_guard lock(m_lock);
    LoadLocked();
    const auto key = m_keys.find(Normalise(path).toLower());
    if (key == m_keys.end())
        return LONG(ERROR_KEY_DELETED);
    const auto entry = key->second.values.find(name.toLower());
    if (entry == key->second.values.end())
        return LONG(ERROR_FILE_NOT_FOUND);
    // The map entry pairs the name as written with the value, hence the double second. On an error
    // the caller's `value` stays untouched.
    value = entry->second.second;
    return LONG(ERROR_SUCCESS);
}

LONG RegistryStore::Write(const QString& path, const QString& name, const RegistryValue& value) {
    const QString lower = Normalise(path).toLower();
    return Change([&](Keys& keys) {
        const auto key = keys.find(lower);
        // Writing does not create the key; that takes CreateKey.
        if (key == keys.end())
            return LONG(ERROR_KEY_DELETED);
        // Overwriting also takes over the new spelling of the name, whereas a key keeps its first
        // one.
        key->second.values[name.toLower()] = {name, value};
        return LONG(ERROR_SUCCESS);
    });
}

LONG RegistryStore::DeleteValue(const QString& path, const QString& name) {
    const QString lower = Normalise(path).toLower();
    return Change([&](Keys& keys) {
        const auto key = keys.find(lower);
        if (key == keys.end())
            return LONG(ERROR_KEY_DELETED);
        // Deleting a missing value is an error, so Change returns without writing the file.
        return key->second.values.erase(name.toLower()) ? LONG(ERROR_SUCCESS) : LONG(ERROR_FILE_NOT_FOUND);
    });
}

} // namespace win::detail
