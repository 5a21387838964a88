#include "DeviceTestModeFor54.h"

#include "FactoryRecord.h"
#include "core/DeviceLog.h"
#include "core/ModelData.h"
#include "protocol/BaseProtocol.h"
#include "transport/UHid.h"

#include <QPair>
#include <QtEndian>

#include <algorithm>
#include <cstring>
#include <iterator>

namespace {

constexpr quint32 ReportRateWord = 0x880;
constexpr quint32 SilentHeightWord = 0x884;
constexpr quint32 RateModeWord = 0x008;
constexpr int WordRead = 8;
constexpr int MemoryDataByte = 4;
constexpr unsigned char WiredTarget = 0xFF;
constexpr unsigned char WirelessTarget = 0x05;
constexpr int EepromLoggedBytes = 10;

// A request of the one-command family and its lines; the first byte is the
// report id.
struct Command
{
    unsigned char bytes[3];
    const char* start; // null: none
    const char* success;
    const char* failure;
};
enum CommandRow {
    MouseBootload,
    DongleBootload,
    NxpBootload,
    MtpMode,
    WorkSingle,
    WorkRf,
    WorkLf,
    WorkIf,
    WorkHf,
    IntervalAdd,
    IntervalReduce,
    IntervalStop,
    OutputAdd5,
    Output0,
    OutputReduce6,
    OutputReduce12,
    BreakTest,
    Rate2Mbps,
    Rate1Mbps,
};
const Command Commands[] = {
    {{0x06, 0xFF, 0xA8},
     "[信息] 鼠标-执行进入bootload",
     "[信息] 鼠标-执行进入bootload成功",
     "[错误] 鼠标-执行进入bootload失败"},
    {{0xBA, 0xB1, 0x00},
     "[信息] 接收器-执行进入bootload",
     "[信息] 接收器-执行进入bootload成功",
     "[错误] 接收器-执行进入bootload失败"},
    {{0x06, 0xB1, 0x00},
     "[信息] 接收器NXP-执行进入bootload",
     "[信息] 接收器NXP-执行进入bootload成功",
     "[错误] 接收器NXP-执行进入bootload失败"},
    {{0x06, 0xA0, 0x85}, "[信息] 接收器-进入MTP模式", "[信息] 接收器-进入MTP模式成功", "[错误] 接收器-进入MTP模式失败"},
    {{0x06, 0xA2, 0x81},
     "[信息] 接收器-测试单载波",
     "[信息] 接收器-设定测试单载波成功",
     "[错误] 接收器-设定测试单载波失败"},
    {{0x06, 0xA2, 0x83},
     "[信息] 接收器-发射RF数据测试",
     "[信息] 接收器-执行发射RF数据测试成功",
     "[错误] 接收器-执行发射RF数据测试失败"},
    {{0x06, 0xA2, 0x84},
     "[信息] 接收器-低频道测试",
     "[信息] 接收器-进入低频道测试成功",
     "[错误] 接收器-进入低频道测试失败"},
    {{0x06, 0xA2, 0x85},
     "[信息] 接收器-中频道测试",
     "[信息] 接收器-进入中频道测试成功",
     "[错误] 接收器-进入中频道测试失败"},
    {{0x06, 0xA2, 0x86},
     "[信息] 接收器-高频道测试",
     "[信息] 接收器-进入高频道测试成功",
     "[错误] 接收器-进入高频道测试失败"},
    {{0x06, 0xA2, 0x87},
     "[信息] 接收器-间隔加RF频道从0->82->0循环",
     "[信息] 接收器-设定间隔加RF频道从0->82->0循环成功",
     "[错误] 接收器-设定间隔加RF频道从0->82->0循环失败"},
    {{0x06, 0xA2, 0x88},
     "[信息] 接收器-间隔加RF频道从82->0->82循环",
     "[信息] 接收器-设定间隔加RF频道从82->0->82循环成功",
     "[错误] 接收器-设定间隔加RF频道从82->0->82循环失败"},
    {{0x06, 0xA2, 0x89},
     "[信息] 接收器-停止间隔加/减 RF",
     "[信息] 接收器-停止间隔加/减 RF成功",
     "[错误] 接收器-停止间隔加/减 RF失败"},
    {{0x06, 0xA2, 0x8A},
     "[信息] 接收器-设定输出功率+5DBM",
     "[信息] 接收器-设定输出功率+5DBM成功",
     "[错误] 接收器-设定输出功率+5DBM失败"},
    {{0x06, 0xA2, 0x8B},
     "[信息] 接收器-设定输出功率0DBM",
     "[信息] 接收器-设定输出功率0DBM成功",
     "[错误] 接收器-设定输出功率0DBM失败"},
    {{0x06, 0xA2, 0x8C},
     "[信息] 接收器-设定输出功率-6DBM",
     "[信息] 接收器-执行设定输出功率-6DBM成功",
     "[错误] 接收器-执行设定输出功率-6DBM失败"},
    {{0x06, 0xA2, 0x8D}, nullptr, "[信息] 接收器-设定输出功率-12DBM成功", "[错误] 接收器-设定输出功率-12DBM失败"},
    {{0x06, 0xA2, 0x8E},
     "[信息] 接收器-退出测试模式",
     "[信息] 接收器-执行退出测试模式成功",
     "[错误] 接收器-执行退出测试模式失败"},
    {{0x06, 0xA2, 0x92}, "[信息] 接收器-切换到2MBPS", "[信息] 接收器-切换到2MBPS成功", "[错误] 接收器-切换到2MBPS失败"},
    {{0x06, 0xA2, 0x93},
     "[信息] 接收器-切换到1MBPS",
     "[信息] 接收器-切换到1MBPS成功",
     "[错误] 接收器-进切换到1MBPS失败"},
};

// The receiver's pairing flags and addresses, and what erasing leaves in them.
constexpr quint32 PairingFlags[] = {0x08, 0x24, 0x2C};
constexpr quint32 PairingAddresses[] = {0x20, 0x28, 0x30};
constexpr quint32 ErasedFlag = 0xFFFFFFFF;
constexpr quint32 ErasedAddress = 0xFDEDB311;

// setReportValue's codes by index.
constexpr unsigned char RateCodes[] = {0x08, 0x04, 0x02, 0x01, 0x88, 0x84, 0x82, 0x81};

struct RateText
{
    unsigned char code;
    const char* text;
};
constexpr RateText Rates1K[] = {{0x01, "1000Hz"}, {0x02, "500Hz"}, {0x04, "250Hz"}, {0x08, "125Hz"}};
constexpr RateText Rates4K[] = {{0x81, "8000Hz"}, {0x82, "4000Hz"}, {0x84, "2000Hz"}, {0x88, "1000Hz"},
                                {0x01, "1000Hz"}, {0x02, "500Hz"},  {0x04, "250Hz"},  {0x08, "125Hz"}};

// setReportValue_4k by rate mode: the byte of 0x880 it cycles, the bits of
// that byte the cycle reads, the next codes, and the rate the new code's low
// four bits divide.
struct RateCycle
{
    int byte;
    unsigned char mask;
    QVector<QPair<unsigned char, unsigned char>> next;
    int base;
};
const RateCycle RateCycles[] = {
    {0, 0x0F, {{0x01, 0x08}, {0x08, 0x04}, {0x04, 0x02}, {0x02, 0x01}}, 1000},
    {1, 0xFF, {{0x88, 0x84}, {0x84, 0x82}, {0x82, 0x88}}, 8000},
};

// Leaves text as it was for a code the table does not list.
template<std::size_t N>
void pickRate(QString& text, unsigned char code, const RateText (&rates)[N])
{
    const auto found =
        std::find_if(std::begin(rates), std::end(rates), [code](const RateText& rate) { return rate.code == code; });
    if (found != std::end(rates))
        text = QLatin1String(found->text);
}

QString hex(unsigned value)
{
    return QString::number(value, 16);
}

QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray result;
    for (int value : values)
        result.append(char(value));
    return result;
}

} // namespace

