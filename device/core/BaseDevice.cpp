#include "BaseDevice.h"

#include "core/DeviceInfoManager.h"
#include "core/DeviceLog.h"
#include "core/GuiThreadExchanges.h"
#include "protocol/BaseProtocol.h"
#include "transport/BleDevice.h"
#include "transport/JoinableThread.h"
#include "transport/UHid.h"

#include <QRegularExpression>
#include <QThread>
#include <QtEndian>

#include <algorithm>
#include <chrono>
#include <climits>
#include <iterator>
#include <optional>
#include <utility>

namespace {

// The catalogue values under the keys of the device-information map.
struct InfoKey
{
    const char* key;
    std::size_t field;
};
constexpr InfoKey CatalogueKeys[] = {
    {"Vid", RowField::Vid},
    {"Pid", RowField::Pid},
    {"WirelessPid", RowField::WirelessPid},
    {"DeviceType", RowField::DeviceType},
    {"ChipType", RowField::ChipType},
    {"Iface", RowField::Iface},
    {"Usage", RowField::Usage},
    {"UsageReport", RowField::UsageReport},
    {"WirelessIface", RowField::WirelessIface},
    {"WirelessUsage", RowField::WirelessUsage},
    {"WirelessUsageReport", RowField::WirelessUsageReport},
    {"WirelessChipType", RowField::WirelessChipType},
};

constexpr int MaxBattery = 100;

void defaultLockViolation(const char* access)
{
#ifdef QT_NO_DEBUG
    qCCritical(lcDevice) << "Device accessed without its lock:" << access;
#else
    qFatal("Device accessed without its lock: %s", access);
#endif
}

std::atomic<BaseDevice::LockViolationHandler> s_lockViolation {&defaultLockViolation};

QString withoutSuffix(QString name)
{
    return name.remove(QRegularExpression(QStringLiteral("_.*")));
}

} // namespace

// The catalogue knows a model by its whole name, suffix included.
BaseDevice::BaseDevice(QString name, QString connectType, QObject* parent)
    : QObject(parent)
    , BaseDeviceKept(KeyboardMemoryMap(withoutSuffix(name), lookUp(name)[RowField::ChipType]))
    , m_deviceName(withoutSuffix(name))
    , m_connectType(connectType)
    , m_catalogue(lookUp(name))
{
    fillDeviceInfo(name);
}

BaseDevice::~BaseDevice()
{
    closeDevice();
    m_replyCondition.wakeAll();
    letUpgraderGo();
    // What waits on a report no longer decoded is judged with the device gone.
    reportsDone(std::numeric_limits<quint64>::max());
}

BaseDevice::CatalogueValues BaseDevice::lookUp(const QString& name)
{
    const DeviceCatalogue catalogue = DeviceInfoManager::getDevices(0);
    const auto found = catalogue.find(name);
    CatalogueValues values {};
    if (found != catalogue.end())
        std::copy_n(found->second.begin(), values.size(), values.begin());
    return values;
}

void BaseDevice::fillDeviceInfo(const QString& realName)
{
    m_deviceInfo.insert(QStringLiteral("DeviceName"), m_deviceName);
    m_deviceInfo.insert(QStringLiteral("DeviceRealName"), realName);
    m_deviceInfo.insert(QStringLiteral("ConnectType"), m_connectType);
    for (const InfoKey& entry : CatalogueKeys)
        m_deviceInfo.insert(QLatin1String(entry.key), m_catalogue[entry.field]);
}

BaseDevice::DeviceLock::DeviceLock(const BaseDevice* device)
    : m_device(device)
{
    ++m_device->m_lockWaiters;
    m_device->m_deviceMutex.lock();
    --m_device->m_lockWaiters;
    enter();
}

BaseDevice::DeviceLock::DeviceLock(const BaseDevice* device, std::try_to_lock_t)
    : m_device(device)
    , m_owns(device->m_deviceMutex.try_lock())
{
    if (m_owns)
        enter();
}

void BaseDevice::DeviceLock::enter()
{
    if (m_device->m_lockDepth++ == 0)
        m_device->m_lockOwner = std::this_thread::get_id();
}

