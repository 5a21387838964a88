#include "OpenedBleDevice.h"

#include "DeviceTestAccess.h"
#include "FuzzSupport.h"
#include "KeptOpen.h"

#include "core/BaseDevice.h"
#include "core/DeviceFactory.h"

#include <QCoreApplication>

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
    , m_made(DeviceFactory::getDevice(model, QStringLiteral("ble")))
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
    if (!m_device || !m_made || !Fuzz::open(*m_device, QString(), Identifier))
        return false;
    QObject::connect(m_device.get(), &BaseDevice::emitDisconnect, [this] { m_closed = true; });
    return true;
}

void OpenedBleDevice::begin()
{
    check(DeviceTestAccess::reset(*m_device, *m_made), "a kept device goes back to its state at the open");
    m_peripheral->clearWrites();
}

void OpenedBleDevice::settle()
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents();
}

} // namespace Fuzz
