/*
 * Converts between XAML text and typed values, in both directions. A process-wide table maps a
 * type's id to a pair of functions and is filled with the standard types on first use; `Register`
 * adds to it or replaces entries. `FromText` and `ToText` consult the table first, then treat
 * enumerations through their meta-object, and finally try Qt's own conversions. An empty optional
 * means that no conversion was possible. Numbers are read and written in the C locale, so
 * documents do not depend on the user's settings.
 */
#include "platform/markup/type_converters.h"

#include "platform/ui/grid_length.h"
#include "platform/ui/thickness.h"

#include <QBrush>
#include <QColor>
#include <QHash>
#include <QIcon>
#include <QLocale>
#include <QMetaEnum>
#include <QPixmap>
#include <QReadWriteLock>
#include <QUuid>

#include <cmath>
#include <limits>

namespace markup {

namespace {

constexpr int RoundTripDigits = 15; // what the writer tries first
constexpr int ExactDigits = 17;     // enough for every double, when 15 would change the value

// Either function may be empty. The lookup then goes on to the enumeration and Qt conversions, as
// if the type had no entry for that direction.
struct Entry {
    TextToValue fromText;
    ValueToText toText;
};

struct Table {
    QReadWriteLock lock;
    QHash<int, Entry> entries;
};

std::optional<double> ParseDouble(QStringView text) {
    const QStringView t = text.trimmed();
    // "Auto" is matched in any case and stands for NaN, the value `ToText` can turn back into
    // "Auto". "NaN" and the infinities must be written exactly.
    if (t.compare(u"Auto", Qt::CaseInsensitive) == 0 || t == u"NaN")
        return std::numeric_limits<double>::quiet_NaN();
    if (t == u"Infinity")
        return std::numeric_limits<double>::infinity();
    if (t == u"-Infinity")
        return -std::numeric_limits<double>::infinity();
    bool ok = false;
    const double v = QLocale::c().toDouble(t, &ok);
    if (!ok)
        return std::nullopt;
    return v;
}

// Parses into the widest type of the same signedness and checks the range before narrowing. For
// `short`, "70000" is refused, where a bare cast would give 4464. The result holds exactly `T`,
// not the wide type.
template <class T> std::optional<QVariant> ParseInteger(QStringView text) {
    bool ok = false;
    const QStringView t = text.trimmed();
    if constexpr (std::is_signed_v<T>) {
        const qlonglong v = QLocale::c().toLongLong(t, &ok);
        if (!ok || v < qlonglong(std::numeric_limits<T>::min()) ||
            v > qlonglong(std::numeric_limits<T>::max()))
            return std::nullopt;
        return QVariant::fromValue(T(v));
    } else {
        const qulonglong v = QLocale::c().toULongLong(t, &ok);
        if (!ok || v > qulonglong(std::numeric_limits<T>::max()))
            return std::nullopt;
        return QVariant::fromValue(T(v));
    }
}

std::optional<QColor> ParseColor(QStringView text) {
    const QString t = text.trimmed().toString();
    if (t.compare(QLatin1String("Transparent"), Qt::CaseInsensitive) == 0)
        return QColor(Qt::transparent);
    QColor c = QColor::fromString(t);
    if (!c.isValid())
        return std::nullopt;
    return c;
}

QString ColorText(const QColor& c) {
    // The alpha part comes first and is written even when opaque: pure red gives "#FFFF0000".
    return c.name(QColor::HexArgb).toUpper();
}

QString ResolvedPath(QStringView text, const ConversionContext& context) {
    const QString path = text.trimmed().toString();
    return context.resolvePath ? context.resolvePath(path) : path;
}

// Writes straight into the table it is given and not through `Register`, which would call
// `Converters()` again while its static is still being initialised.
void AddStandard(QHash<int, Entry>& table) {
    auto add = [&table](QMetaType type, TextToValue from, ValueToText to) {
        table.insert(type.id(), Entry{std::move(from), std::move(to)});
    };
    // Strings keep their surrounding space, unlike the types below that trim their text.
    add(
        QMetaType::fromType<QString>(),
        [](QStringView s, const ConversionContext&) { return std::optional<QVariant>(s.toString()); },
        [](const QVariant& v) { return std::optional<QString>(v.toString()); });
    add(
        QMetaType::fromType<bool>(),
        [](QStringView s, const ConversionContext&) -> std::optional<QVariant> {
            // Case does not matter on reading, but numbers such as "1" are refused. Writing uses
            // "True" and "False".
            const QStringView t = s.trimmed();
            if (t.compare(u"True", Qt::CaseInsensitive) == 0)
                return QVariant(true);
            if (t.compare(u"False", Qt::CaseInsensitive) == 0)
                return QVariant(false);
            return std::nullopt;
        },
        [](const QVariant& v) {
            return std::optional<QString>(v.toBool() ? QStringLiteral("True") : QStringLiteral("False"));
        });
    add(
        QMetaType::fromType<double>(),
        [](QStringView s, const ConversionContext&) -> std::optional<QVariant> {
            if (auto d = ParseDouble(s))
                return QVariant(*d);
            return std::nullopt;
        },
        [](const QVariant& v) { return std::optional<QString>(TypeConverters::FormatDouble(v.toDouble())); });
    add(
        QMetaType::fromType<float>(),
        [](QStringView s, const ConversionContext&) -> std::optional<QVariant> {
            if (auto d = ParseDouble(s))
                return QVariant::fromValue(float(*d));
            return std::nullopt;
        },
        [](const QVariant& v) { return std::optional<QString>(TypeConverters::FormatDouble(v.toFloat())); });
    auto integerText = [](const QVariant& v) { return std::optional<QString>(v.toString()); };
    add(
        QMetaType::fromType<int>(),
        [](QStringView s, const ConversionContext&) { return ParseInteger<int>(s); }, integerText);
    add(
        QMetaType::fromType<uint>(),
        [](QStringView s, const ConversionContext&) { return ParseInteger<uint>(s); }, integerText);
    add(
        QMetaType::fromType<short>(),
        [](QStringView s, const ConversionContext&) { return ParseInteger<short>(s); }, integerText);
    add(
        QMetaType::fromType<ushort>(),
        [](QStringView s, const ConversionContext&) { return ParseInteger<ushort>(s); }, integerText);
    add(
        QMetaType::fromType<qlonglong>(),
        [](QStringView s, const ConversionContext&) { return ParseInteger<qlonglong>(s); }, integerText);
    add(
        QMetaType::fromType<qulonglong>(),
        [](QStringView s, const ConversionContext&) { return ParseInteger<qulonglong>(s); }, integerText);
    add(
        QMetaType::fromType<QColor>(),
        [](QStringView s, const ConversionContext&) -> std::optional<QVariant> {
            if (auto c = ParseColor(s))
                return QVariant(*c);
            return std::nullopt;
        },
        [](const QVariant& v) { return std::optional<QString>(ColorText(v.value<QColor>())); });
    add(
        QMetaType::fromType<QBrush>(),
        [](QStringView s, const ConversionContext&) -> std::optional<QVariant> {
            if (auto c = ParseColor(s))
                return QVariant(QBrush(*c));
            return std::nullopt;
        },
        [](const QVariant& v) -> std::optional<QString> {
            // A solid brush is written as its colour and an absent one as "Transparent".
            // Gradients, patterns and textures have no such text form and give no result. Reading
            // "Transparent" produces a solid brush with a transparent colour, not an absent brush.
            const QBrush b = v.value<QBrush>();
            if (b.style() == Qt::NoBrush)
                return QStringLiteral("Transparent");
            if (b.style() != Qt::SolidPattern)
                return std::nullopt;
            return ColorText(b.color());
        });
    add(
        QMetaType::fromType<ui::Thickness>(),
        [](QStringView s, const ConversionContext&) -> std::optional<QVariant> {
            if (auto th = ui::Thickness::Parse(s))
                return QVariant::fromValue(*th);
            return std::nullopt;
        },
        [](const QVariant& v) { return std::optional<QString>(v.value<ui::Thickness>().ToString()); });
    add(
        QMetaType::fromType<ui::GridLength>(),
        [](QStringView s, const ConversionContext&) -> std::optional<QVariant> {
            if (auto g = ui::GridLength::Parse(s))
                return QVariant::fromValue(*g);
            return std::nullopt;
        },
        [](const QVariant& v) { return std::optional<QString>(v.value<ui::GridLength>().ToString()); });
    add(
        QMetaType::fromType<QUuid>(),
        [](QStringView s, const ConversionContext&) -> std::optional<QVariant> {
            // A null id comes back both for malformed text and for the null id written out, so the
            // text itself decides which of the two it was.
            const QUuid id = QUuid::fromString(s.trimmed());
            if (id.isNull() && s.trimmed() != u"00000000-0000-0000-0000-000000000000")
                return std::nullopt;
            return QVariant(id);
        },
        [](const QVariant& v) { return std::optional<QString>(v.toUuid().toString(QUuid::WithoutBraces)); });
    // A pixmap does not remember its path, so there is no function for writing it. A file that
    // cannot be loaded gives no value.
    add(QMetaType::fromType<QPixmap>(),
        [](QStringView s, const ConversionContext& c) -> std::optional<QVariant> {
            QPixmap p(ResolvedPath(s, c));
            if (p.isNull())
                return std::nullopt;
            return QVariant(p);
        },
        {});
    add(QMetaType::fromType<QIcon>(),
        [](QStringView s, const ConversionContext& c) -> std::optional<QVariant> {
            const QString path = ResolvedPath(s, c);
            QIcon icon(path);
            // Text that yields no icon as a file is tried as the name of a theme icon. The
            // resolved path is used for that as well, so a theme name has to come through
            // `resolvePath` unchanged.
            if (icon.isNull())
                icon = QIcon::fromTheme(path);
            if (icon.isNull())
                return std::nullopt;
            return QVariant(icon);
        },
        {});
}

Table& Converters() {
    static Table* table = [] {
        auto* t = new Table; // lives as long as the process: converters are used during shutdown too
        AddStandard(t->entries);
        return t;
    }();
    return *table;
}

// Finds the description of an enumeration by its unqualified name: for "Qt::Orientation" it asks
// the owning meta-object for "Orientation". The result is invalid when the type is no enumeration
// or its owner does not list it, and callers must test for that.
QMetaEnum EnumOf(QMetaType type) {
    const QMetaObject* owner = type.metaObject();
    if (!owner || !(type.flags() & QMetaType::IsEnumeration))
        return {};
    QByteArray name = type.name();
    const qsizetype colon = name.lastIndexOf(':');
    if (colon >= 0)
        name = name.mid(colon + 1);
    const int index = owner->indexOfEnumerator(name.constData());
    return index < 0 ? QMetaEnum() : owner->enumerator(index);
}

// Writes the number into the storage of a variant that already has the enumeration type, so the
// result is that type and not an int. The width must match the underlying type, or the write would
// miss bytes or run past the value.
QVariant EnumVariant(QMetaType type, qlonglong value) {
    QVariant v(type);
    void* p = v.data();
    switch (type.sizeOf()) {
    case 1:
        *static_cast<qint8*>(p) = qint8(value);
        break;
    case 2:
        *static_cast<qint16*>(p) = qint16(value);
        break;
    case 8:
        *static_cast<qint64*>(p) = qint64(value);
        break;
    default:
        *static_cast<qint32*>(p) = qint32(value);
        break;
    }
    return v;
}

// The counterpart of `EnumVariant`; the two must handle the same widths.
qlonglong EnumValue(const QVariant& v) {
    const void* p = v.constData();
    switch (v.metaType().sizeOf()) {
    case 1:
        return *static_cast<const qint8*>(p);
    case 2:
        return *static_cast<const qint16*>(p);
    case 8:
        return *static_cast<const qint64*>(p);
    default:
        return *static_cast<const qint32*>(p);
    }
}

std::optional<QVariant> EnumFromText(QMetaType type, QStringView text) {
    const QMetaEnum e = EnumOf(type);
    if (!e.isValid())
        return std::nullopt;
    QString keys = text.trimmed().toString();
    bool ok = false;
    int value = 0;
    if (e.isFlag()) {
        // XAML separates flags with commas, Qt with '|': "Left, Top" becomes "Left|Top", and the
        // values of the keys are combined.
        keys.replace(QLatin1Char(','), QLatin1Char('|'));
        keys.remove(QLatin1Char(' '));
        value = e.keysToValue(keys.toLatin1().constData(), &ok);
    } else {
        value = e.keyToValue(keys.toLatin1().constData(), &ok);
    }
    if (!ok) {
        // XAML also accepts the number of an enumeration member.
        bool numeric = false;
        const int n = keys.toInt(&numeric);
        // A plain enumeration accepts a number only if one of its members has that value. Flags
        // accept any int, since a combination need not have a name of its own.
        if (!numeric || (!e.isFlag() && !e.valueToKey(n)))
            return std::nullopt;
        value = n;
    }
    return EnumVariant(type, value);
}

std::optional<QString> EnumToText(const QVariant& v) {
    const QMetaEnum e = EnumOf(v.metaType());
    if (!e.isValid())
        return std::nullopt;
    const int value = int(EnumValue(v));
    // Turns Qt's "Left|Top" into "Left, Top", the form that `EnumFromText` reads.
    if (e.isFlag())
        return QString::fromLatin1(e.valueToKeys(value)).replace(QLatin1Char('|'), QStringLiteral(", "));
    if (const char* key = e.valueToKey(value))
        return QString::fromLatin1(key);
    return QString::number(value);
}

} // namespace

// Replaces the entry as a whole: passing an empty function for one direction also drops the
// earlier function for that direction, including a standard one.
void TypeConverters::Register(QMetaType type, TextToValue fromText, ValueToText toText) {
    auto& t = Converters();
    QWriteLocker lock(&t.lock);
    t.entries.insert(type.id(), Entry{std::move(fromText), std::move(toText)});
}

std::optional<QVariant> TypeConverters::FromText(QMetaType type, QStringView text,
                                                 const ConversionContext& context) {
    // A target that can hold anything, or has no known type, receives the text unchanged and
    // untrimmed.
    if (type == QMetaType::fromType<QVariant>() || !type.isValid())
        return QVariant(text.toString());
    TextToValue from;
    {
        auto& t = Converters();
        QReadLocker lock(&t.lock);
        // The function is copied under the lock and called after its release, so a converter may
        // convert other types or register new ones without blocking on this lock.
        if (auto it = t.entries.constFind(type.id()); it != t.entries.cend())
            from = it->fromText;
    }
    // The answer of a registered converter is final: if it refuses the text, the steps below are
    // not tried.
    if (from)
        return from(text, context);
    if (type.flags() & QMetaType::IsEnumeration)
        return EnumFromText(type, text);
    // Last resort: Qt's own conversion from text (covers registered converters of other types).
    QVariant v(text.toString());
    if (v.convert(type))
        return v;
    return std::nullopt;
}

std::optional<QString> TypeConverters::ToText(const QVariant& value, bool nanAsAuto) {
    if (!value.isValid())
        return std::nullopt;
    const QMetaType type = value.metaType();
    // Lengths use NaN for "Auto", while for other numbers it is just NaN, so the caller chooses.
    // Both words read back as NaN.
    if (nanAsAuto && (type == QMetaType::fromType<double>() || type == QMetaType::fromType<float>()) &&
        std::isnan(value.toDouble()))
        return QStringLiteral("Auto");
    ValueToText to;
    {
        auto& t = Converters();
        QReadLocker lock(&t.lock);
        if (auto it = t.entries.constFind(type.id()); it != t.entries.cend())
            to = it->toText;
    }
    if (to)
        return to(value);
    if (type.flags() & QMetaType::IsEnumeration)
        return EnumToText(value);
    // Value types whose owners registered a Qt conversion to text (GridLength, optional bool).
    if (QMetaType::canConvert(type, QMetaType::fromType<QString>()) &&
        !(type.flags() & QMetaType::PointerToQObject)) {
        // `convert` changes the variant in place, so it works on a copy. Pointers to QObject were
        // excluded above and give no text.
        QVariant text = value;
        if (text.convert(QMetaType::fromType<QString>()))
            return text.toString();
    }
    return std::nullopt;
}

QString TypeConverters::FormatDouble(double value) {
    if (std::isnan(value))
        return QStringLiteral("NaN");
    if (std::isinf(value))
        return value > 0 ? QStringLiteral("Infinity") : QStringLiteral("-Infinity");
    const QLocale c = QLocale::c();
    QString text = c.toString(value, 'g', RoundTripDigits);
    if (c.toDouble(text) != value)
        text = c.toString(value, 'g', ExactDigits);
    return text;
}

} // namespace markup
