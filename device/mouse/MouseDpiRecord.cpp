#include "MouseDpiRecord.h"

#include <QtEndian>

namespace {

constexpr int CountByte = 14;
constexpr int LevelByte = 16;
constexpr int KeptAt = 17;
constexpr quint16 UnusedLevel = 800;

const QString ListX = QStringLiteral("DPIListX");
const QString ListY = QStringLiteral("DPIListY");
const QString Level = QStringLiteral("CurDpiGear");
const QString Size = QStringLiteral("Size");

// The seven values of a list: the list's first, levels it does not reach 0,
// levels past the count 800.
void putValues(QByteArray& record, const QVariantList& values, int count)
{
    for (int i = 0; i < MouseDpiRecord::MaxLevels; ++i) {
        const quint16 value = i >= count ? UnusedLevel : i < values.size() ? quint16(values.at(i).toUInt()) : 0;
        qToLittleEndian(value, record.data() + 2 * i);
    }
}

QVariantList valuesOf(const QByteArray& record, int count)
{
    QVariantList values;
    for (int i = 0; i < count; ++i)
        values.append(uint(qFromLittleEndian<quint16>(record.constData() + 2 * i)));
    return values;
}

} // namespace

std::optional<MouseDpiRecord::Records> MouseDpiRecord::encode(const QVariantMap& map, const QByteArray& kept)
{
    const int count = map.value(Size).toInt();
    const int level = map.value(Level).toInt();
    const QVariantList x = map.value(ListX).toList();
    const QVariantList y = map.value(ListY).toList();
    if (count < 1 || count > MaxLevels || x.size() > MaxLevels || y.size() > MaxLevels || level < 1 || level > count
        || kept.size() != KeptSize)
        return std::nullopt;
    Records records {QByteArray(XRecordSize, '\0'), QByteArray(YRecordSize, '\0')};
    putValues(records.x, x, count);
    records.x[CountByte] = char(count - 1);
    records.x[LevelByte] = char(level - 1);
    records.x.replace(KeptAt, KeptSize, kept);
    putValues(records.y, y, count);
    return records;
}

std::optional<QVariantMap> MouseDpiRecord::decode(const QByteArray& x, const QByteArray& y)
{
    if (x.size() < XRecordSize || y.size() < YRecordSize - 2)
        return std::nullopt;
    const int count = quint8(x.at(CountByte)) + 1;
    if (count > MaxLevels)
        return std::nullopt;
    return QVariantMap {
        {ListX, valuesOf(x, count)}, {ListY, valuesOf(y, count)}, {Level, quint8(x.at(LevelByte)) + 1}, {Size, count}};
}
