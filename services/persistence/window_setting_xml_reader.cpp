/*
 * Turns the bytes of a window setting file into a WindowSetting by recursive descent over one
 * QXmlStreamReader, with a method per element level from the window down to a single value. Each
 * of these methods starts with the stream on its element's start tag and leaves it on the matching
 * end tag; ForEachChild depends on that. Content that cannot be used is thrown as a Failure from
 * whatever depth it is found and becomes an empty result in Read, so callers do not receive a
 * half-filled setting.
 */
#include "services/persistence/window_setting_form.h"
#include "services/persistence/window_setting_xml.h"
#include "services/utilities/xml_document_reader.h"

#include <QDebug>
#include <QStringList>
#include <QXmlStreamReader>

#include <cmath>
#include <limits>

namespace WpfGuiPersistence {

namespace {

using namespace WindowSettingForm;

using Failure = WpfGuiHelpers::XmlReadFailure;

// The limit itself is kept: 1000000 passes, while 1000000.5, -1000001 and infinity become NaN. Dpi
// does not go through this check.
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

    // Throws instead of falling back to a default, so one malformed number rejects the whole file.
    // "1e400" does not count as malformed: ParseDouble returns infinity for it, which Coordinate
    // turns into NaN.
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
        // A second ControlSettings element appends to the same list, since both levels work on the
        // same s.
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
        // Without a PropertyValue child the value stays as PropertySetting initialises it; a
        // repeated child replaces the earlier value.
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
        // Each return path has to consume the element, also those that ignore its content;
        // otherwise ForEachChild would step into its children.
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
        // A list is read here because ReadText rejects child elements. An element without string
        // children gives an empty list, which differs from the invalid value returned for nil.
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
        // Numbers and booleans are trimmed before parsing, while a string is returned with its
        // surrounding whitespace, which belongs to the value.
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
        // A nested element raises an error in m_xml, and Check turns it into a Failure; without
        // Check, the text gathered up to that point could pass as the value.
        QString text = m_xml.readElementText(QXmlStreamReader::ErrorOnUnexpectedElement);
        Check();
        return text;
    }

    // Calls `visit` at each child element of the current one; `visit` must consume the element.
    template <class Visit> void ForEachChild(Visit&& visit) {
        // readNextStartElement returns false at the parent's end tag and also on an error, so the
        // Check afterwards separates a complete element from a truncated one.
        while (m_xml.readNextStartElement())
            visit();
        Check();
    }

    void SkipUnknown() {
        // The name is a view of the stream's current element, so it has to be logged before
        // skipping moves on.
        Unknown(m_xml.name());
        m_xml.skipCurrentElement();
    }
    void Unknown(QStringView name) { qDebug().noquote() << "Window setting: unknown node" << name; }

    QXmlStreamReader m_xml;
};

} // namespace

std::optional<WindowSetting> WindowSettingXml::Read(const QByteArray& bytes, QString* error) {
    // A Failure is the one exception handled here; others, such as std::bad_alloc, pass through to
    // the caller.
    try {
        Reader reader(bytes);
        return reader.ReadDocument();
    } catch (const Failure& f) {
        if (error)
            *error = f.message;
        return std::nullopt;
    }
}

} // namespace WpfGuiPersistence
