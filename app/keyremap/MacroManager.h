#pragma once

#include "KeyBoardRecords.h"
#include "MacroInfoModel.h"
#include "MacroModel.h"
#include "writes/HeldValue.h"

#include <QHash>
#include <QJsonDocument>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

#include <functional>
#include <optional>

class BaseDevice;
class ListenHandler;
class PromptManager;
class ReadDataHandler;

// The controller behind the macro editor of keyboards and mice: the device's
// macro list, the macro being edited, recording from the host's keys, and
// storing, renaming, deleting, exporting and importing macros on the device.
// Creating, saving, deleting and importing write where the device's requests
// run (creating and deleting let the device settle first), one at a time,
// and the editor follows once the device answered; a rename shows at once
// and is written there too; reads go through the data engine.
//
// Macro map, as the device's macro operations exchange it: {"ID", "Name"
// (written only), "PlayType" 1-3, "CycleNumber", "IgnoreDelay", "InfoList"}
// with element maps {"Type" 0 key, 1 button, 2 delay, 3 movement, 4 and 5
// wheels, and "KeyCode", "Action", "Delay", "X", "Y" by type}. Macro key
// record: {"SKeyType": playback mode, "MacroID", "CycleNumber"}.
class MacroManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(MacroModel* macroModel READ macroModel NOTIFY macroModelChanged)
    Q_PROPERTY(MacroInfoModel* macroInfoModel READ macroInfoModel NOTIFY macroInfoModelChanged)
    Q_PROPERTY(bool isRecording READ isRecording NOTIFY isRecordingChanged)
    Q_PROPERTY(int currentIndex READ currentIndex WRITE setCurrentIndex NOTIFY currentIndexChanged)
    Q_PROPERTY(bool recordEnabled READ recordEnabled WRITE setRecordEnabled NOTIFY recordEnabledChanged)
    Q_PROPERTY(bool readyToExport READ readyToExport WRITE setReadyToExport NOTIFY readyToExportChanged)
public:
    static constexpr int ToastMs = 3000;
    // Before a macro is created or deleted, the device settles.
    static constexpr int DeviceSettleMs = 50;

    // Milliseconds on a monotonic time base.
    using Clock = std::function<qint64()>;

    MacroManager(BaseDevice* device, PromptManager* prompts, QObject* parent = nullptr);
    ~MacroManager() override;

    // The data engine's single- and multi-macro reads, both ways.
    void connectDataEngine(ReadDataHandler* engine);
    // Recorded delays are measured on this clock from now on.
    void setClock(Clock clock);

    MacroModel* macroModel() const { return m_macroModel; }
    MacroInfoModel* macroInfoModel() const { return m_macroInfoModel; }
    bool isRecording() const { return m_isRecording; }
    // The row the editor shows: the row opened last (or written by the
    // mouse page), -1 before any; it moves with its row when rows before it
    // are deleted.
    int currentIndex() const { return m_currentIndex; }
    void setCurrentIndex(int index);
    bool recordEnabled() const { return m_recordEnabled; }
    void setRecordEnabled(bool enabled);
    bool readyToExport() const { return m_readyToExport; }
    void setReadyToExport(bool ready);

    Q_INVOKABLE void keyListenner(bool isStart);
    Q_INVOKABLE void appendDelay();
    Q_INVOKABLE void recordSingelKeyEvent(int insertionIndex, bool isAdded);
    Q_INVOKABLE void getMacroAtIndex(int index);
    // True when a new macro is on its way to the device (the device's macro
    // limit is read first); macroCreated follows once it is stored. Refused,
    // as saving and deleting are, while another macro write is under way.
    Q_INVOKABLE bool createMacro();
    Q_INVOKABLE void resetRecordedContentPanel();
    // True when the editor's macro is on its way to the device; a failure is
    // told once the device refused it.
    Q_INVOKABLE bool saveMacroAtIndex(int index);
    Q_INVOKABLE void setMacroName(int index, const QString& name);
    // macroDeleted follows once the device deleted it.
    Q_INVOKABLE void deleteMacroInfoAtIndex(int index);
    Q_INVOKABLE void exportMacro();
    Q_INVOKABLE void importMacro(int index);

    // The rows of the device's macro list: {"ID", "Name"}.
    void getMacroInfo(const QVariantList& list);
    // The key record of the macro at a row, read where the device's requests
    // run and handed to answer here, unless receiver is gone by then; empty
    // (with a toast) when the macro has no elements or cannot be read.
    using MacroMapAnswer = std::function<void(const QVariantMap& record)>;
    void getMacroMapAtIndex(int index, QObject* receiver, MacroMapAnswer answer);
    // The key record of the macro at a row with the editor's settings.
    QVariantMap getCurrentMacroMap(int index) const;
    // The first entry with this code, type and mCode; an empty entry when none.
    KeyCodeConfigInfo getkeyConfigInfoByKeyCodeAndType(int code, int type, int mCode) const;

    // One export file in the export folder; false when it was not written.
    bool saveExportMacro(const QJsonDocument& doc, const QString& name);
    // dir/baseName + suffix, or the first of dir/baseName(1) + suffix,
    // dir/baseName(2) + suffix, ... that does not exist.
    static QString generateUniqueFilePath(const QString& dir, const QString& baseName, const QString& suffix);

