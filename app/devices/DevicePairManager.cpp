#include "DevicePairManager.h"

#include "DeviceHandler.h"
#include "DeviceInfo.h"
#include "PairingThreadFactory.h"

#include "core/BaseDevice.h"
#include "core/ModelData.h"
#include "dataengine/DeviceTakeOver.h"
#include "dataengine/ReadDataHandler.h"
#include "pairing/DevicePairing.h"

#include "shell/AssignIfChanged.h"
#include "transport/ThreadHandOff.h"
#include <utility>

#include <QDebug>
#include <QThread>

#include <algorithm>

namespace {

const QString Wired = QStringLiteral("wired");
const QString Wireless = QStringLiteral("wireless");

// Office mice whose receivers keep several devices, each under a device id.
bool isMultiDevice(int chipType)
{
    return chipType == 7 || chipType == 10;
}

// Keyboards, mice and headsets: what a cable connects for pairing.
bool isPairableType(int deviceType)
{
    return deviceType == 0 || deviceType == 1 || deviceType == 3;
}

// The pairing threads let go at a stop, until they are deleted; on the GUI
// thread only.
QList<QPointer<DevicePairing>>& releasedThreads()
{
    static QList<QPointer<DevicePairing>> threads;
    return threads;
}

// A pairing thread that has ended: past its last step, the wait returns at
// once.
void deleteEnded(DevicePairing* thread)
{
    thread->wait();
    announceJoined(thread);
    delete thread;
}

// On the thread the object lives in; a second post goes with the object.
void deleteWhereItLives(DevicePairing* thread)
{
    QMetaObject::invokeMethod(
        thread, [thread] { deleteEnded(thread); }, Qt::QueuedConnection);
}

} // namespace

DevicePairManager::DevicePairManager(DeviceHandler* deviceHandler, QObject* parent)
    : QObject(parent)
    , m_deviceHandler(deviceHandler)
    , m_deviceModel(new DeviceModel(this))
{
}

void DevicePairManager::setEngine(ReadDataHandler* engine)
{
    m_engine = engine;
}

DevicePairManager::~DevicePairManager()
{
    stopThread();
}

void DevicePairManager::init()
{
    if (!m_deviceHandler)
        return;
    connect(m_deviceHandler, &DeviceHandler::emitDeviceListChanged, this, &DevicePairManager::slotDeviceListChanged,
            Qt::UniqueConnection);
    m_deviceModel->clear();
    for (const QPointer<DeviceInfo>& record : m_deviceHandler->getDevicesInfoList()) {
        if (!record || !record->getDevice())
            continue;
        const DeviceDataInfo row = record->getDeviceDataInfo();
        const QVariantMap info = record->getDevice()->getDeviceInfo();
        const int oldType = info.value(QStringLiteral("OldDeviceType"), -1).toInt();
        const bool cabled = row.connectType == Wired && isPairableType(row.deviceType) && oldType == -1;
        // Once, also when both hold.
        if (cabled || ModelData::pairableOfficeModels().contains(row.deviceName))
            m_deviceModel->append(row);
    }
}

void DevicePairManager::devicePairing(QVariantMap map)
{
    setPairState(WaitingForReceiver);
    m_pairDeviceName = map.value(QStringLiteral("deviceName")).toString();
    setDeviceName(m_pairDeviceName);
    setDeviceType(map.value(QStringLiteral("deviceType")).toInt());
    if (!m_deviceHandler)
        return;

    // Only the chosen device's receiver slots; none when it is gone. They
    // are read, with the pause between the two halves, where the device's
    // requests run.
    const quint64 choice = ++m_choice;
    for (const QPointer<DeviceInfo>& record : m_deviceHandler->getDevicesInfoList()) {
        BaseDevice* device = record ? record->getDevice() : nullptr;
        if (!device)
            continue;
        const QVariantMap info = device->getDeviceInfo();
        if (info.value(QStringLiteral("DeviceName")).toString() != m_pairDeviceName)
            continue;
        m_pairChipType = info.value(QStringLiteral("ChipType")).toInt();
        setChipType(m_pairChipType);
        device->askRequest(
            this, [](BaseDevice& chosen) { return chosen.getDevicePairlistID(); },
            [this, choice](const QVariantList& idSlots) {
                if (choice == m_choice)
                    awaitReceiver(idSlots);
            },
            RequestEffect::readDevice());
        return;
    }
    awaitReceiver({});
}

