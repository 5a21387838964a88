#include "KeyBoardDataHandler.h"

#include "devices/DeviceProfileFile.h"

#include "shell/BuildConstants.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QMutex>

#include <algorithm>
#include <iterator>

namespace {

const QString Standard = QStringLiteral("standard");
// The texts of the platform the program behaves as.
const QString Platform = QStringLiteral("macx");
constexpr int CellsPerUnit = 4;

// A file of the configuration root; an empty object when it cannot be used.
QJsonObject readConfigFile(const QString& fileName)
{
    return DeviceProfileFile::loadObject(KeyBoardDataHandler::cfgPath() + QLatin1Char('/') + fileName)
        .value_or(QJsonObject());
}

qint32 hexValue(const QJsonValue& value)
{
    QString text = value.toString().trimmed();
    if (text.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
        text = text.mid(2);
    bool ok = false;
    const qint32 number = text.toInt(&ok, 16);
    return ok ? number : 0;
}

QString resolveText(const QJsonValue& value, const QString& country)
{
    if (value.isString())
        return value.toString();
    const QJsonObject variants = value.toObject();
    QString text = variants.value(Platform).toString();
    if (text.isEmpty())
        text = variants.value(country.isEmpty() ? Standard : country).toString();
    if (text.isEmpty())
        text = variants.value(Standard).toString();
    return text;
}

QString resolveTip(const QJsonValue& value)
{
    return value.isString() ? value.toString() : value.toObject().value(Platform).toString();
}

KeyCodeConfigInfo keyCodeEntry(const QJsonObject& item, const QString& country)
{
    KeyCodeConfigInfo entry;
    entry.keywords = item.value(QStringLiteral("keywords")).toString();
    entry.type = item.value(QStringLiteral("type")).toString().toInt();
    entry.stype = hexValue(item.value(QStringLiteral("stype")));
    entry.code = hexValue(item.value(QStringLiteral("code")));
    entry.mCode = hexValue(item.value(QStringLiteral("mCode")));
    entry.name = resolveText(item.value(QStringLiteral("name")), country);
    entry.alias = resolveText(item.value(QStringLiteral("alias")), country);
    entry.image = item.value(QStringLiteral("image")).toString();
    entry.tip = resolveTip(item.value(QStringLiteral("tip")));
    if (entry.tip.isEmpty())
        entry.tip = entry.name;
    const QJsonArray codes = item.value(QStringLiteral("sys_code")).toObject().value(Platform).toArray();
    for (const QJsonValue& code : codes)
        entry.sysCode.append(code.toString());
    return entry;
}

// Walks the rows of a layout or panel: x and rowY in key units.
struct RowCursor
{
    double x = 0;
    double rowY = 0;
    double width = 0;
    double height = 0;

    void endRow()
    {
        width = qMax(width, x);
        height = rowY;
        rowY += 1.0;
    }
};

QList<QJsonArray> panelRows(const QJsonValue& panel, KeyboardLayoutInfo& info)
{
    QJsonArray rows;
    if (panel.isObject()) {
        const QJsonObject object = panel.toObject();
        info.funcIndex = object.value(QStringLiteral("func_index")).toInt();
        if (info.funcIndex == 1) {
            rows = object.value(QStringLiteral("layout")).toArray();
            info.context = object.value(QStringLiteral("context")).toObject().toVariantMap();
        }
    } else {
        rows = panel.toArray();
    }
    QList<QJsonArray> result;
    for (const QJsonValue& row : rows) {
        if (row.isArray())
            result.append(row.toArray());
    }
    return result;
}

KeyCodeTable readKeyCodeTable(const QString& country)
{
    const QJsonArray items = readConfigFile(QStringLiteral("keycode.json"))
                                 .value(QStringLiteral("key_code_default"))
                                 .toObject()
                                 .value(QStringLiteral("key"))
                                 .toArray();
    KeyCodeTable table;
    for (const QJsonValue& item : items) {
        const KeyCodeConfigInfo entry = keyCodeEntry(item.toObject(), country);
        table.insert(entry.keywords, entry);
    }
    return table;
}

} // namespace

KeyBoardDataHandler::KeyBoardDataHandler(QObject* parent)
    : QObject(parent)
{
}

QString KeyBoardDataHandler::cfgPath()
{
    return QStringLiteral(":/DeviceProfile");
}

QString KeyBoardDataHandler::deviceCfgPath()
{
    return DeviceProfileFile::folder();
}

KeyCodeTable KeyBoardDataHandler::loadKeyCodeConfig(const QHash<QString, QString>& query)
{
    // The table is built into the program and every remap, macro and DPI
    // page asks for it as it opens: it is read once a layout variant.
    static QMutex lock;
    static QHash<QString, KeyCodeTable> tables;
    const QString country = query.value(QStringLiteral("country"));
    const QMutexLocker locker(&lock);
    const auto known = tables.constFind(country);
    return known != tables.constEnd() ? *known : *tables.insert(country, readKeyCodeTable(country));
}

KeyboardConfigInfo KeyBoardDataHandler::loadKeyBoardConfig(const QString& deviceName)
{
    const std::optional<QJsonObject> profile = DeviceProfileFile::load(deviceName);
    return profile ? keyboardConfig(*profile) : KeyboardConfigInfo();
}

KeyboardConfigInfo KeyBoardDataHandler::keyboardConfig(const QJsonObject& profile)
{
    KeyboardConfigInfo info;
    info.image = profile.value(QStringLiteral("image")).toObject().toVariantMap();
    RowCursor cursor;
    for (const QJsonValue& row : profile.value(QStringLiteral("layout")).toArray()) {
        if (!row.isArray())
            continue;
        cursor.x = 0;
        for (const QJsonValue& value : row.toArray()) {
            if (!value.isObject())
                continue;
            const QJsonObject item = value.toObject();
            cursor.x += item.value(QStringLiteral("x")).toDouble();
            cursor.rowY += item.value(QStringLiteral("y")).toDouble();
            KeyButtonConfigInfo key;
            key.keywords = item.value(QStringLiteral("keywords")).toString();
            key.key = item.value(QStringLiteral("key")).toInt();
            key.x = cursor.x;
            key.y = cursor.rowY;
            key.w = item.value(QStringLiteral("w")).toDouble(1.0);
            key.h = item.value(QStringLiteral("h")).toDouble(1.0);
            info.keys.append(key);
            info.keyIndices.append(key.key);
            cursor.x += key.w;
        }
        cursor.endRow();
    }
    info.width = cursor.width;
    info.height = cursor.height + 1.0;
    return info;
}

KeyboardLayoutInfo KeyBoardDataHandler::loadDefultKeyBoardConfig(const QString& panelName, const QString& fileName)
{
    const QJsonObject file = readConfigFile(fileName);
    KeyboardLayoutInfo info;
    if (file.isEmpty())
        return info;
    const QJsonValue panel = file.value(QStringLiteral("type")).toObject().value(panelName);
    RowCursor cursor;
    for (const QJsonArray& row : panelRows(panel, info)) {
        cursor.x = 0;
        double w = 1.0;
        double h = 1.0;
        bool lastKeyDropped = false;
        for (const QJsonValue& value : row) {
            if (value.isString()) {
                const QString keywords = value.toString();
                // A function the platform does not offer leaves no gap, and
                // the geometry set before it carries on to the next key.
                lastKeyDropped = mac_disable.contains(keywords);
                if (lastKeyDropped)
                    continue;
                info.keys.append({keywords, 0, cursor.x, cursor.rowY, w, h});
                cursor.x += w;
                w = 1.0;
                h = 1.0;
            } else if (value.isObject() && !lastKeyDropped) {
                const QJsonObject item = value.toObject();
                cursor.x += item.value(QStringLiteral("x")).toDouble();
                cursor.rowY += item.value(QStringLiteral("y")).toDouble();
                w = item.value(QStringLiteral("w")).toDouble(w);
                h = item.value(QStringLiteral("h")).toDouble(h);
            }
        }
        cursor.endRow();
    }
    info.width = cursor.width;
    info.height = cursor.height + 1.0;
    return info;
}

bool KeyBoardDataHandler::loadKeyBoardPosiArray(const QString& deviceName, PositionGrid& grid, qint32& rows,
                                                qint32& columns)
{
    const std::optional<QJsonObject> profile = DeviceProfileFile::load(deviceName);
    if (!profile)
        return false;
    fillPositionGrid(profile->value(QStringLiteral("layout")).toArray(), grid, rows, columns);
    return true;
}

void KeyBoardDataHandler::fillPositionGrid(const QJsonArray& layout, PositionGrid& grid, qint32& rows, qint32& columns)
{
    for (auto& row : grid)
        std::fill(std::begin(row), std::end(row), -1);
    qint32 counter = 0;
    for (int i = 0; i < layout.size(); ++i) {
        if (!layout.at(i).isArray())
            continue;
        qint32 col = 0;
        for (const QJsonValue& value : layout.at(i).toArray()) {
            if (!value.isObject())
                continue;
            const QJsonObject item = value.toObject();
            const auto cells = [&item](const char* member, double minus) {
                const QJsonValue v = item.value(QLatin1String(member));
                return v.isUndefined() ? 0 : qint32((v.toDouble() - minus) * CellsPerUnit);
            };
            const qint32 offset = cells("x", 0);
            const qint32 extra = cells("w", 1);
            const qint32 shift = col != 0 ? extra : 0;
            const qint32 cell = offset + col + shift / 2;
            // The counter still advances, so cells keep indexing the layout's keys.
            if (i < GridRows && cell >= 0 && cell < GridColumns)
                grid[i][cell] = counter;
            ++counter;
            col += offset + extra + CellsPerUnit;
        }
        columns = qMax(columns, col);
    }
    rows = qMax(rows, qint32(layout.size()));
}

QVariantList KeyBoardDataHandler::loadRollerKeyboardList(const QString& kind, const QString& fileName)
{
    static const QHash<QString, QString> Panels = {
        {QStringLiteral("roller"), QStringLiteral("keyboardRoller")},
        {QStringLiteral("clicked"), QStringLiteral("keyboardClicked")},
    };
    const QString panelName = Panels.value(kind);
    if (panelName.isEmpty())
        return {};
    const QJsonArray panel =
        readConfigFile(fileName).value(QStringLiteral("type")).toObject().value(panelName).toArray();
    if (panel.isEmpty() || !panel.first().isArray())
        return {};
    QVariantList list;
    for (const QJsonValue& value : panel.first().toArray()) {
        if (value.isObject()) {
            const QJsonObject item = value.toObject();
            list.append(QVariantMap {
                {QStringLiteral("text"), item.value(QStringLiteral("text")).toString()},
                {QStringLiteral("code"), item.value(QStringLiteral("code")).toString()},
                {QStringLiteral("type"), item.value(QStringLiteral("type")).toString()},
            });
        } else if (value.isString()) {
            list.append(value.toString());
        }
    }
    return list;
}
