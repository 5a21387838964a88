#include "FuzzSupport.h"
#include "OpenedBleDevice.h"
#include "OpenedModel.h"

#include "core/BaseDevice.h"

#include "core/DeviceTiming.h"
#include "keyboard/KeyboardTiming.h"
#include "mouse/MouseTiming.h"
#include "protocol/ProtocolTiming.h"
#include "transport/BleTiming.h"
#include "transport/TransportTiming.h"

#include <QApplication>
#include <QEventLoop>
#include <QLoggingCategory>
#include <QStandardPaths>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace Fuzz {

namespace {

constexpr int OpenWaitMs = 2000;

void discard(QtMsgType, const QMessageLogContext&, const QString&) { }

} // namespace

const Target* find(const QString& name)
{
    for (const Target& target : targets()) {
        if (name == QLatin1String(target.name))
            return &target;
    }
    return nullptr;
}

void setUp(int& argc, char** argv)
{
    QStandardPaths::setTestModeEnabled(true);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    if (!QCoreApplication::instance())
        new QApplication(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("*=false"));
    qInstallMessageHandler(discard);

    // The simulated devices answer from memory before the request returns:
    // a reply not there within a millisecond never comes.
    ProtocolTiming protocol;
    protocol.bulkReplyMs = 1;
    protocol.nearLinkReplyMs = 1;
    protocol.bleReplyMs = 1;
    protocol.pairingPolls = 2;
    protocol.pairingPollIntervalMs = 1;
    protocol.calibrationDelayMs = 0;
    protocol.wirelessCalibrationDelayMs = 0;
    protocol.framingDelayPercent = 0;
    ProtocolTiming::setForTest(protocol);
    TransportTiming transport;
    transport.inputReadMs = 1;
    transport.bolutekReadMs = 1;
    transport.reportReadMs = 1;
    transport.listenPauseUs = 0;
    transport.busyRetryCount = 5;
    transport.busyRetryPauseUs = 0;
    transport.ignoreIdRetryCount = 5;
    transport.ignoreIdRetryPauseMs = 0;
    TransportTiming::setForTest(transport);
    DeviceTiming device;
    device.pairListPauseMs = 0;
    device.profileNameDelayMs = 0;
    DeviceTiming::setForTest(device);
    MouseTiming mouse;
    mouse.resetSettleMs = 0;
    mouse.macroSettleMs = 0;
    mouse.dpiListPauseMs = 0;
    mouse.keyListPauseMs = 0;
    mouse.macroReadPauseMs = 0;
    mouse.interruptReplyMs = 1;
    MouseTiming::setForTest(mouse);
    KeyboardTiming::setWaitsForTest(false);
    BleTiming::setDivisorForTests(1000);
}

void closeOpened()
{
    OpenedModel::closeAll();
    OpenedBleDevice::closeAll();
}

void check(bool holds, const char* property)
{
    if (holds)
        return;
    std::fprintf(stderr, "Broken: %s\n", property);
    std::abort();
}

bool open(BaseDevice& device, const QString& path, const QString& identifier)
{
    QEventLoop loop;
    bool opened = false;
    QObject::connect(&device, &BaseDevice::emitOpenDeviceSucceed, &loop, [&] {
        opened = true;
        loop.quit();
    });
    QObject::connect(&device, &BaseDevice::emitOpenDeviceFail, &loop, &QEventLoop::quit);
    QTimer::singleShot(OpenWaitMs, &loop, &QEventLoop::quit);
    if (!device.openDevice(path, QString(), identifier, device.getConnectType()))
        return false;
    loop.exec();
    return opened;
}

quint8 Input::byte()
{
    return atEnd() ? 0 : quint8(m_bytes.at(m_at++));
}

QByteArray Input::take(int count)
{
    const int available = std::clamp(int(m_bytes.size()) - m_at, 0, std::max(count, 0));
    const QByteArray taken = m_bytes.mid(m_at, available);
    m_at += available;
    return taken;
}

QByteArray Input::piece()
{
    return take(byte());
}

QByteArray Input::rest()
{
    return take(int(m_bytes.size()) - m_at);
}

} // namespace Fuzz
