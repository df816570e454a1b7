#pragma once

#include "include/tevkor/tevkor_export.h"

class ArrayData;

// The host's colour dialog and its colour numbers.

// The general export object of the host, which runs the colour dialog among others.
class TEVKOR_EXPORT CKorvaneExpAllg {
public:
    // What ChooseColour answers.
    enum ColourAnswer { Cancelled = 0, Chosen = 1, ChosenFromDocument = 3 };

    CKorvaneExpAllg();
    virtual ~CKorvaneExpAllg();
    // Lets the user pick a colour, starting from `colour`, which then holds the choice. `menuLock` names the
    // attribute kind the dialog serves (-1 none, 1 filling, 2 filling line, 4 pattern or hatching);
    // `withOvertake` offers taking the colour over from an element. Chosen or ChosenFromDocument when a
    // colour was picked; Cancelled otherwise, with `colour` unchanged.
    virtual int ChooseColour(ArrayData* arrayData, int& colour, int menuLock, bool withOvertake);
};

// Makes and releases the host's export objects by type.
class TEVKOR_EXPORT CKorvaneExport {
public:
    // The general export object.
    static constexpr int GeneralExport = 0;

    // A new export object of `type`; null for a type the host does not know or while exports are off.
    CKorvaneExpAllg* CreateClass(int type);
    // Releases an object of `type` made here and clears the caller's pointer; null is ignored.
    void DestroyClass(int type, CKorvaneExpAllg** object);
    // Whether CreateClass hands out objects (true at start).
    void SetAvailable(bool available);
};

// The host's export objects.
TEVKOR_EXPORT extern CKorvaneExport ALLG_KorvaneExport;

// The host's colour number of a colour given as red, green and blue from 0 to 255 (rounded, clamped).
TEVKOR_EXPORT void rgb_in_int_wandeln(int* colour, double rgb[3]);
