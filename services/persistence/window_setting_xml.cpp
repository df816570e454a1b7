#include "services/persistence/window_setting_xml.h"
#include "services/utilities/xml_document_reader.h"

#include <QDebug>
#include <QStringList>
#include <QXmlStreamReader>

#include <fmt/format.h>

#include <array>
#include <charconv>
#include <cmath>
#include <limits>

namespace WpfGuiPersistence {

namespace {

const QString XsiNamespace = QStringLiteral("http://www.w3.org/2001/XMLSchema-instance");
const QString XsdNamespace = QStringLiteral("http://www.w3.org/2001/XMLSchema");
constexpr int IndentWidth = 2;

enum class ValueKind { Int, String, Double, Boolean, StringList };

// The value types the file can carry: the name in `xsi:type` (local part) and the type in memory.
struct ValueType {
    ValueKind kind;
    const char* xsiType;
    QMetaType type;
};
const std::array<ValueType, 5>& ValueTypes() {
    static const std::array<ValueType, 5> types{{
        {ValueKind::Int, "xsd:int", QMetaType::fromType<int>()},
        {ValueKind::String, "xsd:string", QMetaType::fromType<QString>()},
        {ValueKind::Double, "xsd:double", QMetaType::fromType<double>()},
        {ValueKind::Boolean, "xsd:boolean", QMetaType::fromType<bool>()},
        {ValueKind::StringList, "ArrayOfString", QMetaType::fromType<QStringList>()},
    }};
    return types;
}

const ValueType* TypeByXsiName(QStringView name) {
    // Prefixes are not resolved: the file's own declarations always bind xsd to the schema namespace.
    const qsizetype colon = name.indexOf(QLatin1Char(':'));
    const QStringView local = colon < 0 ? name : name.mid(colon + 1);
    for (const ValueType& t : ValueTypes()) {
        QLatin1StringView known(t.xsiType);
        const qsizetype knownColon = known.indexOf(QLatin1Char(':'));
        if (local == (knownColon < 0 ? known : known.sliced(knownColon + 1)))
            return &t;
    }
    return nullptr;
}

const ValueType* TypeByMetaType(QMetaType type) {
    for (const ValueType& t : ValueTypes()) {
        if (t.type == type)
            return &t;
    }
    return nullptr;
}

using Failure = WpfGuiHelpers::XmlReadFailure;

double Coordinate(double value) {
    if (!std::isfinite(value) || std::fabs(value) > WindowSettingXml::MaxCoordinate)
        return std::numeric_limits<double>::quiet_NaN();
    return value;
}

class Reader {
public:
    explicit Reader(const QByteArray& bytes) : m_xml(bytes) {}

    WindowSetting ReadDocument() {
        return WpfGuiHelpers::ReadXmlDocument(m_xml, QStringLiteral("WindowSetting"),
                                              [this] { return ReadWindow(); });
    }

private:
    void Check() { WpfGuiHelpers::ThrowOnXmlError(m_xml); }

    double DoubleAttribute(const QXmlStreamAttribute& a) {
        const auto value = WindowSettingXml::ParseDouble(a.value());
        if (!value)
            throw Failure{QStringLiteral("%1 is no number: %2").arg(a.name(), a.value())};
        return *value;
    }

    WindowSetting ReadWindow() {
        WindowSetting s;
        for (const QXmlStreamAttribute& a : m_xml.attributes()) {
            const QStringView n = a.name();
            if (!a.namespaceUri().isEmpty())
                continue; // xsi attributes on the root
            if (n == u"ContainerUid")
                s.ContainerUid = a.value().toString();
            else if (n == u"Left")
                s.Left = Coordinate(DoubleAttribute(a));
            else if (n == u"Top")
                s.Top = Coordinate(DoubleAttribute(a));
            else if (n == u"Width")
                s.Width = Coordinate(DoubleAttribute(a));
            else if (n == u"Height")
                s.Height = Coordinate(DoubleAttribute(a));
            else if (n == u"Dpi")
                s.Dpi = DoubleAttribute(a);
            else
                Unknown(n);
        }
        ForEachChild([&] {
            if (m_xml.name() == u"ControlSettings")
                ForEachChild([&] {
                    if (m_xml.name() == u"ControlSetting")
                        s.ControlSettings.push_back(ReadControl());
                    else
                        SkipUnknown();
                });
            else
                SkipUnknown();
        });
        return s;
    }

