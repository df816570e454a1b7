#pragma once

#include "include/formloom/formloom_export.h"

#include <QString>

namespace KorvaneWpfControls {

class CTevMaskeWpfWindow;

// Writes a mask window built from item records out as localised XAML with its code-behind, so that it can
// later be loaded in place of the records. The dialog manager's save operation finds the top window and
// the mask's mapping entry and calls this. GUI thread only.
class FORMLOOM_EXPORT MaskXamlExport {
public:
    // What the mask-to-XAML mapping knows about the mask; every text may be empty (no entry).
    struct Mapping {
        QString assemblyName;               // the module assembly's base name
        QString relativeXamlPath;           // the XAML file below the assembly's folder, may hold a subfolder
        QString compiledClassWithNamespace; // becomes x:Class and the code-behind's class
        QString sourceFolder;               // the assembly's folder below the conversion root
    };

    // What an export did.
    struct Result {
        bool written = false; // the XAML file was written and cleaned up
        QString path;         // the target file in the Windows form; empty when there was none
    };

    // Exports `window`: replaces its shown texts and title by localisation markers (legacy mask files
    // only), introduces the persistence ids, serialises it into the file the mapping gives, or into
    // "maske_d(19)_t(Tb)_f(Folge).xaml" in `privateFolder`, cleans the file up, puts texts and title back
    // (on every way out) and writes the code-behind beside it. `privateFolder` is the framework's private
    // folder (a missing final separator is added). Nothing is written for a null window or an empty private
    // folder, or when a mapped path would leave the conversion output folder; a file that cannot be written
    // is told to the user and stays as it was.
    static Result Export(CTevMaskeWpfWindow* window, const Mapping& mapping, const QString& privateFolder);

    // The file of a mask: "{private}XamlConversionOutput\{source}\{assembly}\{relative}" with a complete
    // mapping, else "{private}maske_d(19)_t(Tb)_f(Folge).xaml" (19 for any mask file). Empty without a
    // private folder or when the mapped path would leave the conversion output.
    static QString TargetPath(const QString& privateFolder, const Mapping& mapping, int tb, int folge);
};

} // namespace KorvaneWpfControls
