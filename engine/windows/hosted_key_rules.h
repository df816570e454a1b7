#pragma once

#include "include/formloom/formloom_export.h"

#include "platform/win/types.h"

#include <optional>

namespace KorvaneWpfControls {

// Virtual-key codes the hosting of native windows looks at.
namespace HostedKey {
inline constexpr win::UINT Tab = 0x09;
inline constexpr win::UINT End = 0x23;
inline constexpr win::UINT Home = 0x24;
inline constexpr win::UINT Left = 0x25;
inline constexpr win::UINT Up = 0x26;
inline constexpr win::UINT Right = 0x27;
inline constexpr win::UINT Down = 0x28;
} // namespace HostedKey

// Where a Tab leaving a hosted child moves the focus.
enum class TabOutDirection { Next, Previous };

// The direction a message inside a hosted child asks the focus to leave in: only a Tab key press counts,
// and its own Shift state picks the direction. Every other message (a Tab release, a character, any other
// message that merely carries 9) asks nothing.
FORMLOOM_EXPORT std::optional<TabOutDirection> TabOutRequestOf(win::UINT message, win::WPARAM wParam,
                                                               bool shiftDown);

// Whether a key message goes to the hosted child instead of moving the focus: key presses of the arrow,
// Home and End keys while a modal dialog runs, unless the element allows directional navigation.
FORMLOOM_EXPORT bool IsForwardedToHostedChild(win::UINT message, win::WPARAM wParam, bool threadModal,
                                              bool directionalNavigationAllowed);

} // namespace KorvaneWpfControls
