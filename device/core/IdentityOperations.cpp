// BaseDevice: identity, version, battery, profile and serial-number
// operations, in device memory at the keyboard map's addresses.

#include "BaseDevice.h"

#include "DeviceLog.h"
#include "DeviceMessages.h"
#include "DeviceTiming.h"
#include "ModelData.h"
#include "NameField.h"
#include "QueryReply.h"

#include <QtEndian>

#include <algorithm>
#include <utility>

namespace {

constexpr int MaxBattery = 100;

// The profile-selection record: current and default profile in bytes 1 and
// 2 of the four written back.
constexpr int SelectionReadLength = 8;
constexpr int SelectionWriteLength = 4;
constexpr int CurrentProfileByte = 1;
constexpr int DefaultProfileByte = 2;

constexpr int ProductIdLength = 4;
constexpr int SerialNumberLength = 8;
constexpr int RfAddressLength = 12;

// Factory names and erased records name no profile of the user's.
const char* const FactoryNames[] = {"CFG_TABLE_01", "Default"};
const char* const FactoryProfileName = "Factory Config";
// addConfig: [profile][name, 16 bytes], sent at this length.
constexpr int AddProfileLength = 20;

// The capability constants of the analog keys.
constexpr int PhysicalTravel = 350;
constexpr int TravelGrade = 255;
constexpr int MaxTriggerTravel = 330;
constexpr int MinTriggerTravel = 10;
constexpr int RTMaxGrade = 200;
constexpr int RTMinGrade = 1;

const QString Success = QStringLiteral("1");
const QString Failure = QStringLiteral("0");

bool isFactoryName(const QString& text)
{
    return std::any_of(std::begin(FactoryNames), std::end(FactoryNames),
                       [&text](const char* name) { return text == QLatin1String(name); });
}

bool noSuchProfile(const char* operation, int index)
{
    qCDebug(lcDevice).nospace() << operation << ": no profile " << index;
    return false;
}

} // namespace

QVariantMap BaseDevice::getFWVersion()
{
    return readDeviceVersion(
        [](const unsigned char* reply) { return versionText(qFromLittleEndian<quint32>(reply + 1)); });
}

QVariantMap BaseDevice::readDeviceVersion(const std::function<QString(const unsigned char* reply)>& format)
{
    const DeviceLock lock(this);
    m_dataBuf.clear();
    const int result = m_protocol ? m_protocol->getFWVersion(m_dataBuf) : 0;
    const QueryTexts texts {"getFWVersion",
                            DeviceMessages::text(DeviceMessages::VersionFailed),
                            DeviceMessages::text(DeviceMessages::VersionTimedOut),
                            "获版本信息成功！",
                            DeviceMessages::text(DeviceMessages::VersionFailedShort),
                            false};
    return judgeQuery(result, m_dataBuf.bytes(), texts, [this, &format] {
        return QVariantMap {{QStringLiteral("Version"), format(m_dataBuf.bytes())}};
    });
}

QVariantMap BaseDevice::getDevicePid()
{
    const DeviceLock lock(this);
    if (!readMemory(m_addresses.productId, ProductIdLength))
        return failure("获取鼠标pid信息失败！");
    return getReturnResults(Success, QStringLiteral("获取鼠标pid信息成功！"),
                            QVariantMap {{QStringLiteral("mousePid"), qFromLittleEndian<quint16>(memoryData())}});
}

bool BaseDevice::getElectricity()
{
    const DeviceLock lock(this);
    m_dataBuf.clear();
    const int result = m_protocol ? m_protocol->getElectricity(m_dataBuf) : 0;
    if (judgeReply(result, m_dataBuf.bytes(), "getElectricity") != ReplyOutcome::Succeeded)
        return false;
    const QString battery = QString::number(std::min<int>(m_dataBuf[2], MaxBattery));
    const QVariantMap status {{QStringLiteral("Electricity"), battery},
                              {QStringLiteral("BatStatus"), int(m_dataBuf[1])},
                              {QStringLiteral("DeviceName"), m_deviceName}};
    emitBattery(battery, status);
    return true;
}

