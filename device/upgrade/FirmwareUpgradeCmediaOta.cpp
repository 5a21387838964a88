// FirmwareUpgradeCmedia: the OTA exchange with the chip. Every message
// travels in a 64-byte report (AB 47 4D, opcode, length, payload); OTA
// commands longer than one report go out in 59-byte pieces.

#include "FirmwareUpgradeCmedia.h"

#include "core/ByteOrder.h"
#include "core/DeviceLog.h"
#include "core/ModelData.h"
#include "transport/UHid.h"

#include <QtEndian>

#include <algorithm>

namespace {

constexpr int ReportSize = 64;
constexpr int ReadSize = 65;
constexpr int PiecePayload = 59;
constexpr char ReportId = char(0xAB);
const QByteArray Magic("\x47\x4D", 2);

constexpr quint8 OtaCommand = 0x09;
constexpr quint8 GuidEnable = 0x0B;

constexpr quint8 StatusKind = 0x90;
constexpr quint8 InfoKind = 0x91;
constexpr quint8 AllInfoKind = 0x92;

constexpr quint8 VersionRecord = 1;
constexpr quint8 ParameterRecord = 2;
constexpr int VersionRecordSize = 2;
constexpr int ParameterRecordSize = 11;

constexpr int GuidOffset = 36;
constexpr int GuidLength = 16;
constexpr int BlockHeaderLength = 10;
constexpr int DataHeaderLength = 2;
// Below this a command could not carry the block header and any data.
constexpr int SmallestPacket = BlockHeaderLength + 1;

const char* const DiagnosticPrefix = "[HS61 OTA]";

// The statuses that end the upgrade, with what the user is told.
struct StatusError
{
    quint8 code;
    const char* text;
};

const StatusError StatusErrors[] = {
    {0x01, "要升级的固件和当前固件一致"},
    {0x02, "芯片和程序之间的 KEY 不匹配"},
    {0x03, "升级文件格式错误，不是规定的 .fot 文件"},
    {0x0B, "CRC 校验错误"},
    {0x80, "TWS 连接已断开"},
    {0x81, "设备返回停止升级状态"},
};

const char* const DeviceTypeNames[] = {"TWS左耳版本号", "TWS右耳版本号", "立体耳机版本号", "Dongle版本号"};

qint32 le32(const QByteArray& bytes, int at)
{
    return qFromLittleEndian<qint32>(bytes.constData() + at);
}

qint16 le16(const QByteArray& bytes, int at)
{
    return qFromLittleEndian<qint16>(bytes.constData() + at);
}

QString firstBytes(const QByteArray& frame)
{
    return bytesToHex(frame.left(8));
}

} // namespace

QString bytesToHex(const QByteArray& bytes)
{
    return QString::fromLatin1(bytes.toHex(' ').toUpper());
}

// Builders.

QByteArray FirmwareUpgradeCmedia::cmdOtaIdentification() const
{
    return ModelData::cmediaOtaIdentification();
}

QByteArray FirmwareUpgradeCmedia::cmdGetAllInfo()
{
    return QByteArray::fromHex("92") + char(sequence++) + QByteArray::fromHex("0100030004000600");
}

QByteArray FirmwareUpgradeCmedia::cmdGetInfoVersion()
{
    return QByteArray::fromHex("91") + char(sequence++) + char(VersionRecord);
}

QByteArray FirmwareUpgradeCmedia::cmdGetInfoUpdate(int version, const QByteArray& digestPrefix)
{
    QByteArray command = QByteArray::fromHex("91") + char(sequence++) + char(ParameterRecord);
    command += ByteOrder::le16(quint32(version));
    command += digestPrefix.leftJustified(4, '\0', true);
    return command + QByteArray::fromHex("58000000");
}

QByteArray FirmwareUpgradeCmedia::cmdStartSendHeader(int offset, int length)
{
    blockSequence = sequence;
    return cmdResendHeader(offset, length);
}

QByteArray FirmwareUpgradeCmedia::cmdResendHeader(int offset, int length)
{
    QByteArray header = QByteArray::fromHex("A0") + char(sequence++);
    return header + ByteOrder::le32(quint32(offset)) + ByteOrder::le32(quint32(length));
}

QByteArray FirmwareUpgradeCmedia::cmdSendDataHeader()
{
    return QByteArray::fromHex("20") + char(sequence++);
}

QByteArray FirmwareUpgradeCmedia::buildGuidEnablePayload() const
{
    return Magic + char(GuidEnable) + char(GuidLength) + otaFile.mid(GuidOffset, GuidLength);
}

// Writers.

