// MouseForNordic54: the settings that differ from the mouse base, and the
// tables of what the mouse supports.

#include "MouseForNordic54.h"

#include "battery/BatteryLife.h"
#include "core/DeviceInfoManager.h"
#include "core/DeviceMessages.h"
#include "core/ModelData.h"

#include <algorithm>

namespace {

// The switch word holds the RF-strengthen switch and the DC switch.
constexpr int RfStrengthenByte = 0;
constexpr int DcSwitchByte = 2;

const QString Success = QStringLiteral("1");

bool containsAny(const QString& name, const QStringList& texts)
{
    return std::any_of(texts.cbegin(), texts.cend(), [&name](const QString& text) { return name.contains(text); });
}

// A row of the DPI range; the second step applies to type 1 only.
struct DpiRange
{
    int maxValue;
    int minValue;
    int type;
    int step;
    int secondStep;
    int secondMin;
};

constexpr DpiRange WideRange {60000, 1, 1, 1, 1, 40000};
constexpr DpiRange EditionRange {45000, 10, 1, 10, 50, 10050};
constexpr DpiRange PlainRange {26000, 50, 0, 50, 0, 0};
constexpr int MiddleDpi = 6400;
constexpr int MaxGear = 7;

} // namespace

QString MouseForNordic54::deviceName()
{
    return getDeviceInfo().value(QStringLiteral("DeviceName")).toString();
}

bool MouseForNordic54::isEdition()
{
    return containsAny(deviceName(), ModelData::nordic54Editions()) || chipType() == 3;
}

bool MouseForNordic54::setRFStrengthenSwitch(int value)
{
    const SetterLog log {"setRFStrengthenSwitch Fail! ", "setRFStrengthenSwitch Fail! "};
    return rewriteWord(&MouseMemoryMap::switches, RfStrengthenByte, value, KeepWord, log);
}

QVariantMap MouseForNordic54::getRFStrengthenSwitch()
{
    return readSetting(&MouseMemoryMap::switches, WordLength,
                       {"获取RF强化开关成功！", DeviceMessages::text(DeviceMessages::RfStrengthenFailed),
                        "getRFStrengthenSwitch Fail! "},
                       byteAt("RFSwitchState", RfStrengthenByte));
}

bool MouseForNordic54::setDCSwitch(int value)
{
    const SetterLog log {"setDCSwitch Fail! ", "setDCSwitch Fail! "};
    return rewriteWord(&MouseMemoryMap::switches, DcSwitchByte, value, KeepWord, log);
}

QVariantMap MouseForNordic54::getDCSwitch()
{
    return readSetting(&MouseMemoryMap::switches, WordLength,
                       {"获取DC强化开关成功！", "获取DC强化开关失败！", "getDCSwitch Fail! ", LogTail::None},
                       byteAt("DCSwitchState", DcSwitchByte));
}

// The base's map, with what the editions change.
QVariantMap MouseForNordic54::getSupportParameterInfo()
{
    const bool edition = isEdition();
    QVariantMap answer = Mouse::getSupportParameterInfo();
    QVariantMap support = answer.value(QStringLiteral("DataMap")).toMap();
    support.insert(QStringLiteral("supGlassOver"), edition);
    support.insert(QStringLiteral("supCurLightModel"), false);
    support.insert(QStringLiteral("silentHeightList"), silentHeightList(edition ? 7 : 10));
    answer.insert(QStringLiteral("DataMap"), support);
    return answer;
}

// The wide range is tested first: an edition word among its texts takes it.
QVariantMap MouseForNordic54::getDPISupportInfo()
{
    const QString name = deviceName();
    return dpiSupportInfo(containsAny(name, ModelData::wideDpiMice()) ? DpiRow::Wide
                              : isEdition()                           ? DpiRow::Edition
                                                                      : DpiRow::Plain);
}

QVariantMap MouseForNordic54::dpiSupportInfo(DpiRow row) const
{
    const DpiRange& range = row == DpiRow::Wide ? WideRange : row == DpiRow::Edition ? EditionRange : PlainRange;
    QVariantMap support {{QStringLiteral("MaxGear"), MaxGear},
                         {QStringLiteral("MaxValue"), range.maxValue},
                         {QStringLiteral("MinValue"), range.minValue},
                         {QStringLiteral("MiddleValue"), MiddleDpi},
                         {QStringLiteral("Type"), range.type},
                         {QStringLiteral("StepValue"), range.step},
                         {QStringLiteral("supXY"), true},
                         {QStringLiteral("ScaleValueList"), QVariantList {400, 800, 1200, 1600, 2400, 3200, 6400}}};
    if (range.type == 1) {
        support.insert(QStringLiteral("SecStepValue"), range.secondStep);
        support.insert(QStringLiteral("SecMinValue"), range.secondMin);
    }
    return getReturnResults(Success, QStringLiteral("获取DPI支持数据成功"), support);
}

QString MouseForNordic54::getBatteryLife(int reportRate, int modeId, int rfSwitch, int keyScanRate, int packageType)
{
    const QString name = deviceName();
    const DeviceCatalogue catalogue = DeviceInfoManager::getDevices(0);
    const auto found = catalogue.find(name);
    const int chip = found == catalogue.end() ? 0 : found->second[RowField::ChipType];
    return BatteryLife::getBatteryLife(reportRate, modeId, rfSwitch, keyScanRate, packageType, chip, name);
}