// The profile record of this object changes only when the device reports
// or is asked for its profile.
bool BaseDevice::setCurConfig(int index)
{
    const DeviceLock lock(this);
    if (index < 0 || index >= m_maxConfigNum)
        return noSuchProfile("setCurConfig", index);
    if (index == m_curConfig)
        return true;
    if (!readMemory(m_addresses.curConfig, SelectionReadLength))
        return false;
    QByteArray selection(reinterpret_cast<const char*>(memoryData()), SelectionWriteLength);
    selection[CurrentProfileByte] = char(index);
    if (!logged(writeMemory(m_addresses.curConfig, selection), "setCurConfig Fail! "))
        return false;
    enterConfiguration(index, ConfigEntry::Selected);
    return true;
}

// A profile the device cannot have is no answer, and a read that got none
// moves nothing: what follows stays in the profile it was in.
QVariantMap BaseDevice::getCurConfig()
{
    const DeviceLock lock(this);
    unsigned char buffer[HidReport::Size];
    const bool read = readMemory(buffer, m_addresses.curConfig, SelectionReadLength);
    const int index = buffer[MemoryDataOffset + CurrentProfileByte];
    if (!read || index >= m_maxConfigNum)
        return failure("获取当前配置失败！");
    enterConfiguration(index, ConfigEntry::Read);
    return getReturnResults(Success, QStringLiteral("获取当前配置成功！"),
                            QVariantMap {{QStringLiteral("ConfigID"), index}, {QStringLiteral("DefaultIID"), index}});
}

int BaseDevice::getCurConfigRecord()
{
    return m_curConfig;
}

bool BaseDevice::setDefaultConfig(int index)
{
    const DeviceLock lock(this);
    if (index < 0 || index >= m_maxConfigNum)
        return noSuchProfile("setDefaultConfig", index);
    if (!readMemory(m_addresses.curConfig, SelectionReadLength))
        return false;
    QByteArray selection(reinterpret_cast<const char*>(memoryData()), SelectionWriteLength);
    selection[CurrentProfileByte] = char(index);
    selection[DefaultProfileByte] = char(index);
    if (!logged(writeMemory(m_addresses.curConfig, selection), "setDefaultConfig Fail! "))
        return false;
    enterConfiguration(index, ConfigEntry::Selected);
    return true;
}

bool BaseDevice::setOnlyDefaultConfig(int index)
{
    const DeviceLock lock(this);
    if (index < 0 || index >= m_maxConfigNum)
        return noSuchProfile("setOnlyDefaultConfig", index);
    if (!readMemory(m_addresses.curConfig, SelectionReadLength))
        return false;
    QByteArray selection(reinterpret_cast<const char*>(memoryData()), SelectionWriteLength);
    selection[DefaultProfileByte] = char(index);
    return logged(writeMemory(m_addresses.curConfig, selection), "setOnlyDefaultConfig Fail! ");
}

QVariantMap BaseDevice::getDefaultConfig()
{
    const DeviceLock lock(this);
    if (!readMemory(m_addresses.curConfig, SelectionReadLength))
        return failure("获默认配置失败！");
    const int index = memoryData()[DefaultProfileByte];
    return getReturnResults(Success, QStringLiteral("获取默认配置成功！"),
                            QVariantMap {{QStringLiteral("ID"), index < m_maxConfigNum ? index : 0}});
}

void BaseDevice::getCurConfigAdd(int profile)
{
    const DeviceLock lock(this);
    m_addresses.selectProfile(profile, m_deviceName, chipType());
}