    ControlSetting ReadControl() {
        ControlSetting c;
        for (const QXmlStreamAttribute& a : m_xml.attributes()) {
            if (a.name() == u"ControlUid")
                c.ControlUid = a.value().toString();
            else
                Unknown(a.name());
        }
        ForEachChild([&] {
            if (m_xml.name() == u"PropertySettings")
                ForEachChild([&] {
                    if (m_xml.name() == u"PropertySetting")
                        c.PropertySettings.push_back(ReadProperty());
                    else
                        SkipUnknown();
                });
            else
                SkipUnknown();
        });
        return c;
    }

    PropertySetting ReadProperty() {
        PropertySetting p;
        for (const QXmlStreamAttribute& a : m_xml.attributes()) {
            if (a.name() == u"PropertyUid")
                p.PropertyUid = a.value().toString();
            else
                Unknown(a.name());
        }
        ForEachChild([&] {
            if (m_xml.name() == u"PropertyValue")
                p.PropertyValue = ReadValue();
            else
                SkipUnknown();
        });
        return p;
    }

    QVariant ReadValue() {
        const auto attributes = m_xml.attributes();
        if (attributes.value(XsiNamespace, QStringLiteral("nil")) == u"true") {
            m_xml.skipCurrentElement();
            return {};
        }
        const QStringView typeName = attributes.value(XsiNamespace, QStringLiteral("type"));
        if (typeName.isEmpty()) {
            // An untyped value cannot match any declared type; it is kept as nothing.
            m_xml.skipCurrentElement();
            return {};
        }
        const ValueType* type = TypeByXsiName(typeName);
        if (!type)
            throw Failure{QStringLiteral("unknown value type %1").arg(typeName)};
        if (type->kind == ValueKind::StringList) {
            QStringList items;
            ForEachChild([&] {
                if (m_xml.name() == u"string")
                    items << ReadText();
                else
                    SkipUnknown();
            });
            return items;
        }
        const QString text = ReadText();
        switch (type->kind) {
        case ValueKind::Int: {
            bool ok = false;
            const int value = text.trimmed().toInt(&ok);
            if (!ok)
                throw Failure{QStringLiteral("no int: %1").arg(text)};
            return value;
        }
        case ValueKind::Double: {
            const auto value = WindowSettingXml::ParseDouble(text.trimmed());
            if (!value)
                throw Failure{QStringLiteral("no double: %1").arg(text)};
            return *value;
        }
        case ValueKind::Boolean: {
            const QString t = text.trimmed();
            if (t == u"true" || t == u"1")
                return true;
            if (t == u"false" || t == u"0")
                return false;
            throw Failure{QStringLiteral("no boolean: %1").arg(text)};
        }
        case ValueKind::String:
        case ValueKind::StringList:
            break;
        }
        return text;
    }

    QString ReadText() {
        QString text = m_xml.readElementText(QXmlStreamReader::ErrorOnUnexpectedElement);
        Check();
        return text;
    }

    // Calls `visit` at each child element of the current one; `visit` must consume the element.
    template <class Visit> void ForEachChild(Visit&& visit) {
        while (m_xml.readNextStartElement())
            visit();
        Check();
    }

    void SkipUnknown() {
        Unknown(m_xml.name());
        m_xml.skipCurrentElement();
    }
    void Unknown(QStringView name) { qDebug().noquote() << "Window setting: unknown node" << name; }

