#pragma once

#include "include/formloom/formloom_export.h"

#include <optional>

class QMetaObject;

namespace KorvaneWpfControls {

// What a consumer control needs of its document context. A control class declares each need as a class
// attribute, inherited by derived classes and allowed several times:
//   Q_CLASSINFO("RequiresResources", "2") // RequiresResourcesAttribute::StwPointer
class RequiresResourcesAttribute {
public:
    static constexpr int DocumentID = 1;
    static constexpr int StwPointer = 2;
    static constexpr int ArrayDataPointer = 4;
    // The class attribute's name.
    static constexpr const char* Name = "RequiresResources";

    explicit RequiresResourcesAttribute(int neededResourceType) : NeededResourceType(neededResourceType) {}
    int NeededResourceType;

    // The bitwise OR of the needs declared by the class and its bases; none when it declares no need.
    static std::optional<int> NeedsOf(const QMetaObject* type);
};

} // namespace KorvaneWpfControls