DeviceTestModeFor54::DeviceTestModeFor54(QObject* parent)
    : FactoryPairingFor54(parent)
{
}

DeviceTestModeFor54::~DeviceTestModeFor54() = default;

QStringList DeviceTestModeFor54::extractChipModels(const QVector<int>& chipTypes) const
{
    return m_catalogue.models(chipTypes.toList(), -1, ModelData::factorySeriesText());
}

bool DeviceTestModeFor54::openDevice(QVariantMap params)
{
    m_wireless = params.value(QStringLiteral("ConnectType")).toString() == QLatin1String("wireless");
    qCDebug(lcDevice) << "无线? " << (m_wireless ? "true" : "false");
    replaceObjects(params);
    int found = 0;
    const QString path = findSingle(params, "Pid", "Iface", "Usage", &found);
    if (found != 1) {
        post(QStringLiteral("[错误] 未检测到设备"));
        return false;
    }
    if (!m_hid->openSingleDevice(path)) {
        post(QStringLiteral("[错误] 设备访问失败"));
        return false;
    }
    post(QStringLiteral("[信息] 设备打开成功"));
    return true;
}

bool DeviceTestModeFor54::opened()
{
    if (m_protocol)
        return true;
    qCCritical(lcDevice) << "test console used before a unit was opened";
    post(QStringLiteral("[错误] 设备未打开, 请先打开设备\n"));
    return false;
}