bool FirmwareUpgradeCmedia::sendPacket(const QByteArray& report)
{
    if (!hidDevice || !connected) {
        fail(QStringLiteral("设备未连接，无法发送数据"));
        return false;
    }
    QByteArray bytes = report.leftJustified(ReportSize, '\0', true);
    if (hidDevice->writeDeviceData(reinterpret_cast<unsigned char*>(bytes.data()), ReportSize) < 0) {
        fail(QStringLiteral("HID 数据发送失败"));
        return false;
    }
    return true;
}

bool FirmwareUpgradeCmedia::sendControlPayload(const QByteArray& payload)
{
    return sendPacket(ReportId + payload.left(ReportSize - 1));
}

bool FirmwareUpgradeCmedia::sendOtaWrappedPayload(const QByteArray& command, bool continueBlock)
{
    for (int offset = 0; offset < command.size(); offset += PiecePayload) {
        const QByteArray piece = command.mid(offset, PiecePayload);
        if (!sendPacket(ReportId + Magic + char(OtaCommand) + char(piece.size()) + piece))
            return false;
    }
    return !continueBlock || runDataSend();
}

bool FirmwareUpgradeCmedia::sendLogged(const char* line, const QByteArray& command)
{
    log(QString::fromUtf8(line));
    return sendOtaWrappedPayload(command, false);
}

bool FirmwareUpgradeCmedia::sendOtaIdentification()
{
    return sendLogged("发送 OTA 识别命令", cmdOtaIdentification());
}

bool FirmwareUpgradeCmedia::getAllInfo()
{
    return sendLogged("查询 OTA 设备信息", cmdGetAllInfo());
}

bool FirmwareUpgradeCmedia::getOtaInfoVersion()
{
    return sendLogged("查询 OTA 固件版本", cmdGetInfoVersion());
}

bool FirmwareUpgradeCmedia::getOtaInfoUpdate(int version)
{
    return sendLogged("查询 OTA 升级参数", cmdGetInfoUpdate(version, fileDigestPrefix));
}

bool FirmwareUpgradeCmedia::sendGuidEnableCommand()
{
    log(QStringLiteral("发送 GUID 使能命令"));
    if (!fileLoaded) {
        fail(QStringLiteral("OTA 文件未加载"));
        return false;
    }
    return sendControlPayload(buildGuidEnablePayload());
}

// Block transfer.

bool FirmwareUpgradeCmedia::sendOtaStart()
{
    const int offset = sentOffset;
    const int length = totalLengthToBeSent();
    const QByteArray header = cmdStartSendHeader(offset, length);
    const QByteArray data = startDataForCurrentBlock(BlockHeaderLength);
    resending = false;
    log(QStringLiteral("开始发送 OTA 数据块: start=%1 length=%2").arg(offset).arg(length));
    return sendBlock(header + data);
}

bool FirmwareUpgradeCmedia::resendOtaStart()
{
    if (!resending) {
        resending = true;
        sentOffset = blockStart;
        sequence = blockSequence;
    }
    const int offset = sentOffset;
    const QByteArray header = cmdResendHeader(offset, totalLengthToBeSent());
    return sendBlock(header + startDataForCurrentBlock(BlockHeaderLength));
}

// The block's first command, its progress, then the rest of the block.
bool FirmwareUpgradeCmedia::sendBlock(const QByteArray& firstCommand)
{
    return emitProgressIf(sendOtaWrappedPayload(firstCommand, false)) && runDataSend();
}

bool FirmwareUpgradeCmedia::sendOtaData()
{
    const QByteArray header = cmdSendDataHeader();
    return emitProgressIf(sendOtaWrappedPayload(header + nextDataChunk(DataHeaderLength), false));
}

bool FirmwareUpgradeCmedia::runDataSend()
{
    while (canSendNow()) {
        if (!sendOtaData())
            return false;
    }
    return true;
}

bool FirmwareUpgradeCmedia::emitProgressIf(bool sent)
{
    if (sent)
        emit emitSendUpdateProgress(progress());
    return sent;
}

// Chunking.

int FirmwareUpgradeCmedia::totalLengthToBeSent()
{
    blockStart = sentOffset;
    return std::min(blockSize, qint32(otaFile.size()) - sentOffset);
}

QByteArray FirmwareUpgradeCmedia::startDataForCurrentBlock(int headerLength)
{
    const int count = std::min(qint32(otaFile.size()) - sentOffset, std::min(packetSize - headerLength, blockSize));
    const QByteArray data = otaFile.mid(sentOffset, count);
    sentOffset += data.size();
    return data;
}

QByteArray FirmwareUpgradeCmedia::nextDataChunk(int headerLength)
{
    int count = std::min(packetSize - headerLength, blockSize);
    if (sentOffset + count - blockStart > blockSize)
        count = blockSize + blockStart - sentOffset;
    count = std::min(count, qint32(otaFile.size()) - sentOffset);
    const QByteArray data = otaFile.mid(sentOffset, std::max(count, 0));
    sentOffset += data.size();
    return data;
}

