#include "OpenedBleDevice.h"

#include "FuzzSupport.h"
#include "KeptOpen.h"

#include "core/BaseDevice.h"
#include "core/DeviceFactory.h"

namespace Fuzz {

namespace {

const QString Identifier = QStringLiteral("F0:00:00:00:00:01");

using Devices = KeptOpen<OpenedBleDevice, QString>;

} // namespace

OpenedBleDevice* OpenedBleDevice::get(const QString& model)
{
    return Devices::instance().get(model, [&] { return new OpenedBleDevice(model); });
}

void OpenedBleDevice::closeAll()
{
    Devices::instance().clear();
}

OpenedBleDevice::OpenedBleDevice(const QString& model)
    : m_peripheral(m_backend.add(Identifier))
    , m_device(DeviceFactory::getDevice(model, QStringLiteral("ble")))
{
    m_peripheral->addService(SimBlePeripheral::commandService());
}

OpenedBleDevice::~OpenedBleDevice()
{
    if (m_device)
        m_device->closeDevice();
}

bool OpenedBleDevice::open()
{
    if (!m_device || !Fuzz::open(*m_device, QString(), Identifier))
        return false;
    QObject::connect(m_device.get(), &BaseDevice::emitDisconnect, [this] { m_closed = true; });
    return true;
}

} // namespace Fuzz
