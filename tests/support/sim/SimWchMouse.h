#pragma once

#include "SimNordic54Mouse.h"

// A WCH mouse plugged in: the nRF54 mouse's factory memory in four areas of
// 0x100 bytes from 0x600, whatever the connection; its versions four
// numbers, V1.0.2.0.
struct SimWchMouse : SimNordic54Mouse
{
    static constexpr quint32 FirstArea = 0x600;
    static constexpr quint32 AreaSize = 0x100;
    // Offsets inside a configuration area.
    static constexpr quint32 ReturnRate = 0x40;
    static constexpr quint32 DpiRecord = 0x48;
    static constexpr quint32 YDpiRecord = 0x88;
    static constexpr quint32 ConfigName = 0xEC;
    static const Areas WchAreas;
    // Reply bytes 1-4, the last number first.
    static constexpr quint32 VersionNumbers = 0x01000200;

    SimWchMouse(SimHidBackend& backend, const QString& model, const QString& connectType,
                const QString& path = QStringLiteral("/dev/hidraw-sim0"));
};
