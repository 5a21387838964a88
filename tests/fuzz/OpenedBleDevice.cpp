#include "OpenedBleDevice.h"

#include "FuzzSupport.h"

#include "core/BaseDevice.h"
#include "core/DeviceFactory.h"

#include <map>

namespace Fuzz {

namespace {

const QString Identifier = QStringLiteral("F0:00:00:00:00:01");

// Kept past the static destructors: closeAll may run after them, at exit.
std::map<QString, std::unique_ptr<OpenedBleDevice>>& devices()
{
    static auto* opened = new std::map<QString, std::unique_ptr<OpenedBleDevice>>;
    return *opened;
}

} // namespace

OpenedBleDevice* OpenedBleDevice::get(const QString& model)
{
    auto& opened = devices();
    auto found = opened.find(model);
    if (found != opened.end() && found->second->m_closed) {
        opened.erase(found);
        found = opened.end();
    }
    if (found == opened.end()) {
        std::unique_ptr<OpenedBleDevice> made(new OpenedBleDevice(model));
        if (!made->open())
            return nullptr;
        found = opened.emplace(model, std::move(made)).first;
    }
    return found->second.get();
}

void OpenedBleDevice::closeAll()
{
    devices().clear();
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
