#include "MsParameterManager.h"

#include "core/BaseDevice.h"
#include "core/ModelData.h"
#include "core/ProfileParts.h"
#include "shell/AssignIfChanged.h"
#include "shell/Engine.h"
#include "shell/PointerCenter.h"
#include "shell/PromptManager.h"

#include <QDebug>
#include <QJsonObject>

#include <algorithm>
#include <cmath>
#include <iterator>

namespace {

constexpr int ToastMs = 3000;
// Its report rate comes with the parameter list's own reads.
constexpr int NoRateReadChip = 6;
// Two heights are one when they differ by no more than this part of the
// smaller, as variants compare numbers: a slider's 1.5 is the list's 1.5.
constexpr double SameHeight = 1e-12;

const QString Success = QStringLiteral("1");

int integer(const QVariantMap& map, const char* key)
{
    return map.value(QLatin1String(key)).toInt();
}

QVariantMap dataOf(const QVariantMap& answer)
{
    return answer.value(QStringLiteral("DataMap")).toMap();
}

bool succeeded(const QVariantMap& answer)
{
    return answer.value(QStringLiteral("code")).toString() == Success;
}

bool sameHeight(double a, double b)
{
    if (a == b)
        return true;
    return std::abs(a - b) <= SameHeight * std::min(std::abs(a), std::abs(b));
}

} // namespace

// How one sensor or button parameter is written, kept and shown.
struct MsParameterManager::ParameterRow
{
    int MsParameterManager::*member;
    bool (BaseDevice::*write)(int);
    // Null: not stored.
    const char* key;
    const char* failure;
    void (MsParameterManager::*changed)();
    // Its entry in the parameter list; null: not in it.
    const char* listed;
};

const MsParameterManager::ParameterRow& MsParameterManager::row(Parameter parameter)
{
    using M = MsParameterManager;
    // Same order as Parameter; the list's entries are applied in this order.
    static const ParameterRow rows[] = {
        {&M::m_motionSync, &BaseDevice::setMotionSync, "motionSync", QT_TR_NOOP("Failed to set Motion Sync"),
         &M::motionSyncChanged, "MotionSync"},
        {&M::m_linearCorrection, &BaseDevice::setLinearCorrection, "linear",
         QT_TR_NOOP("Failed to set Linear Correction"), &M::linearCorrectionChanged, "Linear"},
        {&M::m_rippleCorrection, &BaseDevice::setRippleCorrection, "ripple",
         QT_TR_NOOP("Failed to set Ripple Correction"), &M::rippleCorrectionChanged, "Ripple"},
        {&M::m_glassOver, &BaseDevice::setGlassOver, "glassOver", QT_TR_NOOP("Failed to set Glass Over"),
         &M::glassOverChanged, "GlassOver"},
        {&M::m_sensorAngle, &BaseDevice::setSensorAngle, "sensorAngle", QT_TR_NOOP("Failed to set Sensor Angle"),
         &M::sensorAngleChanged, "SensorAngle"},
        // Stored by wirteSlientHeight, which the page uses.
        {&M::m_silentHeight, &BaseDevice::setSilentHeight, nullptr, QT_TR_NOOP("Failed to set Silent Height"),
         &M::silentHeightChanged, "SilentHeight"},
        {&M::m_buttonPressDelay, &BaseDevice::setBtnPressDelay, "btnPressDelay",
         QT_TR_NOOP("Failed to set BtnPress Delay"), &M::buttonPressDelayChanged, "BtnPressDelay"},
        {&M::m_btnLiftDelay, &BaseDevice::setBtnLiftDelay, "btnLiftDelay", QT_TR_NOOP("Failed to set BtnLift Delay"),
         &M::btnLiftDelayChanged, "BtnLiftDelay"},
        {&M::m_wireless8kSwitch, &BaseDevice::setWireless8KSwitch, "wireless8KSwitch",
         QT_TR_NOOP("Failed to set Wireless8KSwitch"), &M::wireless8kSwitchChanged, nullptr},
    };
    return rows[int(parameter)];
}

MsParameterManager::MsParameterManager(BaseDevice* device, PromptManager* prompt, QObject* parent)
    : QObject(parent)
    , m_device(device)
    , m_prompt(prompt)
    , m_host(new HostPointerSettings(this))
    , m_writes(this, device, [this](const char* failure) { toast(failure); })
{
    for (int tenths = 10; tenths <= 20; ++tenths)
        m_silentHeightList.append(tenths / 10.0);
    if (device)
        connect(device, &BaseDevice::emitCustomChange, this, &MsParameterManager::slot_CustomChange);
    connect(m_host, &HostPointerSettings::readFinished, this, &MsParameterManager::onHostRead);
    connect(m_host, &HostPointerSettings::written, this, &MsParameterManager::onHostWritten);
}

