#pragma once

#include "KeyRecordCodec.h"
#include "core/BaseDevice.h"

#include <QVariantList>
#include <QVariantMap>

#include <array>
#include <functional>
#include <optional>

// The keyboard device class: settings, lighting, key records and macros at the
// addresses of the keyboard memory map. The keyboards of no series get one,
// and so does a name neither the catalogue nor a factory rule knows; the chip
// variants derive from it.
//
// Every operation holds the device lock for its whole run (read-patch-write
// and caches included) and releases it before it pauses or signals. A
// setting of the current profile is never read or written before the
// keyboard has said which profile that is.
class TAVIX_DEVICE_EXPORT KeyBoard : public BaseDevice
{
    Q_OBJECT

public:
    using BaseDevice::BaseDevice;

    // Where a setting lives: in the current profile's page, or once for the
    // whole keyboard.
    struct Word
    {
        quint32 KeyboardMemoryMap::*address;
        bool perProfile;
    };
    // The settings come in words of four bytes.
    static constexpr int WordSize = 4;

    // Sets the WASD anti-shake of the models that need it once open.
    void loadDevice() override;
    QVariantMap getFWVersion() override;
    // Profiles 0-3; the read caches are emptied on a switch.
    bool setCurConfig(int index) override;
    QVariantMap getSupportParameterInfo() override;

    // Settings. Values go to the device as one byte: anything outside 0-255,
    // and a report-rate index outside the code table, is refused unsent.
    bool restoreAdminSettings() override;
    bool setSleepTime(int sleepTime) override;
    QVariantMap getSleepTime() override;
    // Switches the auto top speed off.
    bool setPerformanceMode(int mode) override;
    QVariantMap getPerformanceMode() override;
    bool setAutoSupernucleus(int value) override;
    bool setAutoTopSpeed(int value) override;
    // 1 enables, anything else disables.
    bool setEvaluationMode(int mode) override;
    QVariantMap getEvaluationMode() override;
    // The evaluation mode presented as performance mode 3.
    bool setDevicePerformanceMode(int mode) override;
    QVariantMap getDevicePerformanceMode() override;
    bool setWaveFilter(int value) override;
    QVariantMap getWaveFilter() override;
    bool setWASDSwitch(int value) override;
    QVariantMap getWASDSwitch() override;
    bool setFullKeyLock(int value) override;
    QVariantMap getFullKeyLock() override;
    bool setWinLock(int value) override;
    QVariantMap getWinLock() override;
    // The same rate for both connections, whatever the type.
    bool setReturnRate(int type, int rateIndex) override;
    QVariantMap getReturnRate() override;
    // True, and emitResDefaultSet, when the keyboard accepted.
    bool resDefaultSet() override;

    // Key records of the current profile: layers 0-3, keys 0-255. A request
    // outside them, or a function the record cannot hold, is refused unsent.
    QVariantMap getKeyInfoList(QVariantList keyIds, int layerID) override;
    // "code" "0" only when no roller could be read.
    QVariantMap getRollerKeyInfoList() override;
    // Keeps the layer's cached key list in step: refills it first when
    // empty, refuses a write while it is stale.
    bool setKey(QVariantMap request) override;
    // Roller positions 1-5 ("RollerType") at the memory map's offsets in
    // the profile block, which a variant may move.
    bool setRollerKey(QVariantMap request) override;
    bool setKeyNotCache(QVariantMap request) override;

    // Macros 0 to m_maxMacroNum - 1, each in a slot of its own with a
    // separate name record. A store is checked whole before its first write;
    // one that fails part-way leaves the slot empty.
    QVariantMap getMacroInfo() override;
    // The macro map itself, without "code", once read.
    QVariantMap getMacro(int id) override;
    // Stores the record and then the name, through setMacroName.
    bool setMacro(QVariantMap macro) override;
    bool setMacroName(int id, QString name) override;
    bool deleteMacro(int id) override;

    // The "KeyInfo" map of a key record's payload (the 15 bytes after its
    // type).
    virtual QVariantMap bufTOFunc(int keyType, const unsigned char* payload);

protected:
    // A result map from the read data (from memoryData()).
    using Decoder = std::function<QVariantMap(const unsigned char* data)>;
    using Patch = std::function<void(QByteArray& word)>;
    // {key: the data byte at position}.
    static Decoder byteAt(const char* key, int position);

    // The current profile is read first while it is unknown.
    bool knowsProfile();
    // Whether the word's address is known: always, but for a profile's word
    // while the profile cannot be read.
    bool reaches(const Word& word);
    // Reads the word and decodes it into {"code", "msg", "DataMap"}.
    QVariantMap readWord(const char* operation, const Word& word, const char* succeeded, const char* failed,
                         const Decoder& decode);
    // Reads count bytes of the word, patches its first four and writes them back.
    bool patchWord(const char* operation, const Word& word, int readCount, const Patch& patch);
    // The same for one byte, the others kept; a value outside 0-255 is
    // refused unsent.
    bool patchByte(const char* operation, const Word& word, int readCount, int position, int value);
    bool writeWord(const char* operation, const Word& word, const QByteArray& data, int count);
    // A protocol reset, the keyboard's pause, and the signal when accepted.
    bool reset(bool (BaseProtocol::*command)(), const char* failureLine);

    // Read caches: a getter answers from one only while m_useReadCache and
    // the cache's own switch are on. m_useReadCache stays off, so every read
    // goes to the device and refills its cache.
    bool m_useReadCache = false;
    bool m_useKeyCache = false;
    bool m_useTriggerCache = true;
    bool m_useMacroCache = true;
    std::array<QVariantMap, KeyboardMemoryMap::PagesPerProfile - 1> m_keyInfoCache; // per layer
    QVariantMap m_triggerInfoCache;
    QVariantMap m_macroInfoCache;
    // The key ids of the last key-list read.
    QVariantList m_keyIdList;
    int m_lastWasdShake = -1;
    bool m_keyRollerType = false;

    // Refilled code tables of a variant are the ones it uses.
    const KeyRecordCodec m_keyRecords {m_modifierCodes, m_mouseButtonCodes};

private:
    // A key write checked and encoded, before anything is sent.
    struct KeyWrite;
    // One device-memory write and the line logged when it fails.
    struct MemoryWrite
    {
        quint32 address;
        QByteArray data;
        int count;
        const char* failure;
    };

    QString modelName();
    void clearCaches();

    std::optional<KeyWrite> keyWrite(const QVariantMap& request) const;
    bool writeKey(const KeyWrite& write);
    QVariantMap rollerInfo(const unsigned char* record);

    bool isMacroId(const char* operation, int id) const;
    quint32 macroSlot(int id) const;
    quint32 macroNameAddress(int id) const;
    // The writes in order up to the first that fails: how many went through.
    int writeInOrder(const QVector<MemoryWrite>& writes);
    // The two writes that clear a slot's length word.
    static QVector<MemoryWrite> slotClearing(quint32 slot);
    // The record in chunks and the closing empty write.
    bool storeMacro(quint32 slot, const QByteArray& record);
};
