/*
 * Formats the diagnostic output of the XML stores and hands it to the host trace under one shared
 * category and level. Every QString is converted to UTF-8 inside the argument list, so the
 * temporary bytes live until the trace call returns. LocalizedFileName stands apart: it traces
 * nothing and builds a file name from the host's language.
 */
#include "services/xml_stores/xml_store_trace.h"

#include "include/tevkor/general_utils.h"
#include "include/tevkor/language_texts.h"

namespace WpfGuiHelpers::XmlStoreTrace {

namespace {
constexpr int LanguageNameCapacity = 16;
}

// The formats are fixed texts of this file; only values are inserted.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
#pragma GCC diagnostic ignored "-Wformat-security"

void Line(const char* text) {
    // The text goes in as an argument, so percent signs in it are printed and not taken for
    // conversions.
    QTR_traceModul(Category, Level, "%s", text);
}

// The format must consume exactly one string; a second conversion would read an argument that was
// not passed.
void WithText(const char* format, const QString& text) {
    QTR_traceModul(Category, Level, format, text.toUtf8().constData());
}

#pragma GCC diagnostic pop

void UnknownNode(const QString& name, const QString& text) {
    QTR_traceModul(Category, Level, "Unknown Node:%s \t%s \n", name.toUtf8().constData(),
                   text.toUtf8().constData());
}

void UnknownAttribute(const QString& name, const QString& value) {
    QTR_traceModul(Category, Level, "Unknown attribute %s\t=\t'%s' \n", name.toUtf8().constData(),
                   value.toUtf8().constData());
}

void AddressItem(int itemId, const QString& description, const QString& address) {
    QTR_traceModul(Category, Level, "\tItemId=%5d \t%s \t%s \n", itemId, description.toUtf8().constData(),
                   address.toUtf8().constData());
}

void RegisterItem(int objectType, int index, const QString& name, const QString& path) {
    QTR_traceModul(Category, Level, "\tObjectType=%5d \tIndex=%2d \t%s \t%s \n", objectType, index,
                   name.toUtf8().constData(), path.toUtf8().constData());
}

void MissingItem(int itemId, const QString& fileName) {
    QTR_traceModul(
        Category, Level,
        "\n\tERROR : Missing dataItem from AddressCollectionFile: \n\t ItemId = %d \n\t         File = "
        "%s \n",
        itemId, fileName.toUtf8().constData());
    Line("\n");
}

QString LocalizedFileName(const QString& base) {
    wchar_t buffer[LanguageNameCapacity] = {};
    const int length = ll_get_lng_shortness_International(buffer, LanguageNameCapacity);
    // A negative length counts as zero, because fromWCharArray takes -1 to mean a terminated
    // string. With base "Items" and length 0 the result is "Items_.xml".
    return QStringLiteral("%1_%2.xml").arg(base, QString::fromWCharArray(buffer, std::max(length, 0)));
}

} // namespace WpfGuiHelpers::XmlStoreTrace
