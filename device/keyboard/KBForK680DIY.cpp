#include "KBForK680DIY.h"

#include <iterator>

namespace {

// Where the current-mode block lies before the profile is known.
constexpr quint32 CurLightModelAddress = 0xA081;
constexpr int CurLightModelSize = 8;
const char* const CurLightModelKeys[CurLightModelSize] = {"ModelID",   "Brightness", "Speed", "Direction",
                                                          "ColorFlag", "R",          "G",     "B"};

const char* const Supported[] = {"supSleepTime",
                                 "supReturnRate",
                                 "supCurFwVersion",
                                 "supCurLightModel",
                                 "supTrendLightModeInfo",
                                 "supCustomLight",
                                 "supBackLightSwitch",
                                 "supOtherLightSwitch",
                                 "supCurSideLightModel",
                                 "supChargeLightModelInfo",
                                 "supAtmosphereLightModelInfo",
                                 "supSideLightModeInfo",
                                 "supKey",
                                 "supMacro"};
const char* const Unsupported[] = {"supPerformanceMode",  "supEvaluationMode", "supWaveFilter",
                                   "supWASDSwitch",       "supFullKeyLock",    "supWinLock",
                                   "supGlobalRTConfigID", "supTriggerInfoList"};

// A light as the fixed rows give it.
struct Light
{
    int brightness;
    int speed;
    int colorType;
    int r;
    int g;
    int b;
};
constexpr Light FirstTrend {50, 50, 0, 0, 255, 21};
constexpr Light OtherTrends {90, 90, 1, 255, 255, 0};
constexpr int FirstTrendId = 100;
constexpr int TrendModes = 7;

struct CustomMode
{
    int type;
    int start[3];
    int end[3];
};
constexpr CustomMode CustomModes[] = {
    {1, {0, 255, 255}, {255, 255, 0}}, {1, {0, 255, 255}, {255, 255, 0}}, {2, {0, 255, 0}, {0, 0, 255}},
    {2, {0, 255, 0}, {0, 0, 255}},     {3, {0, 255, 0}, {0, 0, 255}},
};
constexpr int CustomBrightness = 80;

// Key types and codes of the fixed key lists.
constexpr int PlainKey = 1;
constexpr int MediaKey = 2;
constexpr int MacroKey = 3;
constexpr int FourPositionKey = 12;
constexpr int EscapeCode = 41;
constexpr int ACode = 4;
constexpr int SecondLayerCode = 29;
constexpr int MediaCode = 547;

// Macro ids below the device's count less this many are listed.
constexpr int UnlistedMacros = 10;

const char* const Succeeded = "1";

QVariantMap succeeded(const char* message, const QVariantMap& data)
{
    return BaseDevice::getReturnResults(QLatin1String(Succeeded), QString::fromUtf8(message), data);
}

QVariantMap succeeded(const char* message, const QVariantList& rows)
{
    return BaseDevice::getReturnResults(QLatin1String(Succeeded), QString::fromUtf8(message), rows);
}

QVariantMap trendRow(int id, const Light& light)
{
    return {{QStringLiteral("ID"), id},
            {QStringLiteral("Brightness"), light.brightness},
            {QStringLiteral("Speed"), light.speed},
            {QStringLiteral("ColorType"), light.colorType},
            {QStringLiteral("R"), light.r},
            {QStringLiteral("G"), light.g},
            {QStringLiteral("B"), light.b}};
}

QVariantMap customRow(int id, const CustomMode& mode)
{
    return {{QStringLiteral("ID"), id},
            {QStringLiteral("Name"), QString::number(id)},
            {QStringLiteral("Type"), mode.type},
            {QStringLiteral("Brightness"), CustomBrightness},
            {QStringLiteral("StartR"), mode.start[0]},
            {QStringLiteral("StartG"), mode.start[1]},
            {QStringLiteral("StartB"), mode.start[2]},
            {QStringLiteral("EndR"), mode.end[0]},
            {QStringLiteral("EndG"), mode.end[1]},
            {QStringLiteral("EndB"), mode.end[2]}};
}

QVariantMap plainKey(int code)
{
    return {{QStringLiteral("SKeyType"), 0},
            {QStringLiteral("KeyCodeList"), QVariantList {code}},
            {QStringLiteral("ModifyKeyList"), QVariantList()}};
}

QVariantMap positionEntry(int code)
{
    return {{QStringLiteral("KeyID"), 0},
            {QStringLiteral("KeyCode"), code},
            {QStringLiteral("PositionOnePress"), 1},
            {QStringLiteral("PositionOneRelease"), 0},
            {QStringLiteral("PositionTwoPress"), 0},
            {QStringLiteral("PositionTwoRelease"), 1},
            {QStringLiteral("PositionThreePress"), 1},
            {QStringLiteral("PositionThreeRelease"), 0},
            {QStringLiteral("PositionFourPress"), 0},
            {QStringLiteral("PositionFourRelease"), 1}};
}

QVariantMap fourPositionKey()
{
    return {{QStringLiteral("PressOne"), 10},
            {QStringLiteral("PressTwo"), 330},
            {QStringLiteral("ReleaseOne"), 330},
            {QStringLiteral("ReleaseTwo"), 10},
            {QStringLiteral("KeyList"), QVariantList {positionEntry(EscapeCode), positionEntry(ACode)}}};
}

struct KeyFunction
{
    int keyType;
    QVariantMap keyInfo;
};

// The function of row `row` of `rows` on a layer; keyType 0 for a layer
// that has none.
KeyFunction keyFunction(int layer, int row, int rows)
{
    switch (layer) {
    case 0:
        return row == rows - 1 ? KeyFunction {FourPositionKey, fourPositionKey()}
                               : KeyFunction {PlainKey, plainKey(EscapeCode)};
    case 1:
        return {MediaKey, {{QStringLiteral("KeyCode"), MediaCode}}};
    case 2:
        return {
            MacroKey,
            {{QStringLiteral("SKeyType"), 0}, {QStringLiteral("MacroID"), row}, {QStringLiteral("CycleNumber"), 1}}};
    case 3:
        return {PlainKey, plainKey(SecondLayerCode)};
    default:
        return {0, {}};
    }
}

QVariantMap macroRecord(int playType, int cycles, bool ignoreDelay, const QVariantList& elements)
{
    return {{QStringLiteral("ID"), 0},
            {QStringLiteral("PlayType"), playType},
            {QStringLiteral("CycleNumber"), cycles},
            {QStringLiteral("IgnoreDelay"), ignoreDelay},
            {QStringLiteral("InfoList"), elements}};
}

// A move, a press, a second's wait and the release.
QVariantList pressAndRelease(int elementType, int move, int code)
{
    const auto element = [elementType, code](int action) {
        return QVariantMap {{QStringLiteral("Type"), elementType},
                            {QStringLiteral("KeyCode"), code},
                            {QStringLiteral("Action"), action}};
    };
    return {QVariantMap {{QStringLiteral("Type"), 3}, {QStringLiteral("X"), move}, {QStringLiteral("Y"), move}},
            element(1), QVariantMap {{QStringLiteral("Type"), 2}, {QStringLiteral("Delay"), 1000}}, element(0)};
}

} // namespace

