#include "FirmwareUpgradeNordic52.h"

#include "transport/SerialPortManager.h"
#include "upgrade/Checksums.h"
#include "upgrade/Nordic52Timing.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QLoggingCategory>
#include <QTimer>

#include <algorithm>

namespace {

Q_LOGGING_CATEGORY(lcNordic52, "tavix.upgrade.nordic52")

// Below this the write frames carry no data (chunk (mtu - 1) / 2 - 1).
constexpr int SmallestMtu = 5;

QByteArray readWhole(const QFileInfo& file)
{
    if (!file.exists()) {
        qCInfo(lcNordic52) << "文件路径不对或者文件不存在";
        return QByteArray();
    }
    QFile opened(file.filePath());
    return opened.open(QIODevice::ReadOnly) ? opened.readAll() : QByteArray();
}

} // namespace

using namespace SecureDfu;

FirmwareUpgradeNordic52::FirmwareUpgradeNordic52(QVariantMap deviceInfo, QString connectType, QObject* parent)
    : FirmwareUpgrade(std::move(deviceInfo), std::move(connectType), parent)
    , serialPort(new SerialPortManager(this))
{
    connect(serialPort, &SerialPortManager::dataReceived, this, &FirmwareUpgradeNordic52::serialReadData);
    connect(serialPort, &SerialPortManager::errorOccurred, this, [this](const QString& error) { portError = error; });
}

void FirmwareUpgradeNordic52::run() { }

bool FirmwareUpgradeNordic52::fileTransfer()
{
    return false;
}

bool FirmwareUpgradeNordic52::updateFirmware(unsigned short vid, unsigned short pid)
{
    return upgrade(vid, {pid});
}

bool FirmwareUpgradeNordic52::updateFirmware(unsigned short vid, unsigned short pid, unsigned short secondPid)
{
    return upgrade(vid, {pid, secondPid});
}

bool FirmwareUpgradeNordic52::upgrade(unsigned short vid, const QList<unsigned short>& pids)
{
    pause(Nordic52Timing::current().startPauseMs);
    qCInfo(lcNordic52) << "进入固件升级流程";
    const bool found = std::any_of(pids.begin(), pids.end(),
                                   [&](unsigned short pid) { return serialPort->searchDeviceSerialPort(vid, pid); });
    if (!found)
        return fail(2002, QStringLiteral("Open Bootloader SearialPort Fail!"));
    if (!readBinFile(imagePaths.value(QStringLiteral("binPath"))))
        return fail(2008, QStringLiteral("Open Update Bin File Fail!"));
    startFirmwareUpdate();
    return true;
}

// By suffix, not by name: "bin.dat" is an init packet.
bool FirmwareUpgradeNordic52::readBinFile(const QString& folder)
{
    const QFileInfoList files = QDir(folder).entryInfoList(QDir::Files | QDir::NoSymLinks, QDir::Name);
    if (folder.isEmpty() || files.size() != 2)
        return false;
    QByteArray image;
    QByteArray init;
    for (const QFileInfo& file : files) {
        const QString suffix = file.suffix().toUpper();
        QByteArray& target = suffix == QLatin1String("BIN") ? image : init;
        if ((suffix != QLatin1String("BIN") && suffix != QLatin1String("DAT")) || !target.isNull())
            return false;
        target = readWhole(file);
        if (target.isEmpty())
            return false;
    }
    firmwareImage = image;
    initPacket = init;
    initPacketSlip = slipChangeData(initPacket);
    expectedCrc = crc32(initPacket);
    qCInfo(lcNordic52) << "crcValue" << expectedCrc;
    return true;
}

bool FirmwareUpgradeNordic52::startFirmwareUpdate()
{
    if (!sendInitPacket() || !sendFirmware())
        return false;
    emit emitUpdateFinished();
    return true;
}

bool FirmwareUpgradeNordic52::sendInitPacket()
{
    objectType = CommandObject;
    if (!setPRN(0) || !getMtu() || !selectObject(CommandObject)
        || !createCommond(CommandObject, quint32(initPacket.size())) || !sendDatFileData())
        return false;
    emit emitSendUpdateProgress(1);
    return calculateChecksum() && execute();
}

bool FirmwareUpgradeNordic52::sendFirmware()
{
    objectType = DataObject;
    if (!selectObject(DataObject))
        return false;
    const int length = firmwareImage.size();
    quint32 runningCrc = 0;
    for (int offset = 0; offset < length;) {
        // The device may end the upgrade meanwhile: its events turn here.
        if (!running)
            return false;
        const int size = std::min<int>(dataObjectMaxSize, length - offset);
        if (!createCommond(DataObject, quint32(size)))
            return false;
        const QByteArray object = firmwareImage.mid(offset, size);
        expectedCrc = runningCrc = crc32(object, runningCrc);
        qCInfo(lcNordic52) << "crcValue" << expectedCrc;
        if (!sendObject(object, chunkSize()))
            return false;
        // The last object is announced complete before its own share.
        if (offset + size == length) {
            pause(Nordic52Timing::current().lastObjectPauseMs);
            emit emitSendUpdateProgress(100);
        }
        offset += size;
        emit emitSendUpdateProgress(int(offset * 100.0 / length));
        if (!calculateChecksum() || !execute())
            return false;
    }
    return true;
}

