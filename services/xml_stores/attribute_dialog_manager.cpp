/*
 * Keeps one register of attribute dialogs in memory and moves it between that memory and an XML
 * file per language. Loading resolves a path number to a folder, parses the file into a separate
 * register and swaps it in only when everything parsed, so a failure leaves the current content
 * alone. Saving stamps the register with the current date and time, turns it into XML and writes
 * it out. Entries can be added only once a register exists, which a load, a save, InitRegister or
 * GetRegister brings about.
 */
#include "services/xml_stores/attribute_dialog_manager.h"

#include "services/xml_stores/serializer_xml.h"
#include "services/xml_stores/xml_store_trace.h"

#include "include/tevkor/folder_access.h"
#include "include/tevkor/registry_access.h"
#include "platform/runtime/culture.h"
#include "platform/win/atomic_file.h"
#include "platform/win/native_path.h"

#include <QDateTime>
#include <QDir>
#include <QFile>

namespace AttributeDialogs {

namespace {

using WpfGuiHelpers::SerializerXml;
namespace Trace = WpfGuiHelpers::XmlStoreTrace;

const QString BaseName = QStringLiteral("AttributeDialogsRegister");
const QString FolderName = QStringLiteral("AttributeDialogs");

// SerializerXml walks the XML and calls the handlers below, which fill `out` as they go. On a
// returned error `out` may therefore hold part of the file, and the caller has to discard it.
QString ReadRegister(const QByteArray& xml, AttributeDialogRegister& out) {
    QString itemError;
    SerializerXml::Handlers handlers;
    // Returning false hands the element back to the reader, which then reports it through
    // unknownNode.
    handlers.text = [&](const QString& name, const QString& text) {
        if (name == u"ConversionDate")
            out.ConversionDate = text;
        else if (name == u"ConversionTime")
            out.ConversionTime = text;
        else
            return false;
        return true;
    };
    handlers.unknownNode = Trace::UnknownNode;
    handlers.item = [&](const SerializerXml::Attributes& attributes) {
        AttributeDialogDescription item;
        for (const SerializerXml::Attribute& a : attributes) {
            // The two numeric fields share one parsing path through this pointer; null means the
            // attribute is a text field or unknown.
            int* number = a.name == u"ObjectType"    ? &item.ObjectType
                          : a.name == u"DialogIndex" ? &item.DialogIndex
                                                     : nullptr;
            if (number) {
                // The item handler cannot stop the read, so the first bad number is remembered and
                // later ones are ignored. With ObjectType="x" and DialogIndex="y" the message
                // names 'x'. The item is still appended, but the error makes the caller drop the
                // whole result.
                if (!SerializerXml::ParseInt(a.value, *number) && itemError.isEmpty())
                    itemError = QStringLiteral("Input string '%1' was not in a correct format.").arg(a.value);
            } else if (a.name == u"DialogDisplayName") {
                item.DialogDisplayName = a.value;
            } else if (a.name == u"DialogFilePath") {
                item.DialogFilePath = a.value;
            } else {
                Trace::UnknownAttribute(a.name, a.value);
            }
        }
        out.AttributeDialogItems.push_back(std::move(item));
    };
    const QString error = SerializerXml::Read(xml, QStringLiteral("AttributeDialogRegister"),
                                              QStringLiteral("AttributeDialogItems"),
                                              QStringLiteral("AttributeDialogDescription"), handlers);
    // An XML error outranks a bad number, even if the number came earlier in the document.
    return error.isEmpty() ? itemError : error;
}

// Names and nesting have to match those ReadRegister looks for. A null text is omitted from the
// file, while an empty but non-null one is written as an empty element or attribute.
QByteArray WriteRegister(const AttributeDialogRegister& r) {
    SerializerXml::Document document;
    document.rootName = QStringLiteral("AttributeDialogRegister");
    document.texts = {{QStringLiteral("ConversionDate"), r.ConversionDate},
                      {QStringLiteral("ConversionTime"), r.ConversionTime}};
    document.arrayName = QStringLiteral("AttributeDialogItems");
    document.itemName = QStringLiteral("AttributeDialogDescription");
    for (const AttributeDialogDescription& item : r.AttributeDialogItems) {
        document.items.push_back({{QStringLiteral("ObjectType"), QString::number(item.ObjectType)},
                                  {QStringLiteral("DialogIndex"), QString::number(item.DialogIndex)},
                                  {QStringLiteral("DialogDisplayName"), item.DialogDisplayName},
                                  {QStringLiteral("DialogFilePath"), item.DialogFilePath}});
    }
    return SerializerXml::Write(document);
}

} // namespace

AttributeDialogManager::AttributeDialogManager() = default;

AttributeDialogManager& AttributeDialogManager::GetInstance() {
    // The function-local static is built on the first call and lives until the process ends.
    static AttributeDialogManager instance;
    return instance;
}

// A successful LoadRegister replaces the register object, so a reference obtained here must not be
// kept across a load.
AttributeDialogRegister& AttributeDialogManager::GetRegister() {
    if (!m_register)
        m_register = std::make_unique<AttributeDialogRegister>();
    return *m_register;
}

void AttributeDialogManager::InitRegister() {
    Trace::Line(
        "-------------------------- Initialise attribute dialog register --------------------------\n");
    Trace::Line("\n");
    GetRegister();
}

// Only the entries go; the conversion date and time stay as they were.
void AttributeDialogManager::ClearRegister() {
    if (m_register)
        m_register->AttributeDialogItems.clear();
}

// Before a register exists the call has no effect. Entries are appended without looking for
// duplicates, so registering the same type and index twice keeps both, in call order.
void AttributeDialogManager::RegisterDialog(int objectType, int dialogIndex, const QString& dialogDisplayName,
                                            const QString& dialogFilePath) {
    if (m_register)
        m_register->AttributeDialogItems.push_back(
            {objectType, dialogIndex, dialogDisplayName, dialogFilePath});
}

QString AttributeDialogManager::DefaultAttributeDialogsFolderName() {
    return FolderName;
}

QString AttributeDialogManager::LocalizedAttributeDialogsRegisterFileName() {
    // The name is computed once, so switching the language later in the process does not change
    // which file is used.
    static const QString name = Trace::LocalizedFileName(BaseName);
    return name;
}

QString AttributeDialogManager::RegisterFolder(int pathNr) {
    // Any other number leaves the tag null, and the empty result is what LoadRegister takes as "no
    // file".
    const wchar_t* tag = pathNr == InstallationPathNr     ? L"ETC"
                         : pathNr == OfficeStandardPathNr ? L"STD"
                                                          : nullptr;
    if (!tag)
        return {};
    return QStringLiteral("%1\\%2").arg(QString::fromStdWString(QSYST_GetKorvaneFolderByTag(tag)),
                                        FolderName);
}

QString AttributeDialogManager::OutputFolder() {
    const QString privateFolder = QString::fromStdWString(lfinigC(int(KorvaneFolderNumber::Private)));
    // No separator is inserted after the private folder, so its path has to bring its own trailing
    // one; the folders in RegisterFolder get theirs from the pattern.
    return QStringLiteral("%1XamlConversionOutput\\TevKor_GUI_WPF\\%2").arg(privateFolder, FolderName);
}

bool AttributeDialogManager::SaveRegister() {
    Trace::Line("-------------------------- Save attribute dialog register --------------------------\n");
    Trace::Line("\n");
    const QString folder = OutputFolder();
    // mkpath creates missing parent folders as well and succeeds when the folder is already there.
    QDir().mkpath(win::NativePath(folder));
    return SaveRegister(QStringLiteral("%1\\%2").arg(folder, LocalizedAttributeDialogsRegisterFileName()));
}

bool AttributeDialogManager::SaveRegister(const QString& filename) {
    // With nothing loaded or registered this creates an empty register, so the save writes a file
    // with an empty item array.
    AttributeDialogRegister& r = GetRegister();
    // Date and time come from a single reading of the clock, so a save around midnight cannot pair
    // one day's date with the next day's time.
    const QDateTime now = QDateTime::currentDateTime();
    const QLocale culture = runtime::Culture::Current();
    // The stamp goes into the register in memory before the write, so it stays there even when the
    // write fails.
    r.ConversionDate = culture.toString(now.date(), QLocale::ShortFormat);
    r.ConversionTime = culture.toString(now.time(), QLocale::ShortFormat);
    QString error;
    const bool written = win::WriteFileAtomically(win::NativePath(filename), WriteRegister(r), &error);
    if (!written) {
        Trace::WithText("ERROR: Failed saving of registration file: \n\t %s \n\n", filename);
        Trace::WithText("ERROR: \n\t %s \n", error);
    }
    Trace::WithText("INFO : Saving of registration file: \n\t %s \n\n", filename);
    return written;
}

void AttributeDialogManager::LoadRegister(int pathNr) {
    const QString folder = RegisterFolder(pathNr);
    LoadRegister(folder.isEmpty()
                     ? QString()
                     : QStringLiteral("%1\\%2").arg(folder, LocalizedAttributeDialogsRegisterFileName()));
}

void AttributeDialogManager::LoadRegister(const QString& filename) {
    Trace::Line("-------------------------- Load attribute dialog register --------------------------\n");
    Trace::Line("\n");
    QFile file(win::NativePath(filename));
    // The empty name is tested on its own, so an unknown path number ends here whatever the path
    // conversion made of it.
    if (filename.isEmpty() || !file.exists()) {
        Trace::WithText("INFO: Missing registration file: \n\t %s \n", filename);
        Trace::Line("\n");
        return;
    }
    // Parsing goes into a local register, so a file that breaks off halfway cannot disturb the one
    // in use.
    AttributeDialogRegister read;
    QString error;
    // Both steps report through the same text: the file read fills it on failure, and the parse
    // overwrites it with its own result.
    if (const auto bytes = win::ReadStoredFile(file.fileName(), &error))
        error = ReadRegister(*bytes, read);
    if (!error.isEmpty()) {
        Trace::WithText("Failed loading of registration file: \n\t %s \n\n", filename);
        Trace::WithText("Error: \n\t %s \n", error);
        Trace::Line("\n");
        return;
    }
    // The loaded register replaces the old one as a whole; entries added earlier with
    // RegisterDialog are not merged in.
    m_register = std::make_unique<AttributeDialogRegister>(std::move(read));
    Trace::WithText("File: %s \n", filename);
    Trace::WithText("Date: %s \n", m_register->ConversionDate);
    Trace::WithText("Time: %s \n", m_register->ConversionTime);
    Trace::Line("\n");
    Trace::Line("  Registered Attribute Dialogs:\n");
    for (const AttributeDialogDescription& item : m_register->AttributeDialogItems)
        Trace::RegisterItem(item.ObjectType, item.DialogIndex, item.DialogDisplayName, item.DialogFilePath);
    Trace::Line("\n");
}

} // namespace AttributeDialogs
