#include "MSDpiManager.h"

#include "DpiValueScale.h"
#include "core/BaseDevice.h"
#include "core/ProfileParts.h"
#include "dataengine/ReadEntry.h"
#include "keyremap/KeyBoardDataHandler.h"
#include "shell/ConfigManager.h"
#include "shell/Engine.h"
#include "shell/PointerCenter.h"
#include "shell/PromptManager.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QLoggingCategory>

#include <algorithm>
#include <functional>
#include <optional>

namespace {

Q_LOGGING_CATEGORY(lcDpiPage, "tavix.mouse.dpi")

constexpr int ToastMs = 3000;
// The resolution of a level the page adds.
constexpr int NewLevelDpi = 800;
constexpr int DpiKeyLayer = 0;
// The typed level, once a delete took it.
constexpr int DeletedLevel = -1;
// The words of a typing given back where its level is deleted or the mouse
// left it, and where the user's click chose or deleted another level.
const char* const TypedLevelDeleted =
    QT_TRANSLATE_NOOP("MSDpiManager", "The DPI level was deleted; the value typed was not written.");
const char* const TypedLevelLeft =
    QT_TRANSLATE_NOOP("MSDpiManager", "The mouse changed DPI level; the value typed was not written.");
const char* const OtherLevelChosen =
    QT_TRANSLATE_NOOP("MSDpiManager", "You chose another DPI level; the value typed was not written.");
const char* const OtherLevelDeleted =
    QT_TRANSLATE_NOOP("MSDpiManager", "You deleted another DPI level; the value typed was not written.");

// Shown while a level-list read has failed: the user sees levels to pick
// from, but none of them is written.
const QVector<int> FallbackLevels {400, 800, 1200, 1600, 3200, 6400, 26000};
constexpr int FallbackCurrentLevel = 3;

const QString ErrorToast = QStringLiteral("error");
const QString NoticeToast = QStringLiteral("normal");
const QString StandardCountry = QStringLiteral("standard");
const QString ProfileFolder = QStringLiteral(":/DeviceProfile/Device/");

const DpiModel::DpiInfo AddCell {0, -1, -1, false};
// What a list without levels shows: no resolution.
const DpiModel::DpiInfo NoLevel {0, 0, 0, false};

bool succeeded(const QVariantMap& result)
{
    return result.value(QStringLiteral("code")).toInt() == 1;
}

QVariantMap dataMap(const QVariantMap& result)
{
    return result.value(QStringLiteral("DataMap")).toMap();
}

// Levels of which one has no resolution: what a blank record reads as.
bool unset(const QVector<DpiModel::DpiInfo>& rows)
{
    return std::any_of(rows.cbegin() + 1, rows.cend(),
                       [](const DpiModel::DpiInfo& level) { return level.DpiX <= 0 || level.DpiY <= 0; });
}

// The levels of a level map, numbered from 1; none when it holds fewer
// values than its size.
std::optional<QVector<DpiModel::DpiInfo>> levelRows(const QVariantMap& levels)
{
    const QVariantList x = levels.value(QStringLiteral("DPIListX")).toList();
    const QVariantList y = levels.value(QStringLiteral("DPIListY")).toList();
    const int size = levels.value(QStringLiteral("Size")).toInt();
    if (size < 0 || size > x.size() || size > y.size())
        return std::nullopt;
    QVector<DpiModel::DpiInfo> rows;
    for (int i = 0; i < size; ++i)
        rows.append({i + 1, x.at(i).toInt(), y.at(i).toInt(), x.at(i).toInt() != y.at(i).toInt()});
    return rows;
}

// How many levels the mouse holds where it is; 0 when it did not answer.
int levelsHeld(BaseDevice& device)
{
    const QVariantMap levels = ShownRecord::answeredBy(&BaseDevice::getDPIListInfo)(device);
    return levels.value(QStringLiteral("Size")).toInt();
}

const QString CurrentLevelKey = QStringLiteral("CurDpiGear");

int currentLevel(const QVariantMap& levels)
{
    return levels.value(CurrentLevelKey).toInt();
}

// The level the mouse is on, read in the caller's unit; 0 when it did not
// answer.
int levelOnMouse(BaseDevice& device)
{
    const QVariantMap read = device.getCurDPIGear();
    return succeeded(read) ? currentLevel(dataMap(read)) : 0;
}

// The current level once level index is deleted: the one below a deleted
// current level, the first staying first.
int currentAfterDeleting(int current, int index)
{
    return current >= index && current > 1 ? current - 1 : current;
}

// The words of a levels unit that landed in part.
const char* const LevelNotChosen =
    QT_TRANSLATE_NOOP("MSDpiManager", "The DPI levels were written, but choosing the DPI level failed.");
const char* const YValuesRefused = QT_TRANSLATE_NOOP(
    "MSDpiManager",
    "The mouse took the X values of the DPI levels but refused their Y values; the page shows what it holds.");
const char* const ProfileChangedWhileWriting = QT_TRANSLATE_NOOP(
    "MSDpiManager", "The mouse changed profile while the DPI levels were written; the page shows what it holds.");

// Whether two level lists hold the same values on one axis.
bool sameAxis(const QVector<DpiModel::DpiInfo>& held, const QVector<DpiModel::DpiInfo>& asked,
              int DpiModel::DpiInfo::*value)
{
    return std::equal(
        held.cbegin(), held.cend(), asked.cbegin(), asked.cend(),
        [value](const DpiModel::DpiInfo& one, const DpiModel::DpiInfo& other) { return one.*value == other.*value; });
}

// A levels write the mouse refused, read back in the unit: it holds none of
// it (false), all of it (true), or the X record alone, taken before the Y
// record was refused; then what it holds is shown, and which part did not
// land. A write that pauses between its records frees the device: where the
// mouse moved since entry, the read back would be of the profile it went to,
// so the levels are read again there.
bool levelsRefused(BaseDevice& device, const QVariantMap& asked, quint64 entry, MSDpiManager::LevelsLanded& landed)
{
    if (device.entryCount() != entry) {
        landed.notLanded = ProfileChangedWhileWriting;
        return false;
    }
    const QVariantMap held = ShownRecord::answeredBy(&BaseDevice::getDPIListInfo)(device);
    const std::optional<QVector<DpiModel::DpiInfo>> heldRows = levelRows(held);
    const std::optional<QVector<DpiModel::DpiInfo>> askedRows = levelRows(asked);
    if (held.isEmpty() || !heldRows || !askedRows || !sameAxis(*heldRows, *askedRows, &DpiModel::DpiInfo::DpiX))
        return false;
    landed.level = currentLevel(held);
    const bool yHeld = sameAxis(*heldRows, *askedRows, &DpiModel::DpiInfo::DpiY);
    if (yHeld && landed.level == currentLevel(asked))
        return true;
    landed.notLanded = yHeld ? LevelNotChosen : YValuesRefused;
    landed.held = held;
    return false;
}

// The levels written with the level they choose, in one unit: an added
// level is chosen where it lands, not by a request made after the answer.
// Where the levels landed and the choice did not, the level the mouse is on
// is read back: the X record carries it on the mouse base's families, so the
// level may be chosen all the same.
bool writeLevelsChoosing(BaseDevice& device, const QVariantMap& levels, MSDpiManager::LevelsLanded& landed)
{
    const quint64 entry = device.entryCount();
    if (!device.setDPIListInfo(levels))
        return levelsRefused(device, levels, entry, landed);
    // A pause between the records frees the device: where the mouse moved
    // meanwhile, the choice is not written into the configuration it went to.
    if (device.entryCount() != entry)
        return true;
    const int asked = currentLevel(levels);
    if (!device.setCurDPIGear(asked)) {
        const int onMouse = levelOnMouse(device);
        if (onMouse != asked) {
            landed.notLanded = LevelNotChosen;
            if (onMouse > 0) {
                landed.held = levels;
                landed.held.insert(CurrentLevelKey, onMouse);
            }
            return false;
        }
    }
    landed.level = asked;
    return true;
}

// The levels with level chosen, where they hold it; a level they lack (a
// report beyond them) leaves the one they carry.
void chooseHeld(QVariantMap& levels, int level)
{
    if (level <= levels.value(QStringLiteral("Size")).toInt())
        levels.insert(CurrentLevelKey, level);
}

// A levels write that chooses no level keeps the one the mouse is on as it
// is written, not the one the page read: its own DPI button may have moved
// it since.
bool writeKeepingLevel(BaseDevice& device, QVariantMap levels, MSDpiManager::LevelsLanded& landed)
{
    const int onMouse = levelOnMouse(device);
    if (onMouse == 0)
        return false;
    chooseHeld(levels, onMouse);
    const quint64 entry = device.entryCount();
    if (!device.setDPIListInfo(levels))
        return levelsRefused(device, levels, entry, landed);
    landed.level = currentLevel(levels);
    return true;
}

// Level index deleted, and the choice that makes, from the level the mouse
// is on: another level stays chosen (renumbered), a deleted chosen one
// leaves the first chosen.
MSDpiManager::LevelsWrite writeDeleting(int index)
{
    return [index](BaseDevice& device, QVariantMap levels, MSDpiManager::LevelsLanded& landed) {
        const int onMouse = levelOnMouse(device);
        if (onMouse == 0)
            return false;
        chooseHeld(levels, onMouse == index ? 1 : currentAfterDeleting(onMouse, index));
        return writeLevelsChoosing(device, levels, landed);
    };
}

// A change of the level list made again on the levels the mouse holds.
using LevelEdit = std::function<QVariantMap(QVector<DpiModel::DpiInfo> rows, int current)>;
ShownRecord::Redo redoOnHeld(const LevelEdit& edit)
{
    return [edit](const QVariantMap& held) {
        const std::optional<QVector<DpiModel::DpiInfo>> rows = levelRows(held);
        return rows ? edit(*rows, currentLevel(held)) : QVariantMap();
    };
}

// The map the mouse and the stored configuration take: every level, the add
// cell left out.
QVariantMap levelMap(const QVector<DpiModel::DpiInfo>& levels, int currentLevel)
{
    QVariantList x;
    QVariantList y;
    for (const DpiModel::DpiInfo& level : levels) {
        x.append(level.DpiX);
        y.append(level.DpiY);
    }
    return {{QStringLiteral("DPIListX"), x},
            {QStringLiteral("DPIListY"), y},
            {QStringLiteral("CurDpiGear"), currentLevel},
            {QStringLiteral("Size"), levels.size()}};
}

} // namespace

