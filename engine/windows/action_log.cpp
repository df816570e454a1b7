#include "engine/windows/action_log.h"
#include "engine/windows/temp_log_file.h"

#include "engine/startup/zuvadu_settings.h"

#include <QDateTime>

#include <atomic>
#include <fmt/format.h>
#include <fmt/printf.h>
#include <mutex>

namespace KorvaneWpfControls {

namespace {

constexpr int TypeNameWidth = 17;
constexpr int ActionNameWidth = 25;

// Control types 1 to 38, in number order.
const char* const TypeNames[] = {
    "Button",          "Edit",
    "Static",          "Groupbox",
    "Checkbox",        "Radiobutton",
    "Listbox",         "Combobox",
    "OwnerDrawButton", "TabControl",
    "ScrollBar",       "UpDownControl",
    "AnimationButton", "AttributeGrid",
    "Bitmapbutton",    "ColorCombo",
    "ColorListbox",    "FillingCombo",
    "FillingListbox",  "PenCombo",
    "PenListbox",      "StrokeCombo",
    "StrokeListbox",   "HatchingCombo",
    "HatchingListbox", "PatternCombo",
    "PatternListbox",  "IconCombo",
    "IconListbox",     "IntegerListbox",
    "RealListbox",     "TextListbox",
    "FontListbox",     "SymbolCombo",
    "SymbolListbox",   "RgbFillingListbox",
    "FolderListbox",   "DocumentListbox",
};

// Actions 0 to 17, in number order.
const char* const ActionNames[] = {
    "LeftButton",        "RightButton",       "MiddleButton",
    "ESC_code",          "RETURN_code",       "SIMULATE_RETURN_code",
    "KillFocus",         "LBSelectionChange", "TCActivePageChange",
    "CBSelectionChange", "CBEditBoxNewText",  "UpDownCtrlCurValueChange",
    "ContextMenu",       "LBButtonPressed",   "LBMultiSelectionChange",
    "LBTextInput",       "LBKeyUpDownInput",  "LBDoubleClick",
};

constexpr int FirstType = 1;
constexpr int TypeCount = int(std::size(TypeNames));
constexpr int ActionCount = int(std::size(ActionNames));

struct LogState {
    std::once_flag read;
    std::atomic<bool> enabled{false};
    std::atomic<bool> started{false};
    std::mutex writing;
};

LogState& State() {
    static LogState state;
    return state;
}

ActionLog::Stamp Now() {
    const QDateTime now = QDateTime::currentDateTime();
    if (!now.isValid())
        return {};
    const QDate d = now.date();
    const QTime t = now.time();
    return {d.year(), d.month(), d.day(), t.hour(), t.minute(), t.second()};
}

} // namespace

QString ActionLog::TypeName(int controlType) {
    if (controlType < FirstType || controlType >= FirstType + TypeCount)
        return QStringLiteral("Undefined");
    return QString::fromLatin1(TypeNames[controlType - FirstType]).leftJustified(TypeNameWidth, u' ');
}

QString ActionLog::ActionName(int action) {
    if (action < 0 || action >= ActionCount)
        return QStringLiteral("Undefined");
    return QString::fromLatin1(ActionNames[action]).leftJustified(ActionNameWidth, u' ');
}

QByteArray ActionLog::FormatLine(const KORWEN_TransferActionData& record, bool delivered, const Stamp& s,
                                 int tb, int folge) {
    const std::string text = QString::fromStdWString(record.Text).toStdString();
    const std::string line = fmt::format(
        "{}{} {} \tDialog: {}/{} \tControl ID: {}/{} \tControl Type: {} \tAction: {} \t\tText: '{}'\n",
        delivered ? "OK " : "   ", fmt::sprintf("%4d/%02d/%02d", s.year, s.month, s.day),
        fmt::sprintf("%02d:%02d:%02d", s.hour, s.minute, s.second), tb, folge,
        unsigned(std::uint16_t(record.Ablauf)), int(std::int16_t(record.Bereich)),
        TypeName(record.ControlType).toStdString(), ActionName(record.Action).toStdString(), text);
    return QByteArray::fromStdString(line);
}

QByteArray ActionLog::FormatQueue(const std::deque<KORWEN_TransferActionData>& queue, const Stamp& stamp,
                                  int tb, int folge) {
    QByteArray out;
    for (std::size_t i = 0; i < queue.size(); ++i)
        out += FormatLine(queue[i], i + 1 == queue.size(), stamp, tb, folge);
    return out;
}

bool ActionLog::IsEnabled() {
    LogState& state = State();
    std::call_once(state.read, [&] {
        state.enabled = getZuvaduVadovezerDebugIntValue(ZuvaduSetting::ActionsLogEnabled) != 0;
    });
    return state.enabled;
}

void ActionLog::WriteQueue(const std::deque<KORWEN_TransferActionData>& queue, int tb, int folge) {
    if (!IsEnabled() || queue.empty())
        return;
    LogState& state = State();
    std::lock_guard lock(state.writing);
    QByteArray bytes;
    if (!state.started.exchange(true))
        bytes = QByteArray(StartedLine) + '\n';
    bytes += FormatQueue(queue, Now(), tb, folge);
    TempLogFile::Append(TempLogFile::PathOf(QString::fromLatin1(FileName)), bytes);
}

void ActionLog::ResetForTest(bool enabled) {
    LogState& state = State();
    std::call_once(state.read, [] {});
    state.enabled = enabled;
    state.started = false;
}

} // namespace KorvaneWpfControls
