#pragma once

#include <QString>
#include <QVariantMap>

#include <array>
#include <optional>

// A status report a mouse sends on its own, decoded from whatever layout its
// chip uses: each chip's decoder fills one and hands it to
// Mouse::applyStatusReport, which keeps the caches and sends the signals.
struct MouseStatusReport
{
    int configuration = 0; // 0-based
    int dpiLevel = 0;      // 0-based
    int rateIndex = 0;     // report-rate index 0-6, UnknownRate for a code outside the table
    int battery = 0;       // percent as reported
    int batteryStatus = 0;

    // What an internet-bar mouse adds: keys for the status map, which then
    // goes out as an internet-bar change too, and the name of the
    // configuration switched to when the host knows it without asking.
    QVariantMap internetStatus;
    // Keys a chip adds to the status map alone.
    QVariantMap chipStatus;
    std::optional<QString> configName;

    // Where a chip's report keeps each field, as byte positions.
    struct Layout
    {
        int dpiLevel;
        int batteryStatus;
        int battery;
        int rate;
        int configuration;
    };

    static constexpr int UnknownRate = -1;

    // The report rate of each index, in Hz.
    static constexpr std::array<int, 7> RatesHz {125, 250, 500, 1000, 2000, 4000, 8000};
};