MSDpiManager::MSDpiManager(BaseDevice* device, PromptManager* prompt, const QString& deviceName,
                           const QString& connectType, QObject* parent)
    : QObject(parent)
    , m_device(device)
    , m_prompt(prompt)
    , m_keyCodes(KeyBoardDataHandler::loadKeyCodeConfig({{QStringLiteral("country"), StandardCountry}}))
    , m_dpiModel(new DpiModel(this))
    , m_deviceName(deviceName)
    , m_connectType(connectType)
    , m_keyModel(new KeyModel(this))
{
    if (device)
        connect(device, &BaseDevice::emitCustomChange, this, &MSDpiManager::slot_CustomChange);
}

// Properties -----------------------------------------------------------------

void MSDpiManager::setGridViewIndex(int index)
{
    m_gridViewIndex = index;
    emit gridViewIndexChanged();
    updatCurLevelValue(index);
}

void MSDpiManager::setDeviceName(const QString& value)
{
    change(m_deviceName, value, &MSDpiManager::deviceNameChanged);
}

void MSDpiManager::setType(int value)
{
    change(m_type, value, &MSDpiManager::typeChanged);
}

void MSDpiManager::setMinValue(int value)
{
    change(m_minValue, value, &MSDpiManager::minValueChanged);
}

void MSDpiManager::setMaxValue(int value)
{
    change(m_maxValue, value, &MSDpiManager::maxValueChanged);
}