    QXmlStreamReader m_xml;
};

QString EscapedText(const QString& text, bool attribute, bool* ok) {
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        const char16_t u = c.unicode();
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            out += c;
            out += text.at(++i);
            continue;
        }
        if (c.isSurrogate() || (u < 0x20 && u != '\t' && u != '\n' && u != '\r') || u == 0xFFFE ||
            u == 0xFFFF) {
            *ok = false;
            return {};
        }
        switch (u) {
        case '&':
            out += u"&amp;";
            break;
        case '<':
            out += u"&lt;";
            break;
        case '>':
            out += u"&gt;";
            break;
        case '"':
            out += attribute ? u"&quot;" : u"\"";
            break;
        case '\r':
            out += u"&#xD;";
            break;
        case '\n':
            out += attribute ? u"&#xA;" : u"\n";
            break;
        case '\t':
            out += attribute ? u"&#x9;" : u"\t";
            break;
        default:
            out += c;
        }
    }
    return out;
}

class Writer {
public:
    QString Document(const WindowSetting& s) {
        m_out = QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n");
        QString root =
            QStringLiteral("WindowSetting xmlns:xsd=\"%1\" xmlns:xsi=\"%2\"").arg(XsdNamespace, XsiNamespace);
        if (!s.ContainerUid.isNull())
            root += Attribute(u"ContainerUid", s.ContainerUid);
        root += Attribute(u"Left", WindowSettingXml::FormatDouble(s.Left));
        root += Attribute(u"Top", WindowSettingXml::FormatDouble(s.Top));
        root += Attribute(u"Width", WindowSettingXml::FormatDouble(s.Width));
        root += Attribute(u"Height", WindowSettingXml::FormatDouble(s.Height));
        root += Attribute(u"Dpi", WindowSettingXml::FormatDouble(s.Dpi));
        Open(0, root);
        if (s.ControlSettings.empty()) {
            Empty(1, QStringLiteral("ControlSettings"));
        } else {
            Open(1, QStringLiteral("ControlSettings"));
            for (const ControlSetting& c : s.ControlSettings)
                WriteControl(c);
            Close(1, u"ControlSettings");
        }
        Line(0, QStringLiteral("</WindowSetting>"), false);
        return m_out;
    }

    bool ok = true;
    QString error;

private:
    void WriteControl(const ControlSetting& c) {
        const QString head = QStringLiteral("ControlSetting") +
                             (c.ControlUid.isNull() ? QString() : Attribute(u"ControlUid", c.ControlUid));
        Open(2, head);
        if (c.PropertySettings.empty()) {
            Empty(3, QStringLiteral("PropertySettings"));
        } else {
            Open(3, QStringLiteral("PropertySettings"));
            for (const PropertySetting& p : c.PropertySettings)
                WriteProperty(p);
            Close(3, u"PropertySettings");
        }
        Close(2, u"ControlSetting");
    }

    void WriteProperty(const PropertySetting& p) {
        const QString head = QStringLiteral("PropertySetting") +
                             (p.PropertyUid.isNull() ? QString() : Attribute(u"PropertyUid", p.PropertyUid));
        if (!p.PropertyValue.isValid() || p.PropertyValue.isNull()) {
            Empty(4, head);
            return;
        }
        const ValueType* type = TypeByMetaType(p.PropertyValue.metaType());
        if (!type) {
            Fail(QStringLiteral("value of %1 has a type the file cannot carry").arg(p.PropertyUid));
            return;
        }
        Open(4, head);
        const QString value =
            QStringLiteral("PropertyValue xsi:type=\"%1\"").arg(QLatin1StringView(type->xsiType));
        switch (type->kind) {
        case ValueKind::StringList: {
            const QStringList items = p.PropertyValue.toStringList();
            if (items.isEmpty()) {
                Empty(5, value);
            } else {
                Open(5, value);
                for (const QString& item : items)
                    TextElement(6, QStringLiteral("string"), u"string", item);
                Close(5, u"PropertyValue");
            }
            break;
        }
        case ValueKind::Int:
            TextElement(5, value, u"PropertyValue", QString::number(p.PropertyValue.toInt()));
            break;
        case ValueKind::Double:
            TextElement(5, value, u"PropertyValue",
                        WindowSettingXml::FormatDouble(p.PropertyValue.toDouble()));
            break;
        case ValueKind::Boolean:
            TextElement(5, value, u"PropertyValue",
                        p.PropertyValue.toBool() ? QStringLiteral("true") : QStringLiteral("false"));
            break;
        case ValueKind::String:
            TextElement(5, value, u"PropertyValue", p.PropertyValue.toString());
            break;
        }
        Close(4, u"PropertySetting");
    }

