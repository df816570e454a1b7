/*
 * Turns each object id into a distinct type, so that code can pick a host object at compile time
 * and still obtain its GUID at run time through uuid(). One macro generates the tags, pairing an
 * id with an interface that is only forward-declared here; code that calls through such an
 * interface needs its full definition as well. The tags hold no instance data, and the macro is
 * undefined at the end, so new tags have to be added above that point.
 */
#pragma once

#include "include/tevkor/guid.h"

// Object-id tags: an empty class per host object, naming its GUID and the interface its instances have.
// The interface-manager templates take a tag as their type argument.

class IKorvaneWinDialogs;
class ITevWpfDialogFactory;
class ITevWpfToolbar;
class IPaletteKeyRegistration;
class IFocusDistributor;
class IUniDataViewControlAccessor;
class IDialogDraw;
class ITevKor_BasisAccessor;
class IArchHeightDialogExp;

// The id is a function-local static because uuid() returns a reference, which must stay valid
// after the call. Brace initialisation makes a constant too large for its GUID field a compile
// error. The body ends without a semicolon, so each use supplies it.
#define FORMLOOM_OBJECT_ID(Name, InterfaceType, d1, d2, d3, b0, b1, b2, b3, b4, b5, b6, b7)                  \
    struct Name {                                                                                            \
        using Interface = InterfaceType;                                                                     \
        static const GUID& uuid() {                                                                          \
            static constexpr GUID id{d1, d2, d3, {b0, b1, b2, b3, b4, b5, b6, b7}};                          \
            return id;                                                                                       \
        }                                                                                                    \
    }

// Published by the framework.
FORMLOOM_OBJECT_ID(OBJID_KorvaneWinDialogs, IKorvaneWinDialogs, 0xa2cb2172, 0x7e29, 0x4a2f, 0xb2, 0x93, 0xa2,
                   0x84, 0x70, 0xb6, 0x1d, 0x8a);
FORMLOOM_OBJECT_ID(OBJID_WpfDialogFactory, ITevWpfDialogFactory, 0x4b1682d8, 0x3aeb, 0x498b, 0xbe, 0x2c, 0x21,
                   0x1b, 0x50, 0x8a, 0x83, 0x69);
FORMLOOM_OBJECT_ID(OBJID_WpfToolbar, ITevWpfToolbar, 0x0629f459, 0xb0c8, 0x468c, 0xb2, 0x9b, 0x52, 0x4c, 0xd6,
                   0x29, 0x55, 0xe8);
// Several toolbar tags share ITevWpfToolbar, so the interface type alone does not identify a
// toolbar; the tag's GUID does.
FORMLOOM_OBJECT_ID(OBJID_WpfTopCoreToolbar, ITevWpfToolbar, 0x9d3408f7, 0x912e, 0x4367, 0xb8, 0x2d, 0xc9,
                   0x24, 0x4c, 0xe6, 0xfb, 0x46);
FORMLOOM_OBJECT_ID(OBJID_WpfUniDataToolbar, ITevWpfToolbar, 0xbad2b0c9, 0xaa54, 0x4d78, 0xaa, 0x85, 0x0d,
                   0x38, 0x5c, 0x1b, 0x8c, 0xa1);
FORMLOOM_OBJECT_ID(OBJID_WpfAssistantToolbar, ITevWpfToolbar, 0x2c2b7c25, 0x78af, 0x4eec, 0xa2, 0xad, 0x6e,
                   0xa6, 0xf4, 0xbf, 0x5f, 0xb4);
FORMLOOM_OBJECT_ID(OBJID_PaletteKeyRegistration, IPaletteKeyRegistration, 0xbce43963, 0x75f3, 0x4d6a, 0xa4,
                   0xca, 0xdc, 0xd7, 0x41, 0x92, 0xa9, 0x0c);
FORMLOOM_OBJECT_ID(OBJID_FocusDistributor, IFocusDistributor, 0x823b0968, 0x1c19, 0x47ca, 0x97, 0xdf, 0x20,
                   0x9b, 0x8f, 0x37, 0x1e, 0x59);
FORMLOOM_OBJECT_ID(OBJID_UniDataViewControlAccessor, IUniDataViewControlAccessor, 0x9650fe40, 0xbd2c, 0x406c,
                   0x87, 0xcb, 0x66, 0xca, 0x72, 0x6d, 0xa9, 0xb2);

// Published by the host, obtained by the framework.
FORMLOOM_OBJECT_ID(OBJID_DialogDraw, IDialogDraw, 0x1b230e9a, 0x08e8, 0x49c1, 0x94, 0x1b, 0x09, 0x05, 0xc6,
                   0xe3, 0xd4, 0x63);
FORMLOOM_OBJECT_ID(OBJID_TevKor_BasisAccessor, ITevKor_BasisAccessor, 0x8371288b, 0x5ccf, 0x4c01, 0xa4, 0x92,
                   0x98, 0x97, 0x4a, 0xfb, 0xa2, 0xcb);
// In the usual text form this id reads ab45d119-2213-4ea6-9900-41a062430ac7: the first two of the
// eight single bytes form the fourth group, the other six the last.
FORMLOOM_OBJECT_ID(OBJID_ArchHeightDialogExp, IArchHeightDialogExp, 0xab45d119, 0x2213, 0x4ea6, 0x99, 0x00,
                   0x41, 0xa0, 0x62, 0x43, 0x0a, 0xc7);

#undef FORMLOOM_OBJECT_ID
