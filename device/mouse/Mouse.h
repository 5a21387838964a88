#pragma once

#include "core/BaseDevice.h"
#include "core/MouseMemoryMap.h"
#include "keyboard/MacroCodec.h"
#include "mouse/MouseDpiRecord.h"
#include "mouse/MouseKeyRecord.h"
#include "mouse/MouseStatusReport.h"

#include <functional>
#include <mutex>
#include <optional>
#include <vector>

// A sensor or button parameter byte: its address, coding and answers.
struct MouseSensorParameter;

// What a Mouse learns or is told while it is open, beside its base's
// (BaseDeviceKept).
struct TAVIX_DEVICE_EXPORT MouseKept
{
    // Chip classes overwrite their entries in their constructors; the
    // entries that follow the configuration move with it.
    MouseMemoryMap m_mouseAddresses;
    // The levels of a DPI-list write that lets go of the device between its
    // records, under the device lock: readers answer them meanwhile. Set
    // under m_dpiListWrite too, which the kept values' copy takes.
    QVariantMap m_dpiListWriting;
};

// The base of the mouse device classes. A mouse keeps its settings in its
// own parameter memory at the addresses of its memory map: a chip class sets
// the entries that differ in its constructor and, where it keeps several
// configurations, moves the per-configuration entries in getCurConfigAdd.
// Every operation reads its entries when it runs, so it follows the map of
// the class it runs in. Each holds the device lock for its whole run, but a
// list read, which holds it for one record at a time.
class TAVIX_DEVICE_EXPORT Mouse : public BaseDevice, protected MouseKept
{
    Q_OBJECT

public:
    Mouse(QString name, QString connectType, QObject* parent = nullptr);

    // Configurations, 0-based; an index outside the mouse's configurations
    // is refused with nothing sent. Over Bluetooth LE a mouse has its
    // factory configuration only: the reads answer without asking it.
    bool setCurConfig(int index) override;
    QVariantMap getCurConfig() override;
    // Makes index the current and the default configuration.
    bool setDefaultConfig(int index) override;
    bool setOnlyDefaultConfig(int index) override;
    QVariantMap getDefaultConfig() override;
    QVariantMap getConfigInfo() override;
    bool addConfigInfo(QVariantMap map) override;
    // An empty name clears the configuration's name.
    bool setConfigName(int index, QString name) override;
    QString getConfigName(int index) override;

    QVariantMap getSupportParaInfo() override;
    // Forgets the cached configuration, DPI level and report rate whatever
    // the mouse answered, waits for it to reload and, when it accepted,
    // emits emitResDefaultSet.
    bool resDefaultSet() override;

    // Power, report rate and types. A report-rate index outside 0-6, or a
    // sensor-mode index outside the block's 0-7, is refused with nothing
    // sent. The report rate is cached and announced only once written.
    bool setSleepTime(int sleepTime) override;
    QVariantMap getSleepTime() override;
    bool setLowPowerSwitch(int state) override;
    QVariantMap getLowPowerSwitch() override;
    bool setReturnRate(int type, int rateIndex) override;
    QVariantMap getReturnRate() override;
    // The key-scan rate and the 8K switch share one byte.
    bool setKeyScanRate(int rate) override;
    int getKeyScanRate() override;
    bool setWireless8KSwitch(int state) override;
    bool setKeyType(int type) override;
    int getKeyType() override;
    bool setRollerType(int type) override;
    int getRollerType() override;
    bool setSendPackageType(int type) override;
    int getSendPackageType() override;
    QVariantMap getRFStrengthenSwitch() override;
    bool setSensorMode(int rateIndex, int mode) override;
    QVariantMap getSensorModeInfo() override;
    QVariantMap getSensorModeMapping(int) override;
    QString getCurPerformanceModeName() override;

    // Sensor and button parameters, one byte each.
    bool setSilentHeight(int height) override;
    QVariantMap getSilentHeight() override;
    bool setMotionSync(int state) override;
    QVariantMap getMotionSync() override;
    bool setRippleCorrection(int state) override;
    QVariantMap getRippleCorrection() override;
    bool setLinearCorrection(int state) override;
    QVariantMap getLinearCorrection() override;
    bool setSensorAngle(int angle) override;
    QVariantMap getSensorAngle() override;
    bool setGlassOver(int state) override;
    QVariantMap getGlassOver() override;
    bool setBtnPressDelay(int delay) override;
    QVariantMap getBtnPressDelay() override;
    bool setBtnLiftDelay(int delay) override;
    QVariantMap getBtnLiftDelay() override;
    QVariantMap getParameterListInfo() override;

