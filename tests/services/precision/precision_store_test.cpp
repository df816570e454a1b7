#include "include/formloom/precision_for_measurement_units.h"
#include "include/tevkor/general_utils.h"
#include "include/tevkor/registry_access.h"
#include "platform/win/native_path.h"
#include "services/precision/precision_collection_manager.h"
#include "services/precision/precision_collection_xml.h"
#include "services/precision/precision_save_rule.h"
#include "tests/fixture/test_fixture.h"

#include <QFile>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace PrecisionCollectionHandler {
namespace {

using Unit = PrecisionPrescription::MeasurementUnitTypeEnum;

// A file as the host's serializer writes it, holding two of the 28 units.
const char TwoUnits[] = R"(<?xml version="1.0" encoding="utf-8"?>
<PrecisionCollectionForMeasurementUnits xmlns:xsd="http://www.w3.org/2001/XMLSchema" xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance">
  <VersionNumber>1</VersionNumber>
  <PrecisionCollectionItemList>
    <PrecisionPrescription UnitId="longitudinal_m" UnitPrecision="3" />
    <PrecisionPrescription UnitId="gradient_promile" UnitPrecision="1" />
  </PrecisionCollectionItemList>
</PrecisionCollectionForMeasurementUnits>)";

class PrecisionStoreTest : public formloom::test::FormloomTest {
protected:
    void SetUp() override {
        FormloomTest::SetUp();
        m_path = TempPath() + QStringLiteral("/PrecisionForMeasurementUnits.xml");
        m_previousSink = QTR_SetTraceSink([this](int category, int level, std::string_view text) {
            EXPECT_EQ(category, 10);
            EXPECT_EQ(level, 15);
            m_traces.emplace_back(text);
        });
    }
    void TearDown() override {
        QTR_SetTraceSink(m_previousSink);
        FormloomTest::TearDown();
    }