bool FirmwareUpgradeCmedia::canSendNow() const
{
    return transferAllowed && !isBlockSendFinished() && !isAllDataSent();
}

bool FirmwareUpgradeCmedia::isBlockSendFinished() const
{
    return sentOffset - blockStart == blockSize || wholeFileSent();
}

bool FirmwareUpgradeCmedia::isAllDataSent() const
{
    return wholeFileSent();
}

bool FirmwareUpgradeCmedia::wholeFileSent() const
{
    return fileLoaded && sentOffset >= otaFile.size();
}

int FirmwareUpgradeCmedia::progress() const
{
    return otaFile.isEmpty() ? 0 : int(qint64(sentOffset) * 100 / otaFile.size());
}

void FirmwareUpgradeCmedia::initCommandState()
{
    sequence = 0;
    blockSequence = 0;
    resending = false;
}

// Reading.

QByteArray FirmwareUpgradeCmedia::normalizedFrame(const QByteArray& read)
{
    if (read.startsWith(ReportId))
        return read.left(ReportSize);
    if (read.startsWith(Magic))
        return ReportId + read.left(ReportSize - 1);
    if (read.size() > 1 && read.at(1) == ReportId)
        return read.mid(1, ReportSize);
    return {};
}

bool FirmwareUpgradeCmedia::readAndHandleOneReport(int timeoutMs)
{
    if (!hidDevice || !connected)
        return false;
    QByteArray read(ReadSize, '\0');
    if (!hidDevice->readTimeout(reinterpret_cast<unsigned char*>(read.data()), ReadSize, timeoutMs))
        return false;
    const QByteArray frame = normalizedFrame(read);
    if (frame.isEmpty()) {
        qCDebug(lcDevice).noquote() << DiagnosticPrefix << "ignore non-OTA HID report:" << firstBytes(read);
        return false;
    }
    return handleIncomingReport(frame);
}

bool FirmwareUpgradeCmedia::handleIncomingReport(const QByteArray& frame)
{
    using Handler = void (FirmwareUpgradeCmedia::*)(const QByteArray&);
    static const QMap<quint8, Handler> handlers {
        {0x88, &FirmwareUpgradeCmedia::processVersionFrame},
        {0x89, &FirmwareUpgradeCmedia::processOtaData},
        {0x8A, &FirmwareUpgradeCmedia::processGuidInfoFrame},
        {0x8B, &FirmwareUpgradeCmedia::processGuidReply},
    };
    if (frame.size() <= 4 || frame.at(0) != ReportId)
        return false;
    if (frame.mid(1, 2) != Magic) {
        qCDebug(lcDevice).noquote() << DiagnosticPrefix << "invalid OTA header:" << firstBytes(frame);
        return false;
    }
    const int length = quint8(frame.at(4));
    if (frame.size() < length + 5) {
        qCDebug(lcDevice).noquote() << DiagnosticPrefix << "invalid OTA length:" << firstBytes(frame);
        return false;
    }
    const quint8 opcode = quint8(frame.at(3));
    const Handler handler = handlers.value(opcode);
    if (!handler) {
        qCDebug(lcDevice).noquote() << DiagnosticPrefix << "unhandled OTA opcode:" << QString::number(opcode, 16)
                                    << firstBytes(frame);
        return false;
    }
    (this->*handler)(frame.mid(5, length));
    return true;
}

// Reply handlers.

void FirmwareUpgradeCmedia::processOtaData(const QByteArray& payload)
{
    if (payload.size() <= 2) {
        fail(QStringLiteral("收到的 OTA 数据长度不足"));
        return;
    }
    switch (quint8(payload.at(0))) {
    case AllInfoKind:
        processGetInfoTlv(payload.mid(2));
        break;
    case InfoKind:
        processGetInfo(quint8(payload.at(2)), payload.mid(3));
        break;
    case StatusKind:
        processNotifyStatus(quint8(payload.at(2)));
        break;
    default:
        break;
    }
}

void FirmwareUpgradeCmedia::processGetInfo(quint8 type, const QByteArray& record)
{
    processInfo(type, record);
    if (!m_lastError.isEmpty())
        return;
    if (type == ParameterRecord) {
        if (transferAllowed)
            sendOtaStart();
        else
            fail(QStringLiteral("设备拒绝升级"));
    } else if (type == VersionRecord) {
        getOtaInfoUpdate(deviceVersion);
    }
}