KBForK680DIY::KBForK680DIY(QString name, QString connectType, QObject* parent)
    : KeyBoard(std::move(name), std::move(connectType), parent)
{
    m_addresses.curLightModel = CurLightModelAddress;
}

QVariantMap KBForK680DIY::getSupportParameterInfo()
{
    QVariantMap offered;
    for (const char* key : Supported)
        offered.insert(QLatin1String(key), true);
    for (const char* key : Unsupported)
        offered.insert(QLatin1String(key), false);
    return succeeded("获取设备支持的参数信息成功!", offered);
}

QVariantMap KBForK680DIY::getCurLightModel()
{
    return succeeded("获取当前灯效模式成功！", QVariantMap {{QStringLiteral("ModelID"), 0}});
}

QVariantMap KBForK680DIY::getTrendLightModelInfo()
{
    QVariantList rows {trendRow(FirstTrendId, FirstTrend)};
    for (int id = FirstTrendId + 1; id < FirstTrendId + TrendModes; ++id)
        rows.append(trendRow(id, OtherTrends));
    return succeeded("获取动态灯效模式信息成功！", rows);
}

QVariantMap KBForK680DIY::getCustomLightModelInfo()
{
    QVariantList rows;
    for (int id = 0; id < int(std::size(CustomModes)); ++id)
        rows.append(customRow(id, CustomModes[id]));
    return succeeded("获取自定义灯效模式信息成功！", rows);
}