void DeviceTestModeFor54::postStart(const char* text)
{
    post(QLatin1Char('\n') + QString::fromUtf8(text));
}

void DeviceTestModeFor54::postEnd(const char* text)
{
    post(QString::fromUtf8(text) + QLatin1Char('\n'));
}

unsigned char DeviceTestModeFor54::target() const
{
    return m_wireless ? WirelessTarget : WiredTarget;
}

bool DeviceTestModeFor54::exchange(const QByteArray& request, unsigned char* reply)
{
    unsigned char buffer[HidReport::Size] = {};
    unsigned char answer[HidReport::Size] = {};
    std::memcpy(buffer, request.constData(), size_t(request.size()));
    m_protocol->sendMessage(answer, buffer, static_cast<unsigned char>(request.size()), true);
    if (reply)
        std::memcpy(reply, answer, sizeof answer);
    return answer[0] == HidReport::StatusOk;
}

void DeviceTestModeFor54::send(int command)
{
    if (!opened())
        return;
    const Command& row = Commands[command];
    if (row.start)
        postStart(row.start);
    const bool done = exchange(QByteArray(reinterpret_cast<const char*>(row.bytes), sizeof row.bytes));
    postEnd(done ? row.success : row.failure);
}

void DeviceTestModeFor54::enterMouseBootload()
{
    send(MouseBootload);
}
void DeviceTestModeFor54::enterDongleBootload()
{
    send(DongleBootload);
}
void DeviceTestModeFor54::enterNXPBootload()
{
    send(NxpBootload);
}
void DeviceTestModeFor54::testEntryMTPMode()
{
    send(MtpMode);
}
void DeviceTestModeFor54::writeWorkModeSingle()
{
    send(WorkSingle);
}
void DeviceTestModeFor54::writeWorkModeRF()
{
    send(WorkRf);
}
void DeviceTestModeFor54::writeWorkModelLF()
{
    send(WorkLf);
}
void DeviceTestModeFor54::writeWorkModelIF()
{
    send(WorkIf);
}
void DeviceTestModeFor54::writeWorkModelHF()
{
    send(WorkHf);
}
void DeviceTestModeFor54::writeWorkModelIntervalAdd()
{
    send(IntervalAdd);
}
void DeviceTestModeFor54::writeWorkModelIntervalReduce()
{
    send(IntervalReduce);
}
void DeviceTestModeFor54::writeWorkModelIntervalStop()
{
    send(IntervalStop);
}
void DeviceTestModeFor54::writeWorkModelOutputAdd5dbm()
{
    send(OutputAdd5);
}
void DeviceTestModeFor54::writeWorkModelOutput()
{
    send(Output0);
}
void DeviceTestModeFor54::writeWorkModelOutputReduce6dbm()
{
    send(OutputReduce6);
}
void DeviceTestModeFor54::writeWorkModelOutputReduce12dbm()
{
    send(OutputReduce12);
}
void DeviceTestModeFor54::writeWorkModelBreakTest()
{
    send(BreakTest);
}
void DeviceTestModeFor54::writeWorkModel2Mbps()
{
    send(Rate2Mbps);
}
void DeviceTestModeFor54::writeWorkModel1Mbps()
{
    send(Rate1Mbps);
}

bool DeviceTestModeFor54::enterFCC()
{
    if (!opened())
        return false;
    postStart("[信息] 执行进入FCC");
    const bool done = exchange(bytes({0x06, target(), 0xA1, 0x04}));
    postEnd(done ? "[信息] 执行进入FCC成功" : "[错误] 执行进入FCC失败");
    return done;
}

void DeviceTestModeFor54::enterMouseTest(int a, int b, char c, int)
{
    if (!opened())
        return;
    postStart("[信息] 进入测试模式");
    const bool done = exchange(bytes({0x06, target(), 0xD1, a & 0xFF, b & 0xFF, quint8(c)}));
    postEnd(done ? "[信息] 执行进入测试模式成功" : "[错误] 执行进入测试模式失败");
}

