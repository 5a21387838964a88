#pragma once

#include "FactoryCatalogue.h"
#include "FactoryPairingForRealtek.h"

#include <QStringList>

#include <atomic>

// The production-line writer of the internet-bar mice and their receivers.
// One run serves one unit, chosen with setPairType: in mouse mode it writes
// the mouse's paired-receiver record, its device ID, key and roller types
// and target product id over its cable, then restarts it; in receiver mode
// it writes the receiver's RF records, the production serial number and,
// when asked, a new product id, then resets it. Beside the run it offers the
// internet-bar catalogue's model lists and lookups, the serial number's text
// for a label and the mouse's sensor code.
//
// The class declares postMsg and pairingFinish again: a station connects to
// these.
class TAVIX_DEVICE_EXPORT FactoryPairingFor54InternetBar : public FactoryPairingForRealtek
{
    Q_OBJECT

public:
    enum PairType { MouseMode = 0, ReceiverMode = 1 };

    explicit FactoryPairingFor54InternetBar(QObject* parent = nullptr);
    ~FactoryPairingFor54InternetBar() override;

    // Replaces the catalogue copy the lists and lookups read.
    void setCatalogue(DeviceCatalogue rows);

    // Mice of chip type 11 or 6; stations (device type 5) of chip type 11.
    QStringList extract54InternetBarMsModels() const;
    QStringList extract54InternetBarDgModels() const;
    int getChipTypeByDeviceName(const QString& name) const;
    quint16 getMsPidFromDeviceName(const QString& name) const;
    quint16 getDgPidFromDeviceName(const QString& name) const;

    // The cable-attached mouse's sensor code in decimal, or empty after an
    // error line. Not called while the thread runs.
    QString getMouseSensorCode();

    // The serial number of the next unit: the two codes, today's year code
    // and ISO week, and the low 16 bits of counter. The caller advances the
    // counter. The receiver step is refused until this has run.
    void initSerinalNumberItem(int firstCode, int secondCode, unsigned long counter);
    // Eight upper-case hexadecimal digits, as the label shows it.
    void getSerinalNumber(QString& out) const;
    // The 32-bit value the receiver stores, little-endian.
    quint32 serialNumber() const;

    // True once a step told its unit to restart, until the caller clears it.
    void setReloading(bool reloading);
    bool getReloading() const;

    // MouseMode or ReceiverMode; any other value makes the run end at once,
    // with no line and no outcome.
    void setPairType(int type);

    bool pairingMouseDevice(QMap<QString, QVariant> params);
    bool pairingDongleDevice(QMap<QString, QVariant> params);

    // One byte at the key-type (0x58), roller-type (0x5C) or send-package
    // type (0x60) address of the opened mouse; false with nothing sent
    // before a step opened one.
    virtual bool setKeyType(int value);
    virtual bool setRollerType(int value);
    virtual bool setSendPackageType(int value);
    bool writeDeviceMemory(quint32 address, const QByteArray& data);
    bool writeDongleMemory(quint32 address, const QByteArray& data);

    // The four ID bytes of a station's "ID" text (hexadecimal, most
    // significant first); false when it holds fewer than four.
    static bool decodeDeviceId(const QString& text, quint32* id);

signals:
    void postMsg(QString msg);
    void pairingFinish(bool state);

protected:
    void run() override;
    void post(const QString& line) override;
    void finish(bool paired) override;

private:
    // Reads the paired-receiver record and writes it back three times, at
    // least one receiver counted: Failed only when a write failed.
    enum class RecordOutcome { Written, Unread, Failed };
    RecordOutcome rewritePairedRecord();
    // The ID at 0x78, then the key and roller types the model name asks for.
    bool writeIdAndTypes(quint32 id, const QString& text);
    bool writeTargetPid(int pid, int targetPid);
    bool restartMouse();
    bool writeSerialNumber();

    FactoryCatalogue m_catalogue;
    quint32 m_keyTypeAddress = 0x58;
    quint32 m_rollerTypeAddress = 0x5C;
    quint32 m_sendPackageTypeAddress = 0x60;
    int m_pairType = MouseMode;
    quint16 m_serialCounter = 0;
    quint16 m_serialCode = 0;
    bool m_serialSet = false;
    std::atomic<bool> m_reloading {false};
};
