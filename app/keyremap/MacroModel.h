#pragma once

#include "shell/models/RecordListModel.h"

#include <QPointer>
#include <QVariantList>

class BaseDevice;
class PromptManager;

namespace MacroRows {
// One step of a macro. Fields a type does not use stay as they are.
struct MacroListElement
{
    int type = -1;
    // The key's or button's display name; a press and its release are paired
    // by it. Empty for delays and movements.
    QString name;
    int keyCode = -1;
    bool keyPressed = false;
    int delay = -1; // milliseconds
    int coordinateX = -1;
    int coordinateY = -1;
    // Added or edited since the last successful save.
    bool changed = false;
};
} // namespace MacroRows

// The macro the editor shows: its elements, its playback settings and the
// snapshot last loaded from or saved to the device. It keeps a key's press
// and release together, keeps the macro within the device's macro buffer,
// and cleans the list up after recording and before a save.
class MacroModel : public RecordListModel<MacroRows::MacroListElement>
{
    Q_OBJECT
    Q_PROPERTY(bool ignored READ ignored WRITE setIgnored NOTIFY ignoredChanged)
    Q_PROPERTY(int macroPlaybackMode READ macroPlaybackMode WRITE setMacroPlaybackMode NOTIFY macroPlaybackModeChanged)
    Q_PROPERTY(int timesOfCycle READ timesOfCycle WRITE setTimesOfCycle NOTIFY timesOfCycleChanged)
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    Q_PROPERTY(bool unsaved READ unsaved WRITE setUnsaved NOTIFY unsavedChanged)
    Q_PROPERTY(int minX READ minX WRITE setMinX NOTIFY minXChanged)
    Q_PROPERTY(int maxX READ maxX WRITE setMaxX NOTIFY maxXChanged)
    Q_PROPERTY(int minY READ minY WRITE setMinY NOTIFY minYChanged)
    Q_PROPERTY(int maxY READ maxY WRITE setMaxY NOTIFY maxYChanged)
    Q_PROPERTY(int maxDelay READ maxDelay WRITE setMaxDelay NOTIFY maxDelayChanged)
public:
    using MacroListElement = MacroRows::MacroListElement;

    enum ElementType { Key, MouseButton, Delay, Movement, HorizontalWheel, VerticalWheel };

    enum PlaybackMode { PlayTimes = 1, ToggleOnKey = 2, PlayWhilePressed = 3 };

    static constexpr int ToastMs = 3000;

    MacroModel(BaseDevice* device, PromptManager* prompts, QObject* parent = nullptr);

    // The bytes a list takes in the device's macro buffer.
    static int byteCountOf(const QVector<MacroListElement>& list);
    int byteCount() const { return byteCountOf(rows()); }
    // The device's macro buffer, 0 until its size was read.
    int maximumByteCount() const { return m_maximumByteCount; }

    bool ignored() const { return m_ignored; }
    Q_INVOKABLE void setIgnored(bool ignored);
    int macroPlaybackMode() const { return m_macroPlaybackMode; }
    Q_INVOKABLE void setMacroPlaybackMode(int mode);
    int timesOfCycle() const { return m_timesOfCycle; }
    Q_INVOKABLE void setTimesOfCycle(int times);
    int count() const { return rowCount(); }
    bool unsaved() const { return m_unsaved; }
    void setUnsaved(bool unsaved);
    int minX() const { return m_minX; }
    void setMinX(int value);
    int maxX() const { return m_maxX; }
    void setMaxX(int value);
    int minY() const { return m_minY; }
    void setMinY(int value);
    int maxY() const { return m_maxY; }
    void setMaxY(int value);
    int maxDelay() const { return m_maxDelay; }
    void setMaxDelay(int value);

    Q_INVOKABLE void modifyAtIndex(int type, const QString& name, int keyCode, bool keyPressed, int delay,
                                   int coordinateX, int coordinateY, int index);
    Q_INVOKABLE bool append(int type, const QString& name, int keyCode, bool keyPressed, int delay, int coordinateX,
                            int coordinateY);
    Q_INVOKABLE bool insertAtIndex(int type, const QString& name, int keyCode, bool keyPressed, int delay,
                                   int coordinateX, int coordinateY, int index);
    Q_INVOKABLE void deleteAtIndex(int index);
    Q_INVOKABLE void clearAll();
    Q_INVOKABLE void undo();
    Q_INVOKABLE bool saveMacroList();
    Q_INVOKABLE void removeLast4Elements();
    Q_INVOKABLE void filterThenUpdateView();
    Q_INVOKABLE bool pressedAtIndex(int index) const;

    // The element maps of the macro map the device is written with.
    QVariantList getMacroList() const;
    void setMacroList(const QVector<MacroListElement>& list);
    // A default element for a row that does not exist.
    MacroListElement elementAtIndex(int index) const;
    // The other side of a press or release, the element itself when it has
    // none, -1 for a row that does not exist.
    int getMatchingIndex(int index) const;
    // Whether the list or the settings differ from the snapshot.
    bool isUnsaved() const;

    // The list and the settings as the editor holds them, as the snapshot
    // keeps them.
    struct Snapshot
    {
        QVector<MacroListElement> list;
        bool ignored = false;
        int macroPlaybackMode = PlayTimes;
        int timesOfCycle = 1;
    };
    Snapshot current() const { return {rows(), m_ignored, m_macroPlaybackMode, m_timesOfCycle}; }
    // A save takes what it wrote once the device stored it.
    void setOriginal(const Snapshot& saved) { m_original = saved; }

    void setOriginalIgnored() { m_original.ignored = m_ignored; }
    void setOriginalMacroPlaybackMode() { m_original.macroPlaybackMode = m_macroPlaybackMode; }
    int getOriginalMacroPlaybackMode() const { return m_original.macroPlaybackMode; }
    void setOriginalTimesOfCycle() { m_original.timesOfCycle = m_timesOfCycle; }
    int getOriginalTimesOfCycle() const { return m_original.timesOfCycle; }
    void setOriginalMacroList() { m_original.list = rows(); }
    // Back to the snapshot without forcing the unsaved state.
    void resetModel();

signals:
    void ignoredChanged();
    void macroPlaybackModeChanged();
    void timesOfCycleChanged();
    void countChanged();
    void unsavedChanged();
    void minXChanged();
    void maxXChanged();
    void minYChanged();
    void maxYChanged();
    void maxDelayChanged();

private:
    void setMaximumByteCount();
    bool fitsInBuffer(const QVector<MacroListElement>& list);
    // Keyboards, and mice not in toggle playback, keep presses and releases
    // in pairs; a mouse in toggle playback edits single elements.
    bool pairingMode() const;
    void macroFilter(QVector<MacroListElement>& list) const;
    QVector<MacroListElement> withInserted(int index, const MacroListElement& element) const;
    void refreshCount() { emit countChanged(); }
    template<typename Value>
    void setSetting(Value& stored, Value value, void (MacroModel::*changed)());

    const QPointer<BaseDevice> m_device;
    const QPointer<PromptManager> m_prompts;
    bool m_unsaved = false;
    bool m_ignored = false;
    int m_macroPlaybackMode = PlayTimes;
    int m_timesOfCycle = 1;
    int m_maximumByteCount = 0;
    Snapshot m_original;
    int m_minX = -999;
    int m_maxX = 999;
    int m_minY = -999;
    int m_maxY = 999;
    int m_maxDelay = 30000;
};