    // Analog main buttons: calibration steps, live levels, rapid trigger,
    // trigger levels and motors.
    bool keyRelease() override;
    bool keyPressed() override;
    bool saveKeyCalib() override;
    QVariantMap getKeyLevel() override;
    bool setLeftKeyRTSwitch(int state) override;
    QVariantMap getLeftKeyRTSwitch() override;
    bool setLeftKeyTriggerLevel(int level) override;
    QVariantMap getLeftKeyTriggerLevel() override;
    bool setLeftKeyRTTriggerLevel(int level) override;
    bool setRightKeyRTSwitch(int state) override;
    QVariantMap getRightKeyRTSwitch() override;
    bool setRightKeyTriggerLevel(int level) override;
    QVariantMap getRightKeyTriggerLevel() override;
    bool setRightKeyRTTriggerLevel(int level) override;
    bool setLeftKeyMotorLevel(int level) override;
    QVariantMap getLeftKeyMotorLevel() override;
    bool setRightKeyMotorLevel(int level) override;
    QVariantMap getRightKeyMotorLevel() override;

    // What the mouse pages may offer; the mouse base offers everything.
    QVariantMap getSupportParameterInfo() override;
    // The light mode word (mode, speed, brightness) and the colour record.
    QVariantMap getCurLightModel() override;
    bool changeCurLightModel(int mode) override;
    bool updateTrendLightModeInfo(QVariantMap map) override;

    // Key records, one per KeyID from the key base in the record layout of
    // the chip; a KeyID outside them is refused with nothing sent, and gets
    // no row in a list.
    bool setKey(QVariantMap map) override;
    bool canHoldKey(QVariantMap map) override;
    QVariantMap getKeyInfoList(QVariantList keyIds, int layer) override;
    QVariantMap getKeySupportInfo() override;
    // The "KeyInfo" map of a record: keyType holds byte 0 on entry and the
    // KeyType on return, record points at bytes 1-3.
    virtual QVariantMap bufTOFunc(int& keyType, unsigned char* record, int keyId);

    // DPI levels, 1-based in the maps; at most seven.
    bool setDPIListInfo(QVariantMap map) override;
    QVariantMap getDPIListInfo() override;
    bool setCurDPIGear(int level) override;
    QVariantMap getCurDPIGear() override;
    QVariantMap getDPISupportInfo() override;
    QVariantMap getBleDPISupportInfo() override;
    QVariantMap getDPIKeyInfoList(QVariantList keyIds, int layer) override;

    // Macros: a record per ID in the macro data area, a name per ID in the
    // macro directory; a macro is listed while its name is. An ID outside 0
    // to MaxMacroNum − 1, one whose record would lie over the directory, a
    // name of nothing but white space and a macro too big for its record are
    // refused before anything is sent. The family's images are as
    // m_macroPolicy says, the records where m_mouseAddresses.macroData and
    // m_maxMacroBufLen place them.
    QVariantMap getMacroInfo() override;
    QVariantMap getMacro(int id) override;
    bool setMacro(QVariantMap macro) override;
    bool setMacroName(int id, QString name) override;
    bool deleteMacro(int id) override;
    QVariantMap getMultMacroInfo() override;
    QVariantMap getMultMacro(int id) override;
    bool setMultMacro(QVariantMap macro) override;
    bool setMultMacroName(int id, QString name) override;
    bool deleteMultMacro(int id) override;

protected:
    // Moves the per-configuration entries to configuration 1-8; the mouse
    // base has one layout for all.
    void getCurConfigAdd(int configuration) override;
    // The level, rate and levels cached are the configuration's left: the
    // next setter writes whatever they were.
    void profileSwitched(int left, int entered) override;
    // Writes index as the current configuration, whatever this object
    // holds, and enters it.
    bool writeCurConfig(int index);
    void takeKeptValues(const BaseDevice& made) override;

    // The debug lines of a setter: after a failed read, after a failed write.
    struct SetterLog
    {
        const char* readFailed;
        const char* writeFailed;
        LogTail tail = LogTail::False;
    };
    // The bytes of a word that a rewrite carries over from the read.
    enum KeptBytes : unsigned {
        KeepByte0 = 1,
        KeepByte1 = 2,
        KeepByte2 = 4,
        KeepByte3 = 8,
        KeepWord = KeepByte0 | KeepByte1 | KeepByte2 | KeepByte3,
    };
    static constexpr int WordLength = 4;

    // A getter's answers and the debug line of its failed read.
    struct ReadTexts
    {
        const char* succeeded;
        const char* failed;
        const char* log;
        LogTail tail = LogTail::False;
    };
    using Decoder = std::function<QVariantMap(const unsigned char* data)>;

