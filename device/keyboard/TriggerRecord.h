#pragma once

#include "core/TavixDeviceGlobal.h"

#include <QByteArray>
#include <QVariantMap>

#include <array>

// One key's trigger settings as a magnetic-switch keyboard keeps them, and
// one global rapid-trigger preset: eight bytes, of which the first four are a
// little-endian word with the actuation travel and the press and release
// sensitivities (ten bits each, hundredths of a millimetre), the continuous
// rapid-trigger switch (bit 30) and the rapid-trigger switch (bit 31); then
// the dead zone and three bytes the firmware keeps for itself.
//
// Values are range-checked, never masked: a travel of 1100 does not become 76.
struct TAVIX_DEVICE_EXPORT TriggerRecord
{
    static constexpr int Size = 8;
    static constexpr int MaxLength = 1023;
    static constexpr int MaxDeadZone = 255;
    static constexpr int MaxSwitch = 1;

    // The keys of the record map.
    static constexpr const char* TravelKey = "TTravel";
    static constexpr const char* PressKey = "PSensitivity";
    static constexpr const char* ReleaseKey = "RSensitivity";
    static constexpr const char* ContinuousKey = "CRTSwitch";
    static constexpr const char* RapidTriggerKey = "RTSwitch";
    static constexpr const char* DeadZoneKey = "DeadZone";

    int travel = 0;
    int pressSensitivity = 0;
    int releaseSensitivity = 0;
    bool continuousRapidTrigger = false;
    bool rapidTrigger = false;
    int deadZone = 0;
    std::array<unsigned char, 3> reserved {};

    static TriggerRecord decode(const unsigned char* bytes);
    // Size bytes; the values are within range (fromMap and take see to it).
    QByteArray encode() const;
    // The five word fields as unsigned integers, "DeadZone" as an integer.
    QVariantMap toMap() const;
    // The six fields of a record map, a missing key counting as 0. False,
    // and record unchanged, when a value is out of its field's range or no
    // integer.
    static bool fromMap(const QVariantMap& map, TriggerRecord* record);
    // The integer under key (0 when absent) into value when it lies in 0-max.
    static bool take(const QVariantMap& map, const char* key, int max, int* value);
};
