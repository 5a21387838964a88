#pragma once

#include "FactoryCatalogue.h"
#include "FactoryPairingForRealtek.h"

#include <QStringList>
#include <QVector>

// The production-line writer of nRF54-based mice and their receivers. The
// wired-device step writes the mouse's RF records, its paired-receiver slot,
// its key and roller types and its product id, then restarts it; the
// receiver step puts the one receiver into MTP mode, writes its RF records
// and, when asked, its new product id three times, then resets it. Beside
// the run it offers the memory-write helpers of its subclasses, model lists
// and lookups in its catalogue copy, and the mouse's sensor code.
//
// The class declares postMsg and pairingFinish again: a station connects to
// these for this class and every subclass.
class TAVIX_DEVICE_EXPORT FactoryPairingFor54 : public FactoryPairingForRealtek
{
    Q_OBJECT

public:
    explicit FactoryPairingFor54(QObject* parent = nullptr);
    ~FactoryPairingFor54() override;

    // Replaces the catalogue copy the lists and lookups read.
    void setCatalogue(DeviceCatalogue rows);

    // Names of the catalogue's production-series rows (the series text,
    // case-sensitive) of chip type 6, 3 and 17, in ascending order.
    QStringList extractXQNordicL15Models() const;
    QStringList extractXQNordicH20Models() const;
    QStringList extractXQNordicLM20Models() const;
    // Element 1, element 2 of the model's row (0 when none); element 7 (-1).
    quint16 getMsPidFromDeviceName(const QString& name) const;
    quint16 getDgPidFromDeviceName(const QString& name) const;
    int getChipTypeByDeviceName(const QString& name) const;

    // The cable-attached mouse's sensor code in decimal, or empty after an
    // error line. Not called while the thread runs.
    QString get54MouseSensorCode();

    bool setDeviceRF(QMap<QString, QVariant> params) override;
    bool setDongleRF(QMap<QString, QVariant> params) override;
    bool updateDeviceRFAddress(quint32 rf) override;

    virtual bool setKeyType(int value);
    virtual bool setRollerType(int value);
    virtual bool setSendPackageType(int value);
    // One frame [count][address][data]; data that does not fit one report is
    // refused with a line, and nothing is sent.
    virtual bool writeDeviceMemory(quint32 address, const QByteArray& data);
    virtual bool writeDongleMemory(quint32 address, const QByteArray& data);

signals:
    void postMsg(QString msg);
    void pairingFinish(bool state);

protected:
    // One RF word of a record set.
    enum class RfContent { Marker, Rf, Backup };
    struct RfWrite
    {
        quint32 address;
        RfContent content;
        const char* failure;
        const char* success; // null: no line
    };
    // The device records of a chip: RF words, then (optionally) key and
    // roller types, the paired-receiver record and the slots.
    struct RecordLayout
    {
        QVector<RfWrite> rfWrites;
        bool withTypes;
        quint32 pairedRecord;
        quint32 firstSlot;
        int slotCount;
    };

    void run() override;
    void post(const QString& line) override;
    void finish(bool paired) override;

    // Writes the layout's records with writeDeviceMemory, stopping at the
    // first failure.
    bool writeRecordSet(const RecordLayout& layout, quint32 rf);
    // The slot the device map's "index" names (its low byte).
    unsigned char slotIndex() const;
    // Finds and opens the wired device and writes its record set, then
    // settles: false after its line (failure when the records failed).
    bool writeWiredRecords(const QVariantMap& params, const char* failure);
    // Restarts the opened wired device and lets it go: false after its line.
    bool restartWiredDevice();

    FactoryCatalogue m_catalogue;
    quint32 m_keyTypeAddress = 0x58;
    quint32 m_rollerTypeAddress = 0x5C;
    quint32 m_sendPackageTypeAddress = 0x60;

private:
    void setKeyAndRollerTypes();
};