BaseDevice::DeviceLock::~DeviceLock()
{
    if (!m_owns)
        return;
    if (--m_device->m_lockDepth > 0) {
        m_device->m_deviceMutex.unlock();
        return;
    }
    m_device->m_lockOwner = std::thread::id();
    std::vector<std::function<void()>> deferred;
    deferred.swap(m_device->m_afterUnlock);
    m_device->m_deviceMutex.unlock();
    for (const auto& work : deferred)
        work();
    m_device->resumeWaitingReports();
}

BaseProtocol* BaseDevice::ProtocolAccess::operator->() const
{
    m_owner->checkDeviceLock("protocol");
    return m_protocol;
}

ReportSpan BaseDevice::SharedReport::span()
{
    m_owner->checkDeviceLock("shared report");
    return m_bytes;
}

const unsigned char* BaseDevice::SharedReport::bytes() const
{
    m_owner->checkDeviceLock("shared report");
    return m_bytes;
}

ReportSpan BaseDevice::SharedReport::clear()
{
    const ReportSpan buffer = span();
    std::fill_n(buffer.data(), buffer.size(), 0);
    return buffer;
}

bool BaseDevice::holdsDeviceLock() const
{
    return m_lockOwner.load() == std::this_thread::get_id();
}

void BaseDevice::checkDeviceLock(const char* access) const
{
    if (!holdsDeviceLock())
        s_lockViolation.load()(access);
}

void BaseDevice::setLockViolationHandler(LockViolationHandler handler)
{
    s_lockViolation = handler ? handler : &defaultLockViolation;
}

void BaseDevice::afterUnlock(std::function<void()> work) const
{
    if (holdsDeviceLock())
        m_afterUnlock.push_back(std::move(work));
    else
        work();
}

bool BaseDevice::readMemory(quint32 address, int count)
{
    return readMemory(m_dataBuf, address, count);
}

// The protocol refuses a count the reply cannot carry.
bool BaseDevice::readMemory(ReportSpan buffer, quint32 address, int count)
{
    checkDeviceLock("memory read");
    std::fill_n(buffer.data(), buffer.size(), 0);
    if (!m_protocol || !familyBuilt() || count <= 0 || count > buffer.size() - MemoryDataOffset
        || !inKnownMemory(address, count) || pinRefusesRead())
        return false;
    buffer[0] = static_cast<unsigned char>(count);
    qToLittleEndian(address, buffer + 1);
    noteListRead(address, count);
    return m_protocol->getDeviceMemory(buffer, MemoryHeader);
}

// An empty write is meant only where the count is given.
bool BaseDevice::writeMemory(quint32 address, const QByteArray& data)
{
    return !data.isEmpty() && writeMemory(address, data, data.size());
}

bool BaseDevice::writeMemory(quint32 address, const QByteArray& data, int count)
{
    checkDeviceLock("memory write");
    const ReportSpan buffer = m_dataBuf.clear();
    if (!m_protocol || !familyBuilt() || count < 0 || count > UCHAR_MAX || data.size() > buffer.size() - MemoryHeader
        || !inKnownMemory(address, std::max(count, int(data.size())))
        || (m_pinRefusesWrites && !inPinnedConfiguration()))
        return false;
    buffer[0] = static_cast<unsigned char>(count);
    qToLittleEndian(address, buffer + 1);
    std::copy(data.cbegin(), data.cend(), buffer + MemoryHeader);
    noteListWrite(address, std::max(count, int(data.size())));
    return m_protocol->setDeviceMemory(buffer, static_cast<unsigned char>(MemoryHeader + data.size()));
}

bool BaseDevice::inKnownMemory(quint32 address, int count) const
{
    if (address < m_memoryEnd && quint64(address) + quint64(count) <= m_memoryEnd)
        return true;
    qCDebug(lcDevice) << m_deviceName << "keeps nothing at" << Qt::hex << address << "in its memory: nothing exchanged";
    return false;
}

bool BaseDevice::familyBuilt() const
{
    if (!m_familyBuilt)
        qCDebug(lcDevice) << m_deviceName << "is of a family whose operations are not built: nothing exchanged";
    return m_familyBuilt;
}

const unsigned char* BaseDevice::memoryData() const
{
    return m_dataBuf.bytes() + MemoryDataOffset;
}

bool BaseDevice::logged(bool result, const char* text, LogTail tail)
{
    if (result)
        return result;
    if (tail == LogTail::None)
        qCDebug(lcDevice).noquote() << text;
    else
        qCDebug(lcDevice).noquote() << text << (tail == LogTail::True);
    return result;
}

