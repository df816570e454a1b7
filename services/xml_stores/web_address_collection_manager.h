#pragma once

#include "include/formloom/formloom_export.h"

#include <QString>
#include <QUrl>

#include <functional>
#include <memory>
#include <vector>

namespace AddressCollectionFile {

// One web link: the text id of its button, its caption and its target.
struct AddressDescription {
    int ItemId = 0;
    QString DescriptionText;
    QString WebAddress;
};

// The file's content.
struct WebAddressCollection {
    QString VersionNumber;
    std::vector<AddressDescription> WebAddressItems;
};

// The read-only collection of web links shipped per user-interface language, in the host's installation
// data. Created on first use; GUI thread. Every report goes to the host trace (category 10, level 15).
class FORMLOOM_EXPORT WebAddressCollectionManager {
public:
    static WebAddressCollectionManager& GetInstance();

    // The collection, created empty on first need.
    WebAddressCollection& GetAddressCollection();
    // Creates the collection when there is none.
    void InitAddressCollection();
    // Removes every entry.
    void ClearAddressCollection();
    // Reads the default file ("<ETC folder>\<localised file name>") or the named one (Windows form). A
    // missing or unreadable file is traced and keeps the content as it was.
    void LoadAddressCollection();
    void LoadAddressCollection(const QString& filename);

    // "WebAddressCollection_<language>.xml", with the host language of the first call in the process.
    static QString LocalisedWebAddressCollectionFileName();

    // The caption and the target of the button with text id `itemId`. Found: the entry's text (access
    // keys kept), or "[<id>]" when empty; the entry's address as stored, or the display form "[www.<id>]"
    // when empty, which is no address. Not found: traced, "[MISSING ID in AddressCollectionFile]" and an
    // empty address, and false.
    bool getDescriptionItemData(int itemId, AddressDescription& description);

    // Whether a target may be opened: an absolute http or https address. The display forms, other schemes
    // and anything that is no address are refused.
    static bool IsOpenableAddress(const QString& address);
    // Opens the link of the button with text id `itemId` with the desktop's handler. When the entry has no
    // openable address or the launch fails, the user gets the box "Web page can not be loaded." naming the
    // collection file. Returns whether the page was opened.
    bool OpenWebLink(int itemId);

    // Replaces the launcher (the desktop's URL handler by default); tests install their own. Returns the
    // previous one; an empty launcher restores the default.
    using UrlLauncher = std::function<bool(const QUrl&)>;
    static UrlLauncher SetUrlLauncher(UrlLauncher launcher);

private:
    WebAddressCollectionManager();
    std::unique_ptr<WebAddressCollection> m_collection;
};

} // namespace AddressCollectionFile
