#pragma once

#include "include/formloom/formloom_export.h"

#include <QString>

namespace WpfGuiHelpers {

// The trace lines of the framework's small XML stores, all to the host trace with category 10 and level 15.
namespace XmlStoreTrace {

inline constexpr int Category = 10;
inline constexpr int Level = 15;

// A fixed line.
FORMLOOM_EXPORT void Line(const char* text);
// A line whose format takes one text ("%s").
void WithText(const char* format, const QString& text);
// What the reader met and did not know.
void UnknownNode(const QString& name, const QString& text);
void UnknownAttribute(const QString& name, const QString& value);
// One entry of a read file.
void AddressItem(int itemId, const QString& description, const QString& address);
void RegisterItem(int objectType, int index, const QString& name, const QString& path);
// A web item asked for that the file lacks.
void MissingItem(int itemId, const QString& fileName);

// "<base>_<language>.xml" with the international short name of the current host language.
QString LocalizedFileName(const QString& base);

} // namespace XmlStoreTrace

} // namespace WpfGuiHelpers