bool BaseDevice::isByte(const char* operation, int value)
{
    if (value >= 0 && value <= UCHAR_MAX)
        return true;
    qCDebug(lcDevice) << operation << "refuses" << value;
    return false;
}

bool BaseDevice::unsupported(const char* name)
{
    unsupportedValue(name);
    return false;
}

bool BaseDevice::unsupportedLine(const char* line)
{
    qCDebug(lcDevice).noquote() << QString::fromUtf8(line);
    return false;
}

int BaseDevice::unsupportedValue(const char* name)
{
    qCDebug(lcDevice).noquote() << QString::fromUtf8(name) + QStringLiteral(" function is not supported!");
    return -1;
}

QVariantMap BaseDevice::failure(const char* message)
{
    return getReturnResults(QStringLiteral("0"), QString::fromUtf8(message), QVariantMap());
}

int BaseDevice::catalogueValue(std::size_t field) const
{
    return field < m_catalogue.size() ? m_catalogue[field] : 0;
}

int BaseDevice::chipType() const
{
    return m_catalogue[RowField::ChipType];
}

// A Bluetooth LE device that the system lists as a HID interface has a path
// and opens like a USB one; only one known by its identifier alone needs the
// Bluetooth LE transport.
bool BaseDevice::openDevice(QString path, QString reportPath, QString mac, QString connectType)
{
    const DeviceLock lock(this);
    if (connectType == QLatin1String("ble") && path.isEmpty())
        openBleDevice(mac);
    else
        openHid(&BaseDevice::emitOpenDevice, &Passage::openDevice, path, reportPath);
    return true;
}

bool BaseDevice::openDeviceBySerial(int vid, int pid, QString serial)
{
    const DeviceLock lock(this);
    openHid(&BaseDevice::emitOpenDeviceBySerial, &Passage::openDeviceMac, vid, pid, serial);
    return true;
}

bool BaseDevice::openReportDeviceBySerial(int vid, int pid, QString serial, QString reportSerial)
{
    const DeviceLock lock(this);
    openHid(&BaseDevice::emitOpenReportDeviceBySerial, &Passage::openReportDeviceMac, vid, pid, serial, reportSerial);
    return true;
}

// Every way of opening a HID connection reports its outcome and listens once
// open.
template<typename Request, typename Open, typename... Args>
void BaseDevice::openHid(Request request, Open open, Args... args)
{
    closeDevice();
    clearGone();
    m_transportThread = new JoinableThread;
    m_transport = new UHid(&m_replyCondition, &m_replyMutex, &m_replyAwaited);
    createProtocol();
    m_transport->moveToThread(m_transportThread);
    connect(this, request, m_transport, open, Qt::QueuedConnection);
    connectTransport();
    m_transportThread->start();
    emit(this->*request)(args...);
}

// The open waits for the peripheral with its thread's events running: in a
// thread of the transport's own, as a HID open, never on this object's.
void BaseDevice::openBleDevice(const QString& mac)
{
    closeDevice();
    clearGone();
    m_transportThread = new JoinableThread;
    auto* ble = new BleDevice(m_deviceInfo);
    m_transport = ble;
    createProtocol();
    ble->moveToThread(m_transportThread);
    connect(this, &BaseDevice::emitLinkMACAddress, ble, &BleDevice::open, Qt::QueuedConnection);
    connectTransport();
    connect(ble, &Passage::batteryValueChanged, this, &BaseDevice::bleBatteryValueChanged, Qt::QueuedConnection);
    m_transportThread->start();
    emit emitLinkMACAddress(mac, m_deviceName);
}

void BaseDevice::createProtocol()
{
    m_protocol = new BaseProtocol(m_transport, m_deviceInfo, &m_replyCondition, &m_replyMutex, &m_replyAwaited);
    connect(m_protocol.unchecked(), &BaseProtocol::emitFailNumber, this, &BaseDevice::emitFailNumber,
            Qt::QueuedConnection);
}