void DeviceTestModeFor54::testReadCmdWithBootloadPid(unsigned char address, unsigned char)
{
    if (!opened())
        return;
    postStart("[信息] 接收器-读取BOOTLOAD PID");
    unsigned char reply[HidReport::Size] = {};
    const bool done = exchange(bytes({0x06, 0xA3, 0xA4, 0x04, address}), reply);
    for (int i = 0; i < EepromLoggedBytes; ++i)
        qCDebug(lcDevice).noquote() << QStringLiteral("pbuf[%1] 0x%2").arg(i).arg(hex(reply[i]));
    if (done) {
        post(QStringLiteral("[信息] 读取成功,addr:0x") + hex(address) + QStringLiteral(" 测试读取EEPROM命令:0x")
             + hex(reply[5]) + QStringLiteral(" 0x") + hex(reply[4]));
    } else {
        post(QStringLiteral("[错误] 测试读取EEPROM命令发送失败"));
    }
}

void DeviceTestModeFor54::testReadCmd1()
{
    for (unsigned char address : {0x1C, 0x3C, 0x40})
        testReadCmdWithBootloadPid(address, 0);
}

void DeviceTestModeFor54::testWriteCmdWithBootloadPid(unsigned char address, unsigned char b, unsigned char c,
                                                      unsigned char d)
{
    if (!opened())
        return;
    postStart("[信息] 接收器-写入BOOTLOAD PID");
    const bool done = exchange(bytes({0x06, 0xA3, 0xA5, 0x04, address, b, 0, 0, c, d, 0}));
    postEnd(done ? "[信息] 测试写入EEPROM命令成功" : "[错误] 测试写入EEPROM命令失败");
}

void DeviceTestModeFor54::testWriteCmd1()
{
    for (unsigned char address : {0x1C, 0x3C, 0x40})
        testWriteCmdWithBootloadPid(address, 0, 3, 0x30);
}

void DeviceTestModeFor54::testWriteCmd2()
{
    for (unsigned char address : {0x1C, 0x3C, 0x40})
        testWriteCmdWithBootloadPid(address, 0, 2, 0x30);
}

void DeviceTestModeFor54::clearDongleRFAddr()
{
    if (!opened())
        return;
    postStart("[信息] 接收器-执行擦除RF地址信息");
    postStart("[信息] 接收器-执行进入MTP模式");
    unsigned char buffer[HidReport::Size] = {0x06, 0xA0, 0x85};
    if (m_protocol->sendMessage(buffer, buffer, 3, true) != 1) {
        postEnd("[错误] 接收器进入MTP模式失败");
        return;
    }
    post(QStringLiteral("[信息] 接收器进入MTP模式成功"));
    post(QStringLiteral("[信息] 接收器-执行将对码标志设置为 0xffffffff"));
    const auto writeAll = [this](const quint32(&addresses)[3], quint32 value) {
        return std::all_of(std::begin(addresses), std::end(addresses),
                           [&](quint32 address) { return writeDongleMemory(address, FactoryRecord::word(value)); });
    };
    if (!writeAll(PairingFlags, ErasedFlag)) {
        postEnd("[错误] 接收器将对码标志设置为 0xffffffff 失败");
        return;
    }
    post(QStringLiteral("[信息] 接收器将对码标志设置为 0xffffffff 成功"));
    postEnd(writeAll(PairingAddresses, ErasedAddress) ? "[信息] 接收器将将对码地址置为0xFDEDB311 成功"
                                                      : "[错误] 接收器将将对码地址置为0xFDEDB311 失败");
}

DeviceTestModeFor54::MemoryWord DeviceTestModeFor54::readWord(quint32 address)
{
    unsigned char buffer[HidReport::Size] = {};
    buffer[0] = WordRead;
    qToLittleEndian(address, buffer + 1);
    MemoryWord word;
    word.read = m_protocol->getDeviceMemory(buffer, FactoryRecord::FrameHead) && buffer[0] == HidReport::StatusOk;
    std::copy(buffer + MemoryDataByte, buffer + MemoryDataByte + 4, word.bytes);
    return word;
}

void DeviceTestModeFor54::setSlight(int height)
{
    if (!opened())
        return;
    postStart("[信息] 接收器-执行更改静默高度");
    const bool done = writeDeviceMemory(SilentHeightWord, bytes({height & 0xFF, 0x01, 0x00, 0x03}));
    post(done ? QStringLiteral("[信息] 接收器-执行更改静默高度成功")
              : QStringLiteral("[错误] 接收器-执行更改静默高度失败"));
}

void DeviceTestModeFor54::setSlientValue(int step)
{
    if (!opened())
        return;
    postStart("[信息] 执行写入静默高度");
    const MemoryWord word = readWord(SilentHeightWord);
    if (!word.read) {
        postEnd("[错误] 执行写入静默高度失败,读取内存失败");
        return;
    }
    const QByteArray data = bytes({(step + 1) & 0xFF, word.bytes[1], word.bytes[2], word.bytes[3]});
    postEnd(writeDeviceMemory(SilentHeightWord, data) ? "[信息] 执行写入静默高度成功" : "[错误] 执行写入静默高度失败");
}

