#include "Mouse.h"

#include "core/DeviceLog.h"
#include "core/NameField.h"
#include "mouse/MouseTiming.h"

#include <QThread>

#include <algorithm>

namespace {

// The device base's entries and counts as a mouse has them.
constexpr int ConfigStride = 0x400;
constexpr quint32 ProductIdAddress = 0x4;
constexpr quint32 MacroDirectory = 0x1000;
constexpr int MaxConfigNum = 1;
constexpr int MaxMacroNum = 12;
constexpr int MaxMacroBufLen = 4096;

// Bluetooth LE replies carry 17 bytes of data: records go in pieces of 12.
constexpr int BlePiece = 12;

// The configuration word: current configuration in byte 0, default in byte 1.
constexpr int CurrentByte = 0;
constexpr int DefaultByte = 1;
// The default configuration is read with the word after it.
constexpr int DefaultReadLength = 8;

// The factory configuration's stored name, and the name it is shown by.
const QString FactoryName = QStringLiteral("CFG1");
const QString FactoryConfigName = QStringLiteral("Factory Config");

const QString Success = QStringLiteral("1");
const QString Failure = QStringLiteral("0");

} // namespace

Mouse::Mouse(QString name, QString connectType, QObject* parent)
    : BaseDevice(std::move(name), std::move(connectType), parent)
{
    m_configStride = ConfigStride;
    m_addresses.productId = ProductIdAddress;
    m_addresses.macroInfo = MacroDirectory;
    m_maxConfigNum = MaxConfigNum;
    m_maxMacroNum = MaxMacroNum;
    m_maxMacroBufLen = MaxMacroBufLen;
}

// The DPI levels being written are read under their own lock.
void Mouse::takeKeptValues(const BaseDevice& made)
{
    BaseDevice::takeKeptValues(made);
    const std::lock_guard<std::mutex> writing(m_dpiListWrite);
    MouseKept::operator=(static_cast<const Mouse&>(made));
}

bool Mouse::isBle() const
{
    return m_connectType == QLatin1String("ble");
}

bool Mouse::isConfiguration(int index) const
{
    return index >= 0 && index < m_maxConfigNum;
}

bool Mouse::isRateIndex(int index) const
{
    return index >= 0 && index < m_rateCount;
}

int Mouse::rateIndexOf(int code) const
{
    return m_returnRateCodes.indexes.value(code, MouseStatusReport::UnknownRate);
}

quint32 Mouse::configNameAddress(int index) const
{
    return m_mouseAddresses.configBases[0] + quint32(index) * quint32(m_configStride) + m_addresses.profileNameOffset;
}

quint32 Mouse::addressOf(MapEntry entry) const
{
    checkDeviceLock("a mouse map entry");
    return entry.in(m_mouseAddresses, m_addresses);
}

bool Mouse::patchMemory(MapEntry entry, int count, const std::function<void(QByteArray&)>& patch, const SetterLog& log,
                        int readCount)
{
    const DeviceLock lock(this);
    const quint32 address = addressOf(entry);
    if (!logged(readMemory(address, std::max(count, readCount)), log.readFailed, log.tail))
        return false;
    QByteArray bytes(reinterpret_cast<const char*>(memoryData()), count);
    patch(bytes);
    return logged(writeMemory(address, bytes), log.writeFailed, log.tail);
}

bool Mouse::rewriteWord(MapEntry entry, int byte, int value, unsigned kept, const SetterLog& log, int readCount)
{
    if (byte < 0 || byte >= WordLength || !isByte(log.writeFailed, value))
        return false;
    return patchMemory(
        entry, WordLength,
        [byte, value, kept](QByteArray& word) {
            for (int i = 0; i < WordLength; ++i) {
                if (!(kept & (1u << i)))
                    word[i] = '\0';
            }
            word[byte] = char(value);
        },
        log, readCount);
}

QVariantMap Mouse::readSetting(MapEntry entry, int count, const ReadTexts& texts, const Decoder& decode)
{
    const DeviceLock lock(this);
    if (!logged(readMemory(addressOf(entry), count), texts.log, texts.tail))
        return failure(texts.failed);
    return getReturnResults(Success, QString::fromUtf8(texts.succeeded), decode(memoryData()));
}

int Mouse::readWordByte(MapEntry entry, int byte, const char* log)
{
    const DeviceLock lock(this);
    if (byte < 0 || byte >= WordLength || !logged(readMemory(addressOf(entry), WordLength), log))
        return -1;
    return memoryData()[byte];
}