void BaseDevice::enterConfiguration(int index, ConfigEntry cause, int areaOffset)
{
    const DeviceLock lock(this);
    const int left = m_curConfig;
    // Which of the two switches the device made last is not known here: a
    // report sent before the program's switch landed may be decoded after it
    // entered.
    if (cause == ConfigEntry::Reported && index != left && m_decodedReport <= m_heardAtSelection.load()) {
        qCInfo(lcDevice).nospace() << "A switch to configuration " << index
                                   << " reported before the program's switch to " << left
                                   << " entered: the device is asked where it is";
        settleConfiguration();
        return;
    }
    if (cause == ConfigEntry::Selected)
        markSelection();
    // An unknown configuration (-1, after a reset) has no copy, leaves the
    // addresses where they are and keeps no caches.
    const int area = index + (m_accountCopies && index != -1 ? ModelData::AccountAreaOffset : areaOffset);
    if (index != left || area != m_curArea || index == -1) {
        profileSwitched(left, index);
        ++m_entryCount;
    }
    getCurConfigAdd(area);
    m_curArea = area;
    m_curConfig = index;
    // A pin hears the move at once, not at its run's next record.
    inPinnedConfiguration();
    const bool byDevice = cause == ConfigEntry::Reported || cause == ConfigEntry::Read;
    if (!byDevice || left == -1 || left == index)
        return;
    afterUnlock([this] {
        if (const RequestRunner runner = requestRunner())
            runner([] {}, RequestEffect::deviceSwitched());
    });
}

// The device answered the program's write on another channel than the one
// its reports come on, where the listening loop may still hold a backlog of
// reports sent before that answer: until the loop has taken them, every
// report counts as before the switch.
void BaseDevice::markSelection()
{
    quint64 ask = 0;
    {
        const std::lock_guard<std::mutex> guard(m_reportsLock);
        ask = ++m_selectionAsk;
        m_heardAtSelection = std::numeric_limits<quint64>::max();
    }
    if (!m_transport || !m_transport->askQueuedInput(ask))
        selectionInputTaken(ask);
}

// The mark is taken once, for the last switch: ask 0 takes it for whichever
// is waiting.
void BaseDevice::selectionInputTaken(quint64 ask)
{
    const std::lock_guard<std::mutex> guard(m_reportsLock);
    if ((ask == m_selectionAsk || ask == 0) && m_heardAtSelection == std::numeric_limits<quint64>::max())
        m_heardAtSelection = m_reportsHeard.load();
}

void BaseDevice::settleConfiguration()
{
    afterUnlock([this] {
        if (const RequestRunner runner = requestRunner())
            runner([this] { readWhereTheDeviceIs(); }, RequestEffect::settleConfiguration());
        else
            qCInfo(lcDevice) << "No request runner: where the device is is not read";
    });
}

void BaseDevice::readWhereTheDeviceIs()
{
    const DeviceLock lock(this);
    const int left = m_curConfig;
    int index = -1;
    for (int attempt = 0; attempt < DeviceTiming::SettleReadAttempts && index < 0; ++attempt)
        index = enterCurrentConfiguration().index;
    if (index < 0 || index == left)
        return;
    emitAfterUnlock(&BaseDevice::emitCustomChange,
                    {{QStringLiteral("DeviceName"), m_deviceName}, {QStringLiteral("CurConfigID"), index}});
    if (left != -1)
        invokeOrdered(
            this, [this, index] { announceProfileName(index); }, Qt::QueuedConnection);
}

bool BaseDevice::keepsAccountArea()
{
    return getDeviceInfo().value(QStringLiteral("ChipType")).toInt() == ModelData::AccountAreaChip;
}

void BaseDevice::useAccountCopies(bool on)
{
    const bool copies = on && keepsAccountArea();
    const DeviceLock lock(this);
    if (copies == m_accountCopies)
        return;
    m_accountCopies = copies;
    if (m_curConfig != -1)
        enterConfiguration(m_curConfig, ConfigEntry::Selected);
}