void MSDpiManager::setOptionalValueList(const QVector<int>& value)
{
    change(m_optionalValueList, value, &MSDpiManager::optionalValueListChanged);
}

void MSDpiManager::setMaxIndex(int value)
{
    change(m_maxIndex, value, &MSDpiManager::maxIndexChanged);
}

void MSDpiManager::setMidIndex(int value)
{
    change(m_midIndex, value, &MSDpiManager::midIndexChanged);
}

void MSDpiManager::setScaleIndexList(const QVector<int>& value)
{
    change(m_scaleIndexList, value, &MSDpiManager::scaleIndexListChanged);
}

void MSDpiManager::setSupDPIXY(bool value)
{
    change(m_supDPIXY, value, &MSDpiManager::supDPIXYChanged);
}

void MSDpiManager::setCurValue(int value)
{
    change(m_curValue, value, &MSDpiManager::curValueChanged);
}

void MSDpiManager::setCurYValue(int value)
{
    change(m_curYValue, value, &MSDpiManager::curYValueChanged);
}

void MSDpiManager::setCurDpiXYOpen(bool value)
{
    change(m_curDpiXYOpen, value, &MSDpiManager::curDpiXYOpenChanged);
}

void MSDpiManager::setMaximumNum(int value)
{
    change(m_maximumNum, value, &MSDpiManager::maximumNumChanged);
}

void MSDpiManager::setIsFirmUpgrade(bool value)
{
    change(m_isFirmUpgrade, value, &MSDpiManager::isFirmUpgradeChanged);
}

// Loading --------------------------------------------------------------------

// The level list is asked for at once: asked once the capabilities came, it
// would displace the read of a page the user moved on to.
void MSDpiManager::loadInfo()
{
    if (m_isFirmUpgrade) {
        setIsFirmUpgrade(false);
        return;
    }
    if (m_device) {
        const auto read =
            m_connectType == QLatin1String("ble") ? &BaseDevice::getBleDPISupportInfo : &BaseDevice::getDPISupportInfo;
        m_device->askRequest(
            this, read,
            [this](const QVariantMap& capabilities) {
                if (succeeded(capabilities))
                    applyCapabilities(dataMap(capabilities));
            },
            RequestEffect::readDevice());
    }
    emit sigGetDPIInfoChanged();
}

// The new configuration's name over the levels of the one left would name
// values it does not hold: none show until its own are read.
void MSDpiManager::configurationShown()
{
    if (!m_device || m_device->entryCount() == m_heldLevels.entry)
        return;
    change(m_levelsShown, false, &MSDpiManager::levelsShownChanged);
    setGridViewIndex(0);
}