Mouse::Decoder Mouse::byteAt(const char* key, int position)
{
    return [key, position](const unsigned char* data) {
        return QVariantMap {{QLatin1String(key), int(data[position])}};
    };
}

bool Mouse::writeWordByte(MapEntry entry, int value)
{
    if (!isByte("writeWordByte", value))
        return false;
    const DeviceLock lock(this);
    return writeMemory(addressOf(entry), QByteArray(1, char(value)), WordLength);
}

bool Mouse::readRecord(quint32 address, int length, int wiredPiece, QByteArray* record, int pauseMs)
{
    const DeviceLock lock(this);
    const int piece = isBle() ? BlePiece : wiredPiece;
    record->clear();
    if (length <= 0 || piece <= 0)
        return false;
    for (int offset = 0; offset < length; offset += piece) {
        const int count = std::min(piece, length - offset);
        if (!readMemory(address + quint32(offset), count))
            return false;
        record->append(reinterpret_cast<const char*>(memoryData()), count);
        if (pauseMs > 0)
            pauseUnlessGone(pauseMs);
    }
    return true;
}

bool Mouse::readTable(const std::function<quint32()>& base, int length, int wiredPiece, QByteArray* table)
{
    const int piece = isBle() ? BlePiece : wiredPiece;
    if (length <= 0 || piece <= 0)
        return false;
    *table = QByteArray(length, '\0');
    return readList((length + piece - 1) / piece, ListScope::Profile, [this, &base, length, piece, table](int index) {
        const int offset = index * piece;
        const int count = std::min(piece, length - offset);
        if (!readMemory(base() + quint32(offset), count))
            return false;
        table->replace(offset, count, reinterpret_cast<const char*>(memoryData()), count);
        return true;
    });
}

bool Mouse::writeRecord(quint32 address, const QByteArray& record, int wiredPiece)
{
    const DeviceLock lock(this);
    const int piece = isBle() ? BlePiece : wiredPiece;
    if (record.isEmpty() || piece <= 0)
        return false;
    for (int offset = 0; offset < record.size(); offset += piece) {
        if (!writeMemory(address + quint32(offset), record.mid(offset, piece)))
            return false;
    }
    return true;
}

bool Mouse::writeNameField(quint32 address, const QString& name, const char* fieldFailed, const char* endFailed)
{
    const DeviceLock lock(this);
    return logged(writeMemory(address, NameField::encode(name)), fieldFailed)
        && logged(writeMemory(address + 1, QByteArray(), 0), endFailed);
}

// The cached index is what this object last set or read: a switch made on
// the mouse reaches it through the report decoder.
bool Mouse::setCurConfig(int index)
{
    const DeviceLock lock(this);
    if (!isConfiguration(index))
        return false;
    return index == m_curConfig || writeCurConfig(index);
}

bool Mouse::writeCurConfig(int index)
{
    const DeviceLock lock(this);
    const SetterLog log {"setCurConfig Fail! ", "setCurConfig Fail! "};
    if (!rewriteWord(&KeyboardMemoryMap::curConfig, CurrentByte, quint8(index), KeepByte1, log))
        return false;
    enterConfiguration(index, ConfigEntry::Selected);
    return true;
}

void Mouse::profileSwitched(int left, int entered)
{
    BaseDevice::profileSwitched(left, entered);
    m_curDpiGear = -1;
    m_curReturnRateIndex = -1;
}

// A current index the mouse cannot have is no answer: it would move the
// memory map off its configurations. A read that got none moves nothing.
QVariantMap Mouse::getCurConfig()
{
    const DeviceLock lock(this);
    int current = 0;
    int standard = 0;
    if (!isBle()) {
        const bool read = readMemory(m_addresses.curConfig, WordLength);
        current = memoryData()[CurrentByte];
        standard = memoryData()[DefaultByte];
        if (!read || !isConfiguration(current)) {
            logged(false, "getCurConfig Fail! ");
            return failure("获取当前配置失败！");
        }
    }
    enterConfiguration(current, ConfigEntry::Read);
    const QVariantMap selection {{QStringLiteral("ConfigID"), current},
                                 {QStringLiteral("DefaultIID"), isConfiguration(standard) ? standard : 0}};
    return getReturnResults(Success, QStringLiteral("获取当前配置成功！"), selection);
}

bool Mouse::setDefaultConfig(int index)
{
    const DeviceLock lock(this);
    if (!isConfiguration(index))
        return false;
    if (!writeDefaultWord(quint8(index)))
        return false;
    enterConfiguration(index, ConfigEntry::Selected);
    return true;
}

