#include "MouseForNearLink21E.h"

#include "core/DeviceClassRegistry.h"
#include "core/QueryReply.h"

#include <algorithm>

namespace {

const DeviceClassRegistration<MouseForNearLink21E> registration {"MouseForNearLink21E"};

// The twelfth key record, after the Telink mouse's eleven.
constexpr std::size_t LastKey = 11;
constexpr quint32 LastKeyAddress = 0x62C;

const QStringList Offered {"supKey",        "supDPIList", "supCurFwVersion", "supCurDongleFwVersion",
                           "supReturnRate", "supMacro"};
const QVariantList ReportRates {QStringLiteral("125"), QStringLiteral("250"), QStringLiteral("500"),
                                QStringLiteral("1000"), QStringLiteral("2000")};
constexpr int FirstSilentHeightTenths = 7;

// The block read whole; written on the receiver links up to the count and
// its zero byte, the mouse keeping the current level and what follows.
constexpr int BlockLength = 20;
constexpr int ReceiverWriteLength = 16;

// Status report: DPI level or the high byte of the DPI value in byte 3, its
// low byte in 4, battery state in 5, battery in 6, report-rate code in 7.
constexpr unsigned char StatusReportId = 0xBB;
constexpr int DpiByte = 3;
constexpr int BatteryStatusByte = 5;
constexpr int BatteryByte = 6;
constexpr int RateByte = 7;
constexpr int MaxBattery = 100;

// Kind 0x07 records: the disabled one, and the wheel's tilt.
constexpr int DisabledKind = 0x07;
constexpr unsigned char TiltSteps[] = {1, 2, 8};
struct TiltKey
{
    int keyId;
    int horizontal;
};
constexpr TiltKey TiltKeys[] = {{7, 255}, {8, 1}};

} // namespace

MouseForNearLink21E::MouseForNearLink21E(QString name, QString connectType, QObject* parent)
    : MouseForTelink(std::move(name), std::move(connectType), parent)
{
    m_mouseAddresses.keys[LastKey] = LastKeyAddress;
    m_keyLayout = &MouseKeyRecord::NearLink21E;
    setMacroFamily(SingleBankMacros::NearLink21E);
}

QVariantMap MouseForNearLink21E::getDgFWVersion()
{
    return readReceiverVersion([](const unsigned char* reply) {
        return versionText({reply[1], reply[2], reply[3], reply[4]});
    });
}

QVariantMap MouseForNearLink21E::getSupportParameterInfo()
{
    QVariantMap answer = capabilities(Offered);
    QVariantMap map = answer.value(QStringLiteral("DataMap")).toMap();
    map.insert(QStringLiteral("reportList"), ReportRates);
    map.insert(QStringLiteral("silentHeightList"), silentHeightList(FirstSilentHeightTenths));
    answer.insert(QStringLiteral("DataMap"), map);
    return answer;
}

QVariantMap MouseForNearLink21E::getDPISupportInfo()
{
    static const DpiRange range {7, 12000, {800, 1200, 1600, 2400, 3200, 6400, 12000}};
    return dpiSupport(range);
}

QVariantMap MouseForNearLink21E::getBleDPISupportInfo()
{
    static const DpiRange range {5, 3200, {800, 1200, 1600, 2400, 3200}};
    return dpiSupport(range);
}

// The cache waits for the next read: on the receiver links what the mouse
// holds past the values given is not what the caller gave.
MouseForNearLink21E::DpiTransfers MouseForNearLink21E::dpiTransfers() const
{
    if (isBle())
        return {BlockLength, BlockLength, BlockLength, &MouseDpiRecord::NearLink21EBle, false};
    return {BlockLength, ReceiverWriteLength, BlockLength, &MouseDpiRecord::NearLink21E, false};
}

void MouseForNearLink21E::RecvSlot(unsigned char* report)
{
    static const ReportLayout<MouseForNearLink21E> Receiver[] = {
        {StatusReportId, AnySubcode, RateByte + 1, &MouseForNearLink21E::decodeReceiverStatus},
    };
    static const ReportLayout<MouseForNearLink21E> Ble[] = {
        {StatusReportId, AnySubcode, BatteryByte + 1, &MouseForNearLink21E::decodeBleStatus},
    };
    if (isBle())
        decodeReport(report, Ble);
    else
        decodeReport(report, Receiver);
}

// The level goes out as reported; the cached one waits for a read. A rate
// code outside the table says nothing of the rate.
void MouseForNearLink21E::decodeReceiverStatus(const QByteArray& report)
{
    const auto* bytes = reinterpret_cast<const unsigned char*>(report.constData());
    const QString battery = QString::number(std::min<int>(bytes[BatteryByte], MaxBattery));
    QVariantMap status {
        {QStringLiteral("Electricity"), battery},
        {QStringLiteral("BatStatus"), int(bytes[BatteryStatusByte])},
        {QStringLiteral("DeviceName"), m_deviceName},
        {QStringLiteral("DpiCurrentLevel"), (bytes[DpiByte] + 1) % 256},
    };
    const int rate = rateIndexOf(bytes[RateByte]);
    if (rate != MouseStatusReport::UnknownRate)
        status.insert(QStringLiteral("ReturnRate"), rate);
    afterUnlock([this, battery, status] {
        emit emitBattreyChange(battery);
        emit emitCustomChange(status);
    });
}

void MouseForNearLink21E::decodeBleStatus(const QByteArray& report)
{
    const auto* bytes = reinterpret_cast<const unsigned char*>(report.constData());
    applyDpiStatus(bytes[DpiByte] << 8 | bytes[DpiByte + 1], bytes[BatteryStatusByte], bytes[BatteryByte]);
}

QVariantMap MouseForNearLink21E::bufTOFunc(int& keyType, unsigned char* record, int keyId)
{
    if (keyType != DisabledKind || record[0] == 0x01)
        return MouseForTelink::bufTOFunc(keyType, record, keyId);
    const unsigned char step = record[1];
    if (record[0] == 0 && step == 0 && record[2] == 0) {
        keyType = 0;
        return {{QStringLiteral("KeyCode"), 0}};
    }
    const bool tilt = record[0] == 0 && record[2] == 0
        && std::find(std::begin(TiltSteps), std::end(TiltSteps), step) != std::end(TiltSteps);
    if (!tilt)
        return {};
    for (const TiltKey& key : TiltKeys) {
        if (key.keyId == keyId)
            return {{QStringLiteral("KeyCode"), int(step)},
                    {QStringLiteral("MouseKeyList"), QVariantList()},
                    {QStringLiteral("X"), 0},
                    {QStringLiteral("Y"), 0},
                    {QStringLiteral("VerticalRoller"), 0},
                    {QStringLiteral("HorizontalRoller"), key.horizontal}};
    }
    keyType = 0;
    return {{QStringLiteral("KeyCode"), 0}};
}