MsParameterManager::~MsParameterManager() = default;

void MsParameterManager::loadInfo(int)
{
    getSupportParameterInfo();
    getSysParameterInfo();
    getDeviceInfo();
    emit emitGetMsParameterInfoList();
    loadProductSeries();
}

void MsParameterManager::read(QVariantMap (BaseDevice::*read)(), const RequestEffect& effect,
                              std::function<void(const QVariantMap&)> apply)
{
    if (m_device)
        m_device->askRequest(this, read, std::move(apply), effect);
}

// A failed read leaves the heights but not the glass flag.
void MsParameterManager::getSupportParameterInfo()
{
    read(&BaseDevice::getSupportParameterInfo, RequestEffect::readDevice(), [this](const QVariantMap& support) {
        setSupGlassOver(dataOf(support).value(QStringLiteral("supGlassOver")).toBool());
        if (succeeded(support))
            setSilentHeightList(dataOf(support).value(QStringLiteral("silentHeightList")).toList());
    });
}

void MsParameterManager::getSysParameterInfo()
{
    m_host->read();
}

void MsParameterManager::getDeviceInfo()
{
    if (!m_device)
        return;
    const QVariantMap info = m_device->getDeviceInfo();
    setWired(info.value(QStringLiteral("ConnectType")).toString() == QLatin1String("wired"));
    setDeviceName(info.value(QStringLiteral("DeviceName")).toString());
    setChipType(integer(info, "ChipType"));
}

void MsParameterManager::loadProductSeries()
{
    const QString path = QStringLiteral(":/DeviceProfile/Device/")
        + QString(m_deviceName).replace(QLatin1Char(' '), QLatin1Char('-')) + QStringLiteral(".json");
    QJsonParseError error {};
    const QJsonDocument profile = Engine::loadJsonConfig(path, &error);
    if (profile.isNull() || error.error != QJsonParseError::NoError || !profile.isObject()) {
        qDebug() << "MsParameterManager::loadProductSeries(): no readable profile" << path;
        return;
    }
    setProductSeries(profile.object().value(QStringLiteral("productSeries")).toString());
}

void MsParameterManager::onMsParameterInfo(const QVariantMap& map)
{
    applyParameterList(map);
    if (m_chipType != NoRateReadChip)
        getReturnRate();
}

void MsParameterManager::getParameterListInfo()
{
    read(&BaseDevice::getParameterListInfo, RequestEffect::readConfiguration(),
         [this](const QVariantMap& map) { applyParameterList(map); });
}

void MsParameterManager::applyParameterList(const QVariantMap& map)
{
    if (!succeeded(map)) {
        toast(QT_TR_NOOP("Failed to obtain parameter list information"));
        return;
    }
    const QVariantMap data = dataOf(map);
    for (Parameter parameter :
         {Parameter::MotionSync, Parameter::Linear, Parameter::Ripple, Parameter::GlassOver, Parameter::SensorAngle,
          Parameter::SilentHeight, Parameter::PressDelay, Parameter::LiftDelay}) {
        const ParameterRow& entry = row(parameter);
        assign(this->*entry.member, integer(data, entry.listed), entry.changed);
    }
}

void MsParameterManager::setParameter(Parameter parameter, int value, bool flag, std::function<void()> taken)
{
    const ParameterRow& entry = row(parameter);
    if (!flag) {
        assign(this->*entry.member, value, entry.changed);
        return;
    }
    // A listed parameter is held in the profile's parameter part, the 8 kHz
    // switch in a part of its own.
    const QString& part = entry.listed ? ProfilePart::Parameter : ProfilePart::Wireless8K;
    write({int(parameter), this->*entry.member, value,
           [write = entry.write, value](BaseDevice& device) { return (device.*write)(value); },
           RequestEffect::change({part}), [this, parameter](int shown) { setParameter(parameter, shown, false); },
           entry.failure,
           [key = entry.key, value, taken = std::move(taken)] {
               if (key)
                   PointerCenter::instance().storeDeviceSetting(QLatin1String(key), value);
               if (taken)
                   taken();
           }});
}