// The transport's end frees these connections on the thread that closes it,
// after this object's thread ran them: each carries its hand-off.
void BaseDevice::connectTransport()
{
    const quint64 connection = ++m_connection;
    const auto current = [this, connection] { return connection == m_connection; };

    const auto relay = [this, current](void (BaseDevice::*slot)()) {
        return OrderedCall([this, current, slot] {
            if (current())
                (this->*slot)();
        });
    };
    connect(m_transport, &Passage::emitOpenSucceed, this, relay(&BaseDevice::deviceOpenSucceedSlot),
            Qt::QueuedConnection);
    connect(m_transport, &Passage::emitOpenFail, this, relay(&BaseDevice::deviceOpenFailSlot), Qt::QueuedConnection);
    connect(m_transport, &Passage::emitDisconnect, this, OrderedCall([this, current](const QString& path) {
                if (current())
                    deviceDisconnectSlot(path);
            }));
    // At once, on the transport's thread: a request pausing on the device
    // ends its pause without waiting for this object's thread. A device
    // whose link ended keeps no mode the program set: closing it sends
    // nothing.
    connect(
        m_transport, &Passage::emitDisconnect, this,
        [this] {
            m_demoMode = false;
            m_calibrationMode = false;
            markGone();
        },
        Qt::DirectConnection);
    connect(this, &BaseDevice::emitlistenDevice, m_transport, &Passage::listenDevice, Qt::QueuedConnection);
    // Numbered where the transport passes it on, before the reply to any
    // request sent after it; the report shares its block with the
    // transport's ring, so its bytes are copied out on the ring's own thread
    // and handed over whole: the copy has one owner at a time.
    connect(m_transport, &Passage::emitRecvCmd, this, OrderedCall([this, current](const QByteArray& report) {
                QByteArray own(report.constData(), report.size());
                const quint64 heard = ++m_reportsHeard;
                invokeOrdered(
                    this,
                    [this, current, own = std::move(own), heard] {
                        if (current())
                            queueReport(own, heard);
                        else
                            reportsDone(heard);
                    },
                    Qt::QueuedConnection);
            }),
            Qt::DirectConnection);
    connect(
        m_transport, &Passage::emitInputTaken, this,
        [this, current](quint64 ask) {
            if (current())
                selectionInputTaken(ask);
        },
        Qt::DirectConnection);
}

// The bytes are copied out, so that what is decoded is this thread's own.
void BaseDevice::receiveReport(QByteArray report)
{
    // Fed here, a report waited in no queue: the program's switch entered
    // before it has its mark.
    selectionInputTaken(0);
    queueReport(QByteArray(report.constData(), report.size()), ++m_reportsHeard);
}

void BaseDevice::queueReport(QByteArray report, quint64 heard)
{
    bool stopped = false;
    {
        const std::lock_guard<std::mutex> guard(m_reportsLock);
        stopped = m_reportsStopped;
        if (!stopped)
            m_pendingReports.emplace_back(std::move(report), heard);
    }
    if (stopped)
        reportsDone(heard);
    else
        decodePendingReports();
}

void BaseDevice::stopDecodingReports()
{
    {
        const std::lock_guard<std::mutex> guard(m_reportsLock);
        m_reportsStopped = true;
        m_pendingReports.clear();
    }
    reportsDone(m_reportsHeard);
}

void BaseDevice::afterReportsDecoded(quint64 heard, QObject* context, std::function<void()> then)
{
    {
        const std::lock_guard<std::mutex> guard(m_reportsLock);
        if (m_reportsDone < heard) {
            m_afterDecode.push_back({heard, context, std::move(then)});
            return;
        }
    }
    then();
}

// Posted, not run: what waited is judged after the decoding, outside the
// device lock it runs under.
void BaseDevice::reportsDone(quint64 heard)
{
    std::vector<AfterDecode> due;
    {
        const std::lock_guard<std::mutex> guard(m_reportsLock);
        m_reportsDone = std::max(m_reportsDone, heard);
        const auto waiting = std::stable_partition(m_afterDecode.begin(), m_afterDecode.end(),
                                                   [this](const AfterDecode& after) { return after.heard > m_reportsDone; });
        std::move(waiting, m_afterDecode.end(), std::back_inserter(due));
        m_afterDecode.erase(waiting, m_afterDecode.end());
    }
    for (AfterDecode& after : due) {
        if (after.context)
            invokeOrdered(after.context, std::move(after.then), Qt::QueuedConnection);
    }
}