void FirmwareUpgradeCmedia::processInfo(quint8 type, const QByteArray& record)
{
    if (type == ParameterRecord && record.size() == ParameterRecordSize) {
        const qint32 start = le32(record, 0);
        const qint32 block = le32(record, 4);
        const qint32 packet = le16(record, 8);
        if (!acceptParameters(start, block, packet))
            return;
        sentOffset = start;
        blockSize = block;
        packetSize = packet;
        transferAllowed = record.at(10) == 1;
        log(QStringLiteral("设备升级参数: start=%1 block=%2 packet=%3 allowed=%4")
                .arg(start)
                .arg(block)
                .arg(packet)
                .arg(transferAllowed ? 1 : 0));
    } else if (type == VersionRecord && record.size() == VersionRecordSize) {
        deviceVersion = le16(record, 0);
        const int bits = deviceVersion & 0xFFFF;
        log(QStringLiteral("当前设备版本: %1.%2.%3.%4")
                .arg(bits >> 12)
                .arg((bits >> 8) & 0xF)
                .arg((bits >> 4) & 0xF)
                .arg(bits & 0xF));
    }
}

// A start outside the file would read past it, and a block or packet too
// small to carry data would never finish a block.
bool FirmwareUpgradeCmedia::acceptParameters(qint32 start, qint32 block, qint32 packet)
{
    if (start >= 0 && start < otaFile.size() && block > 0 && packet >= SmallestPacket)
        return true;
    fail(QStringLiteral("设备返回的升级参数无效: start=%1 block=%2 packet=%3").arg(start).arg(block).arg(packet));
    return false;
}

void FirmwareUpgradeCmedia::processGetInfoTlv(const QByteArray& data)
{
    bool versionSeen = false;
    for (int at = 0; at + 2 <= data.size();) {
        const quint8 tag = quint8(data.at(at));
        const int length = quint8(data.at(at + 1));
        if (at + 2 + length > data.size())
            break;
        processInfo(tag, data.mid(at + 2, length));
        versionSeen = versionSeen || tag == VersionRecord;
        at += 2 + length;
    }
    if (versionSeen && watchSilence && deviceVersion >= 0)
        getOtaInfoUpdate(deviceVersion);
}

void FirmwareUpgradeCmedia::processNotifyStatus(quint8 status)
{
    switch (status) {
    case 0x00:
        if (!paused && !wholeFileSent())
            sendOtaStart();
        return;
    case 0x40:
        if (!paused && !wholeFileSent())
            resendOtaStart();
        return;
    case 0xFD:
        transferAllowed = false;
        watchSilence = false;
        paused = true;
        log(QStringLiteral("OTA 暂停"));
        return;
    case 0xFE:
        watchSilence = true;
        paused = false;
        getOtaInfoVersion();
        return;
    case 0xFF:
        watchSilence = false;
        m_upgradeCompleted = true;
        emit emitSendUpdateProgress(100);
        log(QStringLiteral("OTA 升级完成，等待设备重启"));
        return;
    default:
        break;
    }
    const auto known = std::find_if(std::begin(StatusErrors), std::end(StatusErrors),
                                    [status](const StatusError& error) { return error.code == status; });
    if (known != std::end(StatusErrors))
        fail(QString::fromUtf8(known->text));
    else
        fail(QStringLiteral("设备返回未知状态: 0x%1").arg(QString::number(status, 16).rightJustified(2, QLatin1Char('0')).toUpper()));
}

void FirmwareUpgradeCmedia::processGuidReply(const QByteArray& payload)
{
    if (payload.isEmpty()) {
        fail(QStringLiteral("GUID 使能返回为空"));
    } else if (payload.at(0) != 0) {
        guidEnabled = true;
        log(QStringLiteral("GUID 使能成功"));
    } else {
        fail(QStringLiteral("升级文件 GUID 有误，请重新读取文件"));
    }
}

void FirmwareUpgradeCmedia::processVersionFrame(const QByteArray& payload)
{
    if (payload.isEmpty()) {
        log(QStringLiteral("版本信息数据为空"));
        return;
    }
    const QByteArray rest = payload.mid(1);
    const QString text = QString::fromLatin1(rest.left(rest.indexOf('\0') < 0 ? rest.size() : rest.indexOf('\0')));
    log(QStringLiteral("版本信息: %1 HEX=%2 ASCII=%3")
            .arg(versionDeviceType(quint8(payload.at(0))), bytesToHex(rest), text.trimmed()));
}

void FirmwareUpgradeCmedia::processGuidInfoFrame(const QByteArray& payload)
{
    if (payload.isEmpty()) {
        log(QStringLiteral("GUID 信息数据为空"));
        return;
    }
    log(QStringLiteral("GUID 信息: %1 HEX=%2").arg(versionDeviceType(quint8(payload.at(0))), bytesToHex(payload.mid(1))));
}

QString FirmwareUpgradeCmedia::versionDeviceType(quint8 type)
{
    if (type >= 1 && std::size_t(type) <= std::size(DeviceTypeNames))
        return QString::fromUtf8(DeviceTypeNames[type - 1]);
    return QStringLiteral("未知设备类型");
}
