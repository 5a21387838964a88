// KBLightingManager: saving the edited mode, the user's own modes and their
// per-key colours.

#include "KBLightingManager.h"

#include "KBLightingEffectsManager.h"

#include "core/BaseDevice.h"
#include "core/ProfileParts.h"
#include "keyremap/KBServiceManager.h"
#include "shell/ConfigManager.h"
#include "shell/PointerCenter.h"

#include <QDebug>
#include <QSet>

#include <algorithm>
#include <utility>

namespace {

using FixedLightMode = KBLightingManager::FixedLightMode;

const QString Rainbow = QStringLiteral("Rainbow");
const QString CustomLight = QStringLiteral("customLight");
constexpr int NewModeBrightness = 80;

int intOf(const QVariantMap& map, const char* key)
{
    return map.value(QLatin1String(key)).toInt();
}

// What an add answers: the map written, or why nothing was.
enum class Added { Written, Refused, LimitReached, NoSupportInfo };

// A string that is no colour ("Rainbow", empty) gives black.
QColor parsed(const QString& colour)
{
    const QColor value(colour);
    return value.isValid() ? value : QColor(0, 0, 0);
}

// The channels under the keys prefix+"R", "G" and "B".
void setChannels(int& red, int& green, int& blue, const QColor& colour)
{
    red = colour.red();
    green = colour.green();
    blue = colour.blue();
}

void putChannels(QVariantMap& map, const QString& prefix, const QColor& colour)
{
    map.insert(prefix + QLatin1Char('R'), colour.red());
    map.insert(prefix + QLatin1Char('G'), colour.green());
    map.insert(prefix + QLatin1Char('B'), colour.blue());
}

} // namespace

void KBLightingManager::storeContext(const QString& key, const QVariantMap& map) const
{
    if (ConfigManager* config = PointerCenter::instance().getConfigManager())
        config->setDeviceContext(key, map);
}

QVariantMap KBLightingManager::dynamicModeMap() const
{
    QVariantMap map {{QStringLiteral("ID"), m_id},
                     {QStringLiteral("Brightness"), m_brightness},
                     {QStringLiteral("Speed"), m_speed},
                     {QStringLiteral("ColorType"), m_colorType}};
    putChannels(map, QString(), parsed(m_monochromeColor));
    return map;
}

QVariantMap KBLightingManager::dynamicRecordMap(const DynamicLightMode& mode)
{
    return {{QStringLiteral("ID"), mode.id},       {QStringLiteral("Brightness"), mode.brightness},
            {QStringLiteral("Speed"), mode.speed}, {QStringLiteral("ColorType"), mode.colorType},
            {QStringLiteral("R"), mode.r},         {QStringLiteral("G"), mode.g},
            {QStringLiteral("B"), mode.b}};
}

QVariantMap KBLightingManager::fixedRecordMap(const FixedLightMode& mode)
{
    return {{QStringLiteral("ID"), mode.id},
            {QStringLiteral("Name"), mode.name},
            {QStringLiteral("Type"), mode.gradientType},
            {QStringLiteral("Brightness"), mode.brightness},
            {QStringLiteral("ColorType"), mode.colorType},
            {QStringLiteral("StartR"), mode.startR},
            {QStringLiteral("StartG"), mode.startG},
            {QStringLiteral("StartB"), mode.startB},
            {QStringLiteral("EndR"), mode.endR},
            {QStringLiteral("EndG"), mode.endG},
            {QStringLiteral("EndB"), mode.endB},
            {QStringLiteral("R"), mode.r},
            {QStringLiteral("G"), mode.g},
            {QStringLiteral("B"), mode.b}};
}

