/*
 * Fetches host texts by id and converts them from std::wstring to QString. The lookups pass their
 * host call as a lambda to Guarded, which decides for each call whether error messages are
 * suppressed while it runs. The installed query is shared state behind a mutex.
 */
#include "services/localization/host_text_lookup.h"
#include "include/tevkor/classic_controls.h"
#include "include/tevkor/language_texts.h"
#include "services/localization/text_rules.h"

#include <QMutex>
#include <QMutexLocker>

#include <optional>

namespace WpfGuiHelpers {

namespace {

// Ids above this are texts of the host's modules; the host wants to be told.
constexpr quint32 ModuleTextIdLimit = 1000000;

QMutex g_queryMutex;
std::function<bool()> g_mainWindowKnown;

bool MainWindowKnown() {
    // The query is copied under the lock and called after its release, so it may itself call
    // SetMainWindowKnownQuery without a deadlock.
    std::function<bool()> query;
    {
        QMutexLocker lock(&g_queryMutex);
        query = g_mainWindowKnown;
    }
    return query && query();
}

template <class Fetch> QString Guarded(Fetch fetch) {
    std::wstring text;
    // Declared outside the if, so that the suppression, once set up, lasts until fetch has
    // returned.
    std::optional<SuppressLangDllErrorMessages> quiet;
    if (!MainWindowKnown())
        quiet.emplace();
    fetch(text);
    return QString::fromStdWString(text);
}

} // namespace

void HostTextLookup::SetMainWindowKnownQuery(std::function<bool()> query) {
    QMutexLocker lock(&g_queryMutex);
    g_mainWindowKnown = std::move(query);
}

QString HostTextLookup::WholeText(quint32 textId) {
    return TextRules::DropNumericFirstLine(
        Guarded([textId](std::wstring& text) { GetKorvplotText(text, textId, nullptr); }));
}

QString HostTextLookup::SingleLine(quint32 textId) {
    // Id 1000000 still gives 0, 1000001 gives 1.
    const int flag = textId > ModuleTextIdLimit ? 1 : 0;
    return Guarded(
        [textId, flag](std::wstring& text) { GetKorvplotTextSingleLine(text, textId, nullptr, flag); });
}

QString HostTextLookup::WithVariable(quint32 textId, const QString& variable, int maxTextLength) {
    const std::wstring value = variable.toStdWString();
    return TextRules::DropNumericFirstLine(Guarded([&](std::wstring& text) {
        GetKorvplotTextWithVariableMaxTextLength(text, textId, maxTextLength, value.c_str());
    }));
}

} // namespace WpfGuiHelpers
