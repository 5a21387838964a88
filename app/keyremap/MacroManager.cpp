#include "MacroManager.h"

#include "KeyBoardDataHandler.h"
#include "ListenHandler.h"
#include "MacroFile.h"
#include "MacroMapKeys.h"

#include "core/BaseDevice.h"
#include "core/ProfileParts.h"
#include "dataengine/ReadDataHandler.h"
#include "shell/AssignIfChanged.h"
#include "shell/ConfigManager.h"
#include "shell/ModalDialogs.h"
#include "shell/PointerCenter.h"
#include "shell/PromptManager.h"
#include "shell/SafeName.h"

#include <QDebug>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>

#include <memory>

namespace {

using Element = MacroModel::MacroListElement;

const QString CodeKey = QStringLiteral("code");
const QString DataMapKey = QStringLiteral("DataMap");
const QString DataListKey = QStringLiteral("DataList");
const QString MacroSetting = QStringLiteral("macro");

// Event records of the listener: keys, and mouse buttons (recorded from the
// editor's panel instead).
constexpr int KeyRecord = 1;
constexpr int ButtonRecord = 2;

// The keypad digits 1-9 and 0 by their key codes 0x59-0x62.
constexpr int FirstKeypadCode = 0x59;
const QStringList KeypadNames = {"Num 1", "Num 2", "Num 3", "Num 4", "Num 5",
                                 "Num 6", "Num 7", "Num 8", "Num 9", "Num 0"};

const QHash<int, std::pair<QString, QString>> WheelNames = {
    {MacroModel::HorizontalWheel, {QStringLiteral("leftwheel"), QStringLiteral("rightwheel")}},
    {MacroModel::VerticalWheel, {QStringLiteral("backwheel"), QStringLiteral("forwardwheel")}},
};

bool hexValue(const QString& text, int& value)
{
    QString digits = text.trimmed();
    if (digits.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
        digits = digits.mid(2);
    bool ok = false;
    value = digits.toInt(&ok, 16);
    return ok;
}

bool hexEquals(const QString& text, int expected)
{
    int value = 0;
    return hexValue(text, value) && value == expected;
}

// One "macx" code of the table against an event: "code", "code:scan", or
// "code:scan:pressFlags,releaseFlags", all hexadecimal.
bool matchesSysCode(const QString& sysCode, int code, int scanCode, int state, int flags)
{
    if (sysCode.isEmpty() || sysCode.compare(QLatin1String("null"), Qt::CaseInsensitive) == 0)
        return false;
    const QStringList parts = sysCode.split(QLatin1Char(':'), Qt::SkipEmptyParts);
    if (parts.size() == 3) {
        const QStringList eventFlags = parts.at(2).split(QLatin1Char(','));
        const QString expected = state == 1 ? eventFlags.value(0) : eventFlags.value(1, QStringLiteral("0"));
        return hexEquals(parts.at(0), code) && hexEquals(parts.at(1), scanCode) && hexEquals(expected, flags);
    }
    if (parts.size() == 2)
        return hexEquals(parts.at(0), code) && hexEquals(parts.at(1), scanCode);
    return hexEquals(sysCode, code);
}

Element delayElement(int delay)
{
    return {MacroModel::Delay, QString(), -1, false, delay, -1, -1, false};
}

} // namespace

MacroManager::MacroManager(BaseDevice* device, PromptManager* prompts, QObject* parent)
    : QObject(parent)
    , m_device(device)
    , m_prompts(prompts)
    , m_keyCodeTable(KeyBoardDataHandler::loadKeyCodeConfig({{QStringLiteral("country"), QStringLiteral("standard")}}))
    , m_macroInfoModel(new MacroInfoModel)
    , m_macroModel(new MacroModel(device, prompts))
{
    auto timer = std::make_shared<QElapsedTimer>();
    timer->start();
    m_clock = [timer] { return timer->elapsed(); };
}

MacroManager::~MacroManager()
{
    delete m_listener;
    delete m_macroModel;
    delete m_macroInfoModel;
}

void MacroManager::connectDataEngine(ReadDataHandler* engine)
{
    connect(this, &MacroManager::emitGetMacroAtIndex, engine, &ReadDataHandler::setReadTypeToMacro);
    connect(engine, &ReadDataHandler::emitMacroChanged, this, &MacroManager::onMacroAtIndex);
    connect(this, &MacroManager::emitGetMacros, engine, &ReadDataHandler::setReadTypeAsGetMacros);
    connect(engine, &ReadDataHandler::emitGetMacros, this, &MacroManager::onGetMacros);
}

void MacroManager::setClock(Clock clock)
{
    m_clock = std::move(clock);
}

void MacroManager::setCurrentIndex(int index)
{
    if (assignIfChanged(m_currentIndex, index))
        emit currentIndexChanged();
}

void MacroManager::setRecordEnabled(bool enabled)
{
    if (assignIfChanged(m_recordEnabled, enabled))
        emit recordEnabledChanged();
}

void MacroManager::setReadyToExport(bool ready)
{
    if (assignIfChanged(m_readyToExport, ready))
        emit readyToExportChanged();
}

void MacroManager::toast(const QString& kind, const QString& text) const
{
    if (m_prompts)
        m_prompts->showPromptPopup(kind, text, ToastMs);
}

// Recording

void MacroManager::listenKeyEvent(bool on)
{
    if (on == m_listening)
        return;
    m_listening = on;
    if (!on) {
        m_listener->disconnect();
        m_listener->stopListener();
        delete m_listener;
        m_listener = nullptr;
        return;
    }
    delete m_listener;
    m_listener = new ListenHandler;
    connect(m_listener, &ListenHandler::keyToggleEvent, this, &MacroManager::keyToggleEvent);
    m_listener->startListener();
}

void MacroManager::disconnectRecording()
{
    disconnect(this, &MacroManager::keyToggleEvent, this, &MacroManager::slotKeyListenner);
    disconnect(this, &MacroManager::keyToggleEvent, this, &MacroManager::slotSingleKeyListenner);
}

void MacroManager::setRecording(bool recording)
{
    m_isRecording = recording;
    emit isRecordingChanged();
}

void MacroManager::keyListenner(bool isStart)
{
    m_firstEvent = isStart;
    if (isStart) {
        // A second start must not record every event twice.
        connect(this, &MacroManager::keyToggleEvent, this, &MacroManager::slotKeyListenner, Qt::UniqueConnection);
    } else {
        disconnectRecording();
    }
    setRecording(isStart);
    listenKeyEvent(isStart);
}

std::optional<MacroManager::HostKey> MacroManager::hostKey(int code, int scanCode, int state, int flags) const
{
    for (const KeyCodeConfigInfo& entry : m_keyCodeTable) {
        for (const QVariant& sysCode : entry.sysCode) {
            if (!matchesSysCode(sysCode.toString(), code, scanCode, state, flags))
                continue;
            if (entry.type != KeyTypes::Keyboard && entry.type != KeyTypes::Mouse)
                return std::nullopt;
            return HostKey {entry, elementName(entry.code, entry.type)};
        }
    }
    return std::nullopt;
}

QString MacroManager::elementName(int code, int type) const
{
    const int keypad = code - FirstKeypadCode;
    if (type == KeyTypes::Keyboard && keypad >= 0 && keypad < KeypadNames.size())
        return KeypadNames.at(keypad);
    return getkeyConfigInfoByKeyCodeAndType(code, type, 0).alias;
}

void MacroManager::appendRecordedDelay()
{
    const qint64 now = m_clock();
    if (m_firstEvent)
        m_firstEvent = false;
    else
        m_macroModel->append(MacroModel::Delay, QString(), -1, false, int(now - m_lastEventMs), -1, -1);
    m_lastEventMs = now;
}

void MacroManager::appendDelay()
{
    appendRecordedDelay();
}

void MacroManager::slotKeyListenner(int type, int code, int scanCode, int state, int flags)
{
    if (type == ButtonRecord)
        return;
    const std::optional<HostKey> key = hostKey(code, scanCode, state, flags);
    if (!key)
        return;
    appendRecordedDelay();
    if (type != KeyRecord || (state != 0 && state != 1))
        return;
    if (m_macroModel->append(MacroModel::Key, key->name, key->entry.code, state == 1, 0, 0, 0))
        return;
    // The macro is full; the model said so.
    m_firstEvent = false;
    disconnectRecording();
    setRecording(false);
    listenKeyEvent(false);
}

void MacroManager::recordSingelKeyEvent(int insertionIndex, bool isAdded)
{
    m_pairing = isAdded;
    if (insertionIndex < 0) {
        disconnectRecording();
        listenKeyEvent(false);
        m_isRecording = false;
    } else {
        m_insertionIndex = insertionIndex;
        connect(this, &MacroManager::keyToggleEvent, this, &MacroManager::slotSingleKeyListenner, Qt::UniqueConnection);
        listenKeyEvent(true);
        m_isRecording = true;
    }
    emit isRecordingChanged();
}

void MacroManager::slotSingleKeyListenner(int type, int code, int scanCode, int state, int flags)
{
    qDebug() << "type:" << type << "code:" << code << "scanCode:" << scanCode << "state:" << state << "flags:" << flags;
    if (type == ButtonRecord)
        return;
    const std::optional<HostKey> key = hostKey(code, scanCode, state, flags);
    if (!key)
        return;
    const int keyCode = key->entry.code;
    if (m_pairing) {
        m_macroModel->modifyAtIndex(MacroModel::Key, key->name, keyCode, true, 0, 0, 0, m_insertionIndex);
        m_macroModel->modifyAtIndex(MacroModel::Key, key->name, keyCode, false, 0, 0, 0, m_insertionIndex + 1);
    } else {
        const bool pressed = m_macroModel->pressedAtIndex(m_insertionIndex);
        m_macroModel->modifyAtIndex(MacroModel::Key, key->name, keyCode, pressed, 0, 0, 0, m_insertionIndex);
    }
    recordSingelKeyEvent(-1, m_pairing);
}

// The device's macros

void MacroManager::getMacroInfo(const QVariantList& list)
{
    QVector<MacroInfoModel::MacroInfo> macros;
    for (const QVariant& row : list) {
        const QVariantMap macro = row.toMap();
        macros.append({macro.value(MacroMapKeys::Id).toInt(), macro.value(MacroMapKeys::Name).toString(), false});
    }
    m_macroInfoModel->setMacroInfoList(macros);
    setRecordEnabled(!macros.isEmpty());
}

void MacroManager::getMacroAtIndex(int index)
{
    const int id = m_macroInfoModel->getMacroInfoAtIndex(index).id;
    if (id < 0)
        return;
    setRecordEnabled(false);
    m_loadedMacroId = -1;
    m_requestedMacroId = id;
    setCurrentIndex(index);
    emit emitGetMacroAtIndex(id);
}

void MacroManager::onMacroAtIndex(const QVariantMap& retMap)
{
    // A failed read must not put an empty macro in the editor, where a save
    // would write it over the real one.
    const bool failed =
        (retMap.contains(CodeKey) && retMap.value(CodeKey).toInt() == 0) || !retMap.contains(MacroMapKeys::InfoList);
    if (failed) {
        toast(QStringLiteral("error"), tr("Failed to read macro"));
        return;
    }
    setRecordEnabled(true);
    m_macroModel->setMacroPlaybackMode(retMap.value(MacroMapKeys::PlayType).toInt());
    m_macroModel->setOriginalMacroPlaybackMode();
    m_macroModel->setIgnored(retMap.value(MacroMapKeys::IgnoreDelay).toBool());
    m_macroModel->setOriginalIgnored();
    m_macroModel->setTimesOfCycle(std::max(1, retMap.value(MacroMapKeys::CycleNumber).toInt()));
    m_macroModel->setOriginalTimesOfCycle();
    QVector<Element> elements;
    for (const QVariant& element : retMap.value(MacroMapKeys::InfoList).toList())
        elements.append(elementOf(element.toMap()));
    m_macroModel->setMacroList(elements);
    m_macroModel->setOriginalMacroList();
    m_loadedMacroId = retMap.value(MacroMapKeys::Id, m_requestedMacroId).toInt();
}

Element MacroManager::elementOf(const QVariantMap& element) const
{
    const int type = element.value(MacroMapKeys::Type).toInt();
    const int code = element.value(MacroMapKeys::KeyCode).toInt();
    const bool pressed = element.value(MacroMapKeys::Action).toInt() == 1;
    switch (type) {
    case MacroModel::Key:
        return {type, elementName(code, KeyTypes::Keyboard), code, pressed, -1, -1, -1, false};
    case MacroModel::MouseButton:
        return {type, elementName(code, KeyTypes::Mouse), code, pressed, -1, -1, -1, false};
    case MacroModel::Delay:
        return delayElement(element.value(MacroMapKeys::Delay).toInt());
    case MacroModel::Movement:
        return {type,
                QString(),
                -1,
                false,
                -1,
                element.value(MacroMapKeys::X).toInt(),
                element.value(MacroMapKeys::Y).toInt(),
                false};
    case MacroModel::HorizontalWheel:
    case MacroModel::VerticalWheel: {
        const auto& [negative, positive] = WheelNames.value(type);
        const QString name = code < 0 ? negative : code > 0 ? positive : QString();
        return {type, name, code, false, -1, -1, -1, false};
    }
    default:
        return {type, QString(), -1, false, -1, -1, -1, false};
    }
}

KeyCodeConfigInfo MacroManager::getkeyConfigInfoByKeyCodeAndType(int code, int type, int mCode) const
{
    for (const KeyCodeConfigInfo& entry : m_keyCodeTable) {
        if (entry.code == code && entry.type == type && entry.mCode == mCode)
            return entry;
    }
    return {};
}

// The device's macro limit is read, and after a moment's settling the macro
// written, where its requests run; the list follows once the device stored
// the macro.
bool MacroManager::createMacro()
{
    if (!m_device || m_macroWritePending)
        return false;
    m_macroWritePending = true;
    m_device->askRequest(
        this, [](BaseDevice& device) { return device.getSupportParaInfo(); },
        [this](const QVariantMap& support) {
            m_macroWritePending = false;
            createWithin(support);
        },
        RequestEffect::readDevice());
    return true;
}

void MacroManager::createWithin(const QVariantMap& support)
{
    if (support.value(CodeKey).toInt() == 0 || !m_device)
        return;
    const int limit = support.value(DataMapKey).toMap().value(QStringLiteral("MaxMacroNum")).toInt();
    const int id = m_macroInfoModel->getFirstAvailableId(limit);
    if (id < 0) {
        toast(QStringLiteral("warn"), tr("Number of macros reached the limit"));
        return;
    }
    const QVariantMap macro {
        {MacroMapKeys::Id, id},
        {MacroMapKeys::PlayType, MacroModel::PlayTimes},
        {MacroMapKeys::CycleNumber, 1},
        {MacroMapKeys::IgnoreDelay, false},
        {MacroMapKeys::Name, m_macroInfoModel->getFirstAvailableName()},
        {MacroMapKeys::InfoList, QVariantList()},
    };
    writeMacro(
        DeviceSettleMs, [macro](BaseDevice& device) { return device.setMacro(macro); },
        [this, macro](bool stored) { finishCreating(macro, stored); });
}

void MacroManager::writeMacro(int settleMs, std::function<bool(BaseDevice&)> write, std::function<void(bool)> done)
{
    m_macroWritePending = true;
    m_device->askWrite(
        this,
        [settleMs, write = std::move(write)](BaseDevice& device) {
            if (settleMs > 0)
                QThread::msleep(ulong(settleMs));
            return write(device);
        },
        [this, done = std::move(done)](bool written) {
            m_macroWritePending = false;
            done(written);
        },
        RequestEffect::change({ProfilePart::Macro}));
}

void MacroManager::finishCreating(const QVariantMap& macro, bool stored)
{
    if (!stored) {
        toast(QStringLiteral("normal"), tr("Failed to add macro"));
        return;
    }
    m_macroInfoModel->append(macro.value(MacroMapKeys::Id).toInt(), macro.value(MacroMapKeys::Name).toString());
    resetRecordedContentPanel();
    // The editor now shows the new macro as the device holds it.
    m_loadedMacroId = macro.value(MacroMapKeys::Id).toInt();
    setCurrentIndex(m_macroInfoModel->rowCount() - 1);
    storeInConfiguration(macro);
    emit macroCreated(m_macroInfoModel->rowCount() - 1);
}

void MacroManager::resetRecordedContentPanel()
{
    m_macroModel->setMacroPlaybackMode(MacroModel::PlayTimes);
    m_macroModel->setOriginalMacroPlaybackMode();
    m_macroModel->setTimesOfCycle(1);
    m_macroModel->setOriginalTimesOfCycle();
    m_macroModel->setIgnored(false);
    m_macroModel->setOriginalIgnored();
    m_macroModel->setMacroList({});
    m_macroModel->setOriginalMacroList();
    m_loadedMacroId = -1;
    setRecordEnabled(m_macroInfoModel->rowCount() > 0);
}

// The write runs where the device's requests run (a single-bank mouse
// settles after it); the snapshot becomes what was written once the device
// stored it.
bool MacroManager::saveMacroAtIndex(int index)
{
    const MacroInfoModel::MacroInfo info = m_macroInfoModel->getMacroInfoAtIndex(index);
    if (info.id < 0 || m_macroWritePending)
        return false;
    if (!editorHolds(info.id)) {
        toast(QStringLiteral("error"), tr("Open the macro before saving it"));
        return false;
    }
    QVariantMap macro {
        {MacroMapKeys::Id, info.id},
        {MacroMapKeys::PlayType, m_macroModel->macroPlaybackMode()},
        {MacroMapKeys::CycleNumber, m_macroModel->timesOfCycle()},
        {MacroMapKeys::IgnoreDelay, m_macroModel->ignored()},
        {MacroMapKeys::Name, info.name},
    };
    if (!m_macroModel->saveMacroList())
        return false;
    macro.insert(MacroMapKeys::InfoList, m_macroModel->getMacroList());
    if (!m_device) {
        failSaving();
        return false;
    }
    const MacroModel::Snapshot written = m_macroModel->current();
    const bool settingsChanged = written.macroPlaybackMode != m_macroModel->getOriginalMacroPlaybackMode()
        || written.timesOfCycle != m_macroModel->getOriginalTimesOfCycle();
    writeMacro(
        0, [macro](BaseDevice& device) { return device.setMacro(macro); },
        [this, index, macro, written, settingsChanged](bool stored) {
            if (!stored) {
                failSaving();
                return;
            }
            if (settingsChanged)
                emit macroChanged(index, macro.value(MacroMapKeys::Id).toInt());
            m_macroModel->setOriginal(written);
            storeInConfiguration(macro);
        });
    return true;
}

// The model took its list as saved; it is not.
void MacroManager::failSaving()
{
    m_macroModel->setUnsaved(m_macroModel->isUnsaved());
    toast(QStringLiteral("error"), tr("Failed to save macro"));
}

// The name shows at once and is written where the device's requests run;
// once the last rename of the macro is answered the list shows the name the
// device holds.
void MacroManager::setMacroName(int index, const QString& name)
{
    if (name.trimmed().isEmpty()) {
        toast(QStringLiteral("error"),
              tr("Macro name cannot be empty (including spaces, carriage returns, line "
                 "breaks, or other whitespace characters)"));
        return;
    }
    const MacroInfoModel::MacroInfo macro = m_macroInfoModel->getMacroInfoAtIndex(index);
    if (macro.id < 0)
        return;
    if (!m_device) {
        toast(QStringLiteral("error"), tr("Failed to modify macro name"));
        return;
    }
    const int id = macro.id;
    m_nameWrites[id].asking(macro.name);
    showMacroName(id, name);
    m_device->askWrite(
        this, [id, name](BaseDevice& device) { return device.setMacroName(id, name); },
        [this, id, name](bool written) {
            if (!written)
                toast(QStringLiteral("error"), tr("Failed to modify macro name"));
            HeldValue<QString>& writes = m_nameWrites[id];
            if (writes.answered(written, name)) {
                showMacroName(id, writes.held());
                m_nameWrites.remove(id);
            }
        },
        RequestEffect::change({ProfilePart::Macro}));
}

// A macro deleted meanwhile has no row to show it on.
void MacroManager::showMacroName(int id, const QString& name)
{
    for (int row = 0; row < m_macroInfoModel->rowCount(); ++row) {
        const MacroInfoModel::MacroInfo macro = m_macroInfoModel->getMacroInfoAtIndex(row);
        if (macro.id != id)
            continue;
        if (macro.name != name && m_macroInfoModel->setMacroName(row, name))
            emit macroNameChanged(id, name);
        return;
    }
}

void MacroManager::deleteMacroInfoAtIndex(int index)
{
    const int id = m_macroInfoModel->getMacroInfoAtIndex(index).id;
    if (id < 0 || !m_device) {
        toast(QStringLiteral("error"), tr("Failed to delete selected macro"));
        return;
    }
    if (m_macroWritePending)
        return;
    writeMacro(
        DeviceSettleMs, [id](BaseDevice& device) { return device.deleteMacro(id); },
        [this, index, id](bool deleted) { finishDeleting(index, id, deleted); });
}

// No other create or delete ran meanwhile: the row is still the macro's.
void MacroManager::finishDeleting(int index, int id, bool deleted)
{
    if (!deleted) {
        toast(QStringLiteral("error"), tr("Failed to delete selected macro"));
        return;
    }
    m_macroInfoModel->deleteAtIndex(index);
    if (m_loadedMacroId == id)
        m_loadedMacroId = -1;
    // The row the editor shows moves with the rows after the deleted one.
    setCurrentIndex(index == m_currentIndex ? -1 : m_currentIndex - (index < m_currentIndex ? 1 : 0));
    setRecordEnabled(m_macroInfoModel->rowCount() > 0);
    emit macroDeleted(index);
}

void MacroManager::getMacroMapAtIndex(int index, QObject* receiver, MacroMapAnswer answer)
{
    const int id = m_macroInfoModel->getMacroInfoAtIndex(index).id;
    if (id < 0) {
        answer({});
        return;
    }
    const QPointer<QObject> guard(receiver);
    const auto refuse = [this, guard, answer] {
        toast(QStringLiteral("error"), tr("Remapping a blank macro is not supported"));
        if (guard)
            answer({});
    };
    if (!m_device) {
        refuse();
        return;
    }
    m_device->askRequest(
        this, [id](BaseDevice& device) { return device.getMacro(id); },
        [guard, answer, refuse, id](const QVariantMap& macro) {
            if (macro.value(MacroMapKeys::InfoList).toList().isEmpty()) {
                refuse();
                return;
            }
            if (guard)
                answer({{QStringLiteral("SKeyType"), macro.value(MacroMapKeys::PlayType).toInt()},
                        {QStringLiteral("MacroID"), id},
                        {MacroMapKeys::CycleNumber, macro.value(MacroMapKeys::CycleNumber).toInt()}});
        },
        RequestEffect::readConfiguration());
}

QVariantMap MacroManager::getCurrentMacroMap(int index) const
{
    return {{QStringLiteral("SKeyType"), m_macroModel->macroPlaybackMode()},
            {QStringLiteral("MacroID"), m_macroInfoModel->getMacroInfoAtIndex(index).id},
            {MacroMapKeys::CycleNumber, m_macroModel->timesOfCycle()}};
}

void MacroManager::storeInConfiguration(const QVariantMap& macro) const
{
    if (ConfigManager* translator = PointerCenter::instance().getConfigManager())
        translator->setDeviceContext(MacroSetting, macro);
}

// Export and import

void MacroManager::exportMacro()
{
    m_exportFolder = ModalDialogs::instance()->existingFolder(tr("Select export path"), QDir::homePath());
    QVariantList ids;
    m_exportNames.clear();
    for (int row = 0; row < m_macroInfoModel->rowCount(); ++row) {
        const MacroInfoModel::MacroInfo macro = m_macroInfoModel->getMacroInfoAtIndex(row);
        if (macro.selected) {
            ids.append(macro.id);
            m_exportNames.append(macro.name);
        }
    }
    if (m_exportFolder.isEmpty() || ids.isEmpty()) {
        m_macroInfoModel->deselect();
        return;
    }
    setReadyToExport(true);
    emit emitGetMacros(ids);
}

void MacroManager::onGetMacros(const QVariantMap& retMap)
{
    if (retMap.value(CodeKey).toInt() == 0) {
        setReadyToExport(false);
        return;
    }
    const QVariantList macros = retMap.value(DataListKey).toList();
    bool allWritten = macros.size() == m_exportNames.size();
    for (int i = 0; i < macros.size() && i < m_exportNames.size(); ++i) {
        const QString& name = m_exportNames.at(i);
        allWritten = saveExportMacro(MacroFile::document(macros.at(i).toMap(), name), name) && allWritten;
    }
    m_macroInfoModel->deselect();
    setReadyToExport(false);
    // Success is claimed only for a complete export; each failed file has
    // said so already.
    if (allWritten)
        toast(QStringLiteral("normal"), tr("Succeed to export macros"));
}

bool MacroManager::saveExportMacro(const QJsonDocument& doc, const QString& name)
{
    const QString path = generateUniqueFilePath(m_exportFolder, MacroFile::fileBaseName(name), MacroFile::Suffix);
    QFile file(path);
    // Never over an existing file, never outside the chosen folder.
    bool written = isInsideFolder(path, m_exportFolder) && file.open(QIODevice::WriteOnly | QIODevice::NewOnly);
    if (written) {
        const QByteArray content = doc.toJson(QJsonDocument::Indented);
        written = file.write(content) == content.size() && file.flush();
        if (!written)
            file.remove();
    }
    if (!written)
        toast(QStringLiteral("error"), tr("Failed to export macro \"") + name + tr("\""));
    return written;
}

QString MacroManager::generateUniqueFilePath(const QString& dir, const QString& baseName, const QString& suffix)
{
    const QDir folder(dir);
    QString path = folder.filePath(baseName + suffix);
    for (int number = 1; QFile::exists(path); ++number)
        path = folder.filePath(QStringLiteral("%1(%2)%3").arg(baseName).arg(number).arg(suffix));
    return path;
}

void MacroManager::importMacro(int index)
{
    const MacroInfoModel::MacroInfo target = m_macroInfoModel->getMacroInfoAtIndex(index);
    if (target.id < 0)
        return;
    const QString fileName = ModalDialogs::instance()->openFileName(tr("Select import JSON file"), QDir::homePath(),
                                                                    tr("JSON file (*.json)"));
    QFile file(fileName);
    if (fileName.isEmpty() || !file.open(QIODevice::ReadOnly)) {
        toast(QStringLiteral("error"), tr("Failed to read selected JSON file"));
        return;
    }
    const MacroFile::Reading reading = MacroFile::read(file.readAll(), m_macroModel->maximumByteCount());
    if (!reading.error.isEmpty()) {
        toast(QStringLiteral("error"), reading.error);
        return;
    }
    QVariantMap macro = reading.macro;
    macro.insert(MacroMapKeys::Id, target.id);
    if (!m_device || m_macroWritePending) {
        toast(QStringLiteral("error"), tr("Failed to import macro"));
        return;
    }
    writeMacro(
        0, [macro](BaseDevice& device) { return device.setMacro(macro); },
        [this, index, id = target.id, name = macro.value(MacroMapKeys::Name).toString()](bool stored) {
            if (!stored) {
                toast(QStringLiteral("error"), tr("Failed to import macro"));
                return;
            }
            toast(QStringLiteral("normal"), tr("Succeed to import macro"));
            m_macroInfoModel->setMacroName(index, name);
            getMacroAtIndex(m_currentIndex);
            emit macroNameChanged(id, name);
        });
}