QVariantMap KBLightingManager::customModeMap(const FixedLightMode& mode) const
{
    QVariantMap map {{QStringLiteral("ID"), m_id},
                     {QStringLiteral("Name"), mode.name},
                     {QStringLiteral("Type"), m_gradientType},
                     {QStringLiteral("Brightness"), m_brightness},
                     {QStringLiteral("ColorType"), m_colorType}};
    putChannels(map, QStringLiteral("Start"), parsed(m_startColor));
    putChannels(map, QStringLiteral("End"), parsed(m_endColor));
    putChannels(map, QString(), parsed(m_monochromeColor));
    return map;
}

// A row without a record of its kind writes nothing: the cache could not
// take the values the keyboard would then hold.
bool KBLightingManager::saveLightMode()
{
    if (m_id == NoMode)
        return false;
    if (m_type == Dynamic)
        return saveDynamicMode();
    if (m_type == Fixed)
        return saveCustomMode();
    return false;
}

void KBLightingManager::writeShownRecord(int key, const QString& part, ShownFields* fields,
                                         const ReadValues<QVariantMap>& listed, const QVariantMap& edited,
                                         ShownRecord::Read read, bool (BaseDevice::*update)(QVariantMap),
                                         const char* failure, std::function<void(const QVariantMap&)> written,
                                         std::function<void()> restore)
{
    const ShownRecord record = fields ? fields->edit(edited) : ShownRecord(listed, edited);
    m_recordWrites.ask(
        m_device, key,
        [record, read = std::move(read), update](BaseDevice& device) {
            return record.write(device, read,
                                [update](BaseDevice& held, const QVariantMap& map) { return (held.*update)(map); });
        },
        RequestEffect::change({part}),
        [this, key, record, fields, failure, written = std::move(written), restore = std::move(restore)](bool ok,
                                                                                                    bool last) {
            if (fields)
                fields->answered(key, record, ok, last);
            if (ok) {
                written(record.written().values);
                if (record.completedElsewhere())
                    restore();
                return;
            }
            toast(QStringLiteral("error"), tr(failure));
            if (last)
                restore();
        });
}

// A dynamic or side-light record takes what its save wrote.
void KBLightingManager::takeRecord(int id, const QVariantMap& map)
{
    for (DynamicLightMode& mode : m_dynamicLightModes.values) {
        if (mode.id != id)
            continue;
        mode.brightness = intOf(map, "Brightness");
        mode.speed = intOf(map, "Speed");
        mode.colorType = intOf(map, "ColorType");
        mode.r = intOf(map, "R");
        mode.g = intOf(map, "G");
        mode.b = intOf(map, "B");
    }
}

// Shows the row of a main-grid mode again as its record holds it, if it
// still shows.
void KBLightingManager::reshowMode(int id, int type)
{
    if (m_id == id && m_type == type && m_moduleName == QLatin1String("UnderShaft"))
        setCurrentLightMode(rowOf(m_lightModeModel, id), false);
}

// The page's record takes the edit as shown; the stored one what the
// keyboard holds.
bool KBLightingManager::saveDynamicMode()
{
    const DynamicLightMode* record = dynamicModeAt(m_index);
    if (!record)
        return false;
    const QVariantMap map = dynamicModeMap();
    const int id = m_id;
    if (m_colorType != 0)
        KBLightingEffectsManager::setKeyboardColor(keyItems(), parsed(m_monochromeColor));
    else
        KBLightingEffectsManager::setKeyboardLightingRandomColor(m_deviceName, keyItems());
    writeShownRecord(
        DynamicRecord + id, ProfilePart::TrendLightModel, fieldsShowing(DynamicRecord + id),
        {dynamicRecordMap(*record), m_dynamicLightModes.entry}, map,
        ShownRecord::listedIn(&BaseDevice::getTrendLightModelInfo, id), &BaseDevice::updateTrendLightModeInfo,
        QT_TR_NOOP("Failed to update dynamic lighting effect"),
        [this, id](const QVariantMap& written) {
            storeContext(QStringLiteral("trendLightModelInfo"), written);
            takeRecord(id, written);
        },
        [this, id] { reshowMode(id, Dynamic); });
    return true;
}