void MSDpiManager::applyCapabilities(const QVariantMap& capabilities)
{
    setMaximumNum(capabilities.value(QStringLiteral("MaxGear")).toInt());
    setMinValue(capabilities.value(QStringLiteral("MinValue")).toInt());
    setMaxValue(capabilities.value(QStringLiteral("MaxValue")).toInt());
    setType(capabilities.value(QStringLiteral("Type")).toInt());
    setSupDPIXY(capabilities.value(QStringLiteral("supXY")).toBool());
    const DpiValueScale scale = DpiValueScale::fromCapabilities(capabilities);
    if (scale.midIndex)
        setMidIndex(*scale.midIndex);
    // Unchanged lists are not replaced, so the sliders are not rebuilt.
    setOptionalValueList(scale.values);
    setMaxIndex(m_optionalValueList.size());
    setScaleIndexList(scale.scaleIndexes);
}

void MSDpiManager::slot_curDPIInfoListChanged(const QVariantMap& map)
{
    if (applyLevelList(map) == LevelsAnswer::Ignored)
        return;
    if (m_heldLevels.values.isEmpty())
        toast(ErrorToast, QT_TR_NOOP("Failed to get DPI information"));
    getKeyInfoList();
}

void MSDpiManager::getDpiInfoList()
{
    if (!m_device)
        return;
    m_device->askRequest(
        this, [](BaseDevice& device) { return ReadEntry::stamped(device, std::mem_fn(&BaseDevice::getDPIListInfo)); },
        [this](const QVariantMap& levels) { applyLevelList(levels); }, RequestEffect::readConfiguration());
}

MSDpiManager::LevelsAnswer MSDpiManager::applyLevelList(const QVariantMap& result)
{
    Levels rows {AddCell};
    int current = FallbackCurrentLevel;
    const bool read = succeeded(result);
    const QVariantMap levels = read ? dataMap(result) : QVariantMap();
    if (read) {
        const std::optional<Levels> held = levelRows(levels);
        if (!held)
            return LevelsAnswer::Ignored;
        rows += *held;
        current = currentLevel(levels);
        // A configuration never written holds no levels: its zero record is
        // shown as no level rather than as a level of 0 DPI.
        if (unset(rows)) {
            rows = {AddCell};
            current = 0;
        }
    } else {
        for (int i = 0; i < FallbackLevels.size(); ++i)
            rows.append({i + 1, FallbackLevels.at(i), FallbackLevels.at(i), false});
    }
    m_heldLevels = read ? ReadValues<QVariantMap> {levels, ReadEntry::of(result)} : ReadValues<QVariantMap> {};
    m_dpiModel->setDpiInfoList(rows);
    change(m_levelsShown, true, &MSDpiManager::levelsShownChanged);
    // A list without levels (a blank configuration) shows none as unset.
    if (rows.size() == 1)
        showLevelValues(NoLevel);
    setGridViewIndex(current);
    return read ? LevelsAnswer::Levels : LevelsAnswer::Fallback;
}

// A level the list does not hold (one the mouse reports beyond it) leaves
// the values shown.
void MSDpiManager::updatCurLevelValue(int level)
{
    if (isLevel(level))
        showLevelValues(m_dpiModel->getDpiInfoAtIndex(level));
}

void MSDpiManager::showLevelValues(const DpiModel::DpiInfo& level)
{
    setCurValue(level.DpiX);
    setCurYValue(level.DpiY);
    setCurDpiXYOpen(level.OpenXY);
}

// A reported level is the configuration's the mouse is in (its report was
// decoded just before this signal): over levels read in another one it would
// name another resolution, or none. No level is chosen then, until that
// configuration's levels are read with its own level.
void MSDpiManager::slot_CustomChange(const QVariantMap& customData)
{
    const auto level = customData.constFind(QStringLiteral("DpiCurrentLevel"));
    if (level == customData.cend())
        return;
    const bool levelsThere = !m_device || m_device->entryCount() == m_heldLevels.entry;
    setGridViewIndex(levelsThere ? level->toInt() : 0);
}

void MSDpiManager::slot_DPICurLevelInfoChanged(const QVariantMap& map)
{
    if (succeeded(map))
        setGridViewIndex(dataMap(map).value(QStringLiteral("CurDpiGear")).toInt());
}

// Editing --------------------------------------------------------------------

bool MSDpiManager::isLevel(int index) const
{
    return index >= 1 && index < m_dpiModel->rowCount();
}

DpiModel::DpiInfo MSDpiManager::levelShown(int level) const
{
    return isLevel(level) ? m_dpiModel->getDpiInfoAtIndex(level) : NoLevel;
}

MSDpiManager::Levels MSDpiManager::levels() const
{
    return m_dpiModel->getDpiInfoList().mid(1);
}

