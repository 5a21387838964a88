// Mouse: the DPI levels and the current level.

#include "Mouse.h"

#include "MouseDpiRecord.h"
#include "core/DeviceLog.h"
#include "core/DeviceMessages.h"

#include <iterator>

namespace {

// The X record is read with the word after it, wired in one piece.
constexpr int XReadLength = 24;
constexpr int YReadLength = 20;

// The DPI keys' KeyType.
constexpr int DpiKeyType = 50;

// The records of the DPI list, in the order they are read.
struct DpiListRecord
{
    quint32 MouseMemoryMap::*address;
    int length;
};
constexpr DpiListRecord DpiListRecords[] = {{&MouseMemoryMap::dpiList, XReadLength},
                                            {&MouseMemoryMap::yDpiList, YReadLength}};
constexpr int DpiListParts = int(std::size(DpiListRecords));

const QString Success = QStringLiteral("1");
const QString Failure = QStringLiteral("0");

struct DpiRanges
{
    int maxGear;
    int maxValue;
    int type;
    bool hasSecondRange;
    QVariantList scale;
};

QVariantMap rangesMap(const DpiRanges& ranges)
{
    QVariantMap map {{QStringLiteral("MaxGear"), ranges.maxGear},
                     {QStringLiteral("MaxValue"), ranges.maxValue},
                     {QStringLiteral("MinValue"), 50},
                     {QStringLiteral("StepValue"), 10},
                     {QStringLiteral("Type"), ranges.type},
                     {QStringLiteral("supXY"), true},
                     {QStringLiteral("ScaleValueList"), ranges.scale}};
    if (ranges.hasSecondRange) {
        map.insert(QStringLiteral("MiddleValue"), 6400);
        map.insert(QStringLiteral("SecStepValue"), 50);
        map.insert(QStringLiteral("SecMinValue"), 10050);
    }
    return map;
}

} // namespace

bool Mouse::setDPIListInfo(QVariantMap map)
{
    const DeviceLock lock(this);
    if (!logged(readMemory(m_mouseAddresses.dpiLevel, m_wordReadLength), "setDPIListInfo Fail 0! ", LogTail::None))
        return false;
    const QByteArray kept(reinterpret_cast<const char*>(memoryData()) + 1, MouseDpiRecord::KeptSize);
    const std::optional<MouseDpiRecord::Records> records = MouseDpiRecord::encode(map, kept, *m_dpiFormat);
    if (!records) {
        qCDebug(lcDevice) << "setDPIListInfo: levels the records cannot hold" << map;
        return false;
    }
    if (!logged(writeRecord(m_mouseAddresses.dpiList, records->x, MouseDpiRecord::XRecordSize), "setDPIListInfo Fail! ",
                LogTail::None))
        return false;
    // The X record carries the level in use: the cache follows it, or a
    // later choice of the level it held would be skipped.
    m_curDpiGear = map.value(QStringLiteral("CurDpiGear")).toInt();
    if (!logged(writeRecord(m_mouseAddresses.yDpiList, records->y, MouseDpiRecord::YRecordSize),
                "setDPIListInfo Fail! ", LogTail::None)) {
        // The X record landed: the levels cached are no longer held.
        m_dpiListCache.clear();
        return false;
    }
    m_dpiListCache = map;
    return true;
}

