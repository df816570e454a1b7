#include "services/persistence/window_setting_xml.h"

#include <QStringConverter>
#include <QStringEncoder>

#include <gtest/gtest.h>

#include <cmath>

namespace WpfGuiPersistence {
namespace {

// A file as the store has always written it.
const char Sample[] = R"(<?xml version="1.0" encoding="utf-8"?>
<WindowSetting xmlns:xsd="http://www.w3.org/2001/XMLSchema" xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance" ContainerUid="Walls\Wall_7_1" Left="120.5" Top="48" Width="640" Height="400" Dpi="96">
  <ControlSettings>
    <ControlSetting ControlUid="names">
      <PropertySettings>
        <PropertySetting PropertyUid="Items">
          <PropertyValue xsi:type="ArrayOfString">
            <string>Außenwand</string>
            <string>a &lt; b &amp; c</string>
            <string />
          </PropertyValue>
        </PropertySetting>
      </PropertySettings>
    </ControlSetting>
    <ControlSetting ControlUid="preview">
      <PropertySettings>
        <PropertySetting PropertyUid="Projection">
          <PropertyValue xsi:type="xsd:int">7</PropertyValue>
        </PropertySetting>
      </PropertySettings>
    </ControlSetting>
    <ControlSetting ControlUid="view">
      <PropertySettings>
        <PropertySetting PropertyUid="PersistenceSettings">
          <PropertyValue xsi:type="xsd:string">1;2;3</PropertyValue>
        </PropertySetting>
      </PropertySettings>
    </ControlSetting>
    <ControlSetting ControlUid="korvaneGrid_4_1">
      <PropertySettings>
        <PropertySetting PropertyUid="Columns" />
      </PropertySettings>
    </ControlSetting>
  </ControlSettings>
</WindowSetting>)";

QByteArray Utf16(const QByteArray& utf8, QStringConverter::Encoding encoding) {
    QString text = QString::fromUtf8(utf8);
    text.replace(QStringLiteral("encoding=\"utf-8\""), QStringLiteral("encoding=\"utf-16\""));
    QStringEncoder encoder(encoding, QStringConverter::Flag::WriteBom);
    return encoder.encode(text);
}

void ExpectSample(const WindowSetting& s) {
    EXPECT_EQ(s.ContainerUid, u"Walls\\Wall_7_1");
    EXPECT_EQ(s.Left, 120.5);
    EXPECT_EQ(s.Top, 48);
    EXPECT_EQ(s.Width, 640);
    EXPECT_EQ(s.Height, 400);
    EXPECT_EQ(s.Dpi, 96);
    ASSERT_EQ(s.ControlSettings.size(), 4u);
    const auto& items = s.ControlSettings[0].PropertySettings.at(0);
    EXPECT_EQ(items.PropertyUid, u"Items");
    EXPECT_EQ(items.PropertyValue.toStringList(),
              (QStringList{QStringLiteral("Außenwand"), QStringLiteral("a < b & c"), QString()}));
    EXPECT_EQ(s.ControlSettings[1].PropertySettings.at(0).PropertyValue.metaType(),
              QMetaType::fromType<int>());
    EXPECT_EQ(s.ControlSettings[1].PropertySettings.at(0).PropertyValue.toInt(), 7);
    EXPECT_EQ(s.ControlSettings[2].PropertySettings.at(0).PropertyValue, QVariant(QStringLiteral("1;2;3")));
    EXPECT_FALSE(s.ControlSettings[3].PropertySettings.at(0).PropertyValue.isValid());
}

TEST(WindowSettingXml, ReadsTheStoredFormInEveryEncoding) {
    const QByteArray plain(Sample);
    const struct {
        const char* name;
        QByteArray bytes;
    } files[] = {
        {"utf-8", plain},
        {"utf-8 with byte-order mark", QByteArray("\xEF\xBB\xBF") + plain},
        {"utf-16 little endian", Utf16(plain, QStringConverter::Utf16LE)},
        {"utf-16 big endian", Utf16(plain, QStringConverter::Utf16BE)},
    };
    for (const auto& f : files) {
        SCOPED_TRACE(f.name);
        QString error;
        const auto s = WindowSettingXml::Read(f.bytes, &error);
        ASSERT_TRUE(s) << error.toStdString();
        ExpectSample(*s);
    }
}

TEST(WindowSettingXml, WritesTheSameFormBack) {
    const auto s = WindowSettingXml::Read(QByteArray(Sample));
    ASSERT_TRUE(s);
    const auto written = WindowSettingXml::Write(*s);
    ASSERT_TRUE(written);
    EXPECT_EQ(QString::fromUtf8(*written).toStdString(), std::string(Sample));
}

TEST(WindowSettingXml, RefusesBrokenFiles) {
    const QByteArray plain(Sample);
    const struct {
        const char* name;
        QByteArray bytes;
    } files[] = {
        {"empty", QByteArray()},
        {"truncated", plain.left(plain.size() / 2)},
        {"other root", QByteArray("<Other/>")},
        {"second root", QByteArray("<WindowSetting/><Other/>")},
        {"document type", QByteArray("<!DOCTYPE WindowSetting [<!ENTITY a \"b\">]><WindowSetting/>")},
        {"unknown value type",
         QByteArray(
             R"(<WindowSetting xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance"><ControlSettings>)"
             R"(<ControlSetting ControlUid="c"><PropertySettings><PropertySetting PropertyUid="p">)"
             R"(<PropertyValue xsi:type="Gadget">1</PropertyValue></PropertySetting></PropertySettings>)"
             R"(</ControlSetting></ControlSettings></WindowSetting>)")},
        {"coordinate no number", QByteArray(R"(<WindowSetting Left="abc"/>)")},
    };
    for (const auto& f : files) {
        QString error;
        EXPECT_FALSE(WindowSettingXml::Read(f.bytes, &error)) << f.name;
        EXPECT_FALSE(error.isEmpty()) << f.name;
    }
}

TEST(WindowSettingXml, InfiniteOrHugeCoordinatesReadAsNaN) {
    const auto s = WindowSettingXml::Read(
        QByteArray(R"(<WindowSetting Left="INF" Top="-1E+400" Width="1E+9" Height="12.25" Dpi="144"/>)"));
    ASSERT_TRUE(s);
    EXPECT_TRUE(std::isnan(s->Left));
    EXPECT_TRUE(std::isnan(s->Top));
    EXPECT_TRUE(std::isnan(s->Width));
    EXPECT_EQ(s->Height, 12.25);
    EXPECT_EQ(s->Dpi, 144);
}

TEST(WindowSettingXml, DoubleForms) {
    EXPECT_EQ(WindowSettingXml::FormatDouble(std::nan("")), u"NaN");
    EXPECT_EQ(WindowSettingXml::FormatDouble(0.1), u"0.1");
    EXPECT_EQ(WindowSettingXml::FormatDouble(-48), u"-48");
    EXPECT_EQ(WindowSettingXml::FormatDouble(1e20), u"1E+20");
    EXPECT_EQ(WindowSettingXml::ParseDouble(u"1E+20"), 1e20);
    EXPECT_FALSE(WindowSettingXml::ParseDouble(u"1,5"));
}

TEST(WindowSettingXml, TextsXmlCannotCarryAreNotWritten) {
    WindowSetting s;
    s.ContainerUid = QStringLiteral("bad\x01id");
    QString error;
    EXPECT_FALSE(WindowSettingXml::Write(s, &error));
    EXPECT_FALSE(error.isEmpty());
}

} // namespace
} // namespace WpfGuiPersistence