QVariantMap KBForK680DIY::getCustomLightModel(int, QVariantList keys)
{
    const QVariantMap colour {{QStringLiteral("R"), 255}, {QStringLiteral("G"), 0}, {QStringLiteral("B"), 255}};
    QVariantList rows;
    for (int i = 0; i < keys.size(); ++i)
        rows.append(colour);
    return succeeded("获取自定义灯效模式矩阵信息成功！", rows);
}

// No key ids: no rows, on layer 0 too, which has no last key then.
QVariantMap KBForK680DIY::getKeyInfoList(QVariantList keyIds, int layerID)
{
    QVariantList rows;
    for (int row = 0; row < keyIds.size(); ++row) {
        const KeyFunction function = keyFunction(layerID, row, keyIds.size());
        if (function.keyType == 0)
            break;
        rows.append(QVariantMap {{QStringLiteral("ID"), row},
                                 {QStringLiteral("KeyID"), keyIds.at(row).toInt()},
                                 {QStringLiteral("KeyType"), function.keyType},
                                 {QStringLiteral("KeyInfo"), function.keyInfo}});
    }
    return succeeded("获取键盘按键信息成功！", rows);
}

QVariantMap KBForK680DIY::getMacroInfo()
{
    QVariantList rows;
    for (int id = 0; id < m_maxMacroNum - UnlistedMacros; ++id)
        rows.append(
            QVariantMap {{QStringLiteral("ID"), id}, {QStringLiteral("Name"), QStringLiteral("Macro%1").arg(id)}});
    return succeeded("获取宏信息成功！", rows);
}

QVariantMap KBForK680DIY::getMacro(int id)
{
    switch (id) {
    case 0:
        return macroRecord(1, 8, true, pressAndRelease(1, 100, 240));
    case 1:
        return macroRecord(2, 9, false, pressAndRelease(0, 122, EscapeCode));
    default:
        return macroRecord(1, 1, false, QVariantList());
    }
}

bool KBForK680DIY::updateCurLightModel(QVariantMap map)
{
    const DeviceLock lock(this);
    QByteArray block;
    for (const char* key : CurLightModelKeys)
        block.append(char(map.value(QLatin1String(key)).toInt()));
    return writeMemory(m_addresses.curLightModel, block, CurLightModelSize);
}

// The writes are accepted and change nothing.
bool KBForK680DIY::changeCurLightModel(int)
{
    return true;
}

bool KBForK680DIY::updateTrendLightModeInfo(QVariantMap)
{
    return true;
}

bool KBForK680DIY::addCustomLightModeInfo(QVariantMap)
{
    return true;
}

bool KBForK680DIY::updateCustomLightModeInfo(QVariantMap)
{
    return true;
}

bool KBForK680DIY::updateCustomLightMode(QVariantMap)
{
    return true;
}

bool KBForK680DIY::deleteCustomLighMode(int)
{
    return true;
}

bool KBForK680DIY::setKey(QVariantMap)
{
    return true;
}

bool KBForK680DIY::inCalibration(int, bool, bool)
{
    return true;
}

bool KBForK680DIY::inMaxDeltaCalib()
{
    return true;
}

bool KBForK680DIY::saveMaxDeltaCalib(QSet<int>)
{
    return true;
}

bool KBForK680DIY::inAtiCalib(QVariantMap)
{
    return true;
}

bool KBForK680DIY::saveAtiCalib(QSet<int>)
{
    return true;
}

bool KBForK680DIY::setMacro(QVariantMap)
{
    return true;
}

bool KBForK680DIY::setMacroName(int, QString)
{
    return true;
}

bool KBForK680DIY::deleteMacro(int)
{
    return true;
}