// Reports wait while another thread holds the device: its release brings
// them back here, in the order they came.
void BaseDevice::decodePendingReports()
{
    const DeviceLock lock(this, std::try_to_lock);
    if (!lock.ownsLock())
        return;
    for (;;) {
        QByteArray report;
        {
            const std::lock_guard<std::mutex> guard(m_reportsLock);
            if (m_pendingReports.empty())
                return;
            report = std::move(m_pendingReports.front().first);
            m_decodedReport = m_pendingReports.front().second;
            m_pendingReports.pop_front();
        }
        const int length = std::min<int>(report.size(), HidReport::Size);
        report.resize(HidReport::Size);
        std::fill(report.begin() + length, report.end(), '\0');
        m_reportLength = length;
        RecvSlot(reinterpret_cast<unsigned char*>(report.data()));
        m_reportLength = HidReport::Size;
        reportsDone(std::exchange(m_decodedReport, std::numeric_limits<quint64>::max()));
    }
}

bool BaseDevice::reportsWaiting() const
{
    const std::lock_guard<std::mutex> guard(m_reportsLock);
    return !m_pendingReports.empty();
}

void BaseDevice::resumeWaitingReports() const
{
    {
        const std::lock_guard<std::mutex> guard(m_reportsLock);
        if (m_pendingReports.empty())
            return;
    }
    auto* device = const_cast<BaseDevice*>(this);
    invokeOrdered(
        device, [device] { device->decodePendingReports(); }, Qt::QueuedConnection);
}

void BaseDevice::markGone()
{
    {
        const std::lock_guard<std::mutex> guard(m_goneLock);
        m_gone = true;
    }
    m_goneChanged.notify_all();
}

void BaseDevice::clearGone()
{
    const std::lock_guard<std::mutex> guard(m_goneLock);
    m_gone = false;
}

void BaseDevice::pauseUnlessGone(int ms) const
{
    std::unique_lock<std::mutex> guard(m_goneLock);
    m_goneChanged.wait_for(guard, std::chrono::milliseconds(std::max(ms, 0)), [this] { return m_gone; });
}

void BaseDevice::pauseFreeingLock(int ms) const
{
    if (!holdsDeviceLock()) {
        pauseUnlessGone(ms);
        return;
    }
    // What the caller's unit left to run after its lock is its own: another
    // thread's lock taken meanwhile does not run it.
    std::vector<std::function<void()>> deferred;
    deferred.swap(m_afterUnlock);
    const int depth = m_lockDepth;
    m_lockDepth = 0;
    m_lockOwner = std::thread::id();
    for (int level = 0; level < depth; ++level)
        m_deviceMutex.unlock();
    resumeWaitingReports();
    pauseUnlessGone(ms);
    ++m_lockWaiters;
    for (int level = 0; level < depth; ++level)
        m_deviceMutex.lock();
    --m_lockWaiters;
    m_lockDepth = depth;
    m_lockOwner = std::this_thread::get_id();
    m_afterUnlock.insert(m_afterUnlock.begin(), deferred.begin(), deferred.end());
}

void BaseDevice::setRequestRunner(RequestRunner runner)
{
    const std::lock_guard<std::mutex> guard(m_runnerLock);
    m_requestRunner = std::move(runner);
}

BaseDevice::RequestRunner BaseDevice::requestRunner() const
{
    const std::lock_guard<std::mutex> guard(m_runnerLock);
    return m_requestRunner;
}

// A refused read answers no map (std::nullopt), so that nothing goes out.
void BaseDevice::requestRead(std::function<QVariantMap()> read, void (BaseDevice::*signal)(QVariantMap),
                             const RequestEffect& effect)
{
    askRequest(
        this, [read = std::move(read)](BaseDevice&) { return std::optional<QVariantMap>(read()); },
        [this, signal](const std::optional<QVariantMap>& answer) {
            if (answer && !answer->isEmpty())
                emit(this->*signal)(*answer);
        },
        effect);
}

// Without a runner the request would run on this object's thread, the
// window's: it is refused instead, and refused, if given, hears so there.
void BaseDevice::runRequest(DeviceRequest request, const RequestEffect& effect, DeviceRequest refused)
{
    const RequestRunner runner = requestRunner();
    if (runner) {
        runner(std::move(request), effect);
        return;
    }
    qCCritical(lcDevice).noquote() << m_deviceName << "has no request runner: a request to it is refused";
    if (refused)
        invokeOrdered(this, std::move(refused), Qt::QueuedConnection);
}