BaseDevice::EnteredConfiguration BaseDevice::enterCurrentConfiguration()
{
    EnteredConfiguration entered;
    const DeviceLock lock(this);
    entered.reply = getCurConfig();
    if (entered.reply.value(QStringLiteral("code")).toInt() != 1)
        return entered;
    entered.index = entered.reply.value(QStringLiteral("DataMap")).toMap().value(QStringLiteral("ConfigID")).toInt();
    entered.accountCopy = m_accountCopies;
    return entered;
}

int BaseDevice::EnteredConfiguration::nameSlot() const
{
    return accountCopy ? index + ModelData::AccountAreaOffset : index;
}

int BaseDevice::Landing::nameSlot() const
{
    return accountCopy && index >= 0 ? index + ModelData::AccountAreaOffset : index;
}

BaseDevice::Landing BaseDevice::landingHere() const
{
    return {m_entryCount, m_curConfig, m_accountCopies};
}

BaseDevice::ConfigurationPin::ConfigurationPin(BaseDevice& device, Run run, std::function<void()> left)
    : m_device(device)
{
    const DeviceLock lock(&m_device);
    m_device.m_pinned = true;
    m_device.m_pinRefusesWrites = run == Run::Write;
    m_device.m_pinRefusesRunReads = run == Run::Read;
    m_device.m_pinThread = std::this_thread::get_id();
    m_device.m_pinnedConfig = m_device.m_curConfig;
    m_device.m_pinnedArea = m_device.m_curArea;
    m_device.m_pinLeft = std::move(left);
}

BaseDevice::ConfigurationPin::~ConfigurationPin()
{
    const DeviceLock lock(&m_device);
    m_device.m_pinned = false;
    m_device.m_pinRefusesWrites = false;
    m_device.m_pinRefusesRunReads = false;
    m_device.m_pinLeft = nullptr;
}

// Under the lock. The memory area is known from the start: where the
// addresses stood when the pin was made. A configuration unknown then is the
// one first known in that area; first known in another, the device has left.
bool BaseDevice::inPinnedConfiguration()
{
    if (!m_pinned || m_curConfig == -1)
        return true;
    if (m_pinnedConfig == -1 && m_curArea == m_pinnedArea)
        m_pinnedConfig = m_curConfig;
    if (m_curConfig == m_pinnedConfig && m_curArea == m_pinnedArea)
        return true;
    if (const std::function<void()> left = std::exchange(m_pinLeft, nullptr)) {
        qCInfo(lcDevice).nospace() << "The device left configuration " << m_pinnedConfig << " (memory area "
                                   << m_pinnedArea << ") for " << m_curConfig.load() << " (memory area " << m_curArea
                                   << ") during a profile run: the run stops";
        left();
    }
    return false;
}

void BaseDevice::holdForTakeOver(bool held)
{
    m_takers += held ? 1 : -1;
}

quint32 BaseDevice::profileNameAddress(int index) const
{
    return quint32(m_configStride) * quint32(index) + m_addresses.profilePages[0][0] + m_addresses.profileNameOffset;
}

BaseDevice::ProfileNameRecord BaseDevice::readProfileName(int index)
{
    ProfileNameRecord record;
    if (index < 0 || index >= m_maxConfigNum || !readMemory(profileNameAddress(index), NameField::Length))
        return record;
    record.read = true;
    const QString text = NameField::decode(QByteArray(reinterpret_cast<const char*>(memoryData()), NameField::Length));
    if (!isFactoryName(text))
        record.name = text;
    else if (index == 0)
        record.name = QString::fromLatin1(FactoryProfileName);
    return record;
}

// A name at a time, the lock freed between them. A failed read answers the
// profiles below it.
QVariantMap BaseDevice::getConfigInfo()
{
    QVector<QString> names(m_maxConfigNum);
    int unread = m_maxConfigNum;
    const auto readName = [this, &names, &unread](int index) {
        const ProfileNameRecord record = readProfileName(index);
        names[index] = record.name;
        if (!record.read)
            unread = index;
        return record.read;
    };
    if (!readList(m_maxConfigNum, ListScope::Device, readName))
        return getReturnResults(Failure, QStringLiteral("获取配置信息失败！"), namedRows(names, unread));
    return getReturnResults(Success, QStringLiteral("获取配置信息成功！"), namedRows(names, m_maxConfigNum));
}