// The receiver of the chosen device is listed beside its cable from now.
void DevicePairManager::awaitReceiver(const QVariantList& idSlots)
{
    setDeviceIdList(idSlots);
    if (!m_deviceHandler)
        return;
    m_deviceHandler->removeWirelessDevice();
    m_deviceHandler->setIsFilterDevices(false);
}

QList<ListedDevice> DevicePairManager::listed() const
{
    QList<ListedDevice> result;
    if (!m_deviceHandler)
        return result;
    for (const QPointer<DeviceInfo>& record : m_deviceHandler->getDevicesInfoList()) {
        if (!record || !record->getDevice())
            continue;
        const DeviceDataInfo row = record->getDeviceDataInfo();
        const QVariantMap info = record->getDevice()->getDeviceInfo();
        result.append({row.connectType, row.deviceName, row.pid, row.deviceType,
                       info.value(QStringLiteral("ChipType")).toInt(),
                       info.value(QStringLiteral("OldDeviceType"), -1).toInt(), record->getDevice()});
    }
    return result;
}

DevicePairManager::Flow DevicePairManager::flow() const
{
    return isMultiDevice(m_chipType) ? Flow::MultiDevice : Flow::Plain;
}

int DevicePairManager::receiverCount(Flow flow, bool stationNeedsMouse) const
{
    const bool throughStation = flow == Flow::Plain && PairingThreadFactory::isNordicL15(m_pairChipType);
    const auto suits = [&](const ListedDevice& record) {
        if (record.connectType == Wireless) {
            return record.chipType == m_pairChipType
                || (throughStation && record.oldDeviceType == PairingThreadFactory::StationType);
        }
        return record.connectType == Wired && throughStation && record.deviceType == PairingThreadFactory::StationType
            && (!stationNeedsMouse || m_deviceType == 1);
    };
    const QList<ListedDevice> records = listed();
    return int(std::count_if(records.begin(), records.end(), suits));
}

QStringList DevicePairManager::cabledNames(bool pairableTypesOnly) const
{
    QStringList names;
    for (const ListedDevice& record : listed()) {
        if (record.connectType == Wired && (!pairableTypesOnly || isPairableType(record.deviceType)))
            names.append(record.deviceName);
    }
    return names;
}

void DevicePairManager::slotDeviceListChanged()
{
    emit deviceModelChanged();
    if (flow() == Flow::MultiDevice)
        followMultiDeviceFlow();
    else
        followPlainFlow();
}

void DevicePairManager::expectOneReceiver(int count)
{
    if (count >= 2) {
        emit pairManyDongle();
        setPairState(WaitingForReceiver);
    } else if (count == 1) {
        setPairState(ReceiverFound);
        emit pairOneDongle();
    }
}

// Several receivers come with a hint for the page.
void DevicePairManager::restart(int count)
{
    if (count >= 2)
        emit pairManyDongle();
    setPairState(WaitingForReceiver);
}

void DevicePairManager::followPlainFlow()
{
    if (m_pairState == WaitingForReceiver) {
        const int count = receiverCount(Flow::Plain, true);
        qDebug() << "wirelessNum:" << count;
        expectOneReceiver(count);
    }
    if (m_pairState == ReceiverFound) {
        const int count = receiverCount(Flow::Plain);
        if (count != 1) {
            restart(count);
        } else if (!cabledNames(true).contains(m_pairDeviceName)) {
            setPairState(PlainPairing);
            startPairing(0);
        }
    }
}

