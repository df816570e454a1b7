#pragma once

#include "include/formloom/formloom_export.h"

#include <QVariant>

namespace KorvaneWpfControls {

class KorvaneGridControlData;

// One row of the attribute grid. It holds no values: each property reads and writes one attribute of one
// host row through its collection. A row removed from its collection keeps answering but writes nothing,
// so a cell that commits late cannot change another row.
class FORMLOOM_EXPORT KorvaneGridControlDataItem {
public:
    explicit KorvaneGridControlDataItem(KorvaneGridControlData* collection) : m_collection(collection) {}

    // The row's index in its collection; -1 once it was removed.
    int Row() const;
    // The collection, or null once the row was removed.
    KorvaneGridControlData* Collection() const { return m_collection; }
    // Whether the host reports the row empty.
    bool IsEmpty() const;

    // The property of `attribute` (an int, a text or null); null for a removed row.
    QVariant Value(int attribute) const;
    // Writes the property; a removed row or a read-only property writes nothing.
    void SetValue(int attribute, const QVariant& value);
    // The check property of `attribute`.
    bool Check(int attribute) const;
    void SetCheck(int attribute, bool check);
    // Announces a change of all properties.
    void callPropertiesChanged();

private:
    friend class KorvaneGridControlData;
    KorvaneGridControlData* m_collection;
    int m_index = 0;
};

} // namespace KorvaneWpfControls
