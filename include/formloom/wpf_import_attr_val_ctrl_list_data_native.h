#pragma once

#include "include/formloom/dialog_controller_data.h"
#include "include/formloom/formbridge_export.h"

#include <utility>
#include <vector>

// Host objects of the attribute library and the component-info library; the record only points to them.
class CKorvaneBauteilInfo;
class CQ_Attrib;

// The component-info and attribute pairs of the attribute-import dialog. The record never deletes the
// objects its pairs point to: they belong to the record's user, and a clone shares them.
// Compiled into Formbridge; 32 bytes: the virtual-table pointer, then the vector of 16-byte pairs.
class FORMBRIDGE_EXPORT WpfImportAttrValCtrlListDataNative : public IDialogControllerData {
public:
    using Pair = std::pair<CKorvaneBauteilInfo*, CQ_Attrib*>;

    WpfImportAttrValCtrlListDataNative() = default;
    WpfImportAttrValCtrlListDataNative(const WpfImportAttrValCtrlListDataNative&) = default;
    WpfImportAttrValCtrlListDataNative& operator=(const WpfImportAttrValCtrlListDataNative&) = default;
    ~WpfImportAttrValCtrlListDataNative() override;

    IDialogControllerData* Clone() const override;
    const wchar_t* GetMarshallerClassLocation() const override;

    std::vector<Pair> ValueGuidAttribSetList; // empty by default
};
