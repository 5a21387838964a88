#pragma once

#include <QStringList>

// The parts of a whole profile, by the keys of its read tasks, that a request
// served between two of them may have changed, so that a profile read reads
// them again before it ends.
struct TouchedParts
{
    // Every part: a configuration switch, or a write whose parts nobody names
    // (those the pages ask of the device).
    bool every = false;
    QStringList keys;

    bool none() const { return !every && keys.isEmpty(); }

    // Those of a request of taskType; deviceWrite tells whether a device's
    // own request writes.
    static TouchedParts of(int taskType, bool deviceWrite);
};
