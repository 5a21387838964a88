#include "SimWchMouse.h"

const SimNordic54Mouse::Areas SimWchMouse::WchAreas {FirstArea, AreaSize,   FirstArea,  ReturnRate,
                                                     DpiRecord, YDpiRecord, ConfigName, 4};

SimWchMouse::SimWchMouse(SimHidBackend& backend, const QString& model, const QString& connectType, const QString& path)
    : SimNordic54Mouse(backend, model, connectType, path, WchAreas)
{
    setVersion(0, {1, VersionNumbers});
    setReceiverVersion(0, {1, VersionNumbers});
}