void DevicePairManager::followMultiDeviceFlow()
{
    if (m_pairState == WaitingForReceiver)
        expectOneReceiver(receiverCount(Flow::MultiDevice));
    if (m_pairState == ReceiverFound && receiverCount(Flow::MultiDevice) == 0)
        setPairState(WaitingForReceiver);
    if (m_pairState == PlainPairing) {
        if (!cabledNames(false).contains(m_pairDeviceName)) {
            setPairState(MultiDevicePairing);
            qDebug() << "m_deviceId: " << m_deviceId;
            startPairing(m_deviceId);
            return;
        }
        const int count = receiverCount(Flow::MultiDevice);
        if (count != 1)
            restart(count);
    }
}

void DevicePairManager::startPairing(int id)
{
    const bool lastStep =
        m_pairState == PlainPairing || (m_pairState == MultiDevicePairing && isMultiDevice(m_chipType));
    if (!lastStep || !m_firstPair)
        return;
    setFirstPair(false);

    const QList<ListedDevice> records = listed();
    const auto receiver = std::find_if(records.begin(), records.end(), [this](const ListedDevice& record) {
        using Factory = PairingThreadFactory;
        if (record.connectType == Wireless) {
            return record.chipType == m_pairChipType
                || (record.oldDeviceType == Factory::StationType && Factory::isNordicL15(m_pairChipType));
        }
        return record.connectType == Wired && Factory::isStation(record.deviceType);
    });
    if (receiver == records.end()) {
        qCritical().noquote() << "DevicePairManager: no receiver to pair" << m_pairDeviceName << "with";
        finish(false, ThreadEnded::No);
        return;
    }
    startThread(*receiver, id);
}

// The receiver, and every device that talks over the air and so may sit
// behind it, is the pairing's: a profile run on one of them ends first, and
// none starts until the pairing is over.
void DevicePairManager::startThread(const ListedDevice& receiver, int id)
{
    // A resume still waiting belongs to the pairing before: discovery stays paused.
    m_resume.clear();
    m_dongleName = receiver.deviceName;
    if (m_deviceHandler)
        m_deviceHandler->setIsFindingDevices(false);
    stopThread();
    handBack();
    QList<BaseDevice*> taken {receiver.device};
    for (const ListedDevice& record : listed()) {
        if (record.connectType == Wireless && record.device != receiver.device)
            taken.append(record.device);
    }
    m_takeOver = std::make_unique<DeviceTakeOver>(taken);
    // The take-over is this object's: once it has ended, start never runs.
    m_takeOver->whenFree(m_engine, [this, receiver, id] { runThread(receiver, id); });
}

void DevicePairManager::runThread(const ListedDevice& receiver, int id)
{
    emit sigPairStatus(true);

    m_pairingThread = PairingThreadFactory::create(m_pairDeviceName, receiver, id);
    qInfo().noquote() << "DevicePairManager: pairing" << m_pairDeviceName << "through" << m_dongleName << "with"
                      << m_pairingThread->metaObject()->className();
    connect(m_pairingThread.get(), &DevicePairing::sigPairing, this, &DevicePairManager::slotPairingStateChanged);
    if (m_threadObserver)
        m_threadObserver(*m_pairingThread);
    m_pairingThread->start(QThread::HighestPriority);
}

