#pragma once

class ArrayData;

// What host modules use to feed the data preview of a legacy mask from native code, obtained from the
// interface manager under OBJID_UniDataViewControlAccessor. Each call finds the control by its Ablauf and
// Bereich in the top legacy mask window and runs on the GUI thread, from whichever thread it is made.
class IUniDataViewControlAccessor {
public:
    virtual ~IUniDataViewControlAccessor() = default;
    // The data of a preview: the document, a range of its elements and its view data (may be null). False
    // when there is no such preview.
    virtual bool SetData(int ablaufNumber, int bereichNumber, ArrayData* arrayData, int arrayDataStart,
                         int arrayDataEnd, void* ansichtData) = 0;
    // The document of a hosted 3D view; false when there is no such view.
    virtual bool SetData(int ablaufNumber, int bereichNumber, ArrayData* arrayData) = 0;
    // True when the top mask has any control with these numbers.
    virtual bool IsUniDataViewControlAvailable(int ablaufNumber, int bereichNumber) = 0;
};
