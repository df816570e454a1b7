#pragma once

#include "include/formloom/formloom_export.h"

#include <QMetaType>

#include <memory>

namespace KorvaneWpfControls {

// The document context a framework control needs to show host data: which document, and the document's
// settings block and array data. The object never owns what the pointers address; the host does.
class FORMLOOM_EXPORT WpfControlInitObject {
public:
    // No document.
    static constexpr int NoDocument = -1;

    WpfControlInitObject() = default;
    WpfControlInitObject(int docId, double* stwPointer, void* arrayDataPointer)
        : KorvaneDocID(docId), KorvaneStwPointer(stwPointer), KorvaneArrayDataPointer(arrayDataPointer) {}

    bool operator==(const WpfControlInitObject&) const = default;

    // Id of the host document whose data the control shows; NoDocument means none.
    int KorvaneDocID = NoDocument;
    // The document's settings block, an array of doubles owned by the host.
    double* KorvaneStwPointer = nullptr;
    // The document's array data, owned by the host.
    void* KorvaneArrayDataPointer = nullptr;
};

// How the context travels in the attached property: shared and immutable, null when none is attached.
using WpfControlInitObjectPtr = std::shared_ptr<const WpfControlInitObject>;

} // namespace KorvaneWpfControls

Q_DECLARE_METATYPE(KorvaneWpfControls::WpfControlInitObjectPtr)
