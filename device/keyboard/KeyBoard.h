#pragma once

#include "KeyRecordCodec.h"
#include "SensorChip.h"
#include "core/BaseDevice.h"

#include <QMutex>
#include <QVariantList>
#include <QVariantMap>

#include <array>
#include <functional>
#include <optional>

struct TriggerRecord;

// What a KeyBoard learns or is told while it is open, beside its base's
// (BaseDeviceKept).
struct TAVIX_DEVICE_EXPORT KeyBoardKept
{
    // Read caches, per layer for the keys.
    std::array<QVariantMap, KeyboardMemoryMap::PagesPerProfile - 1> m_keyInfoCache;
    QVariantMap m_triggerInfoCache;
    QVariantMap m_macroInfoCache;
    // The key ids of the last key-list read.
    QVariantList m_keyIdList;
    // The WASD anti-shake value last written, -1 before.
    int m_lastWasdShake = -1;
    bool m_keyRollerType = false;
};

// The keyboard device class: settings, lighting, key records and macros at the
// addresses of the keyboard memory map. The keyboards of no series get one,
// and so does a name neither the catalogue nor a factory rule knows; the chip
// variants derive from it.
//
// Every operation holds the device lock for its whole run (read-patch-write
// and caches included), a list read for one record at a time, and releases
// it before it pauses or signals. A setting of the current profile is never
// read or written before the keyboard has said which profile that is.
class TAVIX_DEVICE_EXPORT KeyBoard : public BaseDevice, protected KeyBoardKept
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

    // Lighting of the current profile, and the custom modes 0 to
    // m_maxLightNum - 1 with their key colour tables, which all profiles
    // share. A trend id outside the layout, a slot outside the custom modes
    // or a key outside a colour table is refused unsent; colour values go to
    // the device as their low byte.
    QVariantMap getCurLightModel() override;
    bool changeCurLightModel(int mode) override;
    // Trend ids from 100 up: 11 modes, or 12 on the twelve-mode keyboards.
    QVariantMap getTrendLightModelInfo() override;
    // The trend record, then through updateGlobalLightModel its brightness
    // and speed as the global ones.
    bool updateTrendLightModeInfo(QVariantMap map) override;
    QVariantMap getCustomLightModelInfo() override;
    bool addCustomLightModeInfo(QVariantMap map) override;
    // The same as addCustomLightModeInfo, through it.
    bool updateCustomLightModeInfo(QVariantMap map) override;
    bool updateCustomLightModeConfigInfo(QVariantMap map) override;
    // Keys 0-131 of the slot's colour table.
    QVariantMap getCustomLightModel(int slot) override;
    QVariantMap getCustomLightModel(int slot, QVariantList keys) override;
    bool updateCustomLightMode(QVariantMap map) override;
    bool setCustomLighModeName(int slot, QString name) override;

    // The backlight, side, charge and atmosphere lights of the current
    // profile. Switches and modes are single bytes (0-255, else refused);
    // side lights 0-3.
    bool setBacklightSwitch(int state) override;
    QVariantMap getBacklightSwitch() override;
    QVariantMap getOtherlightSwitch() override;
    bool setSidelightSwitch(int state) override;
    QVariantMap getCurSideLightModel() override;
    bool changeCurSideLightModel(int mode) override;
    QVariantMap getChargeLightModelInfo() override;
    bool updateChargeLightModeInfo(QVariantMap map) override;
    QVariantMap getAtmosphereLightModelInfo() override;
    bool updateAtmosphereLightModeInfo(QVariantMap map) override;
    QVariantMap getSideLightModelInfo() override;
    bool updateSideeLightModeInfo(QVariantMap map) override;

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
    bool canHoldKey(QVariantMap request) override;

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

    // The global brightness and speed.
    virtual bool updateGlobalLightModel(QVariantMap map);

    // The "KeyInfo" map of a key record's payload (the 15 bytes after its
    // type).
    virtual QVariantMap bufTOFunc(int keyType, const unsigned char* payload);

    // Analog keys: the trigger record of every key slot (0-131) of the
    // current profile. The list read with key slots fills the trigger cache
    // that the cached editors take the other fields from; their hash maps a
    // position in that list to the key slot written. The NoCache editors read
    // each record from the keyboard instead, from maps {"ID": key slot, ...}.
    // Out-of-range slots, positions and values are refused, nothing written.
    QVariantMap getTriggerInfoList() override;
    QVariantMap getTriggerInfoList(QVariantList keySlots) override;
    // Position i of the list is key slot i.
    bool setTriggerInfoList(QVariantList records) override;
    // Also switches rapid trigger on.
    bool setTriggerTravel(QHash<int, int> keys, int travel) override;
    bool setTriggerTravelNoCache(QVariantList keys) override;
    bool setContRapidTrigger(QHash<int, int> keys, int on) override;
    bool setContRapidTriggerNoCache(QVariantList keys) override;
    // Also switches continuous rapid trigger on.
    bool setSensitivity(QHash<int, int> keys, int press, int release) override;
    bool setSensitivityNoCache(QVariantList keys) override;
    bool setDeadZone(QHash<int, int> keys, int deadZone) override;
    bool setDeadZoneNoCache(QVariantList keys) override;

    // The global rapid-trigger block of the current profile: the selected id
    // (0-2 a preset, 3 per-key settings) and presets 0-2, each written with
    // rapid trigger on.
    QVariantMap getGlobalRTConfigID() override;
    bool setGlobalRTConfigID(int id) override;
    QVariantMap getGlobalRTConfigInfo(int preset) override;
    // {"ID": preset, "KeyInfo": record map}.
    bool setGlobalRTConfigInfo(QVariantMap preset) override;

    // Admin, calibration and demo modes. Leaving calibration or demo mode
    // clears its flag only when the keyboard accepted, so that closing the
    // device tries again.
    bool inAdminConfigMode() override;
    bool exitAdminConfigMode() override;
    // Mode byte: bit 2 when type is 1, bit 1 for the second, bit 0 for the third.
    bool inCalibration(int type, bool second, bool third) override;
    bool exitCalibration() override;
    bool inMaxDeltaCalib() override;
    bool saveMaxDeltaCalib(QSet<int> keySlots) override;
    // The chip selectors "U1"-"U8".
    bool inAtiCalib(QVariantMap chips) override;
    bool saveAtiCalib(QSet<int> keySlots) override;
    bool inDemoMode() override;
    bool exitDemoMode() override;
    // The 18-byte key mask of the calibration saves: six groups of three
    // bytes with 22 key slots each; slots outside 0-131 set no bit.
    static constexpr int KeyMaskSize = 18;
    static void setBitsFromQSet(QSet<int>& keySlots, unsigned char* mask);

    // WASD anti-shake: {"aShake", "wShake", "sShake", "dShake"}; 1 sets 7
    // on all four, anything else 0. A value already written is not written
    // again. changeWASDShake switches it on where the keyboard holds the
    // factory values 10, 13, 10, 10.
    QVariantMap getWASDShake() override;
    bool changeWASDShake() override;
    bool setWASDShake(int value) override;

    // Sensor diagnostics: the registers of the inductive-sensing chips 0-7
    // and the arrays of their 20 channels (SensorChip). The setters take the
    // getter's "DataMap" with "ChipID" added; a missing key writes 0, a value
    // wider than its field is cut to it. A chip outside 0-7, a sampled entry
    // outside the table or a list of fewer than 20 values is refused with
    // nothing sent. Each operation holds the device lock over all its
    // requests; a failed one drops whatever was read before it.
    QVariantMap getChipControlInfo(int chip) override;
    bool setChipControlInfo(QVariantMap map) override;
    QVariantMap getChipConfigInfo(int chip) override;
    bool setChipConfigInfo(QVariantMap map) override;
    QVariantMap getSamplingInterval(int chip) override;
    bool setSamplingInterval(QVariantMap map) override;
    QVariantMap getChannelInfo(int chip) override;
    // Byte 17 goes as 0, and "ActivationHysteresis" (byte 19) not at all.
    bool setChannelInfo(QVariantMap map) override;
    QVariantMap getSystemStatus(int chip) override;
    bool setSystemStatus(QVariantMap map) override;
    // Set the reconfigure or the reseed bit of the chip control register,
    // keeping the others as read.
    bool setConfigure(int chip) override;
    bool setReseed(int chip) override;

    // One chip's channels as "DataList", channel 1 first.
    QVariantMap getEffectiveMaxDelta(int chip) override;
    bool setEffectiveMaxDelta(int chip, QVariantList values) override;
    QVariantMap getReferenceHaltThresh(int chip) override;
    bool setReferenceHaltThresh(int chip, QVariantList values) override;
    // From the keyboard's own memory: the entry of chip 0-7.
    QVariantMap getSamplesMaxDelta(int chip) override;
    QVariantMap getDelta(int chip) override;
    QVariantMap getCounts(int chip) override;
    QVariantMap getLTA(int chip) override;
    QVariantMap getRawCounts(int chip) override;
    // One chip's normalised delta as "DataMap" {"Channel1".."Channel20"};
    // the second of chip 5.
    QVariantMap getWASDNormalisedDelta(int chip) override;
    QVariantMap getU6NormalisedDelta() override;
    // Chips 0-6 as "DataList" of {"ID", "Channel1".."Channel20"}; the first
    // failure ends the sweep with an empty "DataMap".
    QVariantMap getNormalisedDelta() override;
    QVariantMap getActivationThresholds() override;
    QVariantMap getReferenceHaltThresholds() override;
    QVariantMap getNegativeMovementThresholds() override;
    QVariantMap getPositiveMovementThresholds() override;
    QVariantMap getMovement() override;

