#include "SimMouse.h"

#include "Bytes.h"
#include "MouseFactoryKeys.h"
#include "core/DeviceInfoManager.h"
#include "protocol/CommandId.h"

quint16 SimMouse::productId(const QString& model, const QString& connectType)
{
    const DeviceCatalogue catalogue = DeviceInfoManager::getDevices(0);
    const auto found = catalogue.find(model);
    if (found == catalogue.end())
        return 0;
    const auto field = connectType == QLatin1String("wireless") ? RowField::WirelessPid
        : connectType == QLatin1String("ble")                   ? RowField::BlePid
                                                                : RowField::Pid;
    return found->second[field];
}

// Seven X values, the level count − 1, a zero and the current level.
QByteArray SimMouse::dpiRecord(quint8 currentLevel)
{
    return dpiRecord({400, 800, 1600, 3200, 6400}, currentLevel);
}

// The places past the levels hold 800, as the factory leaves them.
QByteArray SimMouse::dpiRecord(const QVector<quint16>& levels, quint8 currentLevel)
{
    constexpr int Places = 7;
    QByteArray record;
    for (int place = 0; place < Places; ++place) {
        const quint16 level = place < levels.size() ? levels.at(place) : 800;
        record.append(char(level & 0xFF)).append(char(level >> 8));
    }
    return record + Bytes::of({quint8(levels.size() - 1), 0, currentLevel, 0});
}

SimMouse::SimMouse(SimHidBackend& backend, const QString& model, const QString& connectType, const QString& path)
    : SimModel(backend, model, connectType, path)
{
    const quint16 pid = productId(model, connectType);
    firmware.writeMemory(ProductIdAddress, Bytes::of({pid & 0xFF, pid >> 8}));
    firmware.writeMemory(ConfigWord, Bytes::of({0, 0, 0, 0}));
    firmware.writeMemory(configName(0), QByteArray("CFG1").leftJustified(16, '\0'));
    firmware.writeMemory(ReturnRate, Bytes::of({0x01, 0, 0x01, 0}));
    firmware.writeMemory(DpiRecord, dpiRecord(1));
    firmware.writeMemory(YDpiRecord, dpiRecord(1).left(16));
    firmware.writeMemory(SleepTime, Bytes::of({FactorySleepMinutes}));
    firmware.writeMemory(SensorModes, Bytes::of({1, 1, 1, 2, 2, 3, 3, 0}));
    firmware.writeMemory(SilentHeight, Bytes::of({FactoryLiftOffLevel + 1}));
    firmware.writeMemory(PressDelay,
                         Bytes::of({FactoryPressDelayMs + ButtonDelayBias, FactoryLiftDelayMs + ButtonDelayBias}));
    MouseFactoryKeys::write(firmware, model, MouseKeyRecord::MouseBase, KeyRecords);
    firmware.answerWith(CommandId::DeviceVersion, Bytes::le32(VersionNumber));
    firmware.answerWith(CommandId::ReceiverVersion, Bytes::le32(VersionNumber));
}