bool MSDpiManager::levelsWritable()
{
    if (!m_heldLevels.values.isEmpty())
        return true;
    toast(ErrorToast,
          QT_TR_NOOP("The DPI levels have not been read from the mouse; reopen the page "
                     "to read them before changing them"));
    return false;
}

bool MSDpiManager::edit(Edit edit)
{
    if (m_writing) {
        m_edits.enqueue(std::move(edit));
        return true;
    }
    return edit();
}

void MSDpiManager::nextEdit()
{
    while (!m_writing && !m_edits.isEmpty())
        m_edits.dequeue()();
}

bool MSDpiManager::write(std::function<bool(BaseDevice&)> request, const char* failureText,
                         std::function<void()> applied)
{
    if (!m_device) {
        toast(ErrorToast, failureText);
        return false;
    }
    m_writing = true;
    m_device->askWrite(
        this, std::move(request),
        [this, failureText, applied = std::move(applied)](bool written) {
            m_writing = false;
            if (written)
                applied();
            else
                toast(ErrorToast, failureText);
            nextEdit();
        },
        RequestEffect::change({ProfilePart::Dpi}));
    return true;
}

// Levels edited on what the page shows: written as built while the mouse is
// where they were read, else the edit is made again (redo) on the levels the
// mouse holds where it is; without redo, nothing is written there (a delete
// removes only a level the user saw). What the mouse holds once the unit is
// answered is what the page shows, also where it landed in part.
bool MSDpiManager::writeShownLevels(const QVariantMap& map, const char* failureText,
                                    std::function<void(const ReadValues<QVariantMap>& written)> applied,
                                    ShownRecord::Redo redo, const LevelsWrite& levelsWrite)
{
    if (!m_device) {
        toast(ErrorToast, failureText);
        return false;
    }
    const ReadValues<QVariantMap> shown = m_heldLevels;
    const bool shownOnly = !redo;
    const ShownRecord record(shown, map, std::move(redo));
    const auto landed = std::make_shared<LevelsLanded>();
    const auto unit = [record, shown, shownOnly, levelsWrite, landed](BaseDevice& device) {
        return device.inOneEntry([&] {
            if (shownOnly && !shown.current(&device)) {
                landed->left = true;
                return false;
            }
            return record.write(
                device, ShownRecord::answeredBy(&BaseDevice::getDPIListInfo),
                [&](BaseDevice& held, const QVariantMap& levels) { return levelsWrite(held, levels, *landed); });
        });
    };
    m_writing = true;
    m_device->askWrite(
        this, unit,
        [this, record, landed, failureText, applied = std::move(applied)](bool written) {
            m_writing = false;
            ReadValues<QVariantMap> held = record.written();
            if (landed->level > 0)
                held.values.insert(CurrentLevelKey, landed->level);
            if (written) {
                m_heldLevels = held;
                applied(held);
                // The stored level in use follows the one the write left, as
                // a choice of the level does.
                if (landed->level > 0)
                    store(QStringLiteral("dpiGear"), {{QStringLiteral("dpiGear"), landed->level}});
            } else if (landed->left) {
                toast(NoticeToast, QT_TR_NOOP("The mouse changed profile; the DPI level was not deleted."));
            } else if (landed->notLanded) {
                showLandedInPart({landed->held, held.entry}, landed->notLanded);
            } else {
                toast(ErrorToast, failureText);
            }
            nextEdit();
        },
        RequestEffect::change({ProfilePart::Dpi}));
    return true;
}

// Part of a levels unit landed: the page shows what the mouse holds, read
// back in the unit (or reads it again), and says which part did not land.
void MSDpiManager::showLandedInPart(const ReadValues<QVariantMap>& held, const char* notLanded)
{
    toast(ErrorToast, notLanded);
    if (held.values.isEmpty()) {
        getDpiInfoList();
        return;
    }
    applyLevelList(
        {{QStringLiteral("code"), 1}, {QStringLiteral("DataMap"), held.values}, {ReadEntry::Key, held.entry}});
    store(QStringLiteral("dpi"), held.values);
    store(QStringLiteral("dpiGear"), {{QStringLiteral("dpiGear"), currentLevel(held.values)}});
}

// Taken as the page built it, an edit shows as built (show); taken in
// another configuration, the levels the mouse holds there show.
void MSDpiManager::showWritten(const QVariantMap& built, const ReadValues<QVariantMap>& written,
                               const std::function<void()>& show)
{
    if (written.values == built)
        show();
    else
        applyLevelList({{QStringLiteral("code"), 1},
                        {QStringLiteral("DataMap"), written.values},
                        {ReadEntry::Key, written.entry}});
}

bool MSDpiManager::setCurrentDpiLevel(int index)
{
    return edit([this, index] { return writeCurrentLevel(index); });
}

