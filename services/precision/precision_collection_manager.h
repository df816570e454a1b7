#pragma once

#include "include/formloom/formloom_export.h"
#include "services/precision/precision_collection.h"

#include <QString>

#include <memory>

namespace PrecisionCollectionHandler {

// The user's number of decimal places per measurement unit, kept in "PrecisionForMeasurementUnits.xml" in
// the host's user folder. One manager serves the process; the host calls it on its GUI thread. No operation
// throws: file problems become trace lines, unknown file content a message box per item.
class FORMLOOM_EXPORT PrecisionCollectionManager {
public:
    using MeasurementUnitTypeEnum = PrecisionPrescription::MeasurementUnitTypeEnum;

    // The file's name in the user folder.
    static constexpr const char* FileName = "PrecisionForMeasurementUnits.xml";

    // The process's manager, created on first use; its file is in the host's user folder.
    static PrecisionCollectionManager& GetInstance();

    // A manager of its own for the file at `filePath` (the host's path form); an empty path stands for the
    // file in the host's user folder, looked up on first need.
    explicit PrecisionCollectionManager(QString filePath = {});
    ~PrecisionCollectionManager();
    PrecisionCollectionManager(const PrecisionCollectionManager&) = delete;
    PrecisionCollectionManager& operator=(const PrecisionCollectionManager&) = delete;

    // The collection, created empty when none.
    PrecisionCollection& GetPrecisionCollection();
    // Fills the collection with the defaults: version "1" and, for each unit 0 to 27 that has no entry yet,
    // its default precision, in unit order.
    void InitPrecisionCollection();
    // Empties the collection; until the next load it no longer stands for the file.
    void ClearPrecisionCollection();
    // Replaces the collection by the file's content, or creates the defaults when there is no file. A file
    // that cannot be read leaves the collection as it was.
    void LoadPrecisionCollection();
    // Writes the collection to the file (see `DecidePrecisionSave`): an existing file is replaced only by a
    // collection that was loaded or changed.
    void SavePrecisionCollection();
    // The file's path in the host's form ("{user folder}\PrecisionForMeasurementUnits.xml").
    QString PrecisonCollectionFileName();

    // The precision of `unit`. A unit without an entry gains one with its default precision, which the
    // next save of a loaded collection writes.
    int getPrecisionPrescription(MeasurementUnitTypeEnum unit);
    // Sets the precision of `unit`'s first entry; false, changing nothing, when it has none.
    bool setPrecisionPrescription(MeasurementUnitTypeEnum unit, int precision);
    // Copies id and precision of `unit`'s entry into `description`; when there is none, adds the default
    // entry as a lookup does, copies it and returns false. False for a null `description`.
    bool getPrecisionDescriptionItemData(MeasurementUnitTypeEnum unit, PrecisionPrescription* description);
    // The host text id that describes `unit`.
    static int getUnitTypeDescrTextID(MeasurementUnitTypeEnum unit);
    // The single-line host text that describes `unit`.
    static QString getUnitTypeDescrStrg(MeasurementUnitTypeEnum unit);
    // The default precision of `unit`.
    static int getDefaultPrecisionPrescription(MeasurementUnitTypeEnum unit);
    // The single-line host text `textId`.
    static QString getKorvplotTextSingleLine(int textId);

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace PrecisionCollectionHandler
