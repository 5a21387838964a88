#include "BenchWindow.h"

#include "SimNordic54Mouse.h"
#include "StallProbe.h"

#include "core/BaseDevice.h"
#include "dataengine/ReadDataHandler.h"
#include "devices/DeviceHandler.h"
#include "devices/DeviceInfo.h"
#include "devices/DeviceListManager.h"
#include "devices/DeviceManager.h"
#include "devices/FirmwareVersionCheck.h"
#include "devices/HomeListTiming.h"
#include "settings/ConfigSetManager.h"
#include "shell/ViewHandler.h"

#include <QElapsedTimer>
#include <QQuickItem>
#include <QThread>

namespace {

constexpr int ListTimeoutMs = 20000;
constexpr int QuietTimeoutMs = 30000;

std::unique_ptr<SimModel> make(SimHidBackend& hid, const BenchWindow::Device& device, const QString& path)
{
    switch (device.kind) {
    case BenchWindow::Kind::Nordic54Mouse: {
        auto mouse = std::make_unique<SimNordic54Mouse>(hid, device.model, device.connectType, path,
                                                        SimNordic54Mouse::Nordic54Areas, SimModel::AtHand);
        // The mouse and its receiver tell their firmware versions.
        for (quint32 selector : {0u, 1u}) {
            mouse->setVersion(int(selector), {SimFirmware::StatusOk, 0x010203u + selector, 0});
            mouse->setReceiverVersion(int(selector), {SimFirmware::StatusOk, 0x020100u + selector, 0});
        }
        return mouse;
    }
    case BenchWindow::Kind::Plain:
        break;
    }
    return std::make_unique<SimModel>(hid, device.model, device.connectType, path, SimModel::AtHand);
}

} // namespace

BenchWindow::Device BenchWindow::wiredKeyboard()
{
    return {QStringLiteral("K680diy 61"), QStringLiteral("wired")};
}

BenchWindow::Device BenchWindow::wirelessMouse()
{
    return {QStringLiteral("Oskel X1"), QStringLiteral("wireless"), Kind::Nordic54Mouse};
}

BenchWindow::BenchWindow(QVector<Device> devices)
    : m_devices(std::move(devices))
    , m_plugged(size_t(m_devices.size()), false)
    , m_guiThread(QThread::currentThreadId())
{
}

bool BenchWindow::start(const std::function<void()>& setUp)
{
    // The local advertisements shorten the list's waits; a user meets them
    // whole.
    HomeListTiming::setForTest(HomeListTiming());
    ConfigSetManager::setUpdateServerForTests(server().baseUrl());
    if (!DevicePageWindow::start(m_devices.first().model, m_devices.first().connectType, setUp))
        return false;
    page()->firmwareVersionCheck()->setFirmwareServer(server().baseUrl());
    return true;
}

BenchWindow::~BenchWindow()
{
    stop();
    ConfigSetManager::setUpdateServerForTests({});
}

void BenchWindow::takeAtHand(SimHidBackend& hid, const QString&, const QString&)
{
    for (int index = 0; index < m_devices.size(); ++index) {
        m_sims.push_back(make(hid, m_devices.at(index), pathOf(index)));
        m_sims.back()->useRealTimings();
    }
}

void BenchWindow::plugIn()
{
    for (int index = 0; index < m_devices.size(); ++index) {
        if (!m_devices.at(index).later)
            plug(index);
    }
}

void BenchWindow::plug(int index)
{
    if (m_plugged.at(size_t(index)))
        return;
    m_sims.at(size_t(index))->plugIn();
    m_plugged.at(size_t(index)) = true;
}

void BenchWindow::unplug()
{
    m_sims.clear();
}

QString BenchWindow::pathOf(int index) const
{
    return QStringLiteral("/dev/hidraw-sim%1").arg(index);
}

QString BenchWindow::devicePath() const
{
    return pathOf(0);
}

int BenchWindow::deviceType() const
{
    const DeviceInfo* first = record(0);
    return first ? first->getDeviceDataInfo().deviceType : 0;
}

DeviceInfo* BenchWindow::record(int index) const
{
    const QString path = pathOf(index);
    for (const QPointer<DeviceInfo>& record : view()->deviceListManager()->deviceHandler()->getDevicesInfoList()) {
        if (record && record->getDeviceDataInfo().devicePath == path)
            return record;
    }
    return nullptr;
}

BaseDevice* BenchWindow::object(int index) const
{
    DeviceInfo* listed = record(index);
    return listed ? listed->getDevice() : nullptr;
}

bool BenchWindow::listed(StallProbe& probe) const
{
    const bool all = probe.until(
        [this] {
            for (int index = 0; index < m_devices.size(); ++index) {
                const DeviceInfo* listed = m_plugged.at(size_t(index)) ? record(index) : nullptr;
                if (m_plugged.at(size_t(index)) && (!listed || !listed->getDeviceDataInfo().isOpen))
                    return false;
            }
            return true;
        },
        ListTimeoutMs);
    if (!all) {
        QStringList rows;
        for (const QPointer<DeviceInfo>& record : view()->deviceListManager()->deviceHandler()->getDevicesInfoList()) {
            if (record)
                rows.append(record->getDeviceDataInfo().devicePath);
        }
        qWarning().noquote() << "bench: not every device listed and open; listed:" << rows.join(QStringLiteral(", "));
    }
    return all;
}

bool BenchWindow::select(int index, StallProbe& probe)
{
    QQuickItem* strip = shown(QStringLiteral("deviceStrip"));
    const DeviceInfo* wanted = record(index);
    if (!strip || !wanted)
        return false;
    for (int row = 0; row < strip->property("count").toInt(); ++row) {
        strip->setProperty("currentIndex", row);
        if (probe.until([&] { return page()->currentDevice() == wanted->getDevice(); }, 100))
            return true;
    }
    return false;
}

bool BenchWindow::nameConfiguration(int index, const QString& name)
{
    BaseDevice* device = object(index);
    return device && device->setConfigName(0, name);
}

int BenchWindow::exchangeCount() const
{
    int count = 0;
    for (const std::unique_ptr<SimModel>& sim : m_sims)
        count += sim->device->writeThreads().size();
    return count;
}

bool BenchWindow::quiet(StallProbe& probe, int quietMs) const
{
    int seen = exchangeCount();
    QElapsedTimer still;
    still.start();
    return probe.until(
        [&] {
            const int now = exchangeCount();
            if (now != seen || engineBusy()) {
                seen = now;
                still.restart();
            }
            return still.elapsed() >= quietMs;
        },
        QuietTimeoutMs);
}

bool BenchWindow::engineBusy() const
{
    const ReadDataHandler* engine = page() ? page()->dataHandler() : nullptr;
    return engine && engine->busy();
}

int BenchWindow::workerExchanges(int index) const
{
    const SimDevice& device = *m_sims.at(size_t(index))->device;
    return device.writeThreads().size() - device.writesOn(m_guiThread);
}

int BenchWindow::guiExchanges() const
{
    int count = 0;
    for (const std::unique_ptr<SimModel>& sim : m_sims)
        count += sim->device->writesOn(m_guiThread);
    return count;
}
