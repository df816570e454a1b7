#pragma once

#include <cstdint>
#include <tuple>

// Mask file numbers.
inline constexpr std::int32_t TevWpfMaskeDateiNumber = 19;          // legacy masks
inline constexpr std::int32_t TevWpfAttributeMaskeDateiNumber = 23; // attribute masks
// Tb = Folge = this marks a mask built only from its item records.
inline constexpr std::int32_t TevWpfDynamicMaskeNumber = -1;

// Identity of a legacy mask: file number, group and number within the group. Ordered over the three.
struct WpfDialogID {
    std::int32_t Datei = TevWpfMaskeDateiNumber;
    std::int32_t Tb = 0;
    std::int32_t Folge = 0;

    WpfDialogID() = default;
    WpfDialogID(std::int32_t datei, std::int32_t tb, std::int32_t folge)
        : Datei(datei), Tb(tb), Folge(folge) {}
    // A legacy mask of file 19.
    WpfDialogID(std::int32_t tb, std::int32_t folge) : Tb(tb), Folge(folge) {}

    // True when Tb and Folge are both non-zero; the file number is not looked at.
    bool IsIdentificationValid() const { return Tb != 0 && Folge != 0; }
    // True for the id of a mask built only from its item records.
    bool IsDynamic() const { return Tb == TevWpfDynamicMaskeNumber && Folge == TevWpfDynamicMaskeNumber; }

    friend bool operator==(const WpfDialogID& a, const WpfDialogID& b) {
        return a.Datei == b.Datei && a.Tb == b.Tb && a.Folge == b.Folge;
    }
    friend bool operator<(const WpfDialogID& a, const WpfDialogID& b) {
        return std::tie(a.Datei, a.Tb, a.Folge) < std::tie(b.Datei, b.Tb, b.Folge);
    }
};
static_assert(sizeof(WpfDialogID) == 12);

// The global text id of text number `n` of mask group `tb`: (tb + 100) * 100000 + n.
constexpr std::int32_t KorWenMaskTextId(std::int32_t tb, std::int32_t n) {
    return (tb + 100) * 100000 + n;
}