    bool isBle() const;
    bool isConfiguration(int index) const;
    // A report-rate index this mouse takes and announces.
    bool isRateIndex(int index) const;
    // The report-rate index of a code of the device base's table, whatever
    // rates the mouse takes; MouseStatusReport::UnknownRate for any other
    // code, which says nothing of the rate.
    int rateIndexOf(int code) const;
    bool isKeyId(int keyId) const;
    // Where configuration index keeps its name.
    quint32 configNameAddress(int index) const;
    // Writes position as the mouse's current and default configuration,
    // the rest of the word 0; a failure is logged.
    bool writeDefaultWord(quint8 position);
    // Writes position as the default configuration, the current one as read
    // right before, the rest of the word 0; a failure is logged. A switch of
    // the mouse's own between the read and the write is undone by it: one
    // reported by then is checked, not followed.
    bool writeOnlyDefaultWord(quint8 position);

    // Announces DPI level (from 0) with its values from the DPI list, read
    // where the device's requests run when none is cached.
    void announceLevel(int level);

    // Where a setting lives: an entry of the mouse's map or of the base's.
    // An entry into a configuration moves the entries under the device lock,
    // so the helpers below take the address under it, in the unit that reads
    // or writes there: a setting asked as the mouse switches lands in the
    // configuration entered, never in the one left.
    class MapEntry
    {
    public:
        constexpr MapEntry(quint32 MouseMemoryMap::*entry)
            : m_mouseEntry(entry)
        {
        }
        constexpr MapEntry(quint32 KeyboardMemoryMap::*entry)
            : m_baseEntry(entry)
        {
        }
        quint32 in(const MouseMemoryMap& mouse, const KeyboardMemoryMap& base) const
        {
            return m_mouseEntry ? mouse.*m_mouseEntry : base.*m_baseEntry;
        }

    private:
        quint32 MouseMemoryMap::*m_mouseEntry = nullptr;
        quint32 KeyboardMemoryMap::*m_baseEntry = nullptr;
    };
    // The entry's address now; the caller holds the device lock.
    quint32 addressOf(MapEntry entry) const;

    // Reads the word at entry and writes it back with byte (0-3) set to
    // value and the bytes not kept as 0: a read-modify-write with KeepWord, a
    // partial-word write otherwise. Nothing is written after a failed read,
    // nor for a value outside a byte. The read asks for readCount bytes where
    // that is more than the word.
    bool rewriteWord(MapEntry entry, int byte, int value, unsigned kept, const SetterLog& log, int readCount = 0);
    // Reads count bytes at entry (readCount where that is more) and writes
    // the first count back as patch left them. Nothing is written after a
    // failed read.
    bool patchMemory(MapEntry entry, int count, const std::function<void(QByteArray&)>& patch, const SetterLog& log,
                     int readCount = 0);
    // Reads count bytes at entry: their "DataMap" as decode makes it, or
    // the failure map with an empty one.
    QVariantMap readSetting(MapEntry entry, int count, const ReadTexts& texts, const Decoder& decode);
    // Byte (0-3) of the word at entry; -1 when the read failed.
    int readWordByte(MapEntry entry, int byte, const char* log);
    // Answers byte position of the data as an integer under key.
    static Decoder byteAt(const char* key, int position);
    // Sets byte 0 of the word at entry without reading it: the request
    // counts the whole word and carries the one byte, the device fills the
    // other three. A value outside a byte is refused unsent.
    bool writeWordByte(MapEntry entry, int value);
    // A record longer than one reply carries, read or written in pieces of
    // wiredPiece bytes, or of the Bluetooth LE piece over Bluetooth LE.
    // A pause after each read paces a mouse that needs it.
    bool readRecord(quint32 address, int length, int wiredPiece, QByteArray* record, int pauseMs = 0);
    bool writeRecord(quint32 address, const QByteArray& record, int wiredPiece);
    // A table of the current configuration read as a list of such pieces
    // (readList), from the address base gives at each piece.
    bool readTable(const std::function<quint32()>& base, int length, int wiredPiece, QByteArray* table);
    // A name field: its 16 bytes, then the request of no bytes at address + 1
    // that ends the text; each failure logged with its own line.
    bool writeNameField(quint32 address, const QString& name, const char* fieldFailed, const char* endFailed);
    // A macro image from the start of its slot, then, when it closes, the
    // request of no bytes after it. The length word goes out with the first
    // piece: when a later piece or the ending request fails, the word is
    // cleared again, so that no half image lists or plays.
    bool writeMacroImage(quint32 slot, const QByteArray& image, bool closes = true);

