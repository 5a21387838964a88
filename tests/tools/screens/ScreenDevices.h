#pragma once

#include <QList>
#include <QString>

#include <functional>
#include <memory>

class SimHidBackend;
struct SimModel;

// A kind of device the pictures are taken of: a catalogue model plugged in
// as a simulated device of its family, with what the pages should show
// seeded in its firmware before it arrives.
struct ScreenDevice
{
    using Make =
        std::function<std::shared_ptr<SimModel>(SimHidBackend&, const QString& model, const QString& connectType)>;

    // The pictures' file names begin with it.
    QString name;
    QString model;
    QString connectType;
    // 0 keyboard, 1 mouse, 4 station.
    int deviceType;
    // Makes it at hand (plugged in only by plugIn()), seeded.
    Make make;
};

// Five mouse families, three keyboards and a station.
const QList<ScreenDevice>& screenDevices();
