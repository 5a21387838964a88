#pragma once

#include "core/TavixDeviceGlobal.h"

#include <QMap>
#include <QString>
#include <QStringList>
#include <QThread>
#include <QVariant>

#include <memory>

class BaseProtocol;
class UHid;

// Production-line pairing: writes one RF address into a wireless device
// attached to the station by its cable, then into the device's receiver, so
// the two leave the line paired. A station makes one object per unit, hands
// it both parameter maps and the RF address with SetParameters, connects to
// postMsg and pairingFinish and starts the thread; every step reports a line
// for the station's log, and the run ends with pairingFinish.
//
// This class carries the sequence and memory layout of the Realtek-based
// products; the subclasses replace single steps.
class TAVIX_DEVICE_EXPORT FactoryPairingForRealtek : public QThread
{
    Q_OBJECT

public:
    explicit FactoryPairingForRealtek(QObject* parent = nullptr);
    ~FactoryPairingForRealtek() override;

    // Called before the thread starts. Both units get rfAddress.
    virtual void SetParameters(QMap<QString, QVariant> deviceParams, QMap<QString, QVariant> receiverParams,
                               quint32 rfAddress);

    // The wired-device step, on a copy of the device map.
    virtual bool setDeviceRF(QMap<QString, QVariant> params);
    // The receiver step, on a copy of the receiver map.
    virtual bool setDongleRF(QMap<QString, QVariant> params);
    // The device record at 0x14: [5A][RF] three times.
    virtual bool updateDeviceRFAddress(quint32 rf);
    // The receiver records: RF 5A RF 5A RF at 0x20, then 5A at 0x08.
    virtual bool updateDongleRFAddress(quint32 rf);
    // Gives the opened receiver a new product id: true once it accepted.
    virtual bool ChangePid(int pid);

    quint32 deviceRfAddress() const { return m_deviceRf; }
    quint32 receiverRfAddress() const { return m_receiverRf; }

signals:
    void postMsg(QString msg);
    void pairingFinish(bool state);

protected:
    enum class Memory { Device, Receiver, RadioModule };
    enum class PidChange { Changed, Refused, Failed };
    // How a cable-attached unit is searched for.
    struct UnitSearch
    {
        int retryMs;
        // An entry without a path fails at once; otherwise its open fails.
        bool checkPath;
    };

    void run() override;

    // A line of the step log and the outcome, through the signals of the
    // class that declares them nearest.
    virtual void post(const QString& line);
    virtual void finish(bool paired);
    // False, with an error line and the failed outcome, for a run without
    // parameters.
    bool parametersReady();

    // A transport and a protocol object framed by the map, replacing any.
    void replaceObjects(const QVariantMap& framing);
    void releaseObjects();
    // The paths of the interfaces with these ids in the map's keys, in the
    // listing's order.
    QStringList unitPaths(const QVariantMap& params, const char* pidKey, const char* ifaceKey, const char* usageKey);
    // The "path" of the single interface with these ids in the map's keys;
    // found counts the interfaces listed.
    QString findSingle(const QVariantMap& params, const char* pidKey, const char* ifaceKey, const char* usageKey,
                       int* found);
    // Finds and opens the cable-attached unit the map names, with fresh
    // objects for each attempt: false once it gave up, after its line.
    bool openWiredUnit(const QVariantMap& params, const UnitSearch& search);
    // Sends one memory frame: refused, with a line and nothing sent, when it
    // does not fit one report.
    bool sendFrame(Memory memory, const QByteArray& frame);
    bool writeRecord(Memory memory, quint32 address, const QByteArray& data);
    // The receiver found under "CurrentPid" takes pid.
    PidChange changeReceiverPid(const QVariantMap& params, int currentPid, int pid);
    // MTP mode, the records and the restart of the opened receiver.
    bool writeOpenedReceiver();
    // One memory frame, its failure logged as "<name> Fail! addr=".
    bool writeLogged(Memory memory, quint32 address, const QByteArray& data, const char* name);
    // The low byte of value at a device-memory address; a failure is only
    // logged. False without a protocol object, with nothing sent.
    bool writeTypeByte(quint32 address, int value, const char* failure);
    // The cable-attached mouse's sensor code in decimal, or empty after an
    // error line; the mouse stays open.
    QString querySensorCode();

    // The nRF54 receiver's steps. Finds and opens the one receiver these
    // keys of the map name: false after its line.
    bool openReceiver(const QVariantMap& params, const char* pidKey, const char* ifaceKey, const char* usageKey);
    bool enterReceiverMtp();
    // RF at 0x20, 5A at 0x08 and the backup [5A][RF] twice at 0x24.
    bool writeReceiverRecords(quint32 rf);
    // The product id at 0x04, 0x14 and 0x18 when it changes, then the line
    // and the pause before the reset.
    bool writeReceiverPid(int currentPid, int targetPid);
    bool resetReceiver();
    static QString pidChangeLine(int from, int to);

    // Counts one more failure in a row: true when it is the limit's.
    static bool reachedLimit(int& count, int limit);
    static void pause(int ms);
    static int intParam(const QVariantMap& params, const char* key);
    void logIds(const char* head, int vid, const char* pidName, int pid, int iface) const;

    QMap<QString, QVariant> m_deviceParams;
    QMap<QString, QVariant> m_receiverParams;
    quint32 m_deviceRf = 0;
    quint32 m_receiverRf = 0;
    bool m_running = true;
    std::unique_ptr<UHid> m_hid;
    std::unique_ptr<BaseProtocol> m_protocol;

private:
    bool m_parametersSet = false;
};