// The record as the page edits it, from the map of its save.
FixedLightMode KBLightingManager::editedMode(const FixedLightMode& record) const
{
    FixedLightMode mode = record;
    mode.gradientType = m_gradientType;
    mode.brightness = m_brightness;
    mode.colorType = m_colorType;
    setChannels(mode.r, mode.g, mode.b, parsed(m_monochromeColor));
    setChannels(mode.startR, mode.startG, mode.startB, parsed(m_startColor));
    setChannels(mode.endR, mode.endG, mode.endB, parsed(m_endColor));
    return mode;
}

bool KBLightingManager::saveCustomMode()
{
    const FixedLightMode* record = fixedModeAt(m_index);
    if (!record)
        return false;
    const QVariantMap map = customModeMap(*record);
    const FixedLightMode mode = editedMode(*record);
    // A solid mode's keys are painted as they are set; only the steady
    // rainbow shows its one colour or random colours.
    if (mode.gradientType != Solid)
        previewFixedMode(mode);
    else if (m_configType == SteadyRainbowConfig && mode.name == Rainbow && mode.colorType != 0)
        KBLightingEffectsManager::setKeyboardColor(keyItems(), KBLightingEffectsManager::rgb(mode.r, mode.g, mode.b));
    else if (m_configType == SteadyRainbowConfig && mode.name == Rainbow)
        KBLightingEffectsManager::setKeyboardLightingRandomColor(m_deviceName, keyItems());
    writeShownRecord(
        CustomRecord + mode.id, ProfilePart::CustomLight, fieldsShowing(CustomRecord + mode.id),
        {fixedRecordMap(*record), m_fixedLightModes.entry}, map,
        ShownRecord::listedIn(&BaseDevice::getCustomLightModelInfo, mode.id), &BaseDevice::updateCustomLightModeInfo,
        QT_TR_NOOP("Failed to update static lighting effect"),
        [this, id = mode.id](const QVariantMap& written) {
            storeContext(CustomLight, written);
            for (FixedLightMode& held : m_fixedLightModes.values) {
                if (held.id == id)
                    held = fixedModeOf(written);
            }
        },
        [this, id = mode.id] { reshowMode(id, Fixed); });
    return true;
}

// The chosen keys show their colour at once; the keyboard gets them in one
// job on its worker.
void KBLightingManager::setLightingMatrix()
{
    if (m_id == NoMode) {
        qDebug() << "setLightingMatrix(): invalid id";
        return;
    }
    const KBServiceManager::ItemList selected =
        m_service ? m_service->getDeviceKeyChosenItem() : KBServiceManager::ItemList();
    if (selected.isEmpty()) {
        toast(QStringLiteral("normal"), tr("Please select any key on the keyboard"));
        return;
    }
    const QColor colour = parsed(m_latestColor);
    QVector<KeyPaint> keys;
    for (const QPointer<QQuickItem>& item : selected) {
        if (!item) {
            keys.append({-1, colour, false});
            continue;
        }
        item->setProperty("keyLightingColor", colour);
        keys.append(
            {item->property("layoutKey").toInt(), colour, item->property("name").toString() == QLatin1String("Esc")});
    }
    queuePaint(m_id, keys);
}

void KBLightingManager::queuePaint(int id, const QVector<KeyPaint>& keys)
{
    if (m_pendingPaint.isEmpty() || m_pendingPaint.constLast().id != id)
        m_pendingPaint.append(PaintBatch {id, {}});
    QVector<KeyPaint>& pending = m_pendingPaint.last().keys;
    for (const KeyPaint& key : keys) {
        m_unwrittenPaint[id].insert(key.slot, key.colour);
        const auto same = std::find_if(pending.begin(), pending.end(),
                                       [&key](const KeyPaint& held) { return held.slot == key.slot; });
        if (same != pending.end())
            *same = key;
        else
            pending.append(key);
    }
    writePaint();
}

