#include "SimModel.h"

#include "KeyboardFactoryImage.h"
#include "core/BaseDevice.h"
#include "core/ModelData.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>

const QString SimModel::DefaultPath = QStringLiteral("/dev/hidraw-sim0");

SimModel::SimModel(SimHidBackend& backend, const QString& model, const QString& connectType, const QString& path,
                   Arrival arrival)
    : device(arrival == PluggedIn ? backend.plug(SimIdentity::forModel(model, connectType, path))
                                  : backend.hold(SimIdentity::forModel(model, connectType, path)))
    , firmware(device, SimFirmware::Config::forModel(model, connectType))
    , connectType(connectType)
    , m_model(model)
{
    if (KeyboardFactoryImage::isKeyboard(model))
        KeyboardFactoryImage::write(firmware, model, connectType);
}

void SimModel::useRealTimings()
{
    constexpr int WiredExchangeMs = 4;
    constexpr int WirelessExchangeMs = 10;
    device->setExchangeMs(connectType == QLatin1String("wired") ? WiredExchangeMs : WirelessExchangeMs);
}

// The Telink keyboards report their profile in their status report, the
// system-mode models in its high nibble; the others in a report of its own.
void SimModel::pressProfileButton(int profile)
{
    pressProfileButtons({profile});
}

void SimModel::holdFromReadOf(quint32 address)
{
    device->holdRequestsFrom([this, address](const QByteArray& request) {
        const std::optional<SimFirmware::MemoryRequest> memory = firmware.memoryRequestOf(request);
        return memory && !memory->write && memory->address <= address
            && address < memory->address + quint32(memory->count);
    });
}

void SimModel::pressProfileButtons(const QList<int>& profiles)
{
    const ModelData::CatalogueEntry* entry = ModelData::findModel(m_model);
    const bool telink = entry && entry->deviceClass == QLatin1String("KBForTelink");
    const bool systemMode = telink && ModelData::systemModeModels().contains(m_model);
    QList<QByteArray> reports;
    for (int profile : profiles) {
        firmware.writeMemory(SimFirmware::KeyboardProfileSelection, SimDevice::report({0xA5, profile, profile, 7}, 4));
        if (systemMode)
            reports << SimDevice::report({0xBD, 0x01, profile << 4, 0, 0, 0, 0, 0, 0, 50, 0, 0});
        else if (telink)
            reports << SimDevice::report({0xBD, 0x01, profile, 0, 0, 0, 0, 0, 50, 0});
        else
            reports << SimDevice::report({0x07, 1, quint8(profile), 0, 0, 0, 0, 0, 50});
    }
    device->pushInputReports(reports);
}

bool openAndWait(BaseDevice& device, const QString& path, int timeoutMs)
{
    QSignalSpy succeeded(&device, &BaseDevice::emitOpenDeviceSucceed);
    QSignalSpy failed(&device, &BaseDevice::emitOpenDeviceFail);
    device.openDevice(path, QString(), QString(), device.getConnectType());
    QElapsedTimer clock;
    clock.start();
    while (succeeded.isEmpty() && failed.isEmpty() && clock.elapsed() < timeoutMs)
        QTest::qWait(5);
    return !succeeded.isEmpty();
}