bool MSDpiManager::writeCurrentLevel(int index)
{
    const char* failed = QT_TR_NOOP("Failed to set current DPI level");
    if (!levelsWritable())
        return false;
    if (!isLevel(index)) {
        toast(ErrorToast, failed);
        return false;
    }
    // Chosen from the levels shown: where the mouse has moved on, only while
    // it holds that level there.
    const quint64 shownAt = m_heldLevels.entry;
    const auto choose = [index, shownAt](BaseDevice& device) {
        return device.inOneEntry([&] {
            if (device.entryCount() != shownAt && index > levelsHeld(device))
                return false;
            return device.setCurDPIGear(index);
        });
    };
    return write(choose, failed, [this, index] {
        setGridViewIndex(index);
        store(QStringLiteral("dpiGear"), {{QStringLiteral("dpiGear"), index}});
    });
}

bool MSDpiManager::addDpiInfo()
{
    return edit([this] { return writeAddedLevel(); });
}

bool MSDpiManager::writeAddedLevel()
{
    const char* failed = QT_TR_NOOP("Failed to add DPI level");
    if (m_dpiModel->rowCount() == 0) {
        toast(ErrorToast, failed);
        return false;
    }
    if (m_dpiModel->rowCount() > m_maximumNum) {
        toast(NoticeToast, QT_TR_NOOP("Adding reaches the maximum limit"));
        return false;
    }
    if (!levelsWritable())
        return false;
    const int maximum = m_maximumNum;
    // The level added becomes the current one, in the configuration where
    // it lands.
    const auto added = [maximum](Levels rows, int) -> QVariantMap {
        if (rows.size() >= maximum)
            return {};
        rows.append({rows.size() + 1, NewLevelDpi, NewLevelDpi, false});
        return levelMap(rows, rows.size());
    };
    const QVariantMap map = added(levels(), m_gridViewIndex);
    return writeShownLevels(
        map, failed,
        [this, map](const ReadValues<QVariantMap>& written) {
            showWritten(map, written, [this] {
                m_dpiModel->append(NewLevelDpi, NewLevelDpi, false);
                setGridViewIndex(m_dpiModel->rowCount() - 1);
            });
            store(QStringLiteral("dpi"), written.values);
        },
        redoOnHeld(added), writeLevelsChoosing);
}

bool MSDpiManager::deleteDpiInfo(int index)
{
    return edit([this, index] { return writeDeletedLevel(index); });
}

bool MSDpiManager::writeDeletedLevel(int index)
{
    const char* failed = QT_TR_NOOP("Failed to delete DPI level");
    if (m_dpiModel->rowCount() <= 2) {
        toast(NoticeToast, QT_TR_NOOP("Keep at least one DPI level"));
        return false;
    }
    if (!isLevel(index)) {
        toast(ErrorToast, failed);
        return false;
    }
    if (!levelsWritable())
        return false;
    // The level chosen as shown where the mouse is on the level the page
    // shows; the write takes it from the mouse.
    const int newCurrent = index == m_gridViewIndex ? 1 : currentAfterDeleting(m_gridViewIndex, index);
    Levels rows = levels();
    rows.remove(index - 1);
    const QVariantMap map = levelMap(rows, newCurrent);
    return writeShownLevels(
        map, failed,
        [this, map, index, newCurrent](const ReadValues<QVariantMap>& written) {
            typingAfterDeleting(index, written.entry);
            showWritten(map, written, [this, index, newCurrent] {
                m_dpiModel->deleteAtIndex(index);
                setGridViewIndex(newCurrent);
            });
            store(QStringLiteral("dpi"), written.values);
        },
        {}, writeDeleting(index));
}

bool MSDpiManager::updatCurrentDpiValue(int level, int x, int y)
{
    const char* failed = QT_TR_NOOP("Failed to set DPI value");
    if (!isLevel(level) || !isLevel(m_gridViewIndex)) {
        toast(ErrorToast, failed);
        return false;
    }
    if (!levelsWritable())
        return false;
    Levels rows = m_dpiModel->getDpiInfoList();
    rows[level].DpiX = x;
    rows[level].DpiY = y;
    return writeLevelValue(level, rows, failed, QVariantMap {{QStringLiteral("supDPIXY"), m_supDPIXY}});
}

// The level's values as rows show them, written on the levels the mouse
// holds where it is, so that its other levels stay as they are there;
// refused where it has no such level. also goes into the map written.
bool MSDpiManager::writeLevelValue(int level, const Levels& rows, const char* failureText, const QVariantMap& also)
{
    const int x = rows.at(level).DpiX;
    const int y = rows.at(level).DpiY;
    const auto taken = [level, x, y, also](Levels held, int current) -> QVariantMap {
        if (level < 1 || level > held.size())
            return {};
        held[level - 1].DpiX = x;
        held[level - 1].DpiY = y;
        QVariantMap map = levelMap(held, current);
        map.insert(also);
        return map;
    };
    const QVariantMap map = taken(levels(), m_gridViewIndex);
    return writeShownLevels(
        map, failureText,
        [this, rows, map](const ReadValues<QVariantMap>& written) {
            showWritten(map, written, [this, rows] {
                m_dpiModel->setDpiInfoList(rows);
                updatCurLevelValue(m_gridViewIndex);
            });
            store(QStringLiteral("dpi"), written.values);
        },
        redoOnHeld(taken), writeKeepingLevel);
}