// The keys of one colour go in one write, "Esc" first as the keyboard wants
// it.
QVector<QVariantMap> KBLightingManager::paintMaps(const QVector<PaintBatch>& batches)
{
    QVector<QVariantMap> maps;
    for (const PaintBatch& batch : batches) {
        QVector<QColor> colours;
        for (const KeyPaint& key : batch.keys) {
            if (!colours.contains(key.colour))
                colours.append(key.colour);
        }
        for (const QColor& colour : qAsConst(colours)) {
            QVariantList keySlots;
            for (const KeyPaint& key : batch.keys) {
                if (key.colour != colour)
                    continue;
                if (key.escape)
                    keySlots.prepend(key.slot);
                else
                    keySlots.append(key.slot);
            }
            QVariantMap map {{QStringLiteral("ID"), batch.id}, {QStringLiteral("KeyInfo"), keySlots}};
            putChannels(map, QString(), colour);
            maps.append(map);
        }
    }
    return maps;
}

void KBLightingManager::writePaint()
{
    if (m_painting || m_pendingPaint.isEmpty())
        return;
    if (!m_device) {
        paintWritten(std::exchange(m_pendingPaint, {}), false);
        return;
    }
    m_painting = true;
    const QVector<PaintBatch> batches = std::exchange(m_pendingPaint, {});
    const QVector<QVariantMap> maps = paintMaps(batches);
    m_device->askWrite(
        this,
        [maps](BaseDevice& device) {
            return std::all_of(maps.cbegin(), maps.cend(),
                               [&device](const QVariantMap& map) { return device.updateCustomLightMode(map); });
        },
        [this, batches, maps](bool written) {
            m_painting = false;
            if (written) {
                for (const QVariantMap& map : maps)
                    storeContext(CustomLight, map);
            }
            paintWritten(batches, written);
            writePaint();
        },
        RequestEffect::change({ProfilePart::CustomLight}));
}

// Keys painted again since keep their newer colour; a refused write shows
// again what the keyboard holds. Its toast tells of the failure: a read
// again that fails with it, the keyboard gone, tells nothing more.
void KBLightingManager::paintWritten(const QVector<PaintBatch>& batches, bool written)
{
    for (const PaintBatch& batch : batches) {
        QMap<int, QColor>& unwritten = m_unwrittenPaint[batch.id];
        for (const KeyPaint& key : batch.keys) {
            if (unwritten.value(key.slot) == key.colour)
                unwritten.remove(key.slot);
        }
    }
    if (written)
        return;
    toast(QStringLiteral("error"), tr("Failed to set lighting for the selected keys"));
    const bool shown = std::any_of(batches.cbegin(), batches.cend(),
                                   [this](const PaintBatch& batch) { return batch.id == m_id && m_type == Fixed; });
    if (shown)
        initLightingMatrix(m_id, ReadFailure::Quiet);
}

bool KBLightingManager::isInvalidString(const QString& string)
{
    if (!string.trimmed().isEmpty())
        return true;
    toast(QStringLiteral("error"), tr("Setting a blank name is not supported"));
    return false;
}

int KBLightingManager::getFirstAvailableId(int maximum, const QSet<int>& taken)
{
    for (int id = 0; id < maximum; ++id) {
        if (!taken.contains(id))
            return id;
    }
    return -1;
}

