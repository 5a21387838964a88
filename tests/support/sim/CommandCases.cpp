#include "CommandCases.h"

namespace CommandCases {

QByteArray frame(const char* hex, int length)
{
    return QByteArray::fromHex(hex).leftJustified(length, '\0');
}

Call withBuffer(const std::function<int(BaseProtocol&, ReportSpan)>& call, const QByteArray& payload)
{
    return [call, payload](BaseProtocol& protocol) {
        unsigned char buffer[65] = {};
        std::copy(payload.begin(), payload.end(), buffer);
        return call(protocol, buffer);
    };
}

void addColumns()
{
    QTest::addColumn<SimFirmware::Config>("config");
    QTest::addColumn<Call>("call");
    QTest::addColumn<QByteArray>("request");
    QTest::addColumn<Results>("results");
}

void addRow(const char* name, const SimFirmware::Config& config, const Call& call, const QByteArray& request,
            const Results& results)
{
    QTest::newRow(name) << config << call << request << results;
}

void check()
{
    QFETCH(SimFirmware::Config, config);
    QFETCH(Call, call);
    QFETCH(QByteArray, request);
    QFETCH(Results, results);
    for (Answer answer : {Accepts, Refuses, Silent}) {
        SimConnection connection(config);
        if (answer == Refuses)
            connection.firmware.failNext(SimFirmware::StatusError);
        else if (answer == Silent)
            connection.device->queueReply(SimReply {});
        const int result = call(*connection.protocol);
        QCOMPARE(connection.device->writes(), QList<QByteArray> {request});
        QCOMPARE(result, results[answer]);
    }
}

void addRefusalColumns()
{
    QTest::addColumn<SimFirmware::Config>("config");
    QTest::addColumn<QList<int>>("dropped");
    QTest::addColumn<Call>("call");
    QTest::addColumn<int>("result");
}

void addRefusal(const char* name, const SimFirmware::Config& config, const QList<int>& droppedCommands,
                const Call& call, int result)
{
    QTest::newRow(name) << config << droppedCommands << call << result;
}

void checkRefusal()
{
    QFETCH(SimFirmware::Config, config);
    QFETCH(QList<int>, dropped);
    QFETCH(Call, call);
    QFETCH(int, result);
    SimConnection connection(config);
    for (int commandId : dropped)
        connection.protocol->dropCommand(quint16(commandId));
    QCOMPARE(call(*connection.protocol), result);
    QVERIFY(connection.device->writes().isEmpty());
}

SimFirmware::Config wiredKeyboard()
{
    return {QStringLiteral("wired"), QStringLiteral("Sim Keyboard"), 0, 0};
}

// A keyboard's: a mouse's of this chip waits 80 ms around every request.
SimFirmware::Config wirelessReceiver()
{
    return {QStringLiteral("wireless"), QStringLiteral("Sim Keyboard"), 0, 0};
}

SimFirmware::Config interruptReceiver()
{
    return {QStringLiteral("wireless"), QStringLiteral("Sim Mouse"), 1, 18};
}

SimFirmware::Config station()
{
    return {QStringLiteral("wired"), QStringLiteral("Sim Station"), 5, 0};
}

SimFirmware::Config headset()
{
    return {QStringLiteral("wired"), QStringLiteral("Sim Headset"), 3, 0};
}

} // namespace CommandCases