// The axis not written keeps the level's own value.
bool MSDpiManager::writeAxisValue(int level, int type, int x, int y, const char* typeError)
{
    const DpiModel::DpiInfo held = levelShown(level);
    switch (type) {
    case BothAxes:
        return updatCurrentDpiValue(level, x, x);
    case XAxis:
        return updatCurrentDpiValue(level, x, held.DpiY);
    case YAxis:
        return updatCurrentDpiValue(level, held.DpiX, y);
    default:
        qCDebug(lcDpiPage) << typeError;
        return false;
    }
}

// A step goes from the values the edits before it left.
bool MSDpiManager::reduceDpiValue(int type)
{
    return edit([this, type] {
        return writeAxisValue(m_gridViewIndex, type, buttonChangeDpiIndex(m_curValue, false),
                              buttonChangeDpiIndex(m_curYValue, false), "ReduceDpiValue type error");
    });
}

bool MSDpiManager::addDpiValue(int type)
{
    return edit([this, type] {
        return writeAxisValue(m_gridViewIndex, type, buttonChangeDpiIndex(m_curValue, true),
                              buttonChangeDpiIndex(m_curYValue, true), "AddDpiValue type error");
    });
}

bool MSDpiManager::inputDpiValue(int type, int value)
{
    return edit([this, type, value] { return writeTypedValue(m_gridViewIndex, type, value); });
}

// Before the levels deleted show: a typing on the level deleted has no
// level left to land on; one on a level after it follows its new number.
void MSDpiManager::typingAfterDeleting(int index, quint64 entry)
{
    if (m_typedLevel.entry != entry || m_typedLevel.values < index)
        return;
    m_typedLevel.values = m_typedLevel.values == index ? DeletedLevel : m_typedLevel.values - 1;
}

void MSDpiManager::beginTyping()
{
    m_typedLevel = {m_gridViewIndex, m_heldLevels.entry};
}

// Shown elsewhere, the level marked would be written where the page does
// not show it as edited (or refused where the configuration lacks it).
bool MSDpiManager::typingShown()
{
    if (m_typedLevel.values == m_gridViewIndex && m_typedLevel.entry == m_heldLevels.entry)
        return true;
    const bool moved =
        m_typedLevel.entry != m_heldLevels.entry || (m_device && m_device->entryCount() != m_typedLevel.entry);
    // A failed read shows stand-in levels: nothing moved.
    const char* why = m_heldLevels.values.isEmpty()
        ? QT_TR_NOOP("The DPI levels could not be read; the value typed was not written.")
        : m_typedLevel.values == DeletedLevel && !moved ? TypedLevelDeleted
        : moved ? QT_TR_NOOP("The mouse changed profile; the value typed was not written.")
                : TypedLevelLeft;
    toast(NoticeToast, why);
    return false;
}

// Sent as the click ends the edit, the typing would land before the delete
// or the choice clicked: only its own level's cell keeps it.
bool MSDpiManager::typingOutlivesClick(int level, bool deleting)
{
    const bool own = level == m_typedLevel.values;
    if (own && !deleting)
        return true;
    toast(NoticeToast, !deleting ? OtherLevelChosen : own ? TypedLevelDeleted : OtherLevelDeleted);
    return false;
}

bool MSDpiManager::inputTypedDpiValue(int type, int value)
{
    if (!typingShown())
        return false;
    const int level = m_typedLevel.values;
    return edit([this, level, type, value] { return writeTypedValue(level, type, value); });
}

// A value the level already holds is no edit: snapped onto the list, a value
// set elsewhere (833) would become another one (850).
bool MSDpiManager::writeTypedValue(int level, int type, int value)
{
    const DpiModel::DpiInfo shown = levelShown(level);
    const bool held = isLevel(level)
        && ((type == BothAxes && value == shown.DpiX && value == shown.DpiY) || (type == XAxis && value == shown.DpiX)
            || (type == YAxis && value == shown.DpiY));
    if (held)
        return true;
    const int snapped = newTextChangeDpi(value);
    return writeAxisValue(level, type, snapped, snapped, "inputValue type error");
}

int MSDpiManager::buttonChangeDpiIndex(const int& value, bool up) const
{
    return DpiValueScale::step(m_optionalValueList, value, up);
}

int MSDpiManager::contrastDpi(const int& value) const
{
    return DpiValueScale::nearest(m_optionalValueList, value);
}