void BaseDevice::runWrite(DeviceRequest write, const RequestEffect& effect)
{
    noteUserWrite();
    runRequest(std::move(write), effect);
}

void BaseDevice::setCurConfigAsync(int index, std::function<void(bool switched)> done)
{
    askWrite(
        this, [index](BaseDevice& device) { return device.setCurConfig(index); },
        [done = std::move(done)](bool switched) {
            if (done)
                done(switched);
        },
        RequestEffect::switchConfiguration());
}

void BaseDevice::takeKeptValues(const BaseDevice& made)
{
    BaseDeviceKept::operator=(made);
    ++m_entryCount;
}

// Marked first: a request pausing on the device ends its pause rather than
// keep the close waiting.
bool BaseDevice::closeDevice()
{
    markGone();
    const DeviceLock lock(this);
    if (!m_transport)
        return true;
    // The lock waited for the unit in progress; the join waits for the
    // listening loop's read to time out.
    GuiThreadExchanges::check("device close");
    leaveHeldModes();
    // Whatever the closed transport still has queued for us is stale.
    ++m_connection;
    m_transport->m_bRun = false;
    if (m_transportThread) {
        m_transportThread->join();
        delete m_transportThread;
        m_transportThread = nullptr;
    }
    delete m_transport;
    m_transport = nullptr;
    delete m_protocol.unchecked();
    m_protocol = nullptr;
    return true;
}

void BaseDevice::leaveHeldModes()
{
    const DeviceLock lock(this);
    if (m_demoMode && m_protocol)
        m_demoMode = !m_protocol->exitDemoMode();
    if (m_calibrationMode && m_protocol)
        m_calibrationMode = !m_protocol->exitCalibration();
}

void BaseDevice::testCode()
{
    const DeviceLock lock(this);
    if (m_protocol)
        m_protocol->test();
}

void BaseDevice::bleBatteryValueChanged(int value)
{
    const QString battery = QString::number(std::clamp(value, 0, MaxBattery));
    emit emitBattreyChange(battery);
    emit emitCustomChange({{QStringLiteral("Electricity"), battery}, {QStringLiteral("BatStatus"), 1}});
}

QVariantMap BaseDevice::getReturnResults(QString code, QString msg, QVariantMap data)
{
    return {{QStringLiteral("code"), code}, {QStringLiteral("msg"), msg}, {QStringLiteral("DataMap"), data}};
}

QVariantMap BaseDevice::getReturnResults(QString code, QString msg, QVariantList data)
{
    return {{QStringLiteral("code"), code}, {QStringLiteral("msg"), msg}, {QStringLiteral("DataList"), data}};
}

QString BaseDevice::getConnectType() const
{
    return m_connectType;
}

void BaseDevice::setNordicL15UpdateMethod(bool method)
{
    m_nordicL15UpdateMethod = method;
}

bool BaseDevice::getNordicL15UpdateMethod()
{
    return m_nordicL15UpdateMethod;
}

// A copy under the identity lock only: the GUI thread reads it while another
// thread talks to the device.
QVariantMap BaseDevice::getDeviceInfo()
{
    const std::lock_guard<std::mutex> locker(m_identityLock);
    return m_deviceInfo;
}

// The catalogue values and the connect type stay those of construction.
void BaseDevice::setDeviceInfo(QVariantMap map)
{
    const DeviceLock lock(this);
    const std::lock_guard<std::mutex> locker(m_identityLock);
    m_deviceInfo = map;
    m_deviceName = map.value(QStringLiteral("DeviceName")).toString();
}

// A HID transport listens once open; the Bluetooth LE transport queues what
// the peripheral notifies by itself, and its listening does nothing.
void BaseDevice::deviceOpenSucceedSlot()
{
    if (m_transportThread)
        emit emitlistenDevice();
    emit emitOpenDeviceSucceed();
}

void BaseDevice::deviceOpenFailSlot()
{
    emit emitOpenDeviceFail();
}

void BaseDevice::deviceDisconnectSlot(QString path)
{
    emit emitDisconnect(path);
}

Q_LOGGING_CATEGORY(lcDevice, "tavix.device")