// A pairing stuck in an exchange would hold the program's end: past the
// deadline it is left to finish. It talks to the receiver through its own
// handle and signals nothing after the stop; it is deleted once it ends, or
// joined by the program's end (joinReleasedThreads).
void DevicePairManager::stopThread(QDeadlineTimer deadline)
{
    if (!m_pairingThread)
        return;
    disconnect(m_pairingThread.get(), &DevicePairing::sigPairing, this, nullptr);
    m_pairingThread->m_running = false;
    m_pairingThread->quit();
    if (m_pairingThread->wait(deadline)) {
        announceJoined(m_pairingThread.get());
        m_pairingThread.reset();
    } else {
        qCritical() << "DevicePairManager: the pairing thread did not stop in time; the program's end waits for it";
        DevicePairing* const left = m_pairingThread.release();
        releasedThreads().append(left);
        // Deleted where it lives once it has ended, unless the program's end
        // joins it first. Its last step announces its end, so that either
        // deletion follows everything it did.
        connect(
            left, &QThread::finished, left,
            [left] {
                deleteWhereItLives(left);
                announceReleased(left);
            },
            Qt::DirectConnection);
        if (left->isFinished())
            deleteWhereItLives(left);
    }
    handBack();
}

void DevicePairManager::handBack()
{
    m_takeOver.reset();
}

void DevicePairManager::cancelPairing()
{
    const bool waiting = m_takeOver && !m_pairingThread;
    if (waiting) {
        handBack();
        if (m_deviceHandler)
            m_deviceHandler->setIsFindingDevices(true);
    }
    setPairState(Idle);
}

void DevicePairManager::stopPairing(QDeadlineTimer deadline)
{
    stopThread(deadline);
    handBack();
}

void DevicePairManager::joinReleasedThreads(QDeadlineTimer deadline)
{
    for (const QPointer<DevicePairing>& thread : std::exchange(releasedThreads(), {})) {
        if (!thread)
            continue;
        if (!thread->wait(deadline)) {
            qCritical() << "DevicePairManager: a pairing thread let go is still in its exchange at the program's end";
            continue;
        }
        deleteEnded(thread);
    }
}

void DevicePairManager::slotPairingStateChanged(bool state)
{
    stopThread();
    finish(state, ThreadEnded::Yes);
}

// Discovery resumes after a pause on a timer: nothing rescans meanwhile, and
// the window goes on. The engine hears of the end last.
void DevicePairManager::finish(bool result, ThreadEnded threadEnded)
{
    m_pairingResult = result;
    emit pairingResultChanged();
    setPairState(Idle);
    m_resume.clear();
    m_resume.add(Timing::current().resumeDelayMs, [this, threadEnded] {
        if (m_deviceHandler) {
            m_deviceHandler->setIsFilterDevices(true);
            m_deviceHandler->setIsFindingDevices(true);
        }
        if (threadEnded == ThreadEnded::Yes)
            emit sigPairStatus(false);
    });
    m_resume.start();
}

void DevicePairManager::setIsFilterDevices(bool on)
{
    if (m_deviceHandler)
        m_deviceHandler->setIsFilterDevices(on);
}

void DevicePairManager::setPairState(int state)
{
    m_pairState = state;
    emit pairStateChanged();
}

void DevicePairManager::setDeviceType(int type)
{
    if (assignIfChanged(m_deviceType, type))
        emit deviceTypeChanged();
}

void DevicePairManager::setChipType(int type)
{
    if (assignIfChanged(m_chipType, type))
        emit chipTypeChanged();
}

void DevicePairManager::setDeviceName(const QString& name)
{
    if (assignIfChanged(m_deviceName, name))
        emit deviceNameChanged();
}

void DevicePairManager::setDeviceIdList(const QVariantList& list)
{
    if (assignIfChanged(m_deviceIdList, list))
        emit deviceIdListChanged();
}

void DevicePairManager::setDeviceId(int id)
{
    if (assignIfChanged(m_deviceId, id))
        emit deviceIdChanged();
}

void DevicePairManager::setFirstPair(bool on)
{
    if (assignIfChanged(m_firstPair, on))
        emit firstPairChanged();
}

bool DevicePairManager::fnFourPairing() const
{
    return m_deviceName.contains(ModelData::diySeriesText()) || m_deviceName == ModelData::fnFourPairingKeyboard();
}

int DevicePairManager::deviceIdLimit() const
{
    return m_deviceName == ModelData::twoSlotReceiverMouse() ? 2 : 0;
}