public slots:
    void onMacroAtIndex(const QVariantMap& retMap);
    void onGetMacros(const QVariantMap& retMap);

signals:
    void macroModelChanged();
    void macroInfoModelChanged();
    void isRecordingChanged();
    void currentIndexChanged();
    void recordEnabledChanged();
    void readyToExportChanged();
    void emitGetMacroAtIndex(int id);
    void emitGetMacros(QVariantList ids);
    void macroNameChanged(int id, QString name);
    void macroChanged(int index, int id);
    // A macro created at this row of the list, or the macro of this row
    // deleted.
    void macroCreated(int row);
    void macroDeleted(int row);
    void keyToggleEvent(int type, int code, int scanCode, int state, int flags);

private slots:
    void slotKeyListenner(int type, int code, int scanCode, int state, int flags);
    void slotSingleKeyListenner(int type, int code, int scanCode, int state, int flags);

private:
    // The table entry of a host key and the name its elements carry.
    struct HostKey
    {
        KeyCodeConfigInfo entry;
        QString name;
    };

    void listenKeyEvent(bool on);
    void disconnectRecording();
    void setRecording(bool recording);
    // A key or button of the table the listener reported, if any.
    std::optional<HostKey> hostKey(int code, int scanCode, int state, int flags) const;
    QString elementName(int code, int type) const;
    MacroModel::MacroListElement elementOf(const QVariantMap& element) const;
    void appendRecordedDelay();
    void toast(const QString& kind, const QString& text) const;
    void storeInConfiguration(const QVariantMap& macro) const;
    bool editorHolds(int id) const { return m_loadedMacroId == id && id >= 0; }
    // Where the device's requests run: settleMs of pause, then write; done
    // gets its result here.
    void writeMacro(int settleMs, std::function<bool(BaseDevice&)> write, std::function<void(bool)> done);
    void failSaving();
    void createWithin(const QVariantMap& support);
    void finishCreating(const QVariantMap& macro, bool stored);
    void showMacroName(int id, const QString& name);
    void finishDeleting(int index, int id, bool deleted);

    QPointer<BaseDevice> m_device;
    QPointer<PromptManager> m_prompts;
    bool m_listening = false;
    ListenHandler* m_listener = nullptr;
    bool m_isRecording = false;
    KeyCodeTable m_keyCodeTable;
    bool m_firstEvent = false;
    qint64 m_lastEventMs = 0;
    Clock m_clock;
    QPointer<MacroInfoModel> m_macroInfoModel;
    QPointer<MacroModel> m_macroModel;
    int m_insertionIndex = 0;
    bool m_pairing = false;
    // No row until one is opened: an import then re-reads nothing.
    int m_currentIndex = -1;
    bool m_recordEnabled = false;
    // The id of the device macro the editor shows, -1 while it shows none
    // (nothing opened yet, a read pending or failed): only that macro may be
    // saved from the editor.
    int m_loadedMacroId = -1;
    int m_requestedMacroId = -1;
    // A macro write is on its way to the device.
    bool m_macroWritePending = false;
    // The renames on their way, by macro id.
    QHash<int, HeldValue<QString>> m_nameWrites;
    QString m_exportFolder;
    QStringList m_exportNames;
    bool m_readyToExport = false;
};