int MSDpiManager::newTextChangeDpi(const int& value) const
{
    if (value <= m_minValue)
        return m_minValue;
    if (value >= m_maxValue)
        return m_maxValue;
    return contrastDpi(value);
}

bool MSDpiManager::changeDpiXYOpen(int index)
{
    return edit([this, index] { return writeXYOpen(index); });
}

bool MSDpiManager::writeXYOpen(int index)
{
    const char* failed = QT_TR_NOOP("Failed to independently set DPI for X and Y axes");
    if (!isLevel(index) || !isLevel(m_gridViewIndex)) {
        toast(ErrorToast, failed);
        return false;
    }
    Levels rows = m_dpiModel->getDpiInfoList();
    DpiModel::DpiInfo& row = rows[index];
    const auto show = [this](const Levels& shown) {
        m_dpiModel->setDpiInfoList(shown);
        updatCurLevelValue(m_gridViewIndex);
    };
    if (!row.OpenXY || row.DpiX == row.DpiY) {
        // The split shows on the mouse once X or Y is changed.
        row.OpenXY = !row.OpenXY;
        show(rows);
        return true;
    }
    // Back to one resolution: Y takes X on the mouse too.
    if (!levelsWritable())
        return false;
    row.DpiY = row.DpiX;
    row.OpenXY = false;
    return writeLevelValue(index, rows, failed, {});
}

void MSDpiManager::store(const QString& key, const QVariantMap& value) const
{
    if (ConfigManager* translator = PointerCenter::instance().getConfigManager())
        translator->setDeviceContext(key, value);
}

void MSDpiManager::toast(const QString& kind, const char* text) const
{
    if (m_prompt)
        m_prompt->showPromptPopup(kind, tr(text), ToastMs);
}

// The DPI-key picture ----------------------------------------------------------

void MSDpiManager::getKeyInfoList()
{
    QJsonParseError error {};
    const QString path =
        ProfileFolder + QString(m_deviceName).replace(QLatin1Char(' '), QLatin1Char('-')) + QStringLiteral(".json");
    const QJsonDocument profile = Engine::loadJsonConfig(path, &error);
    if (profile.isNull() || error.error != QJsonParseError::NoError || !profile.isObject())
        return;

    QVariantList request;
    QVector<KeyModel::KeyInfo> rows;
    for (const QJsonValue& value : profile.object().value(QStringLiteral("layout")).toArray()) {
        const QJsonObject entry = value.toObject();
        // The answer names rows by their place in the request: a button
        // without an index could not be asked about and would shift them.
        if (!entry.contains(QStringLiteral("key")))
            continue;
        request.append(entry.value(QStringLiteral("key")).toInt());
        KeyModel::KeyInfo row;
        row.id = 0;
        row.layoutID = entry.value(QStringLiteral("key")).toInt();
        if (entry.contains(QStringLiteral("keywords"))) {
            const KeyCodeConfigInfo function = m_keyCodes.value(entry.value(QStringLiteral("keywords")).toString());
            row.type = 0;
            row.code = function.code;
            row.name = function.alias;
            row.img = function.name;
        }
        row.x = entry.value(QStringLiteral("x")).toInt();
        row.y = entry.value(QStringLiteral("y")).toInt();
        row.alignLeft = entry.value(QStringLiteral("alignLeft")).toBool(true);
        rows.append(row);
    }
    m_keyModel->setKeyInfoList(rows);
    emit sigGetDPIKeyInfoList(request, DpiKeyLayer);
}

void MSDpiManager::slot_DPIKeyInfoListChanged(const QVariantMap& map)
{
    applyKeyInfo(map);
}

void MSDpiManager::slot_KeyInfoListChanged(const QVariantMap& map)
{
    applyKeyInfo(map);
}

void MSDpiManager::applyKeyInfo(const QVariantMap& map)
{
    if (!succeeded(map)) {
        toast(ErrorToast, QT_TR_NOOP("Failed to get key information"));
        return;
    }
    for (const QVariant& item : map.value(QStringLiteral("DataList")).toList()) {
        const QVariantMap key = item.toMap();
        const int code = key.value(QStringLiteral("KeyInfo")).toMap().value(QStringLiteral("KeyCode")).toInt();
        const KeyCodeConfigInfo function =
            getkeyConfigInfoByKeyCodeAndType(code, key.value(QStringLiteral("KeyType")).toInt());
        m_keyModel->modifyAtIndex(function.type, function.name, function.image,
                                  key.value(QStringLiteral("ID")).toInt());
    }
}

KeyCodeConfigInfo MSDpiManager::getkeyConfigInfoByKeyCodeAndType(int keyCode, int type) const
{
    for (const KeyCodeConfigInfo& function : m_keyCodes) {
        if (function.code == keyCode && function.type == type)
            return function;
    }
    return {};
}