// The keyboard's limit and the add run on its worker; the new row shows
// once the keyboard took it (customLightModeAdded). The new record holds
// what the keyboard then holds: one-colour keys absent from the add map are
// stored as 0.
bool KBLightingManager::addCustomLightMode(const QString& name, int type)
{
    if (!m_device || !m_lightModeModel)
        return false;
    QSet<int> taken;
    for (int row = 0; row < m_lightModeModel->rowCount(); ++row)
        taken.insert(m_lightModeModel->getLightModeInfo(row).id);
    QVariantMap map {{QStringLiteral("Name"), name},
                     {QStringLiteral("Type"), type},
                     {QStringLiteral("Brightness"), NewModeBrightness}};
    putChannels(map, QStringLiteral("Start"), parsed(m_latestColor));
    putChannels(map, QStringLiteral("End"), Qt::white);
    m_device->askWrite(
        this,
        [request = map, taken](BaseDevice& device) {
            QVariantMap map = request;
            const QVariantMap support = device.getSupportParaInfo();
            if (support.value(QStringLiteral("code")).toInt() == 0) {
                qCritical() << "addCustomLightMode():" << support.value(QStringLiteral("msg")).toString();
                return std::make_pair(Added::NoSupportInfo, map);
            }
            const int maximum =
                support.value(QStringLiteral("DataMap")).toMap().value(QStringLiteral("MaxLightNum")).toInt();
            const int id = getFirstAvailableId(maximum, taken);
            if (id == -1)
                return std::make_pair(Added::LimitReached, map);
            map.insert(QStringLiteral("ID"), id);
            return std::make_pair(device.addCustomLightModeInfo(map) ? Added::Written : Added::Refused, map);
        },
        [this](const std::pair<Added, QVariantMap>& answer) { customModeAdded(int(answer.first), answer.second); },
        RequestEffect::change({ProfilePart::CustomLight}));
    return true;
}

void KBLightingManager::customModeAdded(int outcome, const QVariantMap& map)
{
    if (outcome == int(Added::LimitReached))
        toast(QStringLiteral("warn"), tr("Number of custom lighting effects reached the limit"));
    if (outcome == int(Added::Refused))
        toast(QStringLiteral("error"), tr("Failed to add custom lighting effect"));
    if (outcome != int(Added::Written) || !m_lightModeModel)
        return;
    storeContext(CustomLight, map);
    FixedLightMode mode;
    mode.id = intOf(map, "ID");
    mode.name = map.value(QStringLiteral("Name")).toString();
    mode.gradientType = intOf(map, "Type");
    mode.brightness = NewModeBrightness;
    mode.startR = intOf(map, "StartR");
    mode.startG = intOf(map, "StartG");
    mode.startB = intOf(map, "StartB");
    setChannels(mode.endR, mode.endG, mode.endB, Qt::white);
    m_lightModeModel->append(mode.id, mode.name, Fixed);
    m_fixedLightModes.values.append(mode);
    emit customLightModeAdded(m_lightModeModel->rowCount() - 1);
}

// The row goes once the keyboard deleted the mode.
void KBLightingManager::deleteCustomLightMode(int index)
{
    const bool customRow = m_lightModeModel && index < m_lightModeModel->rowCount()
        && m_lightModeModel->getLightModeInfo(index).type == Fixed && fixedModeAt(index);
    if (!customRow)
        return;
    const int id = m_lightModeModel->getLightModeInfo(index).id;
    if (!m_device) {
        toast(QStringLiteral("error"), tr("Failed to delete custom lighting effect"));
        return;
    }
    m_device->askWrite(
        this, [id](BaseDevice& device) { return device.deleteCustomLighMode(id); },
        [this, id](bool deleted) {
            if (!deleted) {
                toast(QStringLiteral("error"), tr("Failed to delete custom lighting effect"));
                return;
            }
            storeContext(CustomLight, {{QStringLiteral("ID"), id}, {QStringLiteral("delete"), true}});
            const int row = rowOf(m_lightModeModel, id);
            if (row < 0 || !fixedModeAt(row))
                return;
            m_fixedLightModes.values.remove(row - m_dynamicLightModes.values.size() - 1);
            m_lightModeModel->deleteAtIndex(row);
            if (row < m_index)
                setIndex(m_index - 1);
        },
        RequestEffect::change({ProfilePart::CustomLight}));
}
