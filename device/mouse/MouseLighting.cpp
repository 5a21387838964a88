// Mouse: the light mode word and the light colour record.

#include "Mouse.h"

#include "core/DeviceLog.h"
#include "core/DeviceMessages.h"

namespace {

// The light mode word: mode, speed, brightness, and a byte the mode change
// keeps and the full update writes as 0. Its first three bytes are the last
// of the DPI record, which the DPI writes keep.
constexpr int ModeByte = 0;
constexpr int SpeedByte = 1;
constexpr int BrightnessByte = 2;
// The colour record: a marker, then red, green and blue.
constexpr char ColourMarker = char(0xFF);
constexpr int RedByte = 1;
constexpr int GreenByte = 2;
constexpr int BlueByte = 3;

char byteOf(const QVariantMap& map, const char* key)
{
    return char(map.value(QLatin1String(key)).toInt());
}

} // namespace

// The colour comes from the colour record, which the update writes: both
// reads must succeed for an answer.
QVariantMap Mouse::getCurLightModel()
{
    const DeviceLock lock(this);
    const QString failed = DeviceMessages::message(DeviceMessages::MouseLightFailed);
    if (!logged(readMemory(m_mouseAddresses.lightMode, WordLength), "getCurLightModel Fail! "))
        return getReturnResults(QStringLiteral("0"), failed, QVariantMap());
    QVariantMap light {{QStringLiteral("ModelID"), int(memoryData()[ModeByte])},
                       {QStringLiteral("Speed"), int(memoryData()[SpeedByte])},
                       {QStringLiteral("Brightness"), int(memoryData()[BrightnessByte])}};
    if (!logged(readMemory(m_mouseAddresses.lightColour, WordLength), "getCurLightModel Fail! "))
        return getReturnResults(QStringLiteral("0"), failed, QVariantMap());
    light.insert(QStringLiteral("R"), int(memoryData()[RedByte]));
    light.insert(QStringLiteral("G"), int(memoryData()[GreenByte]));
    light.insert(QStringLiteral("B"), int(memoryData()[BlueByte]));
    return getReturnResults(QStringLiteral("1"), QStringLiteral("获取当前灯光模式成功！"), light);
}

bool Mouse::changeCurLightModel(int mode)
{
    const SetterLog log {"changeCurLightModel Fail! ", "changeCurLightModel Fail! ", LogTail::None};
    return rewriteWord(&MouseMemoryMap::lightMode, ModeByte, mode, KeepWord, log);
}

// Written without a read; a failed mode write leaves the colour as it was.
bool Mouse::updateTrendLightModeInfo(QVariantMap map)
{
    const DeviceLock lock(this);
    QByteArray mode(WordLength, '\0');
    mode[ModeByte] = byteOf(map, "ID");
    mode[SpeedByte] = byteOf(map, "Speed");
    mode[BrightnessByte] = byteOf(map, "Brightness");
    if (!logged(writeMemory(m_mouseAddresses.lightMode, mode), "updateTrendLightModeInfo Fail! ", LogTail::None))
        return false;
    QByteArray colour(WordLength, ColourMarker);
    colour[RedByte] = byteOf(map, "R");
    colour[GreenByte] = byteOf(map, "G");
    colour[BlueByte] = byteOf(map, "B");
    return logged(writeMemory(m_mouseAddresses.lightColour, colour), "updateTrendLightModeInfo Fail! ", LogTail::None);
}
