// MouseForTelink8373: the key records and the status reports.

#include "MouseForTelink8373.h"

#include "core/DeviceLog.h"
#include "core/DeviceTiming.h"
#include "core/ModelData.h"
#include "mouse/MouseTiming.h"

#include <QThread>
#include <QTimer>

namespace {

// The key area of a block: slots 0-9, read in two pieces.
constexpr int KeyPiece = 20;
constexpr int KeyPieces = 2;
constexpr int KeyCount = 8;

// Key 3's record lies in the aux slot on some models, after the first
// three, and in the ninth slot on the others; key 20 (a key code only)
// takes the aux slot.
constexpr int DpiCycleKeyId = 3;
constexpr int AuxKeyId = 20;
constexpr quint32 AuxSlot = 0x0C;
constexpr quint32 NinthSlot = 0x20;

enum KeyType { Disabled = 0, KeyCode = 2, VerticalWheel = 6, HorizontalWheel = 7, Shortcut = 15, DpiFunction = 50 };

constexpr unsigned char StatusReportId = 0xBC;
constexpr int StatusLength = 9;
constexpr int StatusCodeByte = 1;
constexpr MouseStatusReport::Layout StatusLayout {/*dpiLevel*/ 2, /*batteryStatus*/ 5, /*battery*/ 6, /*rate*/ 7,
                                                  /*configuration*/ 8};

} // namespace

std::optional<quint32> MouseForTelink8373::keyRecordOffset(int keyId) const
{
    const bool auxModel = ModelData::auxKeySlotModels().contains(m_deviceName);
    if (keyId == AuxKeyId)
        return AuxSlot;
    if (keyId == DpiCycleKeyId)
        return auxModel ? AuxSlot : NinthSlot;
    if (keyId >= 0 && keyId < KeyCount)
        return quint32(MouseKeyRecord::Size * keyId);
    qCDebug(lcDevice) << "No key record" << keyId;
    return std::nullopt;
}

// Any other type in the aux slot would be written where the key code of
// key 20 is not.
std::optional<quint32> MouseForTelink8373::keyRecordAddress(int keyId, int keyType) const
{
    if (keyId == AuxKeyId && keyType != KeyCode) {
        qCDebug(lcDevice) << "Key" << keyId << "takes a key code only, not KeyType" << keyType;
        return std::nullopt;
    }
    const std::optional<quint32> offset = keyRecordOffset(keyId);
    if (!offset)
        return std::nullopt;
    return m_mouseAddresses.keys[0] + *offset;
}

void MouseForTelink8373::logKeyWriteFailure(int keyId, int keyType) const
{
    switch (keyType) {
    case KeyCode:
        logged(false, "setKey Fail! ");
        break;
    case DpiFunction:
        logged(false, "setKey DPI Fail! ");
        break;
    case Shortcut:
        qCDebug(lcDevice).noquote() << "MouseForTelink8373::setKey combo write failed" << keyId;
        break;
    case VerticalWheel:
    case HorizontalWheel:
        qCDebug(lcDevice).noquote() << "MouseForTelink8373::setKey roller write failed" << keyId << keyType;
        break;
    case Disabled:
        qCDebug(lcDevice).noquote() << "MouseForTelink8373::setKey roller disable failed" << keyId;
        break;
    default:
        Mouse::logKeyWriteFailure(keyId, keyType);
    }
}

// The mouse wants a pause before each read; it is taken without the lock,
// and the second piece is read from the block the first one came from.
QVariantMap MouseForTelink8373::getKeyInfoList(QVariantList keyIds, int)
{
    if (keyIds.isEmpty())
        return getReturnResults(QStringLiteral("1"), QStringLiteral("按键列表为空"), QVariantList());
    QByteArray area;
    quint32 base = 0;
    for (int piece = 0; piece < KeyPieces; ++piece) {
        pauseUnlessGone(MouseTiming::current().keyListPauseMs);
        const DeviceLock lock(this);
        if (piece == 0)
            base = m_mouseAddresses.keys[0];
        if (!readMemory(base + quint32(KeyPiece * piece), KeyPiece))
            return keyListFailure();
        area.append(reinterpret_cast<const char*>(memoryData()), KeyPiece);
    }
    const DeviceLock lock(this);
    return keyInfoRows(area, keyIds, [this](int keyId) {
        const std::optional<quint32> offset = keyRecordOffset(keyId);
        return offset ? int(*offset) : -1;
    });
}

void MouseForTelink8373::RecvSlot(unsigned char* report)
{
    static const ReportLayout<MouseForTelink8373> Layouts[] = {
        {StatusReportId, AnySubcode, StatusLength, &MouseForTelink8373::decodeStatus},
    };
    if (report[0] != StatusReportId)
        qCDebug(lcDevice).noquote() << "未处理" << QString::number(report[0], 16).toUpper();
    decodeReport(report, Layouts);
}

// A switch the mouse made is checked a moment later, where the device's
// requests run; until then the reports that follow are dropped. The check
// may switch the mouse back, so it is asked as a switch: a profile write
// finishes in the configuration it holds first.
void MouseForTelink8373::decodeStatus(const QByteArray& report)
{
    if (m_switchPending) {
        qCDebug(lcDevice) << "Status report while a configuration switch is checked: dropped";
        return;
    }
    MouseStatusReport status = readStatusReport(report, StatusLayout);
    status.chipStatus.insert(QStringLiteral("code"), int(quint8(report[StatusCodeByte])));
    const int previous = m_curConfig;
    if (previous == -1 || status.configuration == previous || !isConfiguration(status.configuration)) {
        applyStatusReport(status);
        return;
    }
    m_switchPending = true;
    QTimer::singleShot(DeviceTiming::current().profileNameDelayMs, this, [this, status, previous] {
        runRequest([this, status, previous] { checkSwitch(status, previous); }, RequestEffect::switchConfiguration());
    });
}

void MouseForTelink8373::checkSwitch(const MouseStatusReport& report, int previous)
{
    const DeviceLock lock(this);
    m_switchPending = false;
    MouseStatusReport status = report;
    // A configuration chosen here meanwhile leaves nothing to undo.
    if (m_curConfig == previous) {
        QString name;
        if (!switchBackIfUnnamed(status.configuration, previous, &name))
            return;
        status.configName = name;
    }
    applyStatusReport(status);
}

// Only a configuration both reads show unnamed is undone: a read that
// failed lets the switch stand, announced without a name.
bool MouseForTelink8373::switchBackIfUnnamed(int configuration, int previous, QString* name)
{
    name->clear();
    const QVariantMap list = getConfigInfo();
    if (list.value(QStringLiteral("code")).toString() != QLatin1String("1")) {
        qCDebug(lcDevice) << "Configuration" << configuration << "could not be read: the switch stands";
        return true;
    }
    for (const QVariant& row : list.value(QStringLiteral("DataList")).toList()) {
        if (row.toMap().value(QStringLiteral("ID")).toInt() == configuration) {
            *name = row.toMap().value(QStringLiteral("Name")).toString();
            return true;
        }
    }
    qCInfo(lcDevice).nospace() << "Mouse tried to switch to uninitialized config:" << configuration
                               << ", switching back to:" << previous;
    // The word is written although the cached index is already previous.
    writeCurConfig(previous);
    return false;
}
