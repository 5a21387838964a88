#include "MouseDpiRecord.h"

#include <QtEndian>

#include <algorithm>

namespace {

constexpr int CountByte = 14;
constexpr int LevelByte = 16;
constexpr int KeptAt = 17;
constexpr quint16 UnusedLevel = 800;

const QString ListX = QStringLiteral("DPIListX");
const QString ListY = QStringLiteral("DPIListY");
const QString Level = QStringLiteral("CurDpiGear");
const QString Size = QStringLiteral("Size");

// The seven values of a list: the list's first, levels it does not reach the
// format's, levels past the count 800 where the format pads them.
void putValues(QByteArray& record, const QVariantList& values, int count, const MouseDpiRecord::Format& format)
{
    for (int i = 0; i < MouseDpiRecord::MaxLevels; ++i) {
        const bool padded = format.padUnusedLevels && i >= count;
        const uint dpi = padded ? UnusedLevel : i < values.size() ? values.at(i).toUInt() : format.unreachedDpi;
        qToLittleEndian(quint16(dpi / uint(format.dpiStep)), record.data() + 2 * i);
    }
}

bool fitsList(const QVariantList& values)
{
    if (values.size() > MouseDpiRecord::MaxLevels)
        return false;
    return std::all_of(values.cbegin(), values.cend(), [](const QVariant& value) {
        bool number = false;
        const qlonglong dpi = value.toLongLong(&number);
        return number && dpi >= 0 && dpi <= MouseDpiRecord::MaxValue;
    });
}

QVariantList valuesOf(const QByteArray& record, int count, const MouseDpiRecord::Format& format)
{
    QVariantList values;
    for (int i = 0; i < count; ++i)
        values.append(uint(qFromLittleEndian<quint16>(record.constData() + 2 * i)) * uint(format.dpiStep));
    return values;
}

} // namespace

bool MouseDpiRecord::fits(const QVariantMap& map)
{
    const int count = map.value(Size).toInt();
    const int level = map.value(Level).toInt();
    const QVariantList x = map.value(ListX).toList();
    const QVariantList y = map.value(ListY).toList();
    // A count past either list would write levels nobody gave.
    return count >= 1 && count <= MaxLevels && count <= x.size() && count <= y.size() && level >= 1 && level <= count
        && fitsList(x) && fitsList(y);
}

std::optional<MouseDpiRecord::Records> MouseDpiRecord::encode(const QVariantMap& map, const QByteArray& kept,
                                                              const Format& format)
{
    if (!fits(map) || kept.size() != KeptSize)
        return std::nullopt;
    const int count = map.value(Size).toInt();
    Records records {QByteArray(XRecordSize, '\0'), QByteArray(YRecordSize, '\0')};
    putValues(records.x, map.value(ListX).toList(), count, format);
    records.x[CountByte] = char(count - 1);
    records.x[LevelByte] = char(map.value(Level).toInt() - 1);
    records.x.replace(KeptAt, KeptSize, kept);
    putValues(records.y, map.value(ListY).toList(), count, format);
    return records;
}

bool MouseDpiRecord::holdsCount(const QByteArray& x)
{
    return x.size() >= XRecordSize && quint8(x.at(CountByte)) + 1 <= MaxLevels;
}

std::optional<QVariantMap> MouseDpiRecord::decode(const QByteArray& x, const QByteArray& y, const Format& format)
{
    if (!holdsCount(x) || y.size() < YRecordSize - 2)
        return std::nullopt;
    const int count = quint8(x.at(CountByte)) + 1;
    const int listed = format.listedLevels > 0 ? format.listedLevels : count;
    return QVariantMap {{ListX, valuesOf(x, listed, format)},
                        {ListY, valuesOf(y, listed, format)},
                        {Level, quint8(x.at(LevelByte)) + 1},
                        {Size, count}};
}