bool Mouse::writeDefaultWord(quint8 position)
{
    QByteArray word(WordLength, '\0');
    word[CurrentByte] = char(position);
    word[DefaultByte] = char(position);
    return logged(writeMemory(m_addresses.curConfig, word), "setCurConfig Fail! ");
}

bool Mouse::setOnlyDefaultConfig(int index)
{
    const DeviceLock lock(this);
    if (!isConfiguration(index))
        return false;
    return writeOnlyDefaultWord(quint8(index));
}

bool Mouse::writeOnlyDefaultWord(quint8 position)
{
    const SetterLog log {"setOnlyDefaultConfig Fail! ", "setOnlyDefaultConfig Fail! "};
    if (!rewriteWord(&KeyboardMemoryMap::curConfig, DefaultByte, position, KeepByte0, log))
        return false;
    markSelection();
    return true;
}

QVariantMap Mouse::getDefaultConfig()
{
    const DeviceLock lock(this);
    int index = 0;
    if (!isBle()) {
        if (!readMemory(m_addresses.curConfig, DefaultReadLength))
            return failure("获默认配置失败！");
        index = memoryData()[DefaultByte];
    }
    return getReturnResults(Success, QStringLiteral("获取默认配置成功！"),
                            QVariantMap {{QStringLiteral("ID"), isConfiguration(index) ? index : 0}});
}

void Mouse::getCurConfigAdd(int)
{
}

bool Mouse::readConfigName(int index, QString* name)
{
    name->clear();
    if (!isConfiguration(index) || !readMemory(configNameAddress(index), NameField::Length))
        return false;
    const QString text = NameField::decode(QByteArray(reinterpret_cast<const char*>(memoryData()), NameField::Length));
    if (text != FactoryName)
        *name = text;
    else if (index == 0)
        *name = FactoryConfigName;
    return true;
}

// A name at a time, the lock freed between them. A failed read answers the
// configurations below it.
QVariantMap Mouse::getConfigInfo()
{
    if (isBle()) {
        const QVariantMap factory {{QStringLiteral("ID"), 0}, {QStringLiteral("Name"), FactoryConfigName}};
        return getReturnResults(Success, QStringLiteral("获取默认配置成功！"), QVariantList {factory});
    }
    QVector<QString> names(m_maxConfigNum);
    int unread = m_maxConfigNum;
    const auto readName = [this, &names, &unread](int index) {
        if (readConfigName(index, &names[index]))
            return true;
        unread = index;
        return false;
    };
    if (!readList(m_maxConfigNum, ListScope::Device, readName))
        return getReturnResults(Failure, QStringLiteral("获取配置信息失败！"), namedRows(names, unread));
    return getReturnResults(Success, QStringLiteral("获取配置信息成功！"), namedRows(names, m_maxConfigNum));
}

bool Mouse::addConfigInfo(QVariantMap map)
{
    const QString name = map.value(QStringLiteral("Name")).toString();
    return !name.isEmpty() && setConfigName(map.value(QStringLiteral("ID")).toInt(), name);
}

bool Mouse::setConfigName(int index, QString name)
{
    const DeviceLock lock(this);
    return isConfiguration(index)
        && writeNameField(configNameAddress(index), name, "setConfigName Fail! ", "setConfigName Fail! ");
}

QString Mouse::getConfigName(int index)
{
    const DeviceLock lock(this);
    QString name;
    readConfigName(index, &name);
    return name;
}

QVariantMap Mouse::getSupportParaInfo()
{
    QVariantMap limits = BaseDevice::getSupportParaInfo();
    limits.insert(QStringLiteral("msg"), QStringLiteral("获取设备支持的最大参数信息成功！"));
    return limits;
}

// The wait runs without the lock, so no other request waits behind it.
bool Mouse::resDefaultSet()
{
    bool reset = false;
    {
        const DeviceLock lock(this);
        reset = m_protocol && m_protocol->resDefaultSet();
        if (!reset)
            qCDebug(lcDevice).noquote() << "resDefaultSet Fail! ";
        // Whatever the mouse did, the next setter must not be skipped as
        // unchanged, and a reset mouse has its factory levels: a status
        // report reads them afresh. Its configuration is not known until it
        // reports or is read.
        enterConfiguration(-1, ConfigEntry::Selected);
    }
    pauseUnlessGone(MouseTiming::current().resetSettleMs);
    // The pages take the signal for a reset mouse: a refused reset is only
    // reported.
    if (reset)
        emit emitResDefaultSet();
    return reset;
}
