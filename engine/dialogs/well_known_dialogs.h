#pragma once

#include "include/formloom/formloom_export.h"
#include "include/tevkor/guid.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

// The host's table of well-known dialogs and palettes: which module and class a host GUID creates. The
// table is host data, not code: a text file of one row a line, "{GUID}<tab>module<tab>full class name",
// with "#" starting a comment line. It is read at its first use from the host's data (DefaultSource) or from
// the file the host names with SetSource. A GUID found here is final: the registered map is not consulted.
class FORMLOOM_EXPORT WellKnownDialogs {
public:
    struct Entry {
        GUID id;
        QString assembly;
        QString className;
    };

    // The first row with this GUID (all 16 bytes compared, in table order); nullopt when there is none.
    static std::optional<Entry> Find(const GUID& id);
    // The rows, in table order.
    static std::vector<Entry> Table();

    // Names the file to read the table from; it is read again at the next use. An empty path returns to the
    // host's data.
    static void SetSource(const QString& path);
    // Where the host keeps its table: a resource of the host's libraries.
    static QString DefaultSource();

    // The rows of a table text; lines that are empty, comments, or malformed (a GUID that does not parse, a
    // missing module or class) are skipped.
    static std::vector<Entry> Parse(const QByteArray& text);
};
