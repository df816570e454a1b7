/*
 * Looks up captions and targets of web links by number and opens them in the browser. The links
 * come from an XML file per language, parsed into a separate collection that replaces the current
 * one only if the whole file was readable. Lookups search that collection and fill gaps with
 * bracketed placeholders, which the check before opening then rejects. Nothing is loaded on
 * demand: until a load succeeds, lookups run on an empty collection unless entries were added
 * through the reference that GetAddressCollection returns.
 */
#include "services/xml_stores/web_address_collection_manager.h"

#include "services/localization/text_rules.h"
#include "services/xml_stores/serializer_xml.h"
#include "services/xml_stores/xml_store_trace.h"

#include "include/tevkor/registry_access.h"
#include "platform/win/atomic_file.h"
#include "platform/win/message_box.h"
#include "platform/win/native_path.h"

#include <QDesktopServices>
#include <QFile>

namespace AddressCollectionFile {

namespace {

using WpfGuiHelpers::SerializerXml;
namespace Trace = WpfGuiHelpers::XmlStoreTrace;

const QString BaseName = QStringLiteral("WebAddressCollection");
const QString MissingCaption = QStringLiteral("[MISSING ID in AddressCollectionFile]");

// The launcher is shared by the whole process and starts empty, which OpenWebLink takes as the
// desktop's handler.
WebAddressCollectionManager::UrlLauncher& Launcher() {
    static WebAddressCollectionManager::UrlLauncher launcher;
    return launcher;
}

// Reads the file into `out`; an empty text on success, else the reason.
QString ReadCollection(const QByteArray& xml, WebAddressCollection& out) {
    // Holds the first ItemId that did not parse, such as "12a". The read runs on to the end, but
    // this text then makes the caller reject the whole file.
    QString itemError;
    SerializerXml::Handlers handlers;
    handlers.text = [&](const QString& name, const QString& text) {
        // For any other name the false result lets the reader report the element as unknown.
        if (name != u"VersionNumber")
            return false;
        out.VersionNumber = text;
        return true;
    };
    handlers.unknownNode = Trace::UnknownNode;
    handlers.item = [&](const SerializerXml::Attributes& attributes) {
        AddressDescription item;
        for (const SerializerXml::Attribute& a : attributes) {
            if (a.name == u"ItemId") {
                if (!SerializerXml::ParseInt(a.value, item.ItemId) && itemError.isEmpty())
                    itemError = QStringLiteral("Input string '%1' was not in a correct format.").arg(a.value);
            } else if (a.name == u"DescriptionText") {
                item.DescriptionText = a.value;
            } else if (a.name == u"WebAddress") {
                item.WebAddress = a.value;
            } else {
                Trace::UnknownAttribute(a.name, a.value);
            }
        }
        // Items are kept in file order, duplicates included; the lookup depends on that order.
        out.WebAddressItems.push_back(std::move(item));
    };
    const QString error =
        SerializerXml::Read(xml, QStringLiteral("WebAddressCollection"), QStringLiteral("WebAddressItems"),
                            QStringLiteral("AddressDescription"), handlers);
    // Trouble with the XML itself is reported in preference to a bad number.
    return error.isEmpty() ? itemError : error;
}

} // namespace

WebAddressCollectionManager::WebAddressCollectionManager() = default;

WebAddressCollectionManager& WebAddressCollectionManager::GetInstance() {
    static WebAddressCollectionManager instance;
    return instance;
}

// The reference is good only until the next successful load, which puts a new collection object in
// place.
WebAddressCollection& WebAddressCollectionManager::GetAddressCollection() {
    InitAddressCollection();
    return *m_collection;
}

void WebAddressCollectionManager::InitAddressCollection() {
    if (!m_collection)
        m_collection = std::make_unique<WebAddressCollection>();
}

// The version text is kept; only the links are removed.
void WebAddressCollectionManager::ClearAddressCollection() {
    if (m_collection)
        m_collection->WebAddressItems.clear();
}

QString WebAddressCollectionManager::LocalisedWebAddressCollectionFileName() {
    // Fixed at the first call, so the loaded file and the name shown in messages stay the same
    // even if the language changes later.
    static const QString name = Trace::LocalizedFileName(BaseName);
    return name;
}

void WebAddressCollectionManager::LoadAddressCollection() {
    const QString folder = QString::fromStdWString(QSYST_GetKorvaneFolderByTag(L"ETC"));
    LoadAddressCollection(QStringLiteral("%1\\%2").arg(folder, LocalisedWebAddressCollectionFileName()));
}

void WebAddressCollectionManager::LoadAddressCollection(const QString& filename) {
    Trace::Line("-------------------------- Load AddressCollectionFile --------------------------\n");
    Trace::Line("\n");
    QFile file(win::NativePath(filename));
    if (!file.exists()) {
        Trace::WithText("INFO: Missing AddressCollectionFile: \n\t %s \n", filename);
        Trace::Line("\n");
        return;
    }
    WebAddressCollection read;
    QString error;
    // An empty error after both steps means success; a failed file read skips the parse and leaves
    // its own reason.
    if (const auto bytes = win::ReadStoredFile(file.fileName(), &error))
        error = ReadCollection(*bytes, read);
    if (!error.isEmpty()) {
        Trace::WithText("Failed loading of AddressCollectionFile: \n\t %s \n\n", filename);
        Trace::WithText("Error: \n\t %s \n", error);
        Trace::Line("\n");
        return;
    }
    // Takes over the new content in one step, so links of the previous file do not linger.
    m_collection = std::make_unique<WebAddressCollection>(std::move(read));
    Trace::WithText("File: %s \n", filename);
    Trace::WithText("Date: %s \n", m_collection->VersionNumber);
    Trace::Line("\n");
    Trace::Line("  WebAddressItems from AddressCollectionFile:\n");
    for (const AddressDescription& item : m_collection->WebAddressItems)
        Trace::AddressItem(item.ItemId, item.DescriptionText, item.WebAddress);
    Trace::Line("\n");
}

// A linear search in which the first entry with the number wins. Only the caption and the address
// are filled in; the ItemId of `description` stays as the caller passed it.
bool WebAddressCollectionManager::getDescriptionItemData(int itemId, AddressDescription& description) {
    for (const AddressDescription& item : GetAddressCollection().WebAddressItems) {
        if (item.ItemId != itemId)
            continue;
        // An entry without text still gets a visible caption: number 7 shows as "[7]".
        description.DescriptionText =
            item.DescriptionText.isEmpty()
                ? QStringLiteral("[%1]").arg(itemId)
                : WpfGuiHelpers::TextRules::CheckAndPreserveUnderscores(item.DescriptionText);
        description.WebAddress =
            item.WebAddress.isEmpty() ? QStringLiteral("[www.%1]").arg(itemId) : item.WebAddress;
        return true;
    }
    Trace::MissingItem(itemId, LocalisedWebAddressCollectionFileName());
    description.DescriptionText = MissingCaption;
    // Clearing the address keeps a reused `description` from carrying over the target of an
    // earlier lookup.
    description.WebAddress.clear();
    return false;
}

bool WebAddressCollectionManager::IsOpenableAddress(const QString& address) {
    // Strict mode makes malformed text invalid instead of repairing it, so a space inside the
    // address is refused while spaces around it are trimmed off.
    const QUrl url(address.trimmed(), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    // The host test rejects forms without a server. The scheme list keeps out file paths and mail
    // links, which the desktop would otherwise open with other programs.
    return url.isValid() && !url.host().isEmpty() && (scheme == u"http" || scheme == u"https");
}

bool WebAddressCollectionManager::OpenWebLink(int itemId) {
    AddressDescription description;
    // The result can be ignored: an unknown number yields an empty address, which fails the next
    // check and leads to the same message box.
    getDescriptionItemData(itemId, description);
    bool opened = false;
    if (IsOpenableAddress(description.WebAddress)) {
        // Trimmed and parsed exactly as in IsOpenableAddress, so the address that is opened is the
        // one that was checked.
        const QUrl url(description.WebAddress.trimmed(), QUrl::StrictMode);
        const UrlLauncher& launcher = Launcher();
        // An installed launcher takes the place of the desktop's handler entirely, and its return
        // value decides whether the message box appears.
        opened = launcher ? launcher(url) : QDesktopServices::openUrl(url);
    }
    // Reached both by an address that was refused and by a launch that failed; the user sees the
    // same text for either.
    if (!opened) {
        const std::wstring text = QStringLiteral("Web page can not be loaded. \n Check your %1 file. ")
                                      .arg(LocalisedWebAddressCollectionFileName())
                                      .toStdWString();
        win::MessageBoxW(nullptr, text.c_str(), L"WebAddressCollectionManager",
                         win::MB_OK | win::MB_ICONERROR);
    }
    return opened;
}

WebAddressCollectionManager::UrlLauncher WebAddressCollectionManager::SetUrlLauncher(UrlLauncher launcher) {
    // After the swap the parameter holds the previous launcher. Passing the returned value back in
    // restores the earlier state, including the empty default.
    std::swap(Launcher(), launcher);
    return launcher;
}

} // namespace AddressCollectionFile
