/*
 * Keeps a fixed table of drawing files and the number of the active one, and names, lists and
 * selects files from it. Numbers identify files and have gaps, so a number is looked up in the
 * table and never used as an index. A converter registered during static initialisation lets an
 * integer setting be shown and read as a numbered file name.
 */
#include "include/tevkor/drawing_files.h"
#include "include/tevkor/setting_values.h"

#include <algorithm>
#include <array>
#include <atomic>

namespace {

const std::array<HostDrawingFile, 6> Files{{
    {1, L"Site plan", true},
    {2, L"Foundation", true},
    {3, L"Ground floor", true},
    {4, L"First floor", false},
    {7, L"Roof", false},
    {12, L"Details", true},
}};
// Must be a number from the table, because it becomes the active file without passing through
// setActiveTB_IV3.
constexpr int FirstActive = 3;

std::atomic<int> g_active{FirstActive};

bool IsDrawingFile(int number) {
    return std::any_of(Files.begin(), Files.end(),
                       [number](const HostDrawingFile& f) { return f.number == number; });
}

// Names a drawing file by its number: "<number> <name>", or the bare number for one the document lacks.
class DrawingFileNameConverter final : public ISettingValueConverter {
public:
    // For example 3 gives "3 Ground floor", while 5 is not in the table and gives "5".
    std::wstring ConvertToString(const ISettingValue& value, const CRUX_DocumentWrapper*) const override {
        const auto* number = dynamic_cast<const CIntSetting*>(&value);
        if (!number)
            return {};
        const std::wstring name = HostDrawingFileName(number->Get());
        return name.empty() ? std::to_wstring(number->Get()) : std::to_wstring(number->Get()) + L' ' + name;
    }
    bool ConvertFromString(const std::wstring& text, ISettingValue& value,
                           const CRUX_DocumentWrapper*) const override {
        auto* number = dynamic_cast<CIntSetting*>(&value);
        if (!number)
            return false;
        std::size_t used = 0;
        int parsed = 0;
        try {
            // stoi stops at the first character after the digits, so "12 Details" yields 12 and
            // the text made by ConvertToString reads back. It throws when there is no number or it
            // does not fit an int; both end as a plain false.
            parsed = std::stoi(text, &used);
        } catch (...) {
            return false;
        }
        if (!IsDrawingFile(parsed))
            return false;
        number->Set(parsed);
        return true;
    }
};

const bool g_converter = [] {
    CConverterManager::GetInstance().RegisterConverter(INT_TEILBILD_NAME_WITH_NUMBER,
                                                       std::make_shared<DrawingFileNameConverter>());
    return true;
}();

} // namespace

std::vector<HostDrawingFile> HostDrawingFiles() {
    return {Files.begin(), Files.end()};
}

std::wstring HostDrawingFileName(int number) {
    for (const HostDrawingFile& file : Files)
        if (file.number == number)
            return file.name;
    return {};
}

int getActiveTB_IV3() {
    return g_active;
}

// An unknown number is refused and leaves the active file as it was.
bool setActiveTB_IV3(int number) {
    if (!IsDrawingFile(number))
        return false;
    g_active = number;
    return true;
}

// Cleared before the null check, so a missing arrayData yields an empty list rather than old
// content. With the table above the result is 1, 2, 3, 12.
void GeneralSectionAPService::GetLoadedDrawings(ArrayData* arrayData, std::vector<int>& drawingFiles, int) {
    drawingFiles.clear();
    if (!arrayData)
        return;
    for (const HostDrawingFile& file : Files)
        if (file.loaded)
            drawingFiles.push_back(file.number);
}
