#include "FuzzSupport.h"

#include "core/DeviceTiming.h"
#include "keyboard/KeyboardTiming.h"
#include "mouse/MouseTiming.h"
#include "protocol/ProtocolTiming.h"
#include "transport/BleTiming.h"

#include <QApplication>
#include <QLoggingCategory>
#include <QStandardPaths>

#include <algorithm>

namespace Fuzz {

namespace {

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

    ProtocolTiming protocol;
    protocol.bulkReplyMs = 5;
    protocol.nearLinkReplyMs = 5;
    protocol.bleReplyMs = 5;
    protocol.pairingPolls = 2;
    protocol.pairingPollIntervalMs = 1;
    protocol.calibrationDelayMs = 0;
    protocol.wirelessCalibrationDelayMs = 0;
    ProtocolTiming::setForTest(protocol);
    DeviceTiming device;
    device.pairListPauseMs = 0;
    device.profileNameDelayMs = 0;
    DeviceTiming::setForTest(device);
    MouseTiming mouse;
    mouse.resetSettleMs = 0;
    mouse.macroSettleMs = 0;
    MouseTiming::setForTest(mouse);
    KeyboardTiming::setWaitsForTest(false);
    BleTiming::setDivisorForTests(100);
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