bool FirmwareUpgradeNordic52::setPRN(quint16 value)
{
    return exchange(SetReceipt, littleEndian(value, 2));
}

bool FirmwareUpgradeNordic52::getMtu()
{
    Answer answer({}, GetMtu);
    if (!exchange(GetMtu, {}, &answer))
        return false;
    mtu = answer.mtu();
    if (mtu < SmallestMtu)
        return fail(1018, QStringLiteral("Bootloader MTU too small: %1").arg(mtu));
    return true;
}

bool FirmwareUpgradeNordic52::selectObject(quint8 type)
{
    Answer answer({}, SelectObject);
    if (!exchange(SelectObject, QByteArray(1, char(type)), &answer))
        return false;
    const quint16 size = answer.maxObjectSize();
    (objectType == CommandObject ? commandObjectMaxSize : dataObjectMaxSize) = size;
    if (size == 0)
        return fail(1018, QStringLiteral("Bootloader object size is 0!"));
    return true;
}

bool FirmwareUpgradeNordic52::createCommond(quint8 type, quint32 size)
{
    return exchange(CreateObject, char(type) + littleEndian(size, 4));
}

// One frame when the loader's MTU holds it; cut as the image otherwise, as a
// signed init packet can be longer.
bool FirmwareUpgradeNordic52::sendDatFileData()
{
    if (initPacket.size() > chunkSize())
        return sendObject(initPacket, chunkSize());
    return write(char(WriteObject) + initPacketSlip);
}

bool FirmwareUpgradeNordic52::sendObject(const QByteArray& object, int chunk)
{
    for (int sent = 0; sent < object.size(); sent += chunk) {
        if (!write(request(WriteObject, object.mid(sent, chunk))))
            return false;
    }
    return true;
}

// The most bytes whose escaped frame fits the MTU.
int FirmwareUpgradeNordic52::chunkSize() const
{
    return (mtu - 1) / 2 - 1;
}

// A failed or mismatched check ends the upgrade: the object is never executed.
bool FirmwareUpgradeNordic52::calculateChecksum()
{
    Answer answer({}, CalculateChecksum);
    if (!exchange(CalculateChecksum, {}, &answer))
        return false;
    deviceCrc = answer.crc();
    qCInfo(lcNordic52) << "returnCrcValue" << deviceCrc;
    if (deviceCrc != expectedCrc)
        return fail(1019, QStringLiteral("CRC Verification error!"));
    return true;
}

bool FirmwareUpgradeNordic52::execute()
{
    return exchange(ExecuteObject);
}

bool FirmwareUpgradeNordic52::exchange(Opcode opcode, const QByteArray& parameters, Answer* answer)
{
    QByteArray received;
    if (!serialPort->sendDataAndWaitForResponse(request(opcode, parameters), received,
                                                Nordic52Timing::current().requestTimeoutMs, true))
        return fail(2003, QStringLiteral("Bootloader serial port error: ") + serialPort->lastError());
    const Answer answered(received, opcode);
    if (!answered.succeeded()) {
        qCCritical(lcNordic52) << "Boot loader refused opcode" << opcode << "with" << received.toHex(' ');
        return fail(1018, QStringLiteral("update return error!"));
    }
    if (answer)
        *answer = answered;
    return true;
}

bool FirmwareUpgradeNordic52::write(const QByteArray& frame)
{
    portError.clear();
    serialPort->sendData(frame);
    if (!portError.isEmpty())
        return fail(2003, QStringLiteral("Bootloader serial port error: ") + portError);
    return true;
}

quint32 FirmwareUpgradeNordic52::crc32(const QByteArray& data, quint32 crc)
{
    return Checksums::crc32Continued(data, crc);
}

quint32 FirmwareUpgradeNordic52::binascii_crc32(const QByteArray& data, quint32 crc)
{
    return crc32(data, crc);
}

quint16 FirmwareUpgradeNordic52::crc16(const QByteArray& data, int start, int end, quint16 polynomial, quint16 initial,
                                       bool augment)
{
    return Checksums::crc16(data, start, end, polynomial, initial, augment);
}

QByteArray FirmwareUpgradeNordic52::slipChangeData(const QByteArray& data)
{
    return slipEncode(data);
}

QByteArray FirmwareUpgradeNordic52::dataChangeSlip(const QByteArray& frame)
{
    return slipDecode(frame);
}

void FirmwareUpgradeNordic52::serialReadData(QByteArray data)
{
    const Answer mtuAnswer(data, GetMtu);
    if (mtuAnswer.succeeded() && mtuAnswer.mtu() >= SmallestMtu)
        mtu = mtuAnswer.mtu();
    const Answer selected(data, SelectObject);
    if (selected.succeeded() && selected.maxObjectSize() > 0)
        (objectType == CommandObject ? commandObjectMaxSize : dataObjectMaxSize) = selected.maxObjectSize();
}

bool FirmwareUpgradeNordic52::fail(int code, const QString& message)
{
    qCCritical(lcNordic52) << code << message;
    emit updateError(code, message);
    return false;
}

void FirmwareUpgradeNordic52::pause(int ms)
{
    if (ms <= 0)
        return;
    QEventLoop loop;
    // A coarse timer may end the pause up to 5% early.
    QTimer::singleShot(ms, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}
