#include "services/utilities/common_utils.h"
#include "include/tevkor/design_resources.h"

#include <cwchar>
#include <string>

namespace WpfGuiHelpers {

namespace {

constexpr wchar_t Backslash = L'\\';
// The host dialog's buffers: a path of the system's longest length and its terminating zero.
constexpr std::size_t DialogBufferSize = 261;

} // namespace

void CommonUtils::SystemString2Wchar(wchar_t* target, const QString& source, std::size_t max_length) {
    if (!target || max_length == 0)
        return;
    const std::wstring wide = source.toStdWString();
    if (wide.size() >= max_length) {
        target[0] = L'\0';
        return;
    }
    wide.copy(target, wide.size());
    target[wide.size()] = L'\0';
}

bool CommonUtils::AddBackslash(wchar_t* text, std::size_t capacity) {
    if (!text || capacity == 0)
        return false;
    const std::size_t length = wcsnlen(text, capacity);
    if (length == capacity) // not terminated within its buffer: leave it alone
        return false;
    if (length == 0 || text[length - 1] == Backslash)
        return true;
    if (length + 2 > capacity)
        return false;
    text[length] = Backslash;
    text[length + 1] = L'\0';
    return true;
}

void CommonUtils::AddBackslash(QString& text) {
    if (!text.isEmpty() && !text.endsWith(QChar(Backslash)))
        text += QChar(Backslash);
}

bool CommonUtils::SelectImageFileFromDialog(int docID, QString& path, QString& fileName) {
    wchar_t pathBuffer[DialogBufferSize] = {};
    wchar_t nameBuffer[DialogBufferSize] = {};
    SystemString2Wchar(pathBuffer, path, DialogBufferSize);
    SystemString2Wchar(nameBuffer, fileName, DialogBufferSize);
    CRUX_BitmapResources* resources = DesignResources_GetBitmapResources(docID);
    if (!BitmapResOpenDialogW(resources, BitmapResourceKind, pathBuffer, nameBuffer, int(DialogBufferSize)) ||
        !resources)
        return false;
    path = QString::fromStdWString(resources->temporaryFolder);
    fileName = QString::fromWCharArray(nameBuffer);
    return true;
}

} // namespace WpfGuiHelpers