bool BaseDevice::addConfigInfo(QVariantMap map)
{
    const DeviceLock lock(this);
    const int index = map.value(QStringLiteral("ID")).toInt();
    const QString name = map.value(QStringLiteral("Name")).toString();
    if (name.isEmpty() || index < 0 || index >= m_maxConfigNum || !m_protocol)
        return false;
    m_dataBuf.clear();
    m_dataBuf[0] = static_cast<unsigned char>(index);
    const QByteArray bytes = NameField::encode(name);
    std::copy(bytes.cbegin(), bytes.cend(), m_dataBuf.span() + 1);
    return logged(m_protocol->addConfig(m_dataBuf, AddProfileLength), "addConfigInfo Fail! ");
}

bool BaseDevice::setConfigName(int index, QString name)
{
    const DeviceLock lock(this);
    if (name.isEmpty() || index < 0 || index >= m_maxConfigNum)
        return false;
    return logged(writeMemory(profileNameAddress(index), NameField::encode(name)), "setConfigName Fail! ");
}

QString BaseDevice::getConfigName(int index)
{
    const DeviceLock lock(this);
    return readProfileName(index).name;
}

bool BaseDevice::deleteConfigInfo(int index)
{
    if (index <= 0 || index >= m_maxConfigNum)
        return false;
    return forward(&BaseProtocol::deleteConfig, index);
}

BaseDevice::FallingBackDelete BaseDevice::deleteFallingBack(int index)
{
    using Fallback = FallingBackDelete::Fallback;
    FallingBackDelete result;
    if (index <= 0 || index >= m_maxConfigNum) {
        noSuchProfile("deleteFallingBack", index);
        return result;
    }
    const DeviceLock lock(this);
    // Where the device is is read last, right before the fallback's write:
    // a switch of its own made since the unit began decides whether profile
    // 0 must become current, and is not written over.
    const QVariantMap standard = getDefaultConfig();
    const int current = enterCurrentConfiguration().index;
    if (current < 0 || standard.value(QStringLiteral("code")).toInt() != 1) {
        qCDebug(lcDevice).nospace() << "deleteFallingBack: where the device is is not known, profile " << index
                                    << " is kept";
        return result;
    }
    const bool startsInIt =
        standard.value(QStringLiteral("DataMap")).toMap().value(QStringLiteral("ID")).toInt() == index;
    if (current == index || startsInIt) {
        const bool made = current == index ? setDefaultConfig(0) : setOnlyDefaultConfig(0);
        result.fallback = made ? Fallback::Made : Fallback::Refused;
        if (!made)
            return result;
    }
    result.deleted = deleteConfigInfo(index);
    return result;
}

QVariantMap BaseDevice::getSupportParaInfo()
{
    const QVariantMap limits {
        {QStringLiteral("MaxConfigNum"), m_maxConfigNum},
        {QStringLiteral("MaxMacroNum"), m_maxMacroNum},
        {QStringLiteral("MaxMacroBufLen"), m_maxMacroBufLen},
        {QStringLiteral("MaxLightNum"), m_maxLightNum},
        {QStringLiteral("PhysicalTravel"), PhysicalTravel},
        {QStringLiteral("Grade"), TravelGrade},
        {QStringLiteral("MaxTriggerTravel"), MaxTriggerTravel},
        {QStringLiteral("MinTriggerTravel"), MinTriggerTravel},
        {QStringLiteral("RTMaxGrade"), RTMaxGrade},
        {QStringLiteral("RTMinGrade"), RTMinGrade},
    };
    return getReturnResults(Success, QStringLiteral("获取支持参数信息成功！"), limits);
}

