#pragma once

#include "include/formloom/event_dispatcher.h"
#include "include/formloom/korwen_dlg_item_template.h"
#include "include/tevkor/guid.h"

#include <boost/tuple/tuple.hpp>

#include <cstdint>
#include <string>
#include <tuple>

class IKorvaneWpfDialogNativeController;

// The dialog manager's GUI-thread events. Each operation that touches windows fires one of them; its one
// handler runs on the GUI thread and writes its results through the reference members of the payload.
enum ChannelEvent : unsigned {
    eCreateWpfDialog = 0,        // by GUID
    eCreateWpfDialog_Direct = 1, // by assembly and class name
    eGetWeakControllerForTopDialog = 2,
    eCreateAddedMaske = 3,
    eGetItemState = 4,
    eGetItemValue = 5,
    eGetItemText = 6,
    eGetItemIndex = 7,
    eSendMessage = 8,
    eIsMainDialogResourceUsed = 9,
    eGetTopTevMaskeIDs = 10,
    eDoCallbackInGuiThread = 11,
    eGetXamlFilePath = 12,
};
inline constexpr unsigned kChannelEventCount = 13;

// The payload of each event, in argument order; references are outputs.
template <unsigned N> struct ChannelPayloadOf;
template <> struct ChannelPayloadOf<0> {
    using type = boost::tuple<const GUID&, IKorvaneWpfDialogNativeController*&>;
};
template <> struct ChannelPayloadOf<1> {
    using type = boost::tuple<const wchar_t*, const wchar_t*, IKorvaneWpfDialogNativeController*&>;
};
template <> struct ChannelPayloadOf<2> { using type = boost::tuple<IKorvaneWpfDialogNativeController*&>; };
template <> struct ChannelPayloadOf<3> {
    // width, height, title, title text id, settings block, document id, array data, redraw-button callback
    using type = boost::tuple<int, int, const wchar_t*, int, double*, int, void*, void*>;
};
template <> struct ChannelPayloadOf<4> {
    // Ablauf, Bereich, state type, result
    using type = boost::tuple<int, int, int, KORWEN_DlgItemTemplate*&>;
};
template <> struct ChannelPayloadOf<5> { using type = boost::tuple<int, int, int, double&>; };
template <> struct ChannelPayloadOf<6> { using type = boost::tuple<int, int, int, std::wstring&>; };
template <> struct ChannelPayloadOf<7> {
    // Ablauf, Bereich, status, number, result
    using type = boost::tuple<int, int, int, int, int&>;
};
template <> struct ChannelPayloadOf<8> {
    // Ablauf, Bereich, message, parameter, result
    using type = boost::tuple<int, int, int, int, int&>;
};
template <> struct ChannelPayloadOf<9> {
    // Datei, Tb, Folge, result
    using type = boost::tuple<int, int, int, bool&>;
};
template <> struct ChannelPayloadOf<10> { using type = boost::tuple<int&, int&>; };
template <> struct ChannelPayloadOf<11> {
    // function, its data, the done event (a platform event handle)
    using type = std::tuple<void (*)(void*), void*, void*>;
};
template <> struct ChannelPayloadOf<12> {
    // Datei, Tb, Folge, file name
    using type = boost::tuple<int, int, int, std::wstring&>;
};
template <unsigned N> using ChannelPayload = typename ChannelPayloadOf<N>::type;