float DeviceTestModeFor54::getSilentValue()
{
    if (!opened())
        return -1.0f;
    postStart("[信息] 执行读取静默高度");
    const MemoryWord word = readWord(SilentHeightWord);
    if (!word.read) {
        postEnd("[错误] 执行读取静默高度失败,读取内存失败");
        return -1.0f;
    }
    postEnd("[信息] 执行读取静默高度成功");
    return float(1.0 + 0.1 * (int(word.bytes[0]) - 1));
}

void DeviceTestModeFor54::setReportValue(int index)
{
    if (!opened())
        return;
    postStart("[信息] 执行修改回报率");
    // Code 0 would leave the unit without a report rate.
    if (index < 0 || index >= int(std::size(RateCodes))) {
        qCCritical(lcDevice) << "report-rate index" << index << "refused";
        postEnd(QStringLiteral("[错误] 执行修改回报率失败,无效的回报率索引 %1").arg(index).toUtf8().constData());
        return;
    }
    const MemoryWord word = readWord(ReportRateWord);
    if (!word.read) {
        postEnd("[错误] 执行修改回报率失败,读取内存失败");
        return;
    }
    const QByteArray data = bytes({RateCodes[index], word.bytes[1], word.bytes[2], word.bytes[3]});
    postEnd(writeDeviceMemory(ReportRateWord, data) ? "[信息] 执行修改回报率成功" : "[错误] 执行修改回报率失败");
}

void DeviceTestModeFor54::setReportValue_4k()
{
    if (!opened())
        return;
    postStart("[信息] 执行切换回报率");
    const MemoryWord rates = readWord(ReportRateWord);
    const MemoryWord mode = rates.read ? readWord(RateModeWord) : MemoryWord();
    if (!mode.read) {
        postEnd("[错误] 执行切换回报率失败,写入内存失败-1");
        return;
    }
    if (mode.bytes[1] >= std::size(RateCycles)) {
        qCCritical(lcDevice) << "report-rate mode" << mode.bytes[1] << "has no rate cycle";
        postEnd(QStringLiteral("[错误] 执行切换回报率失败,未知的回报率模式 0x%1")
                    .arg(hex(mode.bytes[1]))
                    .toUtf8()
                    .constData());
        return;
    }
    const RateCycle& cycle = RateCycles[mode.bytes[1]];
    const unsigned char current = rates.bytes[cycle.byte] & cycle.mask;
    const auto next =
        std::find_if(cycle.next.begin(), cycle.next.end(),
                     [current](const QPair<unsigned char, unsigned char>& step) { return step.first == current; });
    // An unknown code has no next rate, and its rate would divide by zero.
    if (next == cycle.next.end()) {
        qCCritical(lcDevice) << "report-rate code" << current << "has no next rate";
        postEnd(
            QStringLiteral("[错误] 执行切换回报率失败,未知的回报率代码 0x%1").arg(hex(current)).toUtf8().constData());
        return;
    }
    QByteArray data(reinterpret_cast<const char*>(rates.bytes), 4);
    data[cycle.byte] = char(next->second);
    if (!writeDeviceMemory(ReportRateWord, data)) {
        postEnd("[错误] 执行切换回报率失败");
        return;
    }
    postEnd("[信息] 执行切换回报率成功");
    const QString rate = QString::number(cycle.base / (next->second & 0x0F)) + QStringLiteral("Hz");
    qCDebug(lcDevice).noquote() << "msg:" << rate;
    post(rate);
}

int DeviceTestModeFor54::getReportValue()
{
    if (!opened())
        return 0;
    postStart("[信息] 执行读取回报率");
    const MemoryWord word = readWord(ReportRateWord);
    if (!word.read) {
        postEnd("[错误] 发送失败: 读取回报率");
        return 0;
    }
    QString text;
    pickRate(text, word.bytes[0], Rates1K);
    post(QStringLiteral("[信息] 1K接收器回报率: ") + text + QLatin1Char('\n'));
    pickRate(text, word.bytes[1], Rates4K);
    post(QStringLiteral("[信息] 4K接收器回报率: ") + text + QLatin1Char('\n'));
    pickRate(text, word.bytes[2], Rates4K);
    post(QStringLiteral("[信息] USB回报率: ") + text + QLatin1Char('\n'));
    return text.remove(QStringLiteral("Hz")).toInt();
}