// Without a mouse a change is refused at once.
void MsParameterManager::write(SettingWrites::Change change)
{
    const char* failure = change.failure;
    if (!m_writes.write(std::move(change)))
        toast(failure);
}

void MsParameterManager::assign(int& member, int value, void (MsParameterManager::*changed)())
{
    if (assignIfChanged(member, value))
        emit(this->*changed)();
}

void MsParameterManager::setMotionSync(int value, bool flag)
{
    setParameter(Parameter::MotionSync, value, flag);
}

void MsParameterManager::setLinearCorrection(int value, bool flag)
{
    setParameter(Parameter::Linear, value, flag);
}

void MsParameterManager::setRippleCorrection(int value, bool flag)
{
    setParameter(Parameter::Ripple, value, flag);
}

void MsParameterManager::setGlassOver(int value, bool flag)
{
    setParameter(Parameter::GlassOver, value, flag);
}

void MsParameterManager::setSensorAngle(int value, bool flag)
{
    setParameter(Parameter::SensorAngle, value, flag);
}

void MsParameterManager::setSilentHeight(int value, bool flag)
{
    setParameter(Parameter::SilentHeight, value, flag);
}

void MsParameterManager::setBtnPressDelay(int value, bool flag)
{
    setParameter(Parameter::PressDelay, value, flag);
}

void MsParameterManager::setBtnLiftDelay(int value, bool flag)
{
    setParameter(Parameter::LiftDelay, value, flag);
}

void MsParameterManager::setWireless8kSwitch(int value, bool flag)
{
    setParameter(Parameter::Wireless8k, value, flag);
}

// The configuration keeps the height's position in the list, which is what
// the mouse takes; a restore writes it back as it is.
void MsParameterManager::wirteSlientHeight(double value)
{
    const auto found = std::find_if(m_silentHeightList.cbegin(), m_silentHeightList.cend(),
                                    [value](const QVariant& height) { return sameHeight(height.toDouble(), value); });
    if (found == m_silentHeightList.cend()) {
        toast(row(Parameter::SilentHeight).failure);
        return;
    }
    const int position = int(std::distance(m_silentHeightList.cbegin(), found));
    setParameter(Parameter::SilentHeight, position, true, [position] {
        PointerCenter::instance().storeDeviceSetting(QStringLiteral("silentHeight"), position);
    });
}

void MsParameterManager::setReturnRate(int value, bool flag)
{
    if (!flag) {
        assign(m_returnRate, value, &MsParameterManager::returnRateChanged);
        return;
    }
    const int connection = m_wired ? 0 : 1;
    write({ReturnRate, m_returnRate, value,
           [connection, value](BaseDevice& device) { return device.setReturnRate(connection, value); },
           RequestEffect::change({ProfilePart::ReturnRate}), [this](int rate) { setReturnRate(rate, false); },
           m_wired ? QT_TR_NOOP("Failed to set wired rate of return")
                   : QT_TR_NOOP("Failed to set wireless rate of return"),
           [value] { PointerCenter::instance().storeDeviceSetting(QStringLiteral("returnRate"), value); }});
}

// A failed read leaves the 8 kHz switch as it was.
void MsParameterManager::getReturnRate()
{
    read(&BaseDevice::getReturnRate, RequestEffect::readConfiguration(), [this](const QVariantMap& answer) {
        if (!succeeded(answer)) {
            toast(QT_TR_NOOP("Failed to get Return Rate"));
            return;
        }
        const QVariantMap data = dataOf(answer);
        setWireless8kSwitch(integer(data, "Wireless8KSwitch"), false);
        setReturnRate(integer(data, m_wired ? "WiredReturnRate" : "WirelessReturnRate"), false);
    });
}

void MsParameterManager::slot_CustomChange(const QVariantMap& customData)
{
    const auto rate = customData.constFind(QStringLiteral("ReturnRate"));
    if (rate != customData.cend() && rate->toInt() != m_returnRate)
        setReturnRate(rate->toInt(), false);
}

void MsParameterManager::setDcSwitchState(bool newDcSwitchState)
{
    if (newDcSwitchState == m_dcSwitchState)
        return;
    const int state = newDcSwitchState ? 1 : 0;
    write({DcSwitch, m_dcSwitchState ? 1 : 0, state, [state](BaseDevice& device) { return device.setDCSwitch(state); },
           RequestEffect::change({}),
           [this](int shown) {
               if (assignIfChanged(m_dcSwitchState, shown != 0))
                   emit dcSwitchStateChanged();
           },
           QT_TR_NOOP("Failed to set DC Switch"), nullptr});
}