    void WriteFile(const QByteArray& bytes) {
        QFile file(m_path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    QByteArray FileBytes() const {
        QFile file(m_path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    bool Traced(std::string_view part) const {
        for (const std::string& t : m_traces) {
            if (t.find(part) != std::string::npos)
                return true;
        }
        return false;
    }
    static PrecisionCollection ReadBack(const QByteArray& bytes) {
        const auto read = PrecisionCollectionXml::Read(bytes, {});
        EXPECT_TRUE(read.has_value());
        return read.value_or(PrecisionCollection{});
    }

    QString m_path;
    std::vector<std::string> m_traces;
    QTR_TraceSink m_previousSink;
};

TEST_F(PrecisionStoreTest, UnitTableGivesDefaultsAndTextIdsAndMapsNativeNumbers) {
    struct Row {
        int unit;
        int precision;
        int textId;
    };
    const Row rows[] = {{-1, 4, 3200240}, {0, 2, 300140},   {3, 5, 300143},  {4, 8, 300783},  {6, 3, 900081},
                        {10, 5, 900084},  {17, 5, 1400504}, {21, 6, 300145}, {24, 4, 100007}, {25, 6, 100421},
                        {27, 6, 100420},  {28, 4, 3200240}, {40, 4, 3200240}};
    for (const Row& r : rows) {
        const Unit unit = static_cast<Unit>(r.unit);
        EXPECT_EQ(PrecisionCollectionManager::getDefaultPrecisionPrescription(unit), r.precision) << r.unit;
        EXPECT_EQ(PrecisionCollectionManager::getUnitTypeDescrTextID(unit), r.textId) << r.unit;
    }
    EXPECT_EQ(PrecisionCollectionManager::getUnitTypeDescrStrg(PrecisionPrescription::area_m),
              u"Area in square metres");
    EXPECT_EQ(PrecisionPrescription::ConvertMeasurementUnitType(27), PrecisionPrescription::gradient_promile);
    EXPECT_EQ(PrecisionPrescription::ConvertMeasurementUnitType(28),
              PrecisionPrescription::UndefinedUnitType);
    EXPECT_EQ(PrecisionPrescription::ConvertMeasurementUnitType(-5),
              PrecisionPrescription::UndefinedUnitType);
}

TEST_F(PrecisionStoreTest, SaveDecisionKeepsAnExistingFileThatWasNeitherLoadedNorChanged) {
    struct Row {
        PrecisionSaveState state;
        PrecisionSaveAction action;
    };
    const Row rows[] = {
        {{true, false, false, false}, PrecisionSaveAction::Keep},  // never loaded
        {{true, true, false, false}, PrecisionSaveAction::Keep},   // the load failed
        {{true, true, true, false}, PrecisionSaveAction::Write},   // loaded
        {{true, true, false, true}, PrecisionSaveAction::Write},   // a precision was set after all
        {{false, true, false, false}, PrecisionSaveAction::Write}, // the file went away after a load
        {{false, false, false, false}, PrecisionSaveAction::CreateDefaults},
    };
    for (const Row& r : rows)
        EXPECT_EQ(DecidePrecisionSave(r.state), r.action);
}

TEST_F(PrecisionStoreTest, WithoutAFileLoadCreatesTheDefaultsAndSaveWritesAll28) {
    PrecisionCollectionManager manager(m_path);
    manager.LoadPrecisionCollection();
    EXPECT_EQ(manager.getPrecisionPrescription(PrecisionPrescription::longitudinal_m), 5);
    EXPECT_TRUE(Traced("---SuccesFully Loaded"));
    manager.SavePrecisionCollection();
    EXPECT_TRUE(Traced("---SuccesFully Saved"));

    const PrecisionCollection stored = ReadBack(FileBytes());
    EXPECT_EQ(stored.VersionNumber, u"1");
    ASSERT_EQ(stored.PrecisionCollectionItemList.size(), 28u);
    for (int unit = 0; unit < 28; ++unit) {
        EXPECT_EQ(stored.PrecisionCollectionItemList[unit].UnitId, unit);
        EXPECT_EQ(stored.PrecisionCollectionItemList[unit].UnitPrecision,
                  PrecisionPrescription::DefaultPrecision(static_cast<Unit>(unit)));
    }
}

TEST_F(PrecisionStoreTest, ReadsTheSerializersFormAndAddsMissingUnitsAtTheNextSave) {
    WriteFile(TwoUnits);
    PrecisionCollectionManager manager(m_path);
    manager.LoadPrecisionCollection();
    EXPECT_EQ(manager.getPrecisionPrescription(PrecisionPrescription::longitudinal_m), 3);
    EXPECT_EQ(manager.getPrecisionPrescription(PrecisionPrescription::gradient_promile), 1);
    EXPECT_EQ(manager.getPrecisionPrescription(PrecisionPrescription::area_m), 5);
    PrecisionPrescription description;
    EXPECT_TRUE(manager.getPrecisionDescriptionItemData(PrecisionPrescription::longitudinal_m, &description));
    EXPECT_EQ(description.UnitPrecision, 3);
    EXPECT_FALSE(manager.getPrecisionDescriptionItemData(PrecisionPrescription::angle_gon, &description));
    EXPECT_EQ(description.UnitId, PrecisionPrescription::angle_gon);
    EXPECT_EQ(description.UnitPrecision, 6);
    EXPECT_FALSE(manager.getPrecisionDescriptionItemData(PrecisionPrescription::angle_gon, nullptr));
    EXPECT_FALSE(manager.setPrecisionPrescription(PrecisionPrescription::volume_km, 1));
    EXPECT_TRUE(manager.setPrecisionPrescription(PrecisionPrescription::longitudinal_m, 2));
    manager.SavePrecisionCollection();

    const QByteArray bytes = FileBytes();
    EXPECT_TRUE(bytes.contains("xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\""));
    const PrecisionCollection stored = ReadBack(bytes);
    ASSERT_EQ(stored.PrecisionCollectionItemList.size(), 4u);
    EXPECT_EQ(stored.PrecisionCollectionItemList[0].UnitPrecision, 2);
    EXPECT_EQ(stored.PrecisionCollectionItemList[2].UnitId, PrecisionPrescription::area_m);
    EXPECT_EQ(stored.PrecisionCollectionItemList[3].UnitId, PrecisionPrescription::angle_gon);
}

TEST_F(PrecisionStoreTest, ADamagedFileIsNeitherTakenNorOverwritten) {
    const QByteArray damaged[] = {
        QByteArray(TwoUnits).left(200), // cut off
        QByteArray(TwoUnits).replace("longitudinal_m", "longitudinal_x"),
        QByteArray(TwoUnits).replace("UnitPrecision=\"3\"", "UnitPrecision=\"3.5\""),
        QByteArray(TwoUnits).replace("UnitPrecision=\"3\"", "UnitPrecision=\"99999999999\""),
        QByteArray("<!DOCTYPE x [<!ENTITY e \"e\">]><PrecisionCollectionForMeasurementUnits/>"),
        QByteArray("<WindowSetting/>"),
        QByteArray(),
    };
    for (const QByteArray& bytes : damaged) {
        WriteFile(bytes);
        m_traces.clear();
        PrecisionCollectionManager manager(m_path);
        manager.LoadPrecisionCollection();
        EXPECT_TRUE(Traced("can not be loaded")) << bytes.toStdString();
        EXPECT_FALSE(Traced("SuccesFully Loaded")) << bytes.toStdString();
        EXPECT_TRUE(manager.GetPrecisionCollection().PrecisionCollectionItemList.empty());
        // A lookup still answers, but the entry it adds must not replace what the user had.
        EXPECT_EQ(manager.getPrecisionPrescription(PrecisionPrescription::longitudinal_m), 5);
        manager.SavePrecisionCollection();
        EXPECT_EQ(FileBytes(), bytes);
        EXPECT_FALSE(Traced("SuccesFully Saved"));
    }
}

TEST_F(PrecisionStoreTest, AFailedWriteIsTracedAndNotCalledASuccess) {
    // A folder that cannot be made: its parent is a file.
    const QString blocker = TempPath() + QStringLiteral("/blocker");
    QFile file(blocker);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    PrecisionCollectionManager manager(blocker + QStringLiteral("/PrecisionForMeasurementUnits.xml"));
    manager.LoadPrecisionCollection();
    manager.SavePrecisionCollection();
    EXPECT_TRUE(Traced("can not be saved. File is writeprotected."));
    EXPECT_FALSE(Traced("SuccesFully Saved"));
}

TEST_F(PrecisionStoreTest, SavingWithoutALoadKeepsTheFileOrOnlyCreatesDefaults) {
    {
        PrecisionCollectionManager manager(m_path);
        manager.SavePrecisionCollection();
        EXPECT_FALSE(QFile::exists(m_path));
        EXPECT_EQ(manager.GetPrecisionCollection().PrecisionCollectionItemList.size(), 28u);
    }
    WriteFile(TwoUnits);
    PrecisionCollectionManager manager(m_path);
    EXPECT_EQ(manager.getPrecisionPrescription(PrecisionPrescription::area_m), 5);
    manager.SavePrecisionCollection();
    EXPECT_EQ(FileBytes(), QByteArray(TwoUnits));
    // A precision the user sets is a change worth writing, also when the file could not be read.
    EXPECT_TRUE(manager.setPrecisionPrescription(PrecisionPrescription::area_m, 1));
    manager.SavePrecisionCollection();
    EXPECT_EQ(ReadBack(FileBytes()).PrecisionCollectionItemList.size(), 1u);
}

TEST_F(PrecisionStoreTest, DefaultsAreAddedOnlyForUnitsWithoutAnEntry) {
    PrecisionCollectionManager manager(m_path);
    EXPECT_EQ(manager.getPrecisionPrescription(PrecisionPrescription::area_m), 5);
    EXPECT_TRUE(manager.setPrecisionPrescription(PrecisionPrescription::area_m, 0));
    manager.LoadPrecisionCollection(); // no file: the defaults
    manager.InitPrecisionCollection();
    const auto& list = manager.GetPrecisionCollection().PrecisionCollectionItemList;
    ASSERT_EQ(list.size(), 28u);
    EXPECT_EQ(manager.getPrecisionPrescription(PrecisionPrescription::area_m), 0);
}

TEST_F(PrecisionStoreTest, UnknownContentIsShownOnceEachAndSkipped) {
    QByteArray bytes(TwoUnits);
    bytes.replace("<VersionNumber>", "<Comment kind=\"x\">old</Comment><VersionNumber>");
    bytes.replace("UnitPrecision=\"1\"", "UnitPrecision=\"1\" Colour=\"red\"");
    WriteFile(bytes);
    formloom::test::MessageBoxAnswer answer(win::IDOK);
    PrecisionCollectionManager manager(m_path);
    manager.LoadPrecisionCollection();
    ASSERT_EQ(answer.Requests().size(), 2u);
    EXPECT_EQ(answer.Requests()[0].text, u"Unknown Node: \n Comment \n old");
    EXPECT_EQ(answer.Requests()[1].text, u"Unknown attribute: \n Colour \n red");
    EXPECT_EQ(answer.Requests()[0].caption, u"PrecisionForMeasurementUnits");
    EXPECT_EQ(answer.Requests()[0].type, win::MB_OK | win::MB_ICONINFORMATION);
    EXPECT_EQ(manager.getPrecisionPrescription(PrecisionPrescription::gradient_promile), 1);
}

TEST_F(PrecisionStoreTest, ExportsWorkOnTheFileInTheUserFolder) {
    const QString path = win::NativePath(QString::fromStdWString(QSYST_GetKorvaneFolderByTag(L"USR")) +
                                         "\\PrecisionForMeasurementUnits.xml");
    QFile::remove(path);
    EXPECT_EQ(win::NativePath(PrecisionCollectionManager::GetInstance().PrecisonCollectionFileName()), path);
    PopulatePrecisionCollection();
    EXPECT_EQ(GetPrecisionPrescription(_MeasurementUnitTypeEnum::longitudinal_m), 5);
    EXPECT_EQ(GetPrecisionPrescription(static_cast<_MeasurementUnitTypeEnum>(40)), 4);
    EXPECT_EQ(GetUnitTypeDescrTextID(static_cast<_MeasurementUnitTypeEnum>(40)), 3200240);
    EXPECT_EQ(GetUnitTypeDescrTextID(_MeasurementUnitTypeEnum::gradient_angle), 100007);
    StorePrecisionCollection();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const PrecisionCollection stored = ReadBack(file.readAll());
    ASSERT_EQ(stored.PrecisionCollectionItemList.size(), 29u);
    EXPECT_EQ(stored.PrecisionCollectionItemList.back().UnitId, PrecisionPrescription::UndefinedUnitType);
    QFile::remove(path);
}

} // namespace
} // namespace PrecisionCollectionHandler
