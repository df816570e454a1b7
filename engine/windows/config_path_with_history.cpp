#include "engine/windows/config_path_with_history.h"

#include "platform/win/registry.h"

#include <vector>

namespace KorvaneWpfControls {

namespace {

// A multi-string value: each string with its zero, then one more zero.
std::vector<wchar_t> ToMultiString(const QStringList& strings) {
    std::vector<wchar_t> data;
    for (const QString& s : strings) {
        const std::wstring w = s.toStdWString();
        data.insert(data.end(), w.begin(), w.end());
        data.push_back(L'\0');
    }
    data.push_back(L'\0');
    return data;
}

QStringList FromMultiString(const std::vector<wchar_t>& data) {
    QStringList strings;
    std::wstring current;
    for (wchar_t c : data) {
        if (c != L'\0') {
            current.push_back(c);
            continue;
        }
        if (current.empty())
            break; // the closing zero
        strings << QString::fromStdWString(current);
        current.clear();
    }
    return strings;
}

} // namespace

void ConfigPathWithHistory::Reread() {
    m_history.clear();
    win::HKEY key = nullptr;
    if (win::RegOpenKeyExW(win::HKEY_CURRENT_USER, Key, 0, win::KEY_READ, &key) != win::ERROR_SUCCESS)
        return;
    const std::wstring name = m_valueName.toStdWString();
    win::DWORD type = 0;
    win::DWORD size = 0;
    if (win::RegQueryValueExW(key, name.c_str(), nullptr, &type, nullptr, &size) == win::ERROR_SUCCESS &&
        type == win::REG_MULTI_SZ && size > 0) {
        std::vector<wchar_t> data(size / sizeof(wchar_t) + 1, L'\0');
        if (win::RegQueryValueExW(key, name.c_str(), nullptr, &type,
                                  reinterpret_cast<win::BYTE*>(data.data()), &size) == win::ERROR_SUCCESS)
            m_history = FromMultiString(data);
    }
    win::RegCloseKey(key);
}

QString ConfigPathWithHistory::CurrentPath() {
    Reread();
    return m_history.isEmpty() ? QString() : m_history.first();
}

QStringList ConfigPathWithHistory::PathsHistory() {
    Reread();
    return m_history;
}

QStringList ConfigPathWithHistory::WithPathFirst(QStringList history, const QString& path) {
    history.removeAll(path);
    history.prepend(path);
    return history;
}

bool ConfigPathWithHistory::SetCurrentPath(const QString& path) {
    if (path.isEmpty())
        return true;
    // Read first: the first set of a process must not replace the history stored by earlier runs.
    Reread();
    m_history = WithPathFirst(m_history, path);
    win::HKEY key = nullptr;
    if (win::RegCreateKeyW(win::HKEY_CURRENT_USER, Key, &key) != win::ERROR_SUCCESS)
        return false;
    const std::vector<wchar_t> data = ToMultiString(m_history);
    const bool written = win::RegSetValueExW(key, m_valueName.toStdWString().c_str(), 0, win::REG_MULTI_SZ,
                                             reinterpret_cast<const win::BYTE*>(data.data()),
                                             win::DWORD(data.size() * sizeof(wchar_t))) == win::ERROR_SUCCESS;
    win::RegCloseKey(key);
    return written;
}

} // namespace KorvaneWpfControls