QVariantMap BaseDevice::getLightMCUInfo()
{
    const DeviceLock lock(this);
    m_dataBuf.clear();
    const int result = m_protocol ? m_protocol->getLightMCUInfo(m_dataBuf) : 0;
    const QueryTexts texts {"getLightMCUInfo", "获取灯控信息失败！", "获取灯控信息超时！", "获取灯控信息成功！",
                            "获取灯控信息失败！"};
    return judgeQuery(result, m_dataBuf.bytes(), texts, [this] {
        return QVariantMap {{QStringLiteral("Version"), qFromLittleEndian<quint16>(m_dataBuf.span() + 1)},
                            {QStringLiteral("Pid"), qFromLittleEndian<quint16>(m_dataBuf.span() + 3)}};
    });
}

bool BaseDevice::inLightMCU()
{
    return logged(forward(&BaseProtocol::inLightMCU), "inLightMCU Fail! ");
}

bool BaseDevice::deleteConfig(int index)
{
    return logged(forward(&BaseProtocol::deleteConfig, index), "deleteConfig Fail! ");
}

QVariantMap BaseDevice::getSN()
{
    const DeviceLock lock(this);
    if (!readMemory(m_addresses.serialNumber, SerialNumberLength))
        return failure("获取设备SN号失败！");
    return getReturnResults(Success, QStringLiteral("获取设备SN号成功！"),
                            QVariantMap {{QStringLiteral("SN"), qFromLittleEndian<quint32>(memoryData())}});
}

// A serial number longer than its record would overwrite the next one; a
// shorter one fills the record with zeros, so no tail of the old one stays.
bool BaseDevice::setProductSerialNumber(QString serial)
{
    const DeviceLock lock(this);
    const QByteArray bytes = serial.toLatin1();
    const bool latin1 = std::all_of(serial.cbegin(), serial.cend(), [](QChar c) { return c.unicode() <= 0xFF; });
    if (!latin1 || bytes.isEmpty() || bytes.size() > SerialNumberLength) {
        qCDebug(lcDevice) << "setProductSerialNumber: at most 8 Latin-1 characters, not" << serial;
        return false;
    }
    const QByteArray record = bytes.leftJustified(SerialNumberLength, '\0');
    const bool written = writeMemory(m_addresses.serialNumber, record);
    const QString expected = QString::fromLatin1(record.constData(), record.size());
    const QVariantMap readBack = getProductSerialNumber().value(QStringLiteral("DataMap")).toMap();
    return written && readBack.value(QStringLiteral("Number")).toString() == expected;
}

QVariantMap BaseDevice::getProductSerialNumber()
{
    const DeviceLock lock(this);
    if (!readMemory(m_addresses.serialNumber, SerialNumberLength))
        return failure("获取设备产品序列号失败！");
    const QString number = QString::fromLatin1(reinterpret_cast<const char*>(memoryData()), SerialNumberLength);
    return getReturnResults(Success, QStringLiteral("获取设备产品序列号成功！"),
                            QVariantMap {{QStringLiteral("Number"), number}});
}

unsigned int BaseDevice::getRFAddress()
{
    const DeviceLock lock(this);
    return readMemory(m_addresses.rfAddress, RfAddressLength) ? qFromLittleEndian<quint32>(memoryData()) : 0;
}

unsigned int BaseDevice::getRFAddressFromModule()
{
    const DeviceLock lock(this);
    m_dataBuf.clear();
    if (!m_protocol)
        return 0;
    m_dataBuf[0] = RfAddressLength;
    qToLittleEndian(m_addresses.rfAddress, m_dataBuf.span() + 1);
    const bool read = m_protocol->getRfRAM(m_dataBuf, MemoryHeader) && m_dataBuf[0] == HidReport::StatusOk;
    return read ? qFromLittleEndian<quint32>(memoryData()) : 0;
}