void MsParameterManager::setMouseSpeed(int value, bool flag)
{
    writeHost(HostPointerSettings::Setting::Speed,
              qBound(HostPointerSettings::MinSpeed, value, HostPointerSettings::MaxSpeed), flag);
}

void MsParameterManager::setWheelScrollLine(int value, bool flag)
{
    writeHost(HostPointerSettings::Setting::ScrollLines, qBound(MinScrollLines, value, MaxScrollLines), flag);
}

// 1 scrolls by page, anything else by lines.
void MsParameterManager::setWheelScrollType(int Type, bool flag)
{
    writeHost(HostPointerSettings::Setting::ScrollType, Type == 1 ? 1 : 0, flag);
}

void MsParameterManager::writeHost(HostPointerSettings::Setting setting, int value, bool flag)
{
    if (flag)
        m_host->write(setting, value);
    else
        onHostWritten(setting, value, true);
}

void MsParameterManager::onHostWritten(HostPointerSettings::Setting setting, int value, bool ok)
{
    using Setting = HostPointerSettings::Setting;
    struct Target
    {
        int MsParameterManager::*member;
        void (MsParameterManager::*changed)();
        const char* failure;
    };
    // Same order as Setting.
    static const Target targets[] = {
        {&MsParameterManager::m_mouseSpeed, &MsParameterManager::mouseSpeedChanged,
         QT_TR_NOOP("Failed to set the pointer speed")},
        {&MsParameterManager::m_wheelScrollLine, &MsParameterManager::wheelScrollLineChanged,
         QT_TR_NOOP("Failed to set the scroll speed")},
        {&MsParameterManager::m_wheelScrollType, &MsParameterManager::wheelScrollTypeChanged,
         QT_TR_NOOP("Failed to set the scroll mode")},
    };
    const Target& target = targets[int(setting)];
    if (!ok) {
        toast(target.failure);
        // The control the user moved shows the kept value again.
        emit(this->*target.changed)();
        return;
    }
    const bool modeChanged = setting == Setting::ScrollType && value != m_wheelScrollType;
    assign(this->*target.member, value, target.changed);
    if (modeChanged)
        m_host->read();
}

void MsParameterManager::onHostRead(const HostPointerSettings::Values& values)
{
    assign(m_mouseSpeed, values.speed, &MsParameterManager::mouseSpeedChanged);
    assign(m_wheelScrollLine, values.scrollLines, &MsParameterManager::wheelScrollLineChanged);
    assign(m_wheelScrollType, values.scrollType, &MsParameterManager::wheelScrollTypeChanged);
}

bool MsParameterManager::isOfficeModel(const QString& name) const
{
    return name.contains(ModelData::officeSeriesPrefix());
}

bool MsParameterManager::hasThreeLiftOffChoices(const QString& name) const
{
    return ModelData::threeSilentHeightMice().contains(name);
}

bool MsParameterManager::hasOtherGlassSensor(const QString& name) const
{
    const QStringList& texts = ModelData::otherGlassSensorMice();
    return std::any_of(texts.cbegin(), texts.cend(), [&name](const QString& text) { return name.contains(text); });
}

void MsParameterManager::toast(const char* text)
{
    if (m_prompt)
        m_prompt->showPromptPopup(QStringLiteral("error"), tr(text), ToastMs);
}

void MsParameterManager::setWired(bool wired)
{
    if (assignIfChanged(m_wired, wired))
        emit wiredChanged();
}

void MsParameterManager::setProductSeries(const QString& series)
{
    if (assignIfChanged(m_productSeries, series))
        emit productSeriesChanged();
}

void MsParameterManager::setChipType(int chip)
{
    if (assignIfChanged(m_chipType, chip))
        emit chipTypeChanged();
}

void MsParameterManager::setDeviceName(const QString& name)
{
    if (assignIfChanged(m_deviceName, name))
        emit deviceNameChanged();
}

void MsParameterManager::setSilentHeightList(const QVariantList& heights)
{
    if (assignIfChanged(m_silentHeightList, heights))
        emit silentHeightListChanged();
}

void MsParameterManager::setSupGlassOver(bool supported)
{
    if (assignIfChanged(m_supGlassOver, supported))
        emit supGlassOverChanged();
}