protected:
    void takeKeptValues(const BaseDevice& made) override;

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
    // One read of a list: count bytes at offset from a word's area.
    struct Chunk
    {
        Word area;
        quint32 offset;
        int count;
    };
    // size bytes from offset on in the word's area, in chunks of chunk bytes.
    static QVector<Chunk> chunksOf(const Word& area, quint32 offset, int size, int chunk);
    // The chunks as one list read (readList), each from where its area lies
    // when it is read, their bytes one after the other; none when one was
    // not read. A list with a profile's word belongs to the profile. finish
    // takes the bytes under the lock of the last read.
    std::optional<QByteArray> readChunks(const QVector<Chunk>& chunks,
                                         const std::function<void(const QByteArray&)>& finish = {});
    // A protocol reset, the keyboard's pause, and the signal when accepted.
    bool reset(bool (BaseProtocol::*command)(), const char* failureLine);

    // What some chip variants do in place of the keyboard: the receiver's
    // version as three bytes ("V1.2.3"), and the light colour sent with the
    // work-mode command.
    QVariantMap getDgVersionBytes();
    bool setWorkModeLightColor(unsigned char colour);

    // The read-outs of channel arrays, with the texts of the read-out: one
    // array as "DataList" or as "DataMap" {"Channel1"...}, and several as
    // "DataList" of those maps with "ID" the array's position. Refused: what
    // a read-out answers without asking, a failure with an empty list (or
    // map).
    QVariantMap channelList(SensorChip::Readout readout, const SensorChip::ChannelArray& array);
    QVariantMap channelMap(SensorChip::Readout readout, const SensorChip::ChannelArray& array);
    QVariantMap channelRows(SensorChip::Readout readout, const QVector<SensorChip::ChannelArray>& arrays);
    static QVariantMap refusedList(SensorChip::Readout readout);
    static QVariantMap refusedMap(SensorChip::Readout readout);

    // Read caches: a getter answers from one only while m_useReadCache and
    // the cache's own switch are on. m_useReadCache stays off, so every read
    // goes to the device and refills its cache.
    bool m_useReadCache = false;
    bool m_useKeyCache = false;
    bool m_useTriggerCache = true;
    bool m_useMacroCache = true;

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
        const char* failure; // null: nothing logged
    };

    QString modelName();
    // The records of the profile left are dropped; the trigger cache keeps
    // its positions, whose records are read anew from the profile entered.
    void profileSwitched(int left, int entered) override;
    void forgetTriggerRecords();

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

    // Lighting.
    bool isCustomSlot(const char* operation, int slot) const;
    // The light record at index in the word's area.
    bool writeLightRecord(const char* operation, const Word& word, int index, const QVariantMap& light);
    // Colours of keys 0-131 of a slot's table; empty when a read fails.
    QVariantList readKeyColours(int slot);
    // {key, R G B 0} into a slot's table between its framing empty writes.
    using KeyColour = std::pair<int, QByteArray>;
    bool writeKeyColours(int slot, const QVector<KeyColour>& colours);

    // Analog keys.
    // Puts an editor's values into a record; false for one out of range.
    using TriggerChange = bool (*)(const QVariantMap& values, TriggerRecord& record);
    // The records of the table, in slot order, as a list read; finish takes
    // them under the lock of the last read. Empty when a read failed.
    QVariantList readTriggerTable(const std::function<void(const QVariantList&)>& finish = {});
    QVariantMap triggerListFailure();
    bool readTriggerRecord(int slot, TriggerRecord* record);
    bool writeTriggerRecord(int slot, const TriggerRecord& record);
    bool editCachedTriggers(const char* operation, TriggerChange change, unsigned char fill,
                            const QHash<int, int>& keys, const QVariantMap& values);
    bool editStoredTriggers(const char* operation, const char* readOperation, TriggerChange change,
                            const QVariantList& keys);

    // Sensor chips.
    quint32 chipRegister(int chip, SensorChip::Register reg) const;
    // Reads the chip's register and decodes it into {"code", "msg", "DataMap"}.
    QVariantMap readRegister(const char* operation, int chip, SensorChip::Register reg, const char* succeeded,
                             const char* failed, const Decoder& decode);
    // Writes the register's write count of data to the chip of the map's
    // "ChipID".
    bool writeRegister(const char* operation, const QVariantMap& map, SensorChip::Register reg, const QByteArray& data);
    bool setControlBit(const char* operation, int chip, int bit);
    // Twenty values as elements, in writes of the register's write count.
    bool writeChannels(const char* operation, int chip, SensorChip::Register reg, SensorChip::Element element,
                       const QVariantList& values);
    // Logs the read-out's failure.
    bool readChannels(SensorChip::Readout readout, const SensorChip::ChannelArray& array, QVariantList* values);
    // The read-out's array in the keyboard's chip, and the read-out of it;
    // refused for a chip outside 0-7.
    SensorChip::ChannelArray chipArray(SensorChip::Readout readout, int chip) const;
    QVariantMap chipList(SensorChip::Readout readout, int chip);
    QVariantMap chipRows(SensorChip::Readout readout);

    // Keeps the two copies of one WASD anti-shake write together without
    // holding the device lock across the pause between them.
    QMutex m_wasdShakeWrite;
};
