/*
 * Builds the file's text line by line with fixed indentation, walking the setting from the window
 * to its controls and their properties. The helpers for opening, closing and empty elements end in
 * Line, which appends to m_out; Attribute and TextElement first send their values through
 * EscapedText. A value that cannot be written does not stop the walk: Fail records it, and Write
 * looks at ok once Document has returned and then drops the text.
 */
#include "services/persistence/window_setting_form.h"
#include "services/persistence/window_setting_xml.h"

#include <QStringList>

namespace WpfGuiPersistence {

namespace {

using namespace WindowSettingForm;

constexpr int IndentWidth = 2;

// Sets ok to false and returns an empty string at the first character it rejects. Otherwise ok is
// left untouched, so the caller must set it to true beforehand.
QString EscapedText(const QString& text, bool attribute, bool* ok) {
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        const char16_t u = c.unicode();
        // A valid pair, such as D83D DE00, is copied as a whole, and the extra ++i skips its
        // second half. A surrogate that gets past this test has no partner and is rejected below.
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
        // A parser turns a raw carriage return into a line feed, and a raw line feed or tab inside
        // an attribute into a space. Character references survive that normalisation, so such
        // texts read back unchanged.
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
        // A null id leaves the attribute out, while an empty one is written with an empty value.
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
        // A property without a value keeps its entry, as an element that has no PropertyValue
        // child.
        if (!p.PropertyValue.isValid() || p.PropertyValue.isNull()) {
            Empty(4, head);
            return;
        }
        const ValueType* type = TypeByMetaType(p.PropertyValue.metaType());
        // The lookup comes before Open, so an unsupported type leaves no unclosed element behind.
        // Matching is by exact type: a qint64 or a float fails here even though QVariant could
        // convert it to a known type.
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
            // An empty list still carries its type, so it reads back as an empty list and not as a
            // missing value.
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
        // An empty item of a list still gets its own element, which keeps the item count and the
        // order.
        if (text.isEmpty()) {
            Empty(depth, head);
            return;
        }
        bool fine = true;
        const QString escaped = EscapedText(text, false, &fine);
        if (!fine)
            Fail(QStringLiteral("a text holds a character XML cannot carry"));
        // One arg call fills the three places at once, so a text such as "50%3" stays as it is;
        // chained calls would replace the %3 in it by the name. The text touches both tags because
        // the reader keeps the whitespace of strings.
        Line(depth, QStringLiteral("<%1>%2</%3>").arg(head, escaped, name));
    }

    void Open(int depth, const QString& head) { Line(depth, QLatin1Char('<') + head + QLatin1Char('>')); }
    void Close(int depth, QStringView name) { Line(depth, QStringLiteral("</%1>").arg(name)); }
    void Empty(int depth, const QString& head) {
        Line(depth, QLatin1Char('<') + head + QStringLiteral(" />"));
    }
    // Depth counts the levels below the root: a list item at depth 6 is indented by 12 spaces.
    void Line(int depth, const QString& text, bool newline = true) {
        m_out += QString(qsizetype(depth) * IndentWidth, QLatin1Char(' '));
        m_out += text;
        if (newline)
            m_out += QLatin1Char('\n');
    }
    void Fail(const QString& why) {
        // The first reason is kept; later failures do not overwrite it.
        if (ok)
            error = why;
        ok = false;
    }

    QString m_out;
};

} // namespace

std::optional<QByteArray> WindowSettingXml::Write(const WindowSetting& setting, QString* error) {
    Writer writer;
    const QString text = writer.Document(setting);
    if (!writer.ok) {
        if (error)
            *error = writer.error;
        return std::nullopt;
    }
    // Unpaired surrogates were rejected during escaping, so the conversion to UTF-8 has nothing to
    // replace.
    return text.toUtf8();
}

} // namespace WpfGuiPersistence
