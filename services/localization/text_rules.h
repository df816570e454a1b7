#pragma once

#include "include/formloom/formloom_export.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace WpfGuiHelpers {

// The rules that turn host texts into display strings. Pure functions; the extensions only call them.
namespace TextRules {

// Every tenthousandth id (0 included) names a group of texts, never a text of its own.
constexpr qint64 TextlessIdStep = 10000;

// True when `id` carries no text.
bool IsTextlessId(qint64 id);

// "[{0}]" filled with the hint, or with the id text when there is no hint.
QString Bracketed(const QString& hint, const QString& idText);

// The id and hint that the one-string form "2600095 Save" (or "Save 2600095") gives; unset parts stay
// empty. Only the first two blank-separated pieces count.
struct IdAndHint {
    std::optional<QString> id;
    std::optional<QString> hint;
};
IdAndHint SplitIdAndHint(const QString& idAndHint);

// Drops the first line of a multi-line text when it holds only decimal digits (a number the tables keep
// in front of some texts).
QString DropNumericFirstLine(const QString& text);

// Line `line` (from 1) of the whole text when it has that many lines, else the whole text.
QString SelectLine(const QString& whole, int line);

// Doubles every underscore, turns an access-key ampersand into an underscore, "&&" into "&"; a lone
// trailing "&" stays.
FORMLOOM_EXPORT QString CheckAndPreserveUnderscores(const QString& text);

// Undoes the doubling of underscores: every "__" becomes "_".
FORMLOOM_EXPORT QString RemoveDoubleUnderscores(const QString& text);

} // namespace TextRules
} // namespace WpfGuiHelpers
