#include "SerialPortManager.h"

#include "TransportTiming.h"
#include "platform/SerialPortList.h"

#include "core/GuiThreadExchanges.h"

#include <QEventLoop>
#include <QLoggingCategory>
#include <QMetaEnum>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <cctype>

namespace {

Q_LOGGING_CATEGORY(lcSerial, "tavix.transport.serial")

constexpr char SlipEnd = char(0xC0);

bool isHexPair(const QString& pair)
{
    return std::all_of(pair.begin(), pair.end(),
                       [](QChar c) { return std::isxdigit(static_cast<unsigned char>(c.toLatin1())) != 0; });
}

const char* errorName(QSerialPort::SerialPortError error)
{
    return QMetaEnum::fromType<QSerialPort::SerialPortError>().valueToKey(error);
}

} // namespace

SerialPortManager::SerialPortManager(QObject* parent)
    : QObject(parent)
    , m_port(new QSerialPort(this))
{
    connect(m_port, &QSerialPort::readyRead, this, &SerialPortManager::handleReadyRead);
    connect(m_port, &QSerialPort::errorOccurred, this, &SerialPortManager::handleError);
}

SerialPortManager::~SerialPortManager()
{
    closePort();
}

bool SerialPortManager::searchDeviceSerialPort(unsigned short vid, unsigned short pid)
{
    for (const SerialPortEntry& port : SerialPortList::available()) {
        if (port.hasIds && port.vendorId == vid && port.productId == pid) {
            qCInfo(lcSerial) << "找到目标设备：" << port.portName;
            return initSerialPort(port.portName, QSerialPort::Baud115200, QSerialPort::Data8, QSerialPort::NoParity,
                                  QSerialPort::OneStop);
        }
    }
    qCInfo(lcSerial) << "****升级过程中未找到目标设备****";
    return false;
}

bool SerialPortManager::initSerialPort(const QString& portName, QSerialPort::BaudRate baudRate,
                                       QSerialPort::DataBits dataBits, QSerialPort::Parity parity,
                                       QSerialPort::StopBits stopBits)
{
    m_port->setPortName(portName);
    m_port->setBaudRate(baudRate);
    m_port->setDataBits(dataBits);
    m_port->setParity(parity);
    m_port->setStopBits(stopBits);
    m_port->setFlowControl(QSerialPort::NoFlowControl);
    for (int attempt = 1; attempt <= SerialTiming::OpenAttempts; ++attempt) {
        if (openPort()) {
            raiseLines();
            return true;
        }
        qCInfo(lcSerial) << "串口打开失败:" << m_port->errorString() << " 尝试次数:" << attempt;
        qCInfo(lcSerial) << "Error code:" << errorName(m_port->error());
        emit errorOccurred(m_port->errorString());
        closePort();
        QThread::msleep(SerialTiming::OpenRetryPauseMs);
    }
    return false;
}

bool SerialPortManager::openPort()
{
    GuiThreadExchanges::check("serial open");
    m_settingUp = true;
    const bool opened = m_port->open(QIODevice::ReadWrite);
    m_settingUp = false;
    return opened;
}

// Boot loaders that watch the modem lines see them raised; a port without
// them (some adapters, a pseudo-terminal) stays open all the same.
void SerialPortManager::raiseLines()
{
    m_settingUp = true;
    const bool raised = m_port->setDataTerminalReady(true) && m_port->setRequestToSend(true);
    m_settingUp = false;
    if (!raised) {
        qCInfo(lcSerial) << "DTR/RTS not available:" << m_port->errorString();
        m_port->clearError();
    }
}

void SerialPortManager::sendData(const QByteArray& data)
{
    GuiThreadExchanges::check("serial write");
    if (!m_port->isOpen()) {
        emit errorOccurred(QStringLiteral("串口未打开"));
        return;
    }
    m_waitingForResponse = false;
    const qint64 written = m_port->write(data);
    if (written < 0)
        emit errorOccurred(QStringLiteral("发送失败: ") + m_port->errorString());
    else if (written < data.size())
        emit errorOccurred(QStringLiteral("数据未完全发送"));
    else
        m_port->waitForBytesWritten(SerialTiming::WriteOutMs);
}

bool SerialPortManager::sendDataAndWaitForResponse(const QByteArray& request, QByteArray& response, int timeoutMs,
                                                   bool endRequired)
{
    GuiThreadExchanges::check("serial exchange");
    if (!m_port->isOpen()) {
        fail(QStringLiteral("Serial port is not open"));
        return false;
    }
    m_responseBuffer.clear();
    m_waitingForResponse = true;
    const qint64 written = m_port->write(request);
    if (written < 0) {
        fail(QStringLiteral("Failed to write data to serial port: ") + m_port->errorString());
        return false;
    }
    if (written < request.size()) {
        fail(QStringLiteral("Failed to write all data to serial port"));
        return false;
    }

    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    timer.setTimerType(Qt::PreciseTimer);
    bool timedOut = false;
    connect(this, &SerialPortManager::responseReceived, &loop, &QEventLoop::quit);
    connect(&timer, &QTimer::timeout, &loop, [&] {
        timedOut = true;
        loop.quit();
    });
    timer.start(timeoutMs);
    loop.exec();

    if (timedOut) {
        fail(QStringLiteral("Response timeout after %1ms").arg(timeoutMs));
        return false;
    }
    timer.stop();
    if (endRequired && !isResponseComplete(m_responseBuffer)) {
        fail(QStringLiteral("Incomplete response received"));
        return false;
    }
    response = m_responseBuffer;
    return true;
}

void SerialPortManager::fail(const QString& message)
{
    m_lastError = message;
    emit errorOccurred(message);
}

QString SerialPortManager::lastError() const
{
    return m_lastError;
}

void SerialPortManager::closePort()
{
    if (!m_port->isOpen())
        return;
    GuiThreadExchanges::check("serial close");
    m_port->close();
}

bool SerialPortManager::isResponseComplete(const QByteArray& data)
{
    int start = 0;
    while (start < data.size() && data.at(start) == SlipEnd)
        ++start;
    return start < data.size() && data.indexOf(SlipEnd, start) >= 0;
}

QByteArray SerialPortManager::hexStringToByteArray(const QString& hex)
{
    const QString digits = hex.simplified().remove(QLatin1Char(' '));
    QByteArray bytes;
    for (int i = 0; i < digits.size(); i += 2) {
        const QString pair = digits.mid(i, 2);
        if (!isHexPair(pair)) {
            qCInfo(lcSerial) << "无效的十六进制字符: " << pair;
            return QByteArray();
        }
        bytes.append(char(pair.toUInt(nullptr, 16)));
    }
    return bytes;
}

QString SerialPortManager::getDefaultPortName()
{
    return QStringLiteral("/dev/tty.usbserial-A4001ABC");
}

void SerialPortManager::handleReadyRead()
{
    if (m_waitingForResponse) {
        m_responseBuffer.append(m_port->readAll());
        if (isResponseComplete(m_responseBuffer))
            emit responseReceived(m_responseBuffer);
        return;
    }
    const QByteArray chunk = m_port->readAll();
    if (!chunk.isEmpty())
        emit dataReceived(chunk);
}

void SerialPortManager::handleError(QSerialPort::SerialPortError error)
{
    if (error == QSerialPort::NoError || m_settingUp)
        return;
    const QString message = QStringLiteral("串口错误: ") + m_port->errorString();
    qCInfo(lcSerial) << message;
    emit errorOccurred(message);
    closePort();
}