// The X record, then the Y record, the lock freed between them; while a
// list is being written, the levels being written.
QVariantMap Mouse::getDPIListInfo()
{
    const QString read = QStringLiteral("获取DPI信息成功！");
    {
        const DeviceLock lock(this);
        if (!m_dpiListWriting.isEmpty())
            return getReturnResults(Success, read, m_dpiListWriting);
    }
    QByteArray records[DpiListParts];
    const auto readPart = [this, &records](int part) {
        const DpiListRecord& record = DpiListRecords[part];
        if (!readRecord(m_mouseAddresses.*record.address, record.length, record.length, &records[part]))
            return false;
        // A stored count byte of 7 or more (unwritten memory, for one) ends
        // the read before the Y record.
        if (part == 0 && !MouseDpiRecord::holdsCount(records[part])) {
            qCDebug(lcDevice) << "getDPIListInfo: no level count the records hold";
            return false;
        }
        return true;
    };
    std::optional<QVariantMap> levels;
    const auto cache = [this, &records, &levels] {
        levels = m_dpiListWriting.isEmpty() ? MouseDpiRecord::decode(records[0], records[1], *m_dpiFormat)
                                            : m_dpiListWriting;
        if (levels && m_dpiListWriting.isEmpty())
            m_dpiListCache = *levels;
    };
    if (!readList(DpiListParts, ListScope::Profile, readPart, cache) || !levels)
        return getReturnResults(Failure, DeviceMessages::message(DeviceMessages::DpiFailed), QVariantMap());
    return getReturnResults(Success, read, *levels);
}

bool Mouse::setCurDPIGear(int level)
{
    const DeviceLock lock(this);
    if (level < 1 || level > MouseDpiRecord::MaxLevels)
        return logged(false, "setDPIGearInfo Fail! ", LogTail::None);
    // Written even where the cache names the level: the mouse's own button
    // moves it before its report arrives, and a report can name a level the
    // configuration lacks.
    const SetterLog log {"setDPIGearInfo Fail! ", "setDPIGearInfo Fail! ", LogTail::None};
    if (!rewriteWord(&MouseMemoryMap::dpiLevel, 0, level - 1, KeepByte1 | KeepByte2 | KeepByte3, log, m_wordReadLength))
        return false;
    m_curDpiGear = level;
    const QVariantList x = m_dpiListCache.value(QStringLiteral("DPIListX")).toList();
    const QVariantList y = m_dpiListCache.value(QStringLiteral("DPIListY")).toList();
    if (x.size() < level || y.size() < level)
        return true;
    const QVariantMap change {{QStringLiteral("DeviceName"), m_deviceName},
                              {QStringLiteral("DpiLevel"), level},
                              {QStringLiteral("DpiX"), x.at(level - 1)},
                              {QStringLiteral("DpiY"), y.at(level - 1)}};
    afterUnlock([this, change] { emit emitDpiChange(change); });
    return true;
}

QVariantMap Mouse::getCurDPIGear()
{
    const DeviceLock lock(this);
    if (!logged(readMemory(m_mouseAddresses.dpiLevel, m_wordReadLength), "getCurDPIGear Fail! ", LogTail::None))
        return getReturnResults(Failure, QStringLiteral("获取DPI当前档位错误！"), QVariantMap());
    m_curDpiGear = memoryData()[0] + 1;
    return getReturnResults(Success, QStringLiteral("获取DPI当前档位成功！"),
                            QVariantMap {{QStringLiteral("CurDpiGear"), m_curDpiGear}});
}

QVariantMap Mouse::getDPISupportInfo()
{
    static const DpiRanges ranges {7, 45000, 1, true, {400, 800, 1200, 1600, 2400, 3200, 6400}};
    return getReturnResults(Success, QStringLiteral("获取DPI支持数据成功"), rangesMap(ranges));
}

QVariantMap Mouse::getBleDPISupportInfo()
{
    static const DpiRanges ranges {5, 2400, 0, false, {400, 800, 1200, 1600, 2400}};
    return getReturnResults(Success, QStringLiteral("获取DPI支持数据成功"), rangesMap(ranges));
}

QVariantMap Mouse::getDPIKeyInfoList(QVariantList keyIds, int layer)
{
    const QVariantMap keys = getKeyInfoList(keyIds, layer);
    if (keys.value(QStringLiteral("code")).toInt() == 0)
        return getReturnResults(Failure, QStringLiteral("获取DPI键列表信息失败！"), QVariantList());
    QVariantList rows;
    for (const QVariant& row : keys.value(QStringLiteral("DataList")).toList()) {
        if (row.toMap().value(QStringLiteral("KeyType")).toInt() == DpiKeyType)
            rows.append(row);
    }
    return getReturnResults(Success, QStringLiteral("获取DPI键列表信息成功！"), rows);
}
