#include "FuzzTargets.h"

namespace {

// The report target of a device class, by its registry key.
template<const char* DeviceClass>
void reportsOf(const QByteArray& bytes)
{
    FuzzTargets::reports(DeviceClass, bytes);
}

// Registry keys of the device classes.
namespace Class {

constexpr char BaseDevice[] = "BaseDevice";
constexpr char KeyBoard[] = "KeyBoard";
constexpr char KBForAI[] = "KBForAI";
constexpr char KBForTelink[] = "KBForTelink";
constexpr char KBForWCH585[] = "KBForWCH585";
constexpr char KBForWCHUFX900[] = "KBForWCHUFX900";
constexpr char MouseForInternet[] = "MouseForInternet";
constexpr char MouseForInternetNordic54[] = "MouseForInternetNordic54";
constexpr char MouseForNearLink[] = "MouseForNearLink";
constexpr char MouseForNearLink21E[] = "MouseForNearLink21E";
constexpr char MouseForNordic52[] = "MouseForNordic52";
constexpr char MouseForNordic54[] = "MouseForNordic54";
constexpr char MouseForRealtek[] = "MouseForRealtek";
constexpr char MouseForTelink[] = "MouseForTelink";
constexpr char MouseForTelink3228C[] = "MouseForTelink3228C";
constexpr char MouseForTelink8373[] = "MouseForTelink8373";
constexpr char MouseForTelinkAi[] = "MouseForTelinkAi";
constexpr char MouseForWCH[] = "MouseForWCH";
constexpr char BaseStation[] = "BaseStation";
constexpr char BaseStationForInternet[] = "BaseStationForInternet";

} // namespace Class

} // namespace

namespace Fuzz {

const std::vector<Target>& targets()
{
    static const std::vector<Target> list {
        {"mouse_key_record", FuzzTargets::mouseKeyRecord},
        {"keyboard_key_record", FuzzTargets::keyboardKeyRecord},
        {"mouse_dpi_record", FuzzTargets::mouseDpiRecord},
        {"macro_image", FuzzTargets::macroImage},
        {"trigger_and_name", FuzzTargets::triggerAndName},
        {"reports_BaseDevice", reportsOf<Class::BaseDevice>},
        {"reports_KeyBoard", reportsOf<Class::KeyBoard>},
        {"reports_KBForAI", reportsOf<Class::KBForAI>},
        {"reports_KBForTelink", reportsOf<Class::KBForTelink>},
        {"reports_KBForWCH585", reportsOf<Class::KBForWCH585>},
        {"reports_KBForWCHUFX900", reportsOf<Class::KBForWCHUFX900>},
        {"reports_MouseForInternet", reportsOf<Class::MouseForInternet>},
        {"reports_MouseForInternetNordic54", reportsOf<Class::MouseForInternetNordic54>},
        {"reports_MouseForNearLink", reportsOf<Class::MouseForNearLink>},
        {"reports_MouseForNearLink21E", reportsOf<Class::MouseForNearLink21E>},
        {"reports_MouseForNordic52", reportsOf<Class::MouseForNordic52>},
        {"reports_MouseForNordic54", reportsOf<Class::MouseForNordic54>},
        {"reports_MouseForRealtek", reportsOf<Class::MouseForRealtek>},
        {"reports_MouseForTelink", reportsOf<Class::MouseForTelink>},
        {"reports_MouseForTelink3228C", reportsOf<Class::MouseForTelink3228C>},
        {"reports_MouseForTelink8373", reportsOf<Class::MouseForTelink8373>},
        {"reports_MouseForTelinkAi", reportsOf<Class::MouseForTelinkAi>},
        {"reports_MouseForWCH", reportsOf<Class::MouseForWCH>},
        {"reports_BaseStation", reportsOf<Class::BaseStation>},
        {"reports_BaseStationForInternet", reportsOf<Class::BaseStationForInternet>},
        {"device_replies", FuzzTargets::deviceReplies},
        {"sensor_diagnostics", FuzzTargets::sensorDiagnostics},
        {"custom_light_keys", FuzzTargets::customLightKeys},
        {"dpi_key_list", FuzzTargets::dpiKeyList},
        {"multi_macros", FuzzTargets::multiMacros},
        {"key_level", FuzzTargets::keyLevel},
        {"device_matrix", FuzzTargets::deviceMatrix},
        {"frame_replies", FuzzTargets::frameReplies},
        {"ble_notifications", FuzzTargets::bleNotifications},
        {"slip_frames", FuzzTargets::slipFrames},
        {"smp_lines", FuzzTargets::smpLines},
        {"smp_answers", FuzzTargets::smpAnswers},
        {"mcuboot_image", FuzzTargets::mcubootImage},
        {"settings_file", FuzzTargets::settingsFile},
        {"configuration_file", FuzzTargets::configurationFile},
        {"macro_file", FuzzTargets::macroFile},
        {"device_profile", FuzzTargets::deviceProfile},
        {"firmware_archive", FuzzTargets::firmwareArchive},
        {"nearlink_package", FuzzTargets::nearlinkPackage},
        {"cmedia_file", FuzzTargets::cmediaFile},
        {"cmedia_replies", FuzzTargets::cmediaReplies},
        {"telink_ota_image", FuzzTargets::telinkOtaImage},
        {"ch585_hex_image", FuzzTargets::ch585HexImage},
        {"ai_tool_list", FuzzTargets::aiToolList},
        {"binding_file", FuzzTargets::bindingFile},
        {"advertisement_list", FuzzTargets::advertisementList},
        {"account_reply", FuzzTargets::accountReply},
        {"wechat_page", FuzzTargets::wechatPage},
        {"desktop_entry", FuzzTargets::desktopEntry},
        {"version_file", FuzzTargets::versionFile},
        {"update_log", FuzzTargets::updateLog},
        {"software_update_answer", FuzzTargets::softwareUpdateAnswer},
        {"software_update_log", FuzzTargets::softwareUpdateLog},
        {"maintenance_tool_output", FuzzTargets::maintenanceToolOutput},
        {"cloud_profile_list", FuzzTargets::cloudProfileList},
        {"secure_dfu_answers", FuzzTargets::secureDfuAnswers},
        {"cfu_package", FuzzTargets::cfuPackage},
        {"factory_station_text", FuzzTargets::factoryStationText},
        {"payload_records", FuzzTargets::payloadRecords},
    };
    return list;
}

} // namespace Fuzz
