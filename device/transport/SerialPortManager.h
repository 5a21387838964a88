#pragma once

#include "core/TavixDeviceGlobal.h"

#include <QByteArray>
#include <QObject>
#include <QSerialPort>
#include <QString>

// The serial channel of the boot loaders that sit behind a USB serial port.
// Received bytes either stream out through dataReceived, or, after a waiting
// send, collect into the reply of that request until a SLIP frame ends. Used
// from one thread; the waiting send runs a local event loop on it.
class TAVIX_DEVICE_EXPORT SerialPortManager : public QObject
{
    Q_OBJECT

public:
    explicit SerialPortManager(QObject* parent = nullptr);
    ~SerialPortManager() override;

    // Opens the first port of the device with these USB ids at 115200 8N1.
    bool searchDeviceSerialPort(unsigned short vid, unsigned short pid);
    // Configures the port (no flow control) and opens it, trying five times.
    bool initSerialPort(const QString& portName, QSerialPort::BaudRate baudRate, QSerialPort::DataBits dataBits,
                        QSerialPort::Parity parity, QSerialPort::StopBits stopBits);
    // Sends without waiting for a reply; received bytes stream out again.
    void sendData(const QByteArray& data);
    // Sends a request and collects its reply until a SLIP frame ends or
    // timeoutMs pass; false with errorOccurred on any failure. Bytes arriving
    // later are collected too, until the next sendData.
    bool sendDataAndWaitForResponse(const QByteArray& request, QByteArray& response, int timeoutMs, bool endRequired);
    void closePort();
    // The message of the last failed waiting send.
    QString lastError() const;

    // True once an end byte (0xC0) follows at least one byte that is not
    // one: a leading end byte only opens a frame.
    static bool isResponseComplete(const QByteArray& data);
    // Hex pairs, white space ignored; empty at the first pair that is not hex.
    static QByteArray hexStringToByteArray(const QString& hex);
    static QString getDefaultPortName();

signals:
    void dataReceived(QByteArray data);
    void errorOccurred(QString error);
    void responseReceived(QByteArray response);

private slots:
    void handleReadyRead();
    void handleError(QSerialPort::SerialPortError error);

private:
    bool openPort();
    void raiseLines();
    void fail(const QString& message);

    QSerialPort* m_port;
    bool m_waitingForResponse = false;
    QByteArray m_responseBuffer;
    QString m_lastError;
    // While the port is being opened or its lines raised, errors are the
    // caller's to report.
    bool m_settingUp = false;
};
