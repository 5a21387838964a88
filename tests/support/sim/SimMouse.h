#pragma once

#include "SimModel.h"

#include <QVector>

// A catalogue mouse plugged in, its parameter memory laid out as a mouse of
// the mouse base's map leaves the factory: one configuration named "CFG1",
// current and default, each button's own function, a 1000 Hz report rate on
// both links, five DPI levels with the second current, a sleep time, a
// sensor mode per report rate, the first lift-off level and the buttons'
// debounce delays. Its version requests, and its receiver's,
// answer V1.2.
struct SimMouse : SimModel
{
    // The factory values at their addresses.
    static constexpr quint32 ProductIdAddress = 0x4;
    static constexpr quint32 KeyRecords = 0x600;
    static constexpr quint32 ConfigWord = 0x2C;
    static constexpr quint32 FirstConfigName = 0x600 + 0xF0;
    static constexpr quint32 ConfigStride = 0x400;
    static constexpr quint32 ReturnRate = 0x880;
    static constexpr quint32 DpiRecord = 0x888;
    static constexpr quint32 DpiLevel = 0x898;
    static constexpr quint32 YDpiRecord = 0x8C8;
    static constexpr quint32 SleepTime = 0x8C2;
    static constexpr quint32 SensorModes = 0x8DC;
    static constexpr quint32 VersionNumber = 102;
    // The sensor parameters a mouse leaves the factory with: the lift-off
    // level (stored plus one) and the debounce delays in milliseconds,
    // stored with the family's bias added.
    static constexpr int FactoryLiftOffLevel = 0;
    static constexpr int FactoryPressDelayMs = 2;
    static constexpr int FactoryLiftDelayMs = 8;
    // The sleep time a mouse ships with, in minutes.
    static constexpr int FactorySleepMinutes = 10;
    static constexpr quint32 SilentHeight = 0x884;
    static constexpr quint32 PressDelay = 0x8C0;
    static constexpr int ButtonDelayBias = 2;

    SimMouse(SimHidBackend& backend, const QString& model, const QString& connectType,
             const QString& path = QStringLiteral("/dev/hidraw-sim0"));

    static quint32 configName(int index) { return FirstConfigName + quint32(index) * ConfigStride; }
    // The X record of five DPI levels (400, 800, 1600, 3200, 6400) with this
    // one current (0-based); its first 16 bytes are the Y record.
    static QByteArray dpiRecord(quint8 currentLevel);
    // The same of other levels (up to seven).
    static QByteArray dpiRecord(const QVector<quint16>& levels, quint8 currentLevel);
    // The catalogue's product id of the model on this connection.
    static quint16 productId(const QString& model, const QString& connectType);
};
