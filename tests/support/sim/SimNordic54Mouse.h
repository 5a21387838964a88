#pragma once

#include "FixtureMutex.h"
#include "SimModel.h"

#include "mouse/MouseKeyRecord.h"

#include <QMap>

#include <memory>
#include <mutex>

// An nRF54 mouse plugged in, its memory laid out as it leaves the factory:
// configuration 1 current and default, named "CFG1"; in every configuration
// area it offers, the others unnamed, each button's own function, a 1000 Hz
// report rate, five DPI levels with the second current, the first lift-off
// level, the buttons' debounce delays and a sleep time, so a configuration
// added later (which writes only its name) holds them too.
// Its version request, and its receiver's, answer per selector (0 the main
// firmware, 1 the second) with the status, number and chip id given, V1.2
// on both until a test gives others; a selector without an answer gets an
// error status. The mice of the family with other areas are
// configurations of it (SimWchMouse).
struct SimNordic54Mouse : SimModel
{
    static constexpr quint32 ConfigWord = 0x10C;
    static constexpr quint32 FirstArea = 0x600;
    static constexpr quint32 AreaSize = 0x400;
    static constexpr quint32 BleArea = 0x200;
    // Offsets inside a configuration area.
    static constexpr quint32 ReturnRate = 0x280;
    static constexpr quint32 SilentHeight = 0x284;
    static constexpr quint32 DpiRecord = 0x288;
    static constexpr quint32 DpiLevel = 0x298;
    static constexpr quint32 PressDelay = 0x2C0;
    static constexpr quint32 YDpiRecord = 0x2C8;
    static constexpr quint32 Switches = 0x2D8;
    static constexpr quint32 ConfigName = 0x3EC;

    // Where the configuration areas lie, and the factory values in them.
    struct Areas
    {
        quint32 first;
        quint32 size;
        // The one area over Bluetooth LE; the first where the areas are
        // the same on every link.
        quint32 ble;
        quint32 returnRate;
        quint32 dpiRecord;
        quint32 yDpiRecord;
        quint32 configName;
        // The areas over the other links.
        int count;
    };
    static const Areas Nordic54Areas;

    static constexpr quint32 VersionNumber = 102;
    struct Version
    {
        unsigned char status = 1;
        quint32 number = 0;
        unsigned char chipId = 0;
        // Byte 8 of the answer: the sensor code the production line asks for
        // with selector 1.
        unsigned char sensorCode = 0;
    };

    // Its memory is set up before it arrives.
    SimNordic54Mouse(SimHidBackend& backend, const QString& model, const QString& connectType,
                     const QString& path = DefaultPath, const Areas& areas = Nordic54Areas,
                     Arrival arrival = PluggedIn);

    // The base of configuration area index (0-based) on this connection.
    quint32 area(int index) const;
    int areaCount() const;
    // What an area at base holds as it leaves the factory, its name aside:
    // the layout's records, the keys in the record layout given.
    static void writeFactoryArea(SimFirmware& firmware, const QString& model, const Areas& areas, quint32 base,
                                 const MouseKeyRecord::Layout& keys);
    void setVersion(int selector, const Version& version);
    // From now on the selector gets an error status.
    void leaveVersionUnanswered(int selector);
    void setReceiverVersion(int selector, const Version& version);

    // A status report (id 7) as the mouse sends it.
    static QByteArray statusReport(int configuration, int dpiLevel, int battery, int batteryStatus,
                                   unsigned char rateCode);
    void sendStatus(int configuration, int dpiLevel, int battery, int batteryStatus, unsigned char rateCode);
    // The user presses the mouse's configuration button: configuration
    // (0-based) becomes current, and a status report says so, with the
    // DPI level and the report rate it holds.
    void pressConfigurationButton(int configuration);
    // The button pressed to each configuration in turn, faster than the
    // program reads the reports: they wait queued.
    void pressConfigurationButtons(const QList<int>& configurations);
    // The same press with the report returned, for the test to deliver.
    QByteArray switchByButton(int configuration);

private:
    bool oneBleArea() const;

    struct Versions
    {
        FixtureMutex lock;
        QMap<int, Version> bySelector;
    };
    void answerVersions(unsigned short commandId, std::shared_ptr<Versions> versions);

    const QString m_connectType;
    const Areas m_areas;
    std::shared_ptr<Versions> m_versions = std::make_shared<Versions>();
    std::shared_ptr<Versions> m_receiverVersions = std::make_shared<Versions>();
};
