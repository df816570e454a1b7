/*
 * Runs one fuzz input as the file of a store and checks what the store makes of it. The first byte
 * picks the store and the rest is the file. Window state and precision go from bytes to a value
 * and back twice in memory; the attribute-dialog register makes one round trip through files; web
 * addresses are only loaded and looked up. Both managers come from `GetInstance` and can still
 * hold an earlier input's entries, so they are cleared before each load.
 */
#include "fuzz/fuzz_support.h"
#include "fuzz/fuzz_targets.h"

#include "services/persistence/window_setting_xml.h"
#include "services/precision/precision_collection_xml.h"
#include "services/xml_stores/attribute_dialog_manager.h"
#include "services/xml_stores/web_address_collection_manager.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

namespace formloom::fuzz::xml_stores {

namespace {

// `Count` must stay last, since it is the modulus that picks the store. Adding or reordering
// stores changes which store a kept input reaches.
enum class Store { WindowState, Precision, WebAddresses, AttributeDialogs, Count };

// A reader that accepted a file must accept what its writer makes of the result, and writing that again
// must give the same bytes: otherwise a save and a load lose or change the user's settings.
[[noreturn]] void Finding(const char* what) {
    std::fprintf(stderr, "finding: %s\n", what);
    std::abort();
}

void WindowState(const QByteArray& bytes) {
    using WpfGuiPersistence::WindowSettingXml;
    const auto setting = WindowSettingXml::Read(bytes);
    if (!setting)
        return;
    const auto written = WindowSettingXml::Write(*setting);
    if (!written)
        return; // a text XML cannot carry; the writer refuses it and keeps the old file
    const auto again = WindowSettingXml::Read(*written);
    if (!again)
        Finding("window state written from a read file does not read back");
    // Compares the two written forms, not the input, whose layout may differ from the writer's. A
    // second write that is refused also counts as a change, because `written` holds a value here.
    if (WindowSettingXml::Write(*again) != written)
        Finding("window state changes between two saves");
}

void Precision(const QByteArray& bytes) {
    using PrecisionCollectionHandler::PrecisionCollectionXml;
    // Unknown parts of the file are reported to this callback and dropped, so they are no finding
    // in themselves.
    const auto ignore = [](PrecisionCollectionXml::UnknownKind, const QString&, const QString&) {};
    const auto collection = PrecisionCollectionXml::Read(bytes, ignore);
    if (!collection)
        return;
    const QByteArray written = PrecisionCollectionXml::Write(*collection);
    const auto again = PrecisionCollectionXml::Read(written, ignore);
    if (!again)
        Finding("precision collection written from a read file does not read back");
    if (PrecisionCollectionXml::Write(*again) != written)
        Finding("precision collection changes between two saves");
}

// The two named stores read files only; the input is written to one in a folder of the process.
QString FileHolding(const QByteArray& bytes, const QString& name) {
    static QTemporaryDir folder;
    const QString path = folder.filePath(name);
    // The file closes when this function returns, which flushes the bytes before the caller loads
    // the path. Reusing a name overwrites the previous input.
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        std::abort();
    return path;
}

void WebAddresses(const QByteArray& bytes) {
    using namespace AddressCollectionFile;
    WebAddressCollectionManager& manager = WebAddressCollectionManager::GetInstance();
    manager.ClearAddressCollection();
    manager.LoadAddressCollection(FileHolding(bytes, QStringLiteral("WebAddressCollection_en.xml")));
    const std::vector<AddressDescription> items = manager.GetAddressCollection().WebAddressItems;
    for (const AddressDescription& item : items) {
        AddressDescription found;
        manager.getDescriptionItemData(item.ItemId, found);
        (void)WebAddressCollectionManager::IsOpenableAddress(found.WebAddress);
    }
    // This lookup runs even when the file gave no items and the loop above did nothing.
    AddressDescription missing;
    manager.getDescriptionItemData(-1, missing);
}

void AttributeDialogs(const QByteArray& bytes) {
    using namespace AttributeDialogs;
    AttributeDialogManager& manager = AttributeDialogManager::GetInstance();
    manager.ClearRegister();
    manager.LoadRegister(FileHolding(bytes, QStringLiteral("AttributeDialogsRegister_en.xml")));
    // Has to be a copy: the register is cleared and loaded again below, while these entries are
    // still needed for the comparison.
    const std::vector<AttributeDialogDescription> read = manager.GetRegister().AttributeDialogItems;
    if (read.empty())
        return;
    // Creates an empty file just to get a path in the same folder; the save then writes to it. A
    // save that reports failure ends the check without a finding.
    const QString saved = FileHolding({}, QStringLiteral("saved.xml"));
    if (!manager.SaveRegister(saved))
        return;
    manager.ClearRegister();
    manager.LoadRegister(saved);
    const std::vector<AttributeDialogDescription>& again = manager.GetRegister().AttributeDialogItems;
    // Must come before the loop, which indexes `again` by the size of `read`. Entries are compared
    // by position, so a changed order is a finding too.
    if (again.size() != read.size())
        Finding("attribute-dialog register loses entries between a save and a load");
    for (std::size_t i = 0; i < read.size(); ++i) {
        if (again[i].ObjectType != read[i].ObjectType || again[i].DialogIndex != read[i].DialogIndex ||
            again[i].DialogDisplayName != read[i].DialogDisplayName ||
            again[i].DialogFilePath != read[i].DialogFilePath)
            Finding("attribute-dialog register changes an entry between a save and a load");
    }
}

} // namespace

int FuzzOne(const std::uint8_t* data, std::size_t size) {
    // Without a first byte there is no store to pick. A single byte is enough and gives the store
    // an empty file.
    if (size == 0)
        return 0;
    // With four stores, a first byte of 6 gives 6 % 4 = 2, the web addresses.
    const auto store = Store(data[0] % std::uint8_t(Store::Count));
    const QByteArray bytes(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    switch (store) {
    case Store::WindowState:
        WindowState(bytes);
        break;
    case Store::Precision:
        Precision(bytes);
        break;
    case Store::WebAddresses:
        WebAddresses(bytes);
        break;
    case Store::AttributeDialogs:
        AttributeDialogs(bytes);
        break;
    case Store::Count:
        break;
    }
    return 0;
}

} // namespace formloom::fuzz::xml_stores
