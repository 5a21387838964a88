#pragma once

#include <QList>
#include <QString>

#include <functional>
#include <memory>

class SimHidBackend;
struct SimModel;

// A kind of simulated device the window is looked at with: a catalogue model
// plugged in as a simulated device of its family, with what the pages should
// show seeded in its firmware before it arrives.
struct DeviceKind
{
    using Make =
        std::function<std::shared_ptr<SimModel>(SimHidBackend&, const QString& model, const QString& connectType)>;

    // Pictures and test rows are named after it.
    QString name;
    QString model;
    QString connectType;
    // 0 keyboard, 1 mouse, 4 station.
    int deviceType;
    // Makes it at hand (plugged in only by plugIn()), seeded.
    Make make;
};

// Five mouse families, three keyboards and a station.
const QList<DeviceKind>& deviceKinds();
// The kind of that name; the first one when none is.
const DeviceKind& deviceKind(const QString& name);
