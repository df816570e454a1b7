#pragma once

#include "include/formloom/formloom_export.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

// The host's tables of converted masks, kept as host data rather than code: which module, XAML file and
// compiled class each converted mask has, and the folder of each module below the conversion root. Text
// files of one row a line, tab-separated, "#" starting a comment:
//   conversion:     flags  Tb  Folge  module  relative XAML path  [compiled class with namespace]
//   source folders: module  relative folder
// Flags are decimal or "0x" hexadecimal: bit 0x1 marks a mask that does not use the main dialog's array
// resource, 0x2 one that is not supported. The dynamic mask (-1, -1) has no row: it is built from records.
class FORMLOOM_EXPORT XamlConversionTables {
public:
    struct ConversionRow {
        unsigned flags = 0;
        int tb = 0;
        int folge = 0;
        QString assembly;
        QString relativePath;
        std::optional<QString> compiledClass; // absent in a five-column row
    };
    struct SourceFolderRow {
        QString assembly;
        QString folder;
    };

    // The rows of the tables, read from the host's data or from the files named with SetSources; a missing
    // file is an empty table.
    static std::vector<ConversionRow> ConversionTable();
    static std::vector<SourceFolderRow> SourceFolderTable();

    // Names the files to read from; empty paths return to the host's data.
    static void SetSources(const QString& conversionTable, const QString& sourceFolderTable);
    static QString DefaultConversionSource();
    static QString DefaultSourceFolderSource();

    // The rows of a table text; malformed lines (wrong column count, a number that does not parse, an empty
    // module or path) are skipped.
    static std::vector<ConversionRow> ParseConversion(const QByteArray& text);
    static std::vector<SourceFolderRow> ParseSourceFolders(const QByteArray& text);
};
