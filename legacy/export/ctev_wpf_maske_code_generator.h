#pragma once

#include "include/formloom/formloom_export.h"

#include <QString>

#include <vector>

namespace KorvaneWpfControls {

class CTevMaskeWpfWindow;

// Writes, beside an exported mask, the code-behind of the window class its XAML names, so that the pair
// can be built into a module as a converted window. The text is for that other tool chain and is never
// compiled here. Masks whose code already exists are skipped (see CWpfMaskeCodeGeneratorPreventor). One
// instance serves the process; GUI thread only.
class FORMLOOM_EXPORT CTevWpfMaskeCodeGenerator {
public:
    // A mask by its two numbers.
    struct DialogId {
        int t = 0; // Tb
        int f = 0; // Folge
        bool operator==(const DialogId&) const = default;
    };

    static CTevWpfMaskeCodeGenerator& instance();

    // Writes "xamlPath.cs" for `fullClassName`. False without window, path or class name, for a skipped
    // mask, and when the file cannot be written (the user is told why).
    bool GenerateCodeOfWpfWindow(CTevMaskeWpfWindow* window, const QString& xamlPath,
                                 const QString& fullClassName);

    // Puts the mask on the skip list unless it is there; always true.
    bool RegisterAlreadyExistingCode(int tb, int folge);
    // Takes one entry of the mask off the skip list; true when there was one.
    bool UnregisterAlreadyExistingCode(int tb, int folge);
    bool IsSkipped(int tb, int folge) const;

    // The code-behind text: `fullClassName` split at its last '.' into namespace and class, the comment
    // naming the XAML file of `xamlPath`; empty for a class name without '.'. Lines end with '\n'.
    static QString CodeBehindText(const QString& xamlPath, const QString& fullClassName);

private:
    CTevWpfMaskeCodeGenerator() = default;
    std::vector<DialogId> m_skipped;
};

} // namespace KorvaneWpfControls