    // The silent heights the pages offer: eleven, a tenth apart, from
    // firstTenths tenths.
    static QVariantList silentHeightList(int firstTenths);

    // The rows of a key list from the records read, table[4k] being KeyID
    // k's unless recordOffset says where it lies (-1 for no record), and the
    // answer of a list that could not be read.
    QVariantMap keyInfoRows(QByteArray table, const QVariantList& keyIds,
                            const std::function<int(int keyId)>& recordOffset = {});
    static QVariantMap keyListFailure();
    // Where setKey writes KeyID keyId's record of keyType; none for a key
    // the mouse has no record of, refused unsent. And what a failed write
    // logs.
    virtual std::optional<quint32> keyRecordAddress(int keyId, int keyType) const;
    virtual void logKeyWriteFailure(int keyId, int keyType) const;

    // A status report in the layout the nRF54 and NearLink mice share, its
    // first bytes at least: DPI level (0-based) in byte 2, battery state in
    // byte 7, battery in byte 8, report-rate code in byte 11, configuration
    // (0-based) in byte 12. Applied as applyStatusReport says.
    static constexpr int StatusReportLength = 13;
    void decodeStatusReport(const QByteArray& report);
    // The fields of a status report at layout's positions; the report holds
    // them all.
    MouseStatusReport readStatusReport(const QByteArray& report, const MouseStatusReport::Layout& layout) const;
    // Keeps the caches in step with a status report and tells the pages
    // what changed: a configuration switch (its name read a moment later,
    // on this object's thread, without blocking it, unless the report names
    // it), else a new DPI level
    // and report rate; then always the battery and the whole status. Holds
    // the device lock; the signals go out after it.
    void applyStatusReport(const MouseStatusReport& report);

    // The key records and macro images of the chip family, set by the chip
    // classes in their constructors.
    const MouseKeyRecord::Layout* m_keyLayout = &MouseKeyRecord::MouseBase;
    MacroCodec::Policy m_macroPolicy = MacroCodec::Standard;
    // What follows "setMacroName Fail! " when setMacro's name write fails.
    LogTail m_macroNameLogTail = LogTail::True;
    // What the mouse adds to a button delay to store it.
    int m_buttonDelayBias = 2;
    // The bytes of the rate word setReturnRate writes the rate's code into:
    // the wireless and the wired rate. A mouse with one rate has one byte,
    // and getReturnRate answers that rate alone.
    std::vector<int> m_rateCodeBytes {0, 2};
    // Whether setReturnRate keeps the other bytes of the rate word, reading
    // it first, or writes them as 0.
    bool m_keepRateWord = true;
    // The report-rate indexes the mouse takes and announces: 0 to
    // m_rateCount − 1.
    int m_rateCount = int(MouseStatusReport::RatesHz.size());
    // The count the reads of the rate word and of the current DPI level ask
    // for; the writes carry the word alone.
    int m_wordReadLength = WordLength;
    // How the DPI records fill the levels past the count and how many levels
    // getDPIListInfo answers.
    const MouseDpiRecord::Format* m_dpiFormat = &MouseDpiRecord::MouseBase;
    std::mutex m_dpiListWrite;

private:
    // The single-bank macro operations work on the mouse as its own do.
    friend class SingleBankMacros;

    int parameterBias(const MouseSensorParameter& parameter) const;
    bool setSensorParameter(const MouseSensorParameter& parameter, int value);
    QVariantMap getSensorParameter(const MouseSensorParameter& parameter);
    // Calibration step of the analog buttons: the payload byte 0x03.
    bool sendCalibrationStep(bool (BaseProtocol::*step)(ReportSpan, unsigned char), const char* log);

    MouseKeyRecord keyCodec() const;
    // The macro record of id in the area at base; none when id is refused.
    std::optional<quint32> macroRecord(quint32 base, int id) const;
    quint32 macroNameAddress(int id) const;
    static bool isMacroName(const QString& name);
    QVariantMap readMacro(quint32 base, int id);
    // The macro of id in the record at address, read with the policy's
    // images and a pause after each read.
    QVariantMap readMacroAt(quint32 address, int id, const MacroCodec::Policy& policy, int pauseMs = 0);
    // Writes the record and the request of no bytes after it.
    bool storeMacro(quint32 base, const QVariantMap& macro);

    // The name configuration index shows; empty for none. False when the
    // read failed.
    bool readConfigName(int index, QString* name);

    // The parts of applyStatusReport.
    void announceConfigChange(int configuration, const std::optional<QString>& knownName);
    void applyCrossedStatus(const MouseStatusReport& report);
};
