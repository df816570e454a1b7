#pragma once

#include "include/formloom/formloom_export.h"

#include <QString>

#include <memory>
#include <vector>

namespace AttributeDialogs {

// One converted attribute dialog: the object type it edits, its index among that type's dialogs, the name
// the user sees and its XAML file, relative to the register's folder.
struct AttributeDialogDescription {
    int ObjectType = 0;
    int DialogIndex = 0;
    QString DialogDisplayName;
    QString DialogFilePath;
};

// The file's content; date and time are those of the last save, short forms of the current culture.
struct AttributeDialogRegister {
    QString ConversionDate;
    QString ConversionTime;
    std::vector<AttributeDialogDescription> AttributeDialogItems;
};

// The register of converted attribute dialogs, one file per user-interface language. It is read from the
// installation data ("ETC", path number 20) or the office standard ("STD", 30) and written to the
// framework's conversion output. Created on first use; GUI thread. Reports go to the host trace.
class FORMLOOM_EXPORT AttributeDialogManager {
public:
    // The path numbers of the two folders a register is read from.
    static constexpr int InstallationPathNr = 20;
    static constexpr int OfficeStandardPathNr = 30;

    static AttributeDialogManager& GetInstance();

    // The register, created empty on first need.
    AttributeDialogRegister& GetRegister();
    // Creates the register when there is none.
    void InitRegister();
    // Removes every entry.
    void ClearRegister();
    // Appends one entry when a register exists.
    void RegisterDialog(int objectType, int dialogIndex, const QString& dialogDisplayName,
                        const QString& dialogFilePath);
    // Writes the register, stamped with the current date and time, to the conversion output, or to the
    // named file (Windows form). The file is replaced as a whole: a failed write keeps the old one and is
    // traced. Returns whether it was written.
    bool SaveRegister();
    bool SaveRegister(const QString& filename);
    // Reads the register of a path number (20 or 30; any other is a missing file) or of a named file. A
    // missing or unreadable file is traced and keeps the content as it was.
    void LoadRegister(int pathNr);
    void LoadRegister(const QString& filename);

    // "AttributeDialogs": the register's folder below the path folders and the conversion output.
    static QString DefaultAttributeDialogsFolderName();
    // "AttributeDialogsRegister_<language>.xml", with the host language of the first call in the process.
    static QString LocalizedAttributeDialogsRegisterFileName();
    // The folder of a path number ("<ETC or STD>\AttributeDialogs"); empty for any other number.
    static QString RegisterFolder(int pathNr);
    // Where SaveRegister() writes: "<private>XamlConversionOutput\TevKor_GUI_WPF\AttributeDialogs".
    static QString OutputFolder();

private:
    AttributeDialogManager();
    std::unique_ptr<AttributeDialogRegister> m_register;
};

} // namespace AttributeDialogs