    QString Attribute(QStringView name, const QString& value) {
        bool fine = true;
        QString escaped = EscapedText(value, true, &fine);
        if (!fine)
            Fail(QStringLiteral("%1 holds a character XML cannot carry").arg(name));
        return QStringLiteral(" %1=\"%2\"").arg(name, escaped);
    }

    void TextElement(int depth, const QString& head, QStringView name, const QString& text) {
        if (text.isEmpty()) {
            Empty(depth, head);
            return;
        }
        bool fine = true;
        const QString escaped = EscapedText(text, false, &fine);
        if (!fine)
            Fail(QStringLiteral("a text holds a character XML cannot carry"));
        Line(depth, QStringLiteral("<%1>%2</%3>").arg(head, escaped, name));
    }

    void Open(int depth, const QString& head) { Line(depth, QLatin1Char('<') + head + QLatin1Char('>')); }
    void Close(int depth, QStringView name) { Line(depth, QStringLiteral("</%1>").arg(name)); }
    void Empty(int depth, const QString& head) {
        Line(depth, QLatin1Char('<') + head + QStringLiteral(" />"));
    }
    void Line(int depth, const QString& text, bool newline = true) {
        m_out += QString(qsizetype(depth) * IndentWidth, QLatin1Char(' '));
        m_out += text;
        if (newline)
            m_out += QLatin1Char('\n');
    }
    void Fail(const QString& why) {
        if (ok)
            error = why;
        ok = false;
    }

    QString m_out;
};

} // namespace

std::optional<WindowSetting> WindowSettingXml::Read(const QByteArray& bytes, QString* error) {
    try {
        Reader reader(bytes);
        return reader.ReadDocument();
    } catch (const Failure& f) {
        if (error)
            *error = f.message;
        return std::nullopt;
    }
}

std::optional<QByteArray> WindowSettingXml::Write(const WindowSetting& setting, QString* error) {
    Writer writer;
    const QString text = writer.Document(setting);
    if (!writer.ok) {
        if (error)
            *error = writer.error;
        return std::nullopt;
    }
    return text.toUtf8();
}

QString WindowSettingXml::FormatDouble(double value) {
    if (std::isnan(value))
        return QStringLiteral("NaN");
    if (std::isinf(value))
        return value > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
    // {fmt} gives the shortest text that reads back as the same double, free of the C locale.
    std::string text = fmt::format("{}", value);
    for (char& c : text) {
        if (c == 'e')
            c = 'E';
    }
    return QString::fromStdString(text);
}

std::optional<double> WindowSettingXml::ParseDouble(QStringView text) {
    const QStringView t = text.trimmed();
    if (t == u"NaN")
        return std::numeric_limits<double>::quiet_NaN();
    if (t == u"INF")
        return std::numeric_limits<double>::infinity();
    if (t == u"-INF")
        return -std::numeric_limits<double>::infinity();
    QByteArray latin = t.toLatin1();
    if (latin.startsWith('+'))
        latin.remove(0, 1);
    double value = 0.0;
    const char* end = latin.constData() + latin.size();
    const auto [ptr, ec] = std::from_chars(latin.constData(), end, value, std::chars_format::general);
    if (ptr != end || latin.isEmpty())
        return std::nullopt;
    if (ec == std::errc::result_out_of_range && latin.toLower().contains("e-"))
        return 0.0;                           // too small for a double
    if (ec == std::errc::result_out_of_range) // too large for a double: as unusable as infinity
        return latin.startsWith('-') ? -std::numeric_limits<double>::infinity()
                                     : std::numeric_limits<double>::infinity();
    if (ec != std::errc())
        return std::nullopt;
    return value;
}

} // namespace WpfGuiPersistence
