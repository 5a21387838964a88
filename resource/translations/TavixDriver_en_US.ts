<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>AboutTheDriverPage</name>
    <message>
        <location filename="../../UI/Qml/SoftwareSettings/AboutTheDriverPage.qml" line="+17"/>
        <source>Driver software update</source>
        <translation>Driver software update</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Update</source>
        <translation>Update</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Update log</source>
        <translation>Update log</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Current version V</source>
        <translation>Current version V</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Start automatically at boot</source>
        <translation>Start automatically at boot</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Silent background since startup</source>
        <translation>Silent background since startup</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Notification</source>
        <translation>Notification</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Use an Orvel pop-up</source>
        <translation>Use an Orvel pop-up</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Use a system notification</source>
        <translation>Use a system notification</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Minimize to system tray on close</source>
        <translation>Minimize to system tray on close</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>System tray battery icon color</source>
        <translation>System tray battery icon color</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Black</source>
        <translation>Black</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>White</source>
        <translation>White</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Contact us</source>
        <translation>Contact us</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>All rights reserved</source>
        <translation>All rights reserved</translation>
    </message>
</context>
<context>
    <name>ActuationSlider</name>
    <message>
        <location filename="../../UI/Qml/KeyBoard/Remap/ActuationSlider.qml" line="+28"/>
        <source>Actuation point settings</source>
        <translation>Actuation point settings</translation>
    </message>
</context>
<context>
    <name>AddConfigure</name>
    <message>
        <location filename="../../UI/Qml/Controls/AddConfigure.qml" line="+14"/>
        <source>Confirm</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <location line="+83"/>
        <source>Please enter configuration name</source>
        <translation>Please enter configuration name</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>The name was cut to fit: up to 16 letters or 5 Chinese characters</source>
        <translation>The name was cut to fit: up to 16 letters or 5 Chinese characters</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>AddLightModePopup</name>
    <message>
        <location filename="../../UI/Qml/KeyBoard/Lighting/AddLightModePopup.qml" line="+24"/>
        <source>Add custom Lighting Effect</source>
        <translation>Add custom Lighting Effect</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Please enter the name</source>
        <translation>Please enter the name</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Up to 4 Chinese characters or 12 English letters/numbers</source>
        <translation>Up to 4 Chinese characters or 12 English letters/numbers</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Solid</source>
        <translation>Solid</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Gradient</source>
        <translation>Gradient</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>AiAssistantManager</name>
    <message>
        <location filename="../../app/account/AiAssistantManager.cpp" line="+108"/>
        <source>Failed to open AI assistant</source>
        <translation>Failed to open AI assistant</translation>
    </message>
    <message>
        <location line="+81"/>
        <source>Failed to download AI assistant</source>
        <translation>Failed to download AI assistant</translation>
    </message>
</context>
<context>
    <name>AppDetailsPopup</name>
    <message>
        <location filename="../../UI/Qml/Controls/AppDetailsPopup.qml" line="+20"/>
        <source>App details</source>
        <translation>App details</translation>
    </message>
</context>
<context>
    <name>AppInfo</name>
    <message>
        <location filename="../../UI/Qml/Controls/AppInfo.qml" line="+29"/>
        <source>Add your games and apps</source>
        <translation>Add your games and apps</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>No application found</source>
        <translation>No application found</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Confirm</source>
        <translation>Confirm</translation>
    </message>
</context>
<context>
    <name>BatteryLifeCalculatorControl</name>
    <message>
        <location filename="../../UI/Qml/Mouse/Performance/Controls/BatteryLifeCalculatorControl.qml" line="+11"/>
        <source>Battery life</source>
        <translation>Battery life</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>An estimate for a full charge with the settings above.</source>
        <translation>An estimate for a full charge with the settings above.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>No estimate is known for this mouse with these settings.</source>
        <translation>No estimate is known for this mouse with these settings.</translation>
    </message>
</context>
<context>
    <name>BindOriginalAccount</name>
    <message>
        <location filename="../../UI/Qml/Account/BindOriginalAccount.qml" line="+31"/>
        <source>Bind original account</source>
        <translation>Bind original account</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Account</source>
        <translation>Account</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>confirm</source>
        <translation>confirm</translation>
    </message>
</context>
<context>
    <name>BindWeixinImage</name>
    <message>
        <location filename="../../UI/Qml/Account/BindWeixinImage.qml" line="+15"/>
        <source>Bind WeChat account</source>
        <translation>Bind WeChat account</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Scan to log in and bind</source>
        <translation>Scan to log in and bind</translation>
    </message>
</context>
<context>
    <name>CalibrationPage</name>
    <message>
        <location filename="../../UI/Qml/KeyBoard/TravelDistance/CalibrationPage.qml" line="+45"/>
        <source>Return Travel Distance</source>
        <translation>Return Travel Distance</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Press the key from all sides for more accurate calibration.</source>
        <translation>Press the key from all sides for more accurate calibration.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Switch Calibration</source>
        <translation>Switch Calibration</translation>
    </message>
    <message>
        <location line="+13"/>
        <source> first click the [Start Calibration] button</source>
        <translation> first click the [Start Calibration] button</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> and fully press the keys that need calibration.</source>
        <translation> and fully press the keys that need calibration.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> When the key turns</source>
        <translation> When the key turns</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> green</source>
        <translation> green</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>, it indicates that the key has been</source>
        <translation>, it indicates that the key has been</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> successfully calibrated</source>
        <translation> successfully calibrated</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+2"/>
        <source>.</source>
        <translation>.</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>After calibration is complete, click the [Save Calibration] button</source>
        <translation>After calibration is complete, click the [Save Calibration] button</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Save calibration</source>
        <translation>Save calibration</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Start calibration</source>
        <translation>Start calibration</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Adaptive calibration</source>
        <translation>Adaptive calibration</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Adaptively correct errors based on the usage environment and habits to ensure stability</source>
        <translation>Adaptively correct errors based on the usage environment and habits to ensure stability</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Turning it off may increase the risk of key chattering and accidental activation.</source>
        <translation>Turning it off may increase the risk of key chattering and accidental activation.</translation>
    </message>
</context>
<context>
    <name>CharacterPanel</name>
    <message>
        <location filename="../../UI/Qml/KeyBoard/Remap/CharacterPanel.qml" line="+60"/>
        <source>You can drag key characters from the character arrangement panel and add them to the function panel on the left</source>
        <translation>You can drag key characters from the character arrangement panel and add them to the function panel on the left</translation>
    </message>
</context>
<context>
    <name>ComBoxPairYz</name>
    <message>
        <location filename="../../UI/Qml/SoftwareSettings/ComBoxPairYz.qml" line="+17"/>
        <location line="+12"/>
        <source>Device ID</source>
        <translation>Device ID</translation>
    </message>
    <message>
        <location line="-11"/>
        <source>Paired</source>
        <translation>Paired</translation>
    </message>
</context>
<context>
    <name>CommonSettingPanel</name>
    <message>
        <location filename="../../UI/Qml/KeyBoard/Remap/CommonSettingPanel.qml" line="+33"/>
        <source>You can complete the standard key remapping by either clicking the virtual key above then selecting a character from the right, or by dragging a character from the right to the virtual key above</source>
        <translation>You can complete the standard key remapping by either clicking the virtual key above then selecting a character from the right, or by dragging a character from the right to the virtual key above</translation>
    </message>
</context>
<context>
    <name>ConfigSetManager</name>
    <message>
        <location filename="../../app/settings/ConfigSetManager.cpp" line="+327"/>
        <source>The program could not be set to start at login.</source>
        <translation>The program could not be set to start at login.</translation>
    </message>
    <message>
        <location line="+204"/>
        <source>（</source>
        <translation> (</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>）</source>
        <translation>)</translation>
    </message>
    <message>
        <location filename="../../UI/Qml/ConfigSetting.qml" line="+14"/>
        <source>Theme</source>
        <translation>Theme</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Language</source>
        <translation>Language</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Receiver pairing</source>
        <translation>Receiver pairing</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>About the driver</source>
        <translation>About the driver</translation>
    </message>
    <message>
        <location filename="../../app/settings/AboutTexts.cpp" line="+9"/>
        <source>These translations were just completed by the Tavix community.</source>
        <translation>These translations were just completed by the Tavix community.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>These translations were just completed by the Corvane community</source>
        <translation>These translations were just completed by the Corvane community</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>If you have any suggestions or questions about hardware products and driver software, you can contact us; we will continue to optimize and make tavix’s user experience more user-friendly.</source>
        <translation>If you have any suggestions or questions about hardware products and driver software, you can contact us; we will continue to optimize and make tavix’s user experience more user-friendly.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>If you have any suggestions or questions about hardware products and driver software, you can contact us; we will continue to optimize and make corvane’s user experience more user-friendly.</source>
        <translation>If you have any suggestions or questions about hardware products and driver software, you can contact us; we will continue to optimize and make corvane’s user experience more user-friendly.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Scan the official WeChat account of tavix to update tavix brand news from time to time!</source>
        <translation>Scan the official WeChat account of tavix to update tavix brand news from time to time!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Scan the official WeChat account of corvane to update corvane brand news from time to time!</source>
        <translation>Scan the official WeChat account of corvane to update corvane brand news from time to time!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Copyright © 2026 Tavix. All rights reserved.</source>
        <translation>Copyright © 2026 Tavix. All rights reserved.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copyright © 2026 Corvane. All rights reserved.</source>
        <translation>Copyright © 2026 Corvane. All rights reserved.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open source license</source>
        <translation>Open source license</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>tavix official website</source>
        <translation>tavix official website</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>corvane official website</source>
        <translation>corvane official website</translation>
    </message>
</context>
<context>
    <name>ConfigSetting</name>
    <message>
        <location filename="../../UI/Qml/ConfigSetting.qml" line="+45"/>
        <source>Setting</source>
        <translation>Setting</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>Open error log</source>
        <translation>Open error log</translation>
    </message>
</context>
<context>
    <name>ConfigureManager</name>
    <message>
        <location filename="../../app/settings/ConfigureManager.cpp" line="+38"/>
        <source>Factory Config</source>
        <translation>Factory Config</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>User Config</source>
        <translation>User Config</translation>
    </message>
    <message>
        <location line="+106"/>
        <source>Succeed to write the profile of device</source>
        <translation>Succeed to write the profile of device</translation>
    </message>
    <message>
        <location line="+230"/>
        <source>Failed to get the current configuration</source>
        <translation>Failed to get the current configuration</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+18"/>
        <location line="+119"/>
        <location line="+44"/>
        <location line="+120"/>
        <location line="+128"/>
        <source>Failed to set the current configuration</source>
        <translation>Failed to set the current configuration</translation>
    </message>
    <message>
        <location line="-318"/>
        <location line="+11"/>
        <source>Failed to set the default configuration</source>
        <translation>Failed to set the default configuration</translation>
    </message>
    <message>
        <location line="+114"/>
        <location line="+16"/>
        <source>Number of custom configurations reached the limit</source>
        <translation>Number of custom configurations reached the limit</translation>
    </message>
    <message>
        <location line="-4"/>
        <location line="+74"/>
        <source>Failed to add configuration</source>
        <translation>Failed to add configuration</translation>
    </message>
    <message>
        <location filename="../../app/settings/ConfigureCloud.cpp" line="+26"/>
        <source>Choose a keyboard or mouse first</source>
        <translation>Choose a keyboard or mouse first</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The profile name cannot contain a slash, &quot;..&quot; or a control character</source>
        <translation>The profile name cannot contain a slash, &quot;..&quot; or a control character</translation>
    </message>
    <message>
        <location line="+48"/>
        <location line="+11"/>
        <source>Failed to upload the profile</source>
        <translation>Failed to upload the profile</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Failed to upload the cloud profile path</source>
        <translation>Failed to upload the cloud profile path</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Succeed to upload the cloud profile path</source>
        <translation>Succeed to upload the cloud profile path</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Failed to get the list of cloud profiles</source>
        <translation>Failed to get the list of cloud profiles</translation>
    </message>
    <message>
        <location line="+16"/>
        <location line="+14"/>
        <source>Failed to download the profile</source>
        <translation>Failed to download the profile</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Failed to save the downloaded profile</source>
        <translation>Failed to save the downloaded profile</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The downloaded profile holds no settings of this device</source>
        <translation>The downloaded profile holds no settings of this device</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Failed to delete the profile</source>
        <translation>Failed to delete the profile</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Succeed to delete the profile</source>
        <translation>Succeed to delete the profile</translation>
    </message>
    <message>
        <location line="+16"/>
        <location filename="../../app/settings/ConfigureManager.cpp" line="+37"/>
        <location line="+14"/>
        <source>Failed to rename the profile</source>
        <translation>Failed to rename the profile</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Succeed to rename the profile</source>
        <translation>Succeed to rename the profile</translation>
    </message>
    <message>
        <location filename="../../device/core/DeviceMessages.h" line="+67"/>
        <source>获取版本信息失败！</source>
        <translation>Failed to get the version information</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>获版本信息失败！</source>
        <translation>Failed to get the version information</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>获版本信息超时！</source>
        <translation>Timed out getting the version information</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>获取固件版本信息失败！</source>
        <translation>Failed to get the firmware version information</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>获取固件版本信息超时！</source>
        <translation>Timed out getting the firmware version information</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>获取dongle版本信息失败！</source>
        <translation>Failed to get the receiver version information</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>获取dongle版本信息超时！</source>
        <translation>Timed out getting the receiver version information</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>获取接收器版本信息失败！</source>
        <translation>Failed to get the receiver version information</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>获取接收器版本信息超时！</source>
        <translation>Timed out getting the receiver version information</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>获取休眠信息失败！</source>
        <translation>Failed to get the sleep time</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>获取性能模式信息失败！</source>
        <translation>Failed to get the performance mode</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>获取汇报率信息失败！</source>
        <translation>Failed to get the report rate</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>获取回报率信息失败！</source>
        <translation>Failed to get the report rate</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>获取当前灯效模式失败！</source>
        <translation>Failed to get the current lighting effect</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>获取动态灯效模式信息失败！</source>
        <translation>Failed to get the dynamic lighting effects</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>获取自定义灯效模式信息失败！</source>
        <translation>Failed to get the custom lighting effects</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>获取灯效模式详细信息失败！</source>
        <translation>Failed to get the details of a lighting effect</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>获取getBacklight失败！</source>
        <translation>Failed to get the backlight switch</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>获取其它灯效信息失败！</source>
        <translation>Failed to get the other lighting effects</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>获取侧边灯当前灯效模式失败！</source>
        <translation>Failed to get the current side light effect</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>获取充电灯效模式信息失败！</source>
        <translation>Failed to get the charging light effect</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>获取氛围灯效模式信息失败！</source>
        <translation>Failed to get the ambient light effect</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>获取侧边灯效模式信息失败！</source>
        <translation>Failed to get the side light effects</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>获取全局RT配置ID失败！</source>
        <translation>Failed to get the global RT configuration ID</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>获取触发参数信息失败！</source>
        <translation>Failed to get the trigger settings</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>获取宏信息失败！</source>
        <translation>Failed to get the macros</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>获取宏的详细信息失败！</source>
        <translation>Failed to get the details of a macro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>获取的宏信息不存在！</source>
        <translation>The macro does not exist</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>获取DPI信息失败！</source>
        <translation>Failed to get the DPI settings</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>获取参数列表信息错误！</source>
        <translation>Failed to get the parameter list</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>获取矩阵键值信息失败！</source>
        <translation>Failed to get the key assignments</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>获取RF强化开关失败！</source>
        <translation>Failed to get the RF boost switch</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>获取低电提示开关失败！</source>
        <translation>Failed to get the low battery warning switch</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>获取当前灯光模式错误！</source>
        <translation>Failed to get the current lighting mode</translation>
    </message>
    <message>
        <location filename="../../app/dataengine/ReadFailureText.cpp" line="+16"/>
        <source>读取固件版本失败</source>
        <translation>Failed to read the firmware version</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>读取接收器固件版本失败</source>
        <translation>Failed to read the receiver firmware version</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>读取休眠时间失败</source>
        <translation>Failed to read the sleep time</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>读取性能模式失败</source>
        <translation>Failed to read the performance mode</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>读取回报率失败</source>
        <translation>Failed to read the report rate</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>读取当前灯效模式失败</source>
        <translation>Failed to read the current lighting effect</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>读取动态灯效模式信息失败</source>
        <translation>Failed to read the dynamic lighting effects</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>读取自定义灯效模式详细信息失败</source>
        <translation>Failed to read the custom lighting effects</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>读取背光灯开关失败</source>
        <translation>Failed to read the backlight switch</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>读取其他灯效开关信息（充电灯、氛围灯、侧灯）失败</source>
        <translation>Failed to read the switches of the other lights (charging, ambient and side lights)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>读取侧边灯当前灯效模式失败</source>
        <translation>Failed to read the current side light effect</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>读取充电灯效模式信息失败</source>
        <translation>Failed to read the charging light effect</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>读取氛围灯效模式信息失败</source>
        <translation>Failed to read the ambient light effect</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>读取侧灯模式信息失败</source>
        <translation>Failed to read the side light effects</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>读取按键功能失败</source>
        <translation>Failed to read the key functions</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>读取全局RT配置ID失败</source>
        <translation>Failed to read the global RT configuration ID</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>读取触发参数列表失败</source>
        <translation>Failed to read the trigger settings</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>读取宏失败</source>
        <translation>Failed to read the macros</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>读取DPI失败</source>
        <translation>Failed to read the DPI settings</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>读取参数列表信息失败</source>
        <translation>Failed to read the parameter list</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>读取宏信息失败</source>
        <translation>Failed to read the macros</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>读取按键信息失败</source>
        <translation>Failed to read the key assignments</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>读取回报率和模式的映射列表失败</source>
        <translation>Failed to read the sensor modes of the report rates</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>读取rf强化开关状态失败</source>
        <translation>Failed to read the RF boost switch</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>读取省电模式开关标志失败</source>
        <translation>Failed to read the power saving switch</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>读取鼠标灯光信息失败</source>
        <translation>Failed to read the mouse lighting</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>读取无线8K开关标志失败</source>
        <translation>Failed to read the wireless 8K switch</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>读取按键扫码率失败</source>
        <translation>Failed to read the key scan rate</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>读取RF发包类型失败</source>
        <translation>Failed to read the RF packet type</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No device is connected.</source>
        <translation>No device is connected.</translation>
    </message>
</context>
<context>
    <name>CustomPopup</name>
    <message>
        <location filename="../../UI/Qml/Controls/CustomPopup.qml" line="+10"/>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Confirm</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>Do not remind again</source>
        <translation>Do not remind again</translation>
    </message>
</context>
<context>
    <name>CustomProgressBarPopup</name>
    <message>
        <location filename="../../UI/Qml/Configure/CustomProgressBarPopup.qml" line="+20"/>
        <source>Uploading the current configuration file of the current product</source>
        <translation>Uploading the current configuration file of the current product</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Downloading the current configuration file of the current product</source>
        <translation>Downloading the current configuration file of the current product</translation>
    </message>
</context>
<context>
    <name>CustomRGBPanel</name>
    <message>
        <location filename="../../UI/Qml/KeyBoard/Lighting/CustomRGBPanel.qml" line="+376"/>
        <source>Current</source>
        <translation>Current</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Rainbow</source>
        <translation>Rainbow</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Select Color from the Left</source>
        <translation>Select Color from the Left</translation>
    </message>
</context>
<context>
    <name>DKSSettingPanel</name>
    <message>
        <location filename="../../UI/Qml/KeyBoard/Remap/DKSSettingPanel.qml" line="+201"/>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <location line="+122"/>
        <source>A key can achieve up to 4 functions based on press and release levels</source>
        <translation>A key can achieve up to 4 functions based on press and release levels</translation>
    </message>
</context>
<context>
    <name>DebounceDelayPanel</name>
    <message>
        <location filename="../../UI/Qml/Mouse/Parameter/Controls/DebounceDelayPanel.qml" line="+35"/>
        <source>Button debounce delay(ms)</source>
        <translation>Button debounce delay(ms)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Press debounce delay</source>
        <translation>Press debounce delay</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lift debounce delay</source>
        <translation>Lift debounce delay</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Low anti-shake delay may bring the risk of automatic triggering</source>
        <translation>Low anti-shake delay may bring the risk of automatic triggering</translation>
    </message>
</context>
<context>
    <name>DeleteInfo</name>
    <message>
        <location filename="../../UI/Qml/Controls/DeleteInfo.qml" line="+12"/>
        <source>Confirm</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>DeviceList</name>
    <message>
        <location filename="../../UI/Qml/DeviceList.qml" line="+195"/>
        <source>No device connected</source>
        <translation>No device connected</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Connect a device with its cable or through its receiver. It shows here as soon as it is found.</source>
        <translation>Connect a device with its cable or through its receiver. It shows here as soon as it is found.</translation>
    </message>
    <message>
        <location line="+57"/>
        <location line="+222"/>
        <source>Overview</source>
        <translation>Overview</translation>
    </message>
    <message>
        <location line="-193"/>
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message>
        <location line="+134"/>
        <source>New version</source>
        <translation>New version</translation>
    </message>
    <message>
        <location line="+137"/>
        <source>Failed to obtain device information</source>
        <translation>Failed to obtain device information</translation>
    </message>
</context>
<context>
    <name>DeviceListManager</name>
    <message>
        <source>The program ended before the profile transfer was done</source>
        <translation type="vanished">The program ended before the profile transfer was done</translation>
    </message>
</context>
<context>
    <name>DeviceManager</name>
    <message>
        <location filename="../../UI/Qml/DeviceManager.qml" line="+66"/>
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>This setting is not available here</source>
        <translation>This setting is not available here</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This version of the program cannot show this page for the device.</source>
        <translation>This version of the program cannot show this page for the device.</translation>
    </message>
    <message>
        <location filename="../../app/devices/InteractiveManager.cpp" line="+27"/>
        <source>Lighting</source>
        <translation>Lighting</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+7"/>
        <source>Performance</source>
        <translation>Performance</translation>
    </message>
    <message>
        <location line="-6"/>
        <location line="+5"/>
        <source>Remap</source>
        <translation>Remap</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>Screen</source>
        <translation>Screen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Keyboard settings</source>
        <translation>Keyboard settings</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Travel</source>
        <translation>Travel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DPI</source>
        <translation>DPI</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Parameter</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mouse settings</source>
        <translation>Mouse settings</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Screen devices</source>
        <translation>Screen devices</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Screen playShow</source>
        <translation>Screen slideshow</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Screen Lights</source>
        <translation>Screen Lights</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Station setting</source>
        <translation>Station setting</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Audio</source>
        <translation>Audio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Surround</source>
        <translation>Surround</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Microphone</source>
        <translation>Microphone</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Headphone settings</source>
        <translation>Headphone settings</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sound effects</source>
        <translation>Sound effects</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cross-device</source>
        <translation>Cross-device</translation>
    </message>
    <message numerus="yes">
        <location filename="../../app/devices/DeviceManager.cpp" line="+100"/>
        <source>%n key assignment(s) this device cannot hold were left out.</source>
        <translation>
            <numerusform>%n key assignment this device cannot hold was left out.</numerusform>
            <numerusform>%n key assignments this device cannot hold were left out.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DeviceProfileTexts</name>
    <message>
        <location filename="../../app/devices/DeviceProfileTexts.cpp" line="+13"/>
        <source>Off</source>
        <translation>Off</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Static</source>
        <translation>Static</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Breathing</source>
        <translation>Breathing</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Spectrum</source>
        <translation>Spectrum</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wave</source>
        <translation>Wave</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ripple</source>
        <translation>Ripple</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reactive</source>
        <translation>Reactive</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Flow</source>
        <translation>Flow</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Music</source>
        <translation>Music</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Movie</source>
        <translation>Movie</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Voice</source>
        <translation>Voice</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Footsteps</source>
        <translation>Footsteps</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gunshots</source>
        <translation>Gunshots</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vehicles</source>
        <translation>Vehicles</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Black</source>
        <translation>Black</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>White</source>
        <translation>White</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mist Blue</source>
        <translation>Mist Blue</translation>
    </message>
    <message>
        <location filename="../../app/keyboard/KBLightModes.cpp" line="+51"/>
        <source>LetterV</source>
        <translation>LetterV</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>BlueSky</source>
        <translation>BlueSky</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>CAR</source>
        <translation>CAR</translation>
    </message>
</context>
<context>
    <name>DiffersNote</name>
    <message>
        <location filename="../../UI/Qml/KeyBoard/TravelDistance/DiffersNote.qml" line="+8"/>
        <source>Differs</source>
        <translation>Differs</translation>
    </message>
</context>
<context>
    <name>DongleFirmwareUpdatePanel</name>
    <message>
        <location filename="../../UI/Qml/KeyBoard/Version/DongleFirmwareUpdatePanel.qml" line="+11"/>
        <source>Dongle Firmware Update</source>
        <translation>Dongle Firmware Update</translation>
    </message>
</context>
<context>
    <name>DownloadConfigPopup</name>
    <message>
        <location filename="../../UI/Qml/Configure/DownloadConfigPopup.qml" line="+36"/>
        <source>Download selected profile</source>
        <translation>Download selected profile</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>No cloud profile of this device yet</source>
        <translation>No cloud profile of this device yet</translation>
    </message>
    <message>
        <location line="+139"/>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Confirm download</source>
        <translation>Confirm download</translation>
    </message>
</context>
<context>
    <name>DpiLevelGrid</name>
    <message>
        <location filename="../../UI/Qml/Mouse/Dpi/DpiLevelGrid.qml" line="+65"/>
        <source>Add level</source>
        <translation>Add level</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Level %1</source>
        <translation>Level %1</translation>
    </message>
</context>
<context>
    <name>FirmwareStartUp</name>
    <message>
        <location filename="../../UI/Qml/Firmware/FirmwareStartUp.qml" line="+24"/>
        <source>Firmware update</source>
        <translation>Firmware update</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Upgrade failed, please close the window and try again.</source>
        <translation>Upgrade failed, please close the window and try again.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please wait while upgrading, currently </source>
        <translation>Please wait while upgrading, currently </translation>
    </message>
    <message>
        <location line="+26"/>
        <source>The keyboard may restart during the upgrade process. This is normal and should be ignored.</source>
        <translation>The keyboard may restart during the upgrade process. This is normal and should be ignored.</translation>
    </message>
</context>
<context>
    <name>FirmwareUpdateFlow</name>
    <message>
        <location filename="../../app/shell/firmware/FirmwareUpdateFlow.cpp" line="+236"/>
        <source>Important reminder: The receiver firmware needs to be upgraded first!</source>
        <translation>Important reminder: The receiver firmware needs to be upgraded first!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>To ensure the wireless function remains operational after the upgrade, please ensure to upgrade the receiver firmware to the latest version before proceeding with the mouse firmware upgrade.</source>
        <translation>To ensure the wireless function remains operational after the upgrade, please ensure to upgrade the receiver firmware to the latest version before proceeding with the mouse firmware upgrade.</translation>
    </message>
    <message>
        <location line="+80"/>
        <source>prompt</source>
        <translation>prompt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Q41 and Q21 firmware updates are currently not supported on MAC</source>
        <translation>Q41 and Q21 firmware updates are currently not supported on MAC</translation>
    </message>
</context>
<context>
    <name>FirmwareUpdatePanel</name>
    <message>
        <location filename="../../UI/Qml/KeyBoard/Version/FirmwareUpdatePanel.qml" line="+21"/>
        <source>Firmware Update</source>
        <translation>Firmware Update</translation>
    </message>
</context>
<context>
    <name>FirmwareUpgradeDialog</name>
    <message>
        <source>New firmware is available for the keyboard. Upgrading brings new features and fixes.</source>
        <translation type="vanished">New firmware is available for the keyboard. Upgrading brings new features and fixes.</translation>
    </message>
    <message>
        <source>New firmware is available for the mouse. Upgrading brings new features and fixes.</source>
        <translation type="vanished">New firmware is available for the mouse. Upgrading brings new features and fixes.</translation>
    </message>
    <message>
        <location filename="../../UI/Qml/Controls/FirmwareUpgradeDialog.qml" line="+33"/>
        <source>New firmware is available for the headset. Upgrading brings new features and fixes.</source>
        <translation>New firmware is available for the headset. Upgrading brings new features and fixes.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New firmware is available for the station. Upgrading brings new features and fixes.</source>
        <translation>New firmware is available for the station. Upgrading brings new features and fixes.</translation>
    </message>
    <message>
        <source>New firmware is available for the keyboard&apos;s receiver. Upgrading brings new features and fixes.</source>
        <translation type="vanished">New firmware is available for the keyboard&apos;s receiver. Upgrading brings new features and fixes.</translation>
    </message>
    <message>
        <source>New firmware is available for the mouse&apos;s receiver. Upgrading brings new features and fixes.</source>
        <translation type="vanished">New firmware is available for the mouse&apos;s receiver. Upgrading brings new features and fixes.</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>Do not disconnect the keyboard or close the software during the upgrade. Once the update is complete, please reconnect the keyboard.</source>
        <translation>Do not disconnect the keyboard or close the software during the upgrade. Once the update is complete, please reconnect the keyboard.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Do not disconnect the mouse or close the software during the upgrade. Once the update is complete, please reconnect the mouse.</source>
        <translation>Do not disconnect the mouse or close the software during the upgrade. Once the update is complete, please reconnect the mouse.</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+1"/>
        <source>Do not unplug the dongle or close the software during the update.</source>
        <translation>Do not unplug the dongle or close the software during the update.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New firmware has been detected. Upgrading can enable new drivers and more features. For details, see the Mouse Settings Changelog.</source>
        <translation>New firmware has been detected. Upgrading can enable new drivers and more features. For details, see the Mouse Settings Changelog.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New firmware is available for the headset&apos;s receiver. Upgrading brings new features and fixes.</source>
        <translation>New firmware is available for the headset&apos;s receiver. Upgrading brings new features and fixes.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New firmware is available for the station&apos;s receiver. Upgrading brings new features and fixes.</source>
        <translation>New firmware is available for the station&apos;s receiver. Upgrading brings new features and fixes.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Firmware update</source>
        <translation>Firmware update</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Dongle update</source>
        <translation>Dongle update</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Last Version: </source>
        <translation>Last Version: </translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Last version: </source>
        <translation>Last version: </translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Update now</source>
        <translation>Update now</translation>
    </message>
    <message>
        <source>Later</source>
        <translation type="vanished">Later</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation type="vanished">Upgrade</translation>
    </message>
</context>
<context>
    <name>ForgetPassword</name>
    <message>
        <location filename="../../UI/Qml/Account/ForgetPassword.qml" line="+47"/>
        <source>forget password</source>
        <translation>forget password</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Please enter your email address</source>
        <translation>Please enter your email address</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Send Code</source>
        <translation>Send Code</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Resend(</source>
        <translation>Resend(</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>s)</source>
        <translation>s)</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Please enter the verification code</source>
        <translation>Please enter the verification code</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Please enter the new password</source>
        <translation>Please enter the new password</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>confirm</source>
        <translation>confirm</translation>
    </message>
</context>
<context>
    <name>GeneralProtocalSettings</name>
    <message>
        <location filename="../../UI/Qml/Mouse/Performance/Controls/GeneralProtocalSettings.qml" line="+16"/>
        <source>Communication protocol</source>
        <translation>Communication protocol</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Efficient protocol turbo</source>
        <translation>Efficient protocol turbo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Initial protocol</source>
        <translation>Initial protocol</translation>
    </message>
</context>
<context>
    <name>GlassTrackingTechnologyPanel</name>
    <message>
        <location filename="../../UI/Qml/Mouse/Parameter/GlassTrackingTechnologyPanel.qml" line="+14"/>
        <source>Glass tracking technology</source>
        <translation>Glass tracking technology</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enhance stability of mouse with PAW3955 sensor on glass surface</source>
        <translation>Enhance stability of mouse with PAW3955 sensor on glass surface</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enhance stability of mouse with PAW3950 sensor on glass surface</source>
        <translation>Enhance stability of mouse with PAW3950 sensor on glass surface</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>It is recommended to disable it on non-glass surface</source>
        <translation>It is recommended to disable it on non-glass surface</translation>
    </message>
</context>
<context>
    <name>IndicatorLightPanel</name>
    <message>
        <location filename="../../UI/Qml/KeyBoard/Lighting/IndicatorLightPanel.qml" line="+26"/>
        <source>Decorative light status</source>
        <translation>Decorative light status</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Charging status</source>
        <translation>Charging status</translation>
    </message>
</context>
<context>
    <name>InteractiveManager</name>
    <message>
        <location filename="../../app/devices/InteractiveManager.cpp" line="+7"/>
        <source>Common</source>
        <translation>Common</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DKS</source>
        <translation>DKS</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>MT</source>
        <translation>MT</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>TGL</source>
        <translation>TGL</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>RS</source>
        <translation>RS</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SOCD</source>
        <translation>SOCD</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Macro</source>
        <translation>Macro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Profile</source>
        <translation>Profile</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Combination</source>
        <translation>Combination</translation>
    </message>
    <message>
        <location line="+181"/>
        <source>Basic</source>
        <translation>Basic</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Extended</source>
        <translation>Extended</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Keyboard</source>
        <translation>Keyboard</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>AI shortcut key</source>
        <translation>AI shortcut key</translation>
    </message>
</context>
<context>
    <name>IntervalSlider</name>
    <message>
        <location filename="../../UI/Qml/KeyBoard/Remap/IntervalSlider.qml" line="+20"/>
        <source>Long press duration</source>
        <translation>Long press duration</translation>
    </message>
</context>
<context>
    <name>KBKeySettingsPanel</name>
    <message>
        <location filename="../../UI/Qml/KeyBoard/Setting/KBKeySettingsPanel.qml" line="+33"/>
        <source>Swap WASD</source>
        <translation>Swap WASD</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>When Swap WASD is enabled, the WASD keys and arrow keys will be switched</source>
        <translation>When Swap WASD is enabled, the WASD keys and arrow keys will be switched</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Switch to 6-Key Rollover</source>
        <translation>Switch to 6-Key Rollover</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>When enabled, it will switch from N-Key Rollover to 6-Key Rollover to accommodate specific scenarios</source>
        <translation>When enabled, it will switch from N-Key Rollover to 6-Key Rollover to accommodate specific scenarios</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Win Key Lock</source>
        <translation>Win Key Lock</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>When enabled, the Win key will be locked and disabled to prevent accidental presses during gameplay</source>
        <translation>When enabled, the Win key will be locked and disabled to prevent accidental presses during gameplay</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Travel measurement mode</source>
        <translation>Travel measurement mode</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Some test methods have slow steps and are easily corrected by the algorithm, resulting in inaccurate test results. This mode can solve such problems and is only recommended to be turned on during testing.</source>
        <translation>Some test methods have slow steps and are easily corrected by the algorithm, resulting in inaccurate test results. This mode can solve such problems and is only recommended to be turned on during testing.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>filter</source>
        <translation>filter</translation>
    </message>
</context>
<context>
    <name>KBLightingManager</name>
    <message>
        <location filename="../../app/keyboard/KBCustomLightModes.cpp" line="+198"/>
        <source>Failed to update dynamic lighting effect</source>
        <translation>Failed to update dynamic lighting effect</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Failed to update static lighting effect</source>
        <translation>Failed to update static lighting effect</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Please select any key on the keyboard</source>
        <translation>Please select any key on the keyboard</translation>
    </message>
    <message>
        <location line="+106"/>
        <source>Failed to set lighting for the selected keys</source>
        <translation>Failed to set lighting for the selected keys</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Setting a blank name is not supported</source>
        <translation>Setting a blank name is not supported</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>Number of custom lighting effects reached the limit</source>
        <translation>Number of custom lighting effects reached the limit</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Failed to add custom lighting effect</source>
        <translation>Failed to add custom lighting effect</translation>
    </message>
    <message>
        <location line="+27"/>
        <location line="+7"/>
        <source>Failed to delete custom lighting effect</source>
        <translation>Failed to delete custom lighting effect</translation>
    </message>
    <message>
        <location filename="../../app/keyboard/KBLightingManager.cpp" line="+40"/>
        <source>Key lighting</source>
        <translation>Key lighting</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Keyboard lighting</source>
        <translation>Keyboard lighting</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Side lights</source>
        <translation>Side lights</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Status lighting</source>
        <translation>Status lighting</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>Indicator light</source>
        <translation>Indicator light</translation>
    </message>
    <message>
        <location line="+355"/>
        <source>Reading this profile&apos;s lighting</source>
        <translation>Reading this profile&apos;s lighting</translation>
    </message>
    <message>
        <location filename="../../app/keyboard/KBLightModes.cpp" line="+104"/>
        <source>Failed to get dynamic lighting effects</source>
        <translation>Failed to get dynamic lighting effects</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Failed to get static lighting effects</source>
        <translation>Failed to get static lighting effects</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Failed to get current lighting effect</source>
        <translation>Failed to get current lighting effect</translation>
    </message>
    <message>
        <location line="+196"/>
        <source>Failed to switch lighting effect</source>
        <translation>Failed to switch lighting effect</translation>
    </message>
    <message>
        <location line="+19"/>
        <location line="+60"/>
        <source>Failed to retrieve lighting for each key</source>
        <translation>Failed to retrieve lighting for each key</translation>
    </message>
    <message>
        <location filename="../../app/keyboard/KBSideLights.cpp" line="+48"/>
        <source>Failed to get chargelighting effects</source>
        <translation>Failed to get chargelighting effects</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Failed to update charge lighting effect</source>
        <translation>Failed to update charge lighting effect</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Failed to get Atmospherelighting effects</source>
        <translation>Failed to get Atmospherelighting effects</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Failed to update atmosphere lighting effect</source>
        <translation>Failed to update atmosphere lighting effect</translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+23"/>
        <source>Failed to get dynamic sidelighting effects</source>
        <translation>Failed to get dynamic sidelighting effects</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Failed to get current Sidelighting effect</source>
        <translation>Failed to get current Sidelighting effect</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Failed to get SidelightSwitch state</source>
        <translation>Failed to get SidelightSwitch state</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>Failed to update Sidelighting effect</source>
        <translation>Failed to update Sidelighting effect</translation>
    </message>
    <message>
        <location line="+69"/>
        <source>The indicator light picked is still being read; the change was not written.</source>
        <translation>The indicator light picked is still being read; the change was not written.</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>Failed to set backlight switch</source>
        <translation>Failed to set backlight switch</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Failed to get backlight switch</source>
        <translation>Failed to get backlight switch</translation>
    </message>
</context>
<context>
    <name>KBLightingPage</name>
    <message>
        <location filename="../../UI/Qml/KeyBoard/KBLightingPage.qml" line="+148"/>
        <source>Select All Keys</source>
        <translation>Select All Keys</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Deselect All Keys</source>
        <translation>Deselect All Keys</translation>
    </message>
    <message>
        <location line="+149"/>
        <source>Delete Custom Lighting Effect</source>
        <translation>Delete Custom Lighting Effect</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Confirm deletion of this lighting effect. Once deleted, it must be re-added and cannot be recovered.</source>
        <translation>Confirm deletion of this lighting effect. Once deleted, it must be re-added and cannot be recovered.</translation>
    </message>
</context>
<context>
    <name>KBPerformanceManager</name>
    <message>
        <location filename="../../app/keyboard/KBPerformanceManager.cpp" line="+107"/>
        <source>Failed to get performance mode</source>
        <translation>Failed to get performance mode</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>Failed to set the performance mode</source>
        <translation>Failed to set the performance mode</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Failed to set &apos;Auto-on for wired or charging&apos;</source>
        <translation>Failed to set &apos;Auto-on for wired or charging&apos;</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Failed to set &apos;Connect the power cable to turn on&apos;</source>
        <translation>Failed to set &apos;Connect the power cable to turn on&apos;</translation>
    </message>
</context>
<context>
    <name>KBRemapManager</name>
    <message>
        <location filename="../../app/keyremap/KBRemapCharacters.cpp" line="+174"/>
        <location line="+15"/>
        <source>Right-click to deselect</source>
        <translation>Right-click to deselect</translation>
    </message>
    <message>
        <location filename="../../app/keyremap/KBRemapKeyClicks.cpp" line="+109"/>
        <source>The Fn key cannot be modified</source>
        <translation>The Fn key cannot be modified</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The function keys in the factory configuration cannot be modified</source>
        <translation>The function keys in the factory configuration cannot be modified</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Please disable the RS function for the </source>
        <translation>Please disable the RS function for the </translation>
    </message>
    <message>
        <location line="+0"/>
        <source> key before remapping it.(RS)</source>
        <translation> key before remapping it.(RS)</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Please disable the SOCD function for the </source>
        <translation>Please disable the SOCD function for the </translation>
    </message>
    <message>
        <location line="+0"/>
        <source> key before remapping it.(SOCD)</source>
        <translation> key before remapping it.(SOCD)</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>No more than 4 keys can be set as Fn keys.</source>
        <translation>No more than 4 keys can be set as Fn keys.</translation>
    </message>
    <message>
        <location filename="../../app/keyremap/KBRemapKeyReading.cpp" line="+188"/>
        <source>Failed to get key information</source>
        <translation>Failed to get key information</translation>
    </message>
    <message>
        <location filename="../../app/keyremap/KBRemapKeyWriting.cpp" line="+239"/>
        <source>Please select any key on the keyboard, then choose the macro function you want to map</source>
        <translation>Please select any key on the keyboard, then choose the macro function you want to map</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Please choose a function for every slot first</source>
        <translation>Please choose a function for every slot first</translation>
    </message>
    <message>
        <location line="+69"/>
        <location filename="../../app/keyremap/KBRemapPairs.cpp" line="+164"/>
        <source>Failed to set key</source>
        <translation>Failed to set key</translation>
    </message>
    <message>
        <location filename="../../app/keyremap/KBRemapKnobs.cpp" line="+38"/>
        <source>►►|</source>
        <translation>Next track</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>|◄◄</source>
        <translation>Previous track</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>►||</source>
        <translation>Play/Pause</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>📢✕</source>
        <translation>Mute</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>📢➕</source>
        <translation>Volume+</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>📢➖</source>
        <translation>Volume-</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>📱</source>
        <translation>Calculator</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>✉</source>
        <translation>Mail</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>🏠</source>
        <translation>Home page</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Left Click</source>
        <translation>Left Click</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Right Click</source>
        <translation>Right Click</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Middle Click</source>
        <translation>Middle Click</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Forward Button</source>
        <translation>Forward Button</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Back Button</source>
        <translation>Back Button</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Double Click</source>
        <translation>Double Click</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Scroll Up</source>
        <translation>Scroll Up</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Scroll Down</source>
        <translation>Scroll Down</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Scroll Left</source>
        <translation>Scroll Left</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Scroll Right</source>
        <translation>Scroll Right</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Zoom In</source>
        <translation>Zoom In</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zoom out</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <location line="+73"/>
        <source>Failed to get Rollerkey information</source>
        <translation>Failed to get Rollerkey information</translation>
    </message>
    <message>
        <location line="+88"/>
        <source>Failed to set Roller key</source>
        <translation>Failed to set Roller key</translation>
    </message>
    <message>
        <location filename="../../app/keyremap/KBRemapManager.cpp" line="+24"/>
        <source>Factory Config</source>
        <translation>Factory Config</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>User Config</source>
        <translation>User Config</translation>
    </message>
    <message>
        <location line="+67"/>
        <source>Basic</source>
        <translation>Basic</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Extended</source>
        <translation>Extended</translation>
    </message>
    <message>
        <location line="+151"/>
        <source>Failed to get device parameters</source>
        <translation>Failed to get device parameters</translation>
    </message>
    <message>
        <location filename="../../UI/Qml/KeyBoard/KBRemapPage.qml" line="+21"/>
        <source>Win Default</source>
        <translation>Win Default</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Win Fn</source>
        <translation>Win Fn</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Mac Default</source>
        <translation>Mac Default</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mac Fn</source>
        <translation>Mac Fn</translation>
    </message>
    <message>
        <location filename="../../UI/Qml/KeyBoard/Remap/KnobPanel.qml" line="+24"/>
        <source>Rotate Left/</source>
        <translation>Rotate Left/</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rotate Right/</source>
        <translation>Rotate Right/</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Scroll Forward/</source>
        <translation>Scroll Forward/</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Scroll Backward/</source>
        <translation>Scroll Backward/</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click/</source>
        <translation>Click/</translation>
    </message>
</context>
<context>
    <name>KBServiceManager</name>
    <message>
        <location filename="../../app/keyremap/KBServiceManager.cpp" line="+224"/>
        <source>Right-click to deselect</source>
        <translation>Right-click to deselect</translation>
    </message>
</context>
<context>
    <name>KBSetManager</name>
    <message>
        <location filename="../../app/keyboard/KBSetManager.cpp" line="+182"/>
        <source>Fail to set wireless sleep time</source>
        <translation>Fail to set wireless sleep time</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Fail to set the key filter level</source>
        <translation>Fail to set the key filter level</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Fail to set travel measurement mode</source>
        <translation>Fail to set travel measurement mode</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Fail to set USB report rate</source>
        <translation>Fail to set USB report rate</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Factory reset failed</source>
        <translation>Factory reset failed</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Factory reset successful</source>
        <translation>Factory reset successful</translation>
    </message>
</context>
<context>
    <name>KBSettingPage</name>
    <message>
        <location filename="../../UI/Qml/KeyBoard/KBSettingPage.qml" line="+119"/>
        <source>The keyboard will enter sleep mode if not used within the specified time</source>
        <translation>The keyboard will enter sleep mode if not used within the specified time</translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+23"/>
        <source>Factory reset</source>
        <translation>Factory reset</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All personalized settings will be deleted. Are you sure you want to factory reset?</source>
        <translation>All personalized settings will be deleted. Are you sure you want to factory reset?</translation>
    </message>
</context>
<context>
    <name>KBTravelDistanceManager</name>
    <message>
        <location filename="../../app/keyboard/KBTravelCalibration.cpp" line="+74"/>
        <source>Failed to start calibration</source>
        <translation>Failed to start calibration</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Failed to save calibration</source>
        <translation>Failed to save calibration</translation>
    </message>
    <message>
        <location filename="../../app/keyboard/KBTravelDistanceManager.cpp" line="+327"/>
        <source>Failed to get device parameters</source>
        <translation>Failed to get device parameters</translation>
    </message>
    <message>
        <location line="+68"/>
        <source>Failed to exit calibration</source>
        <translation>Failed to exit calibration</translation>
    </message>
    <message>
        <location line="+140"/>
        <source>Failed to get travel information</source>
        <translation>Failed to get travel information</translation>
    </message>
    <message>
        <location filename="../../app/keyboard/KBTravelEdits.cpp" line="+63"/>
        <source>Failed to set trigger stroke</source>
        <translation>Failed to set trigger stroke</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Failed to set actuation sensitivity and reset sensitivity</source>
        <translation>Failed to set actuation sensitivity and reset sensitivity</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Failed to activate RT mode switch</source>
        <translation>Failed to activate RT mode switch</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Failed to deactivate RT mode switch</source>
        <translation>Failed to deactivate RT mode switch</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Failed to set DeadZone</source>
        <translation>Failed to set DeadZone</translation>
    </message>
    <message>
        <location filename="../../app/keyboard/KBTravelPresets.cpp" line="+30"/>
        <source>Failed to load global RT config ID.</source>
        <translation>Failed to load global RT config ID.</translation>
    </message>
    <message>
        <location filename="../../app/keyboard/KBTravelEdits.cpp" line="+228"/>
        <source>Failed to write global RT config info.</source>
        <translation>Failed to write global RT config info.</translation>
    </message>
</context>
<context>
    <name>KBTravelDistancePage</name>
    <message>
        <location filename="../../UI/Qml/KeyBoard/KBTravelDistancePage.qml" line="+115"/>
        <source>Select All Keys</source>
        <translation>Select All Keys</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Deselect All Keys</source>
        <translation>Deselect All Keys</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>WASD</source>
        <translation>WASD</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A - Z</source>
        <translation>A - Z</translation>
    </message>
</context>
<context>
    <name>KBUsbReportPanel</name>
    <message>
        <location filename="../../UI/Qml/KeyBoard/Setting/KBUsbReportPanel.qml" line="+13"/>
        <source>USB report</source>
        <translation>USB report</translation>
    </message>
</context>
<context>
    <name>KbOverviewPanel</name>
    <message>
        <location filename="../../UI/Qml/Overview/KbOverviewPanel.qml" line="+37"/>
        <source>Basic</source>
        <translation>Basic</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Under-switch Light</source>
        <translation>Under-switch Light</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Decorative light</source>
        <translation>Decorative light</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Software settings</source>
        <translation>Software settings</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Side Light</source>
        <translation>Side Light</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Charging light</source>
        <translation>Charging light</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Remap</source>
        <translation>Remap</translation>
    </message>
</context>
<context>
    <name>KeyFunctionTexts</name>
    <message>
        <location filename="../../app/keyremap/KeyFunctionTexts.cpp" line="+13"/>
        <source>Left shift</source>
        <translation>Left shift</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right shift</source>
        <translation>Right shift</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left control</source>
        <translation>Left control</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left command</source>
        <translation>Left command</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left option</source>
        <translation>Left option</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right option</source>
        <translation>Right option</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right command</source>
        <translation>Right command</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right control</source>
        <translation>Right control</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Next track</source>
        <translation>Next track</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>►►|</source>
        <translation>►►|</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Prev track</source>
        <translation>Prev track</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>|◄◄</source>
        <translation>|◄◄</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Previous track</source>
        <translation>Previous track</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Play/Pause</source>
        <translation>Play/Pause</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>►||</source>
        <translation>►||</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mute</source>
        <translation>Mute</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>📢✕</source>
        <translation>📢✕</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Volume+</source>
        <translation>Volume+</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>📢➕</source>
        <translation>📢➕</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Volume-</source>
        <translation>Volume-</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>📢➖</source>
        <translation>📢➖</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Calculator</source>
        <translation>Calculator</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>📱</source>
        <translation>📱</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mail</source>
        <translation>Mail</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>✉</source>
        <translation>✉</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Homepage</source>
        <translation>Homepage</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>🏠</source>
        <translation>🏠</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Home page</source>
        <translation>Home page</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Back</source>
        <translation>Back</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Previous page (browser)</source>
        <translation>Previous page (browser)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Forward</source>
        <translation>Forward</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Next page (browser)</source>
        <translation>Next page (browser)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Refresh</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Refresh (browser)</source>
        <translation>Refresh (browser)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Browser stop</source>
        <translation>Browser stop</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Search</source>
        <translation>Search</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Favorites</source>
        <translation>Favorites</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Favorites (browser)</source>
        <translation>Favorites (browser)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>My computer</source>
        <translation>My computer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PC</source>
        <translation>PC</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Media</source>
        <translation>Media</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Music</source>
        <translation>Music</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Media player</source>
        <translation>Media player</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bright +</source>
        <translation>Bright +</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Brightness +</source>
        <translation>Brightness +</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bright -</source>
        <translation>Bright -</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Brightness -</source>
        <translation>Brightness -</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Desktop</source>
        <translation>Desktop</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dtop</source>
        <translation>Dtop</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Launchpad</source>
        <translation>Launchpad</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LPad</source>
        <translation>LPad</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Power</source>
        <translation>Power</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sleep</source>
        <translation>Sleep</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wake up</source>
        <translation>Wake up</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left</source>
        <translation>Left</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mouse left</source>
        <translation>Mouse left</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right</source>
        <translation>Right</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mouse right</source>
        <translation>Mouse right</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Middle</source>
        <translation>Middle</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mouse middle</source>
        <translation>Mouse middle</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mouse back</source>
        <translation>Mouse back</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mouse forward</source>
        <translation>Mouse forward</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Roller forward</source>
        <translation>Roller forward</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Roller back</source>
        <translation>Roller back</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Roller left</source>
        <translation>Roller left</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Roller right</source>
        <translation>Roller right</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move top</source>
        <translation>Move top</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move bottom</source>
        <translation>Move bottom</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move left</source>
        <translation>Move left</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move right</source>
        <translation>Move right</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fn</source>
        <translation>Fn</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fn key</source>
        <translation>Fn key</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LED
Mode+</source>
        <translation>LED
Mode+</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LED mode forward</source>
        <translation>LED mode forward</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LED_Mode-</source>
        <translation>LED_Mode-</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LED
Mode-</source>
        <translation>LED
Mode-</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LED mode retreat</source>
        <translation>LED mode retreat</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LED_Mode</source>
        <translation>LED_Mode</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LED
Mode</source>
        <translation>LED
Mode</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LED mode circulate</source>
        <translation>LED mode circulate</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LED_increase</source>
        <translation>LED_increase</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LED+</source>
        <translation>LED+</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Increase backlight brightness</source>
        <translation>Increase backlight brightness</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LED_decrease</source>
        <translation>LED_decrease</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LED-</source>
        <translation>LED-</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Decrease backlight brightness</source>
        <translation>Decrease backlight brightness</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LED
Circulate</source>
        <translation>LED
Circulate</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Backlight brightness circulate</source>
        <translation>Backlight brightness circulate</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LED_Speed+</source>
        <translation>LED_Speed+</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LED
Speed+</source>
        <translation>LED
Speed+</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LED speed increase</source>
        <translation>LED speed increase</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LED_Speed-</source>
        <translation>LED_Speed-</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LED
Speed-</source>
        <translation>LED
Speed-</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LED speed decrease</source>
        <translation>LED speed decrease</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LED_SC</source>
        <translation>LED_SC</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LED
SC</source>
        <translation>LED
SC</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LED speed circulate</source>
        <translation>LED speed circulate</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LED_LR</source>
        <translation>LED_LR</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LED
LR</source>
        <translation>LED
LR</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LED left and right directions switching</source>
        <translation>LED left and right directions switching</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LED_UD</source>
        <translation>LED_UD</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LED
UD</source>
        <translation>LED
UD</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LED up and down direction switching</source>
        <translation>LED up and down direction switching</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LED_Color+</source>
        <translation>LED_Color+</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LED
Color+</source>
        <translation>LED
Color+</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select LED color</source>
        <translation>Select LED color</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LED_Color-</source>
        <translation>LED_Color-</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LED
Color-</source>
        <translation>LED
Color-</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LED_Color</source>
        <translation>LED_Color</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LED
Color</source>
        <translation>LED
Color</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LED_RD</source>
        <translation>LED_RD</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LED
RD</source>
        <translation>LED
RD</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Restore default lighting effects</source>
        <translation>Restore default lighting effects</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>TOG_LED</source>
        <translation>TOG_LED</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>TOG
LED</source>
        <translation>TOG
LED</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Toggle LED</source>
        <translation>Toggle LED</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Toggle_MAC</source>
        <translation>Toggle_MAC</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Toggle
MAC</source>
        <translation>Toggle
MAC</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Toggle MAC OS</source>
        <translation>Toggle MAC OS</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Toggle_WIN</source>
        <translation>Toggle_WIN</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Toggle
WIN</source>
        <translation>Toggle
WIN</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Toggle WIN OS</source>
        <translation>Toggle WIN OS</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>WIN_Lock</source>
        <translation>WIN_Lock</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>WIN
Lock</source>
        <translation>WIN
Lock</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>WIN Lock</source>
        <translation>WIN Lock</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Restore factory settings</source>
        <translation>Restore factory settings</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>USB</source>
        <translation>USB</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>2.4G</source>
        <translation>2.4G</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>BT1</source>
        <translation>BT1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>BT2</source>
        <translation>BT2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>BT3</source>
        <translation>BT3</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show
Battery
Level</source>
        <translation>Show
Battery
Level</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Toggle_Axle</source>
        <translation>Toggle_Axle</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Toggle
Axle</source>
        <translation>Toggle
Axle</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>RT</source>
        <translation>RT</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SideLED
Mode</source>
        <translation>SideLED
Mode</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Side light mode switching</source>
        <translation>Side light mode switching</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SideLED_Color</source>
        <translation>SideLED_Color</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SideLED
Color</source>
        <translation>SideLED
Color</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Side light color switching</source>
        <translation>Side light color switching</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ChargLED_Switch</source>
        <translation>ChargLED_Switch</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ChargLED
Switch</source>
        <translation>ChargLED
Switch</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DPI+</source>
        <translation>DPI+</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DPI-</source>
        <translation>DPI-</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DIY</source>
        <translation>DIY</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DPI cycle+</source>
        <translation>DPI cycle+</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DPI cycle-</source>
        <translation>DPI cycle-</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Config cycle</source>
        <translation>Config cycle</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dongle cycle</source>
        <translation>Dongle cycle</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fire button</source>
        <translation>Fire button</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sniper button</source>
        <translation>Sniper button</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Macro switch</source>
        <translation>Macro switch</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close window</source>
        <translation>Close window</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lock computer</source>
        <translation>Lock computer</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Run</source>
        <translation>Run</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show desktop</source>
        <translation>Show desktop</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zoom in</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zoom out</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy</source>
        <translation>Copy</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Paste</source>
        <translation>Paste</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cut</source>
        <translation>Cut</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select all</source>
        <translation>Select all</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Disable key</source>
        <translation>Disable key</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show Battery Level</source>
        <translation>Show Battery Level</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Light mode switch</source>
        <translation>Light mode switch</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>AI Quick Access Window</source>
        <translation>AI Quick Access Window</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tavix AI assistant</source>
        <translation>Tavix AI assistant</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Speech recognition</source>
        <translation>Speech recognition</translation>
    </message>
</context>
<context>
    <name>KeyLevelGauge</name>
    <message>
        <location filename="../../UI/Qml/KeyBoard/TravelDistance/KeyLevelGauge.qml" line="+45"/>
        <source>Key Level Indication</source>
        <translation>Key Level Indication</translation>
    </message>
    <message>
        <location line="+107"/>
        <source>Illustration is not displayed correctly,is for reference only</source>
        <translation>Illustration is not displayed correctly,is for reference only</translation>
    </message>
</context>
<context>
    <name>KeyScanRatePanel</name>
    <message>
        <location filename="../../UI/Qml/Mouse/Parameter/KeyScanRatePanel.qml" line="+12"/>
        <source>Key scan rate</source>
        <translation>Key scan rate</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>How often the mouse checks its buttons. A higher rate answers clicks sooner and uses more battery.</source>
        <translation>How often the mouse checks its buttons. A higher rate answers clicks sooner and uses more battery.</translation>
    </message>
</context>
<context>
    <name>KeyboardKeyControl</name>
    <message>
        <location filename="../../UI/Qml/Controls/KeyboardKeyControl.qml" line="+125"/>
        <location filename="../../UI/Qml/Controls/KeyPopup.qml" line="+58"/>
        <source>Click:</source>
        <translation>Click:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Key:</source>
        <translation>Key:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Original Key:</source>
        <translation>Original Key:</translation>
    </message>
    <message>
        <location filename="../../UI/Qml/Controls/KeyPopup.qml" line="+15"/>
        <source>Restore</source>
        <translation>Restore</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>Long Press:</source>
        <translation>Long Press:</translation>
    </message>
</context>
<context>
    <name>LanguagePage</name>
    <message>
        <location filename="../../UI/Qml/SoftwareSettings/LanguagePage.qml" line="+27"/>
        <source>If you want to help us improve the localized translation of your native language, or find an error, or your native language is not here. You can help too with just a few simple steps. Learn more.</source>
        <translation>If you want to help us improve the localized translation of your native language, or find an error, or your native language is not here. You can help too with just a few simple steps. Learn more.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Language</source>
        <translation>Language</translation>
    </message>
</context>
<context>
    <name>LiftOffDistancePanel</name>
    <message>
        <location filename="../../UI/Qml/Mouse/Parameter/LiftOffDistancePanel.qml" line="+26"/>
        <source>Lift-off distance(mm)</source>
        <translation>Lift-off distance(mm)</translation>
    </message>
</context>
<context>
    <name>LiftOffDistancePanel_NETBAR</name>
    <message>
        <location filename="../../UI/Qml/Mouse/Parameter/LiftOffDistancePanel_NETBAR.qml" line="+10"/>
        <source>Lift-off distance(mm)</source>
        <translation>Lift-off distance(mm)</translation>
    </message>
</context>
<context>
    <name>LiftOffDistancePanel_XQOLD</name>
    <message>
        <location filename="../../UI/Qml/Mouse/Parameter/LiftOffDistancePanel_XQOLD.qml" line="+11"/>
        <source>Lift-off distance(mm)</source>
        <translation>Lift-off distance(mm)</translation>
    </message>
</context>
<context>
    <name>LightDirectionPanel</name>
    <message>
        <location filename="../../UI/Qml/KeyBoard/Lighting/LightDirectionPanel.qml" line="+33"/>
        <source>Light Direction</source>
        <translation>Light Direction</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Up/Down</source>
        <translation>Up/Down</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left/Right</source>
        <translation>Left/Right</translation>
    </message>
</context>
<context>
    <name>LightModeGrid</name>
    <message>
        <location filename="../../UI/Qml/KeyBoard/Lighting/LightModeGrid.qml" line="+43"/>
        <source>Lighting Effects</source>
        <translation>Lighting Effects</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Backlight</source>
        <translation>Backlight</translation>
    </message>
</context>
<context>
    <name>LightValuePanel</name>
    <message>
        <location filename="../../UI/Qml/KeyBoard/Lighting/LightValuePanel.qml" line="+25"/>
        <source>Light Speed</source>
        <translation>Light Speed</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Light Brightness</source>
        <translation>Light Brightness</translation>
    </message>
</context>
<context>
    <name>LinearCorrectionPanel</name>
    <message>
        <location filename="../../UI/Qml/Mouse/Parameter/LinearCorrectionPanel.qml" line="+7"/>
        <source>Linear correction</source>
        <translation>Linear correction</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Adjust the track deviation and eliminate offset jitter during linear mouse movement</source>
        <translation>Adjust the track deviation and eliminate offset jitter during linear mouse movement</translation>
    </message>
</context>
<context>
    <name>LoginManager</name>
    <message>
        <location filename="../../app/account/AccountMessages.cpp" line="+33"/>
        <location line="+121"/>
        <source>User does not exist</source>
        <translation>User does not exist</translation>
    </message>
    <message>
        <location line="-120"/>
        <location line="+122"/>
        <source>Incorrect username or password</source>
        <translation>Incorrect username or password</translation>
    </message>
    <message>
        <location line="-121"/>
        <location line="+12"/>
        <location line="+97"/>
        <source>This account is already in use</source>
        <translation>This account is already in use</translation>
    </message>
    <message>
        <location line="-108"/>
        <location line="+13"/>
        <location line="+27"/>
        <source>Invalid email format</source>
        <translation>Invalid email format</translation>
    </message>
    <message>
        <location line="-39"/>
        <source>Account is frozen or has been deactivated</source>
        <translation>Account is frozen or has been deactivated</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Invalid user group parameter</source>
        <translation>Invalid user group parameter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Registration failed</source>
        <translation>Registration failed</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Passwords do not match</source>
        <translation>Passwords do not match</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+109"/>
        <source>Username cannot be empty</source>
        <translation>Username cannot be empty</translation>
    </message>
    <message>
        <location line="-108"/>
        <location line="+106"/>
        <source>Password cannot be empty</source>
        <translation>Password cannot be empty</translation>
    </message>
    <message>
        <location line="-105"/>
        <source>Phone number length cannot exceed 20 characters</source>
        <translation>Phone number length cannot exceed 20 characters</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+21"/>
        <source>Email length cannot exceed 50 characters</source>
        <translation>Email length cannot exceed 50 characters</translation>
    </message>
    <message>
        <location line="-20"/>
        <source>Nickname length cannot exceed 50 characters</source>
        <translation>Nickname length cannot exceed 50 characters</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Username length cannot exceed 50 characters</source>
        <translation>Username length cannot exceed 50 characters</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Password length cannot exceed 20 characters</source>
        <translation>Password length cannot exceed 20 characters</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Invalid platform parameter</source>
        <translation>Invalid platform parameter</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+35"/>
        <location line="+16"/>
        <source>Verification code cannot be empty</source>
        <translation>Verification code cannot be empty</translation>
    </message>
    <message>
        <location line="-50"/>
        <location line="+32"/>
        <location line="+4"/>
        <source>Invalid phone or email format</source>
        <translation>Invalid phone or email format</translation>
    </message>
    <message>
        <location line="-35"/>
        <source>Phone number already in use</source>
        <translation>Phone number already in use</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Username too long</source>
        <translation>Username too long</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nickname contains sensitive words</source>
        <translation>Nickname contains sensitive words</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This username is already in use</source>
        <translation>This username is already in use</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Verification code sent successfully</source>
        <translation>Verification code sent successfully</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+18"/>
        <source>Email cannot be empty</source>
        <translation>Email cannot be empty</translation>
    </message>
    <message>
        <location line="-17"/>
        <source>Verification code attempts exceeded (5 times)</source>
        <translation>Verification code attempts exceeded (5 times)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Too many attempts, please try again later</source>
        <translation>Too many attempts, please try again later</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>System error, please retry</source>
        <translation>System error, please retry</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This email is not linked to an account</source>
        <translation>This email is not linked to an account</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This phone number is not linked to an account</source>
        <translation>This phone number is not linked to an account</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Exceeded verification code sending limit</source>
        <translation>Exceeded verification code sending limit</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Verification successful</source>
        <translation>Verification successful</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>validation failed</source>
        <translation>validation failed</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+16"/>
        <source>Incorrect verification code</source>
        <translation>Incorrect verification code</translation>
    </message>
    <message>
        <location line="-14"/>
        <source>Account temporarily locked due to excessive attempts</source>
        <translation>Account temporarily locked due to excessive attempts</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Already verified, no need to repeat</source>
        <translation>Already verified, no need to repeat</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+15"/>
        <source>Update successful</source>
        <translation>Update successful</translation>
    </message>
    <message>
        <location line="-14"/>
        <location line="+15"/>
        <source>Update failed</source>
        <translation>Update failed</translation>
    </message>
    <message>
        <location line="-14"/>
        <location line="+16"/>
        <source>You are not a member, please register first</source>
        <translation>You are not a member, please register first</translation>
    </message>
    <message>
        <location line="-15"/>
        <source>Expired</source>
        <translation>Expired</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Incorrect verification code: Please enter the correct code you previously verified</source>
        <translation>Incorrect verification code: Please enter the correct code you previously verified</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>New password is the same as the old one</source>
        <translation>New password is the same as the old one</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The passwords you entered do not match</source>
        <translation>The passwords you entered do not match</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>User login timeout</source>
        <translation>User login timeout</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Incorrect original password</source>
        <translation>Incorrect original password</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Not scanned</source>
        <translation>Not scanned</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+24"/>
        <source>WeChat authorization expired</source>
        <translation>WeChat authorization expired</translation>
    </message>
    <message>
        <location line="-23"/>
        <location line="+11"/>
        <location line="+14"/>
        <source>Failed to fetch WeChat user info</source>
        <translation>Failed to fetch WeChat user info</translation>
    </message>
    <message>
        <location line="-17"/>
        <source>User ID cannot be empty</source>
        <translation>User ID cannot be empty</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>User is frozen or deactivated</source>
        <translation>User is frozen or deactivated</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Invalid user</source>
        <translation>Invalid user</translation>
    </message>
    <message>
        <location filename="../../app/account/LoginManager.cpp" line="+229"/>
        <location line="+30"/>
        <location line="+247"/>
        <location line="+295"/>
        <source>Data parsing failed</source>
        <translation>Data parsing failed</translation>
    </message>
    <message>
        <location line="-447"/>
        <source>Failed to log out</source>
        <translation>Failed to log out</translation>
    </message>
    <message>
        <location line="+90"/>
        <location line="+1"/>
        <source>ReceiveCode network error</source>
        <translation>ReceiveCode network error</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>VerificationCode post network error</source>
        <translation>VerificationCode post network error</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>VerificationCode get network error</source>
        <translation>VerificationCode get network error</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>FindPassword post network error</source>
        <translation>FindPassword post network error</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>FindPassword get network error</source>
        <translation>FindPassword get network error</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>UpdatePassword Network Error:</source>
        <translation>UpdatePassword Network Error:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>UpdatePassword response Error:</source>
        <translation>UpdatePassword response Error:</translation>
    </message>
    <message>
        <location line="+281"/>
        <source>WeChat login network error</source>
        <translation>WeChat login network error</translation>
    </message>
    <message>
        <location line="+76"/>
        <source>Network connection failed</source>
        <translation>Network connection failed</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Server data error</source>
        <translation>Server data error</translation>
    </message>
</context>
<context>
    <name>LoginTipPopup</name>
    <message>
        <location filename="../../UI/Qml/Controls/LoginTipPopup.qml" line="+28"/>
        <source>Registration successful</source>
        <translation>Registration successful</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Login successful</source>
        <translation>Login successful</translation>
    </message>
</context>
<context>
    <name>MSDpiManager</name>
    <message>
        <location filename="../../app/mouse/MSDpiManager.cpp" line="+406"/>
        <source>Failed to get DPI information</source>
        <translation>Failed to get DPI information</translation>
    </message>
    <message>
        <location line="+101"/>
        <source>The DPI levels have not been read from the mouse; reopen the page to read them before changing them</source>
        <translation>The DPI levels have not been read from the mouse; reopen the page to read them before changing them</translation>
    </message>
    <message>
        <location line="+133"/>
        <source>Failed to set current DPI level</source>
        <translation>Failed to set current DPI level</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Failed to add DPI level</source>
        <translation>Failed to add DPI level</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Adding reaches the maximum limit</source>
        <translation>Adding reaches the maximum limit</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Failed to delete DPI level</source>
        <translation>Failed to delete DPI level</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Keep at least one DPI level</source>
        <translation>Keep at least one DPI level</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Failed to set DPI value</source>
        <translation>Failed to set DPI value</translation>
    </message>
    <message>
        <location line="-708"/>
        <source>The DPI level was deleted; the value typed was not written.</source>
        <translation>The DPI level was deleted; the value typed was not written.</translation>
    </message>
    <message>
        <location line="+815"/>
        <source>The mouse changed profile; the value typed was not written.</source>
        <translation>The mouse changed profile; the value typed was not written.</translation>
    </message>
    <message>
        <location line="-813"/>
        <source>The mouse changed DPI level; the value typed was not written.</source>
        <translation>The mouse changed DPI level; the value typed was not written.</translation>
    </message>
    <message>
        <location line="+811"/>
        <source>The DPI levels could not be read; the value typed was not written.</source>
        <translation>The DPI levels could not be read; the value typed was not written.</translation>
    </message>
    <message>
        <location line="-254"/>
        <source>The mouse changed profile; the DPI level was not deleted.</source>
        <translation>The mouse changed profile; the DPI level was not deleted.</translation>
    </message>
    <message>
        <location line="-555"/>
        <source>You chose another DPI level; the value typed was not written.</source>
        <translation>You chose another DPI level; the value typed was not written.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You deleted another DPI level; the value typed was not written.</source>
        <translation>You deleted another DPI level; the value typed was not written.</translation>
    </message>
    <message>
        <location line="+79"/>
        <source>The DPI levels were written, but choosing the DPI level failed.</source>
        <translation>The DPI levels were written, but choosing the DPI level failed.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The mouse took the X values of the DPI levels but refused their Y values; the page shows what it holds.</source>
        <translation>The mouse took the X values of the DPI levels but refused their Y values; the page shows what it holds.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The mouse changed profile while the DPI levels were written; the page shows what it holds.</source>
        <translation>The mouse changed profile while the DPI levels were written; the page shows what it holds.</translation>
    </message>
    <message>
        <location line="+791"/>
        <source>Failed to independently set DPI for X and Y axes</source>
        <translation>Failed to independently set DPI for X and Y axes</translation>
    </message>
    <message>
        <location line="+89"/>
        <source>Failed to get key information</source>
        <translation>Failed to get key information</translation>
    </message>
</context>
<context>
    <name>MSPerformanceManager</name>
    <message>
        <location filename="../../app/mouse/MSPerformanceManager.cpp" line="+132"/>
        <source>Failed to get polling rate</source>
        <translation>Failed to get polling rate</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Failed to set wired rate of return</source>
        <translation>Failed to set wired rate of return</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>Failed to get Return Rate</source>
        <translation>Failed to get Return Rate</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>获取回报率与模式列表失败</source>
        <translation>Failed to get the polling rates and modes</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>模式和回报率设置失败</source>
        <translation>Failed to set the mode and polling rate</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Failed to set RFStrengthSwitch</source>
        <translation>Failed to set RFStrengthSwitch</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Failed to set key scan rate</source>
        <translation>Failed to set key scan rate</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Setup failed</source>
        <translation>Setup failed</translation>
    </message>
</context>
<context>
    <name>MSRemapManager</name>
    <message>
        <location filename="../../UI/Qml/Component/MsMacroDefinitionPanel.qml" line="+29"/>
        <source>Select a key on the mouse, then bind one of its macros to it</source>
        <translation>Select a key on the mouse, then bind one of its macros to it</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Macro settings</source>
        <translation>Macro settings</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Bind</source>
        <translation>Bind</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The mouse has no macros yet. Record one in the macro settings.</source>
        <translation>The mouse has no macros yet. Record one in the macro settings.</translation>
    </message>
    <message>
        <location filename="../../UI/Qml/Controls/KeysPanel.qml" line="+25"/>
        <source>Disable key</source>
        <translation>Disable key</translation>
    </message>
    <message>
        <location filename="../../UI/Qml/Mouse/Remap/KeyCombinationPanel.qml" line="+27"/>
        <source>function key</source>
        <translation>function key</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Key</source>
        <translation>Key</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>You can combine any characters from the right-side keyboard, with a maximum of 2 keys</source>
        <translation>You can combine any characters from the right-side keyboard, with a maximum of 2 keys</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You can combine any characters from the right-side keyboard, with a maximum of 3 keys</source>
        <translation>You can combine any characters from the right-side keyboard, with a maximum of 3 keys</translation>
    </message>
    <message>
        <location line="+100"/>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <location filename="../../app/mouse/CombinationKeys.cpp" line="+34"/>
        <source>Cannot add more function keys.</source>
        <translation>Cannot add more function keys.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cannot add more standard keyboard keys.</source>
        <translation>Cannot add more standard keyboard keys.</translation>
    </message>
    <message>
        <location filename="../../app/mouse/MouseKeyFunctions.cpp" line="+19"/>
        <source>Only the roller supports roller-related functions</source>
        <translation>Only the roller supports roller-related functions</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The roller doesn&apos;t supports macro functions</source>
        <translation>The roller doesn&apos;t supports macro functions</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The roller can&apos;t be set as DPI-related functions</source>
        <translation>The roller can&apos;t be set as DPI-related functions</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The roller can&apos;t be set as Sniper button</source>
        <translation>The roller can&apos;t be set as Sniper button</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The roller can&apos;t be set as Fire button</source>
        <translation>The roller can&apos;t be set as Fire button</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The roller doesn&apos;t supports DIY function</source>
        <translation>The roller doesn&apos;t supports DIY function</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The roller doesn&apos;t supports Config cycle</source>
        <translation>The roller doesn&apos;t supports Config cycle</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The roller doesn&apos;t supports Dongle cycle</source>
        <translation>The roller doesn&apos;t supports Dongle cycle</translation>
    </message>
    <message>
        <location filename="../../app/mouse/MSRemapManager.cpp" line="+242"/>
        <location line="+38"/>
        <source>Failed to get key information</source>
        <translation>Failed to get key information</translation>
    </message>
    <message>
        <location line="+146"/>
        <source>Please retain at least one key as the &quot;Mouse left&quot; function</source>
        <translation>Please retain at least one key as the &quot;Mouse left&quot; function</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The combination keys need to be set completely before they can take effect</source>
        <translation>The combination keys need to be set completely before they can take effect</translation>
    </message>
    <message>
        <location line="+28"/>
        <location line="+25"/>
        <source>Failed to set key</source>
        <translation>Failed to set key</translation>
    </message>
</context>
<context>
    <name>MSSettingManager</name>
    <message>
        <location filename="../../app/mouse/MSSettingManager.cpp" line="+192"/>
        <source>Fail to set wireless sleep time</source>
        <translation>Fail to set wireless sleep time</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Failed to set the low battery warning</source>
        <translation>Failed to set the low battery warning</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Factory reset failed</source>
        <translation>Factory reset failed</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Factory reset successful</source>
        <translation>Factory reset successful</translation>
    </message>
</context>
<context>
    <name>MTSettingPanel</name>
    <message>
        <location filename="../../UI/Qml/KeyBoard/Remap/MTSettingPanel.qml" line="+47"/>
        <source>Single-click for one key function, long press for another key function</source>
        <translation>Single-click for one key function, long press for another key function</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Click</source>
        <translation>Click</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Long press</source>
        <translation>Long press</translation>
    </message>
</context>
<context>
    <name>MacMouseMoveSpeedSettingPanel</name>
    <message>
        <location filename="../../UI/Qml/Mouse/Parameter/MacMouseMoveSpeedSettingPanel.qml" line="+16"/>
        <source>mac mousemove speed setting</source>
        <translation>mac mousemove speed setting</translation>
    </message>
</context>
<context>
    <name>MacMouseScrollSpeedSettingPanel</name>
    <message>
        <location filename="../../UI/Qml/Mouse/Parameter/MacMouseScrollSpeedSettingPanel.qml" line="+13"/>
        <source>mac scroll speed setting</source>
        <translation>mac scroll speed setting</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Scroll the entire line</source>
        <translation>Scroll the entire line</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Change by the set number of rows per scroll</source>
        <translation>Change by the set number of rows per scroll</translation>
    </message>
</context>
<context>
    <name>MacroElementMenu</name>
    <message>
        <location filename="../../UI/Qml/Component/MacroElementMenu.qml" line="+27"/>
        <source>Modify</source>
        <translation>Modify</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Key</source>
        <translation>Key</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Delay</source>
        <translation>Delay</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Coordinate</source>
        <translation>Coordinate</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
</context>
<context>
    <name>MacroManager</name>
    <message>
        <location filename="../../app/keyremap/MacroManager.cpp" line="+315"/>
        <source>Failed to read macro</source>
        <translation>Failed to read macro</translation>
    </message>
    <message>
        <location line="+84"/>
        <source>Number of macros reached the limit</source>
        <translation>Number of macros reached the limit</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Failed to add macro</source>
        <translation>Failed to add macro</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Open the macro before saving it</source>
        <translation>Open the macro before saving it</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Failed to save macro</source>
        <translation>Failed to save macro</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Macro name cannot be empty (including spaces, carriage returns, line breaks, or other whitespace characters)</source>
        <translation>Macro name cannot be empty (including spaces, carriage returns, line breaks, or other whitespace characters)</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+10"/>
        <source>Failed to modify macro name</source>
        <translation>Failed to modify macro name</translation>
    </message>
    <message>
        <location line="+27"/>
        <location line="+14"/>
        <source>Failed to delete selected macro</source>
        <translation>Failed to delete selected macro</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Remapping a blank macro is not supported</source>
        <translation>Remapping a blank macro is not supported</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Select export path</source>
        <translation>Select export path</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Succeed to export macros</source>
        <translation>Succeed to export macros</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Failed to export macro &quot;</source>
        <translation>Failed to export macro &quot;</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>&quot;</source>
        <translation>&quot;</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Select import JSON file</source>
        <translation>Select import JSON file</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>JSON file (*.json)</source>
        <translation>JSON file (*.json)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Failed to read selected JSON file</source>
        <translation>Failed to read selected JSON file</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+7"/>
        <source>Failed to import macro</source>
        <translation>Failed to import macro</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Succeed to import macro</source>
        <translation>Succeed to import macro</translation>
    </message>
    <message>
        <location filename="../../app/keyremap/MacroFile.cpp" line="+133"/>
        <source>Invalid JSON format and cannot be parsed</source>
        <translation>Invalid JSON format and cannot be parsed</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>This JSON file is not exported from Orvel</source>
        <translation>This JSON file is not exported from Orvel</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Macro&quot; key is not included</source>
        <translation>&quot;Macro&quot; key is not included</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&quot;%1&quot; key is not included in &quot;Macro&quot; object</source>
        <translation>&quot;%1&quot; key is not included in &quot;Macro&quot; object</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The macro in the file has no name</source>
        <translation>The macro in the file has no name</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The macro in the file has an invalid playback mode</source>
        <translation>The macro in the file has an invalid playback mode</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The macro in the file has an invalid number of cycles</source>
        <translation>The macro in the file has an invalid number of cycles</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The macro in the file has an invalid element</source>
        <translation>The macro in the file has an invalid element</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The macro in the file is too long for this device</source>
        <translation>The macro in the file is too long for this device</translation>
    </message>
</context>
<context>
    <name>MacroModel</name>
    <message>
        <location filename="../../app/keyremap/MacroModel.cpp" line="+228"/>
        <source>Recording reaches the maximum length</source>
        <translation>Recording reaches the maximum length</translation>
    </message>
    <message>
        <location line="+276"/>
        <source>Recording reaches the maximum length, please delete elements</source>
        <translation>Recording reaches the maximum length, please delete elements</translation>
    </message>
</context>
<context>
    <name>MacroRecordedContent</name>
    <message>
        <location filename="../../UI/Qml/Component/MacroRecordedContent.qml" line="+22"/>
        <source>Wheel forward</source>
        <translation>Wheel forward</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Wheel back</source>
        <translation>Wheel back</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wheel left</source>
        <translation>Wheel left</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Wheel right</source>
        <translation>Wheel right</translation>
    </message>
    <message>
        <location line="+79"/>
        <source>Delay (ms)</source>
        <translation>Delay (ms)</translation>
    </message>
    <message>
        <location line="+69"/>
        <source>Press the keys to record</source>
        <translation>Press the keys to record</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>No recorded content</source>
        <translation>No recorded content</translation>
    </message>
</context>
<context>
    <name>MacroSettingPanel</name>
    <message>
        <location filename="../../UI/Qml/KeyBoard/Remap/MacroSettingPanel.qml" line="+29"/>
        <source>New</source>
        <translation>New</translation>
    </message>
    <message>
        <location line="+82"/>
        <source>Edit</source>
        <translation>Edit</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>The keyboard has no macros yet. Add one and record it in the macro settings.</source>
        <translation>The keyboard has no macros yet. Add one and record it in the macro settings.</translation>
    </message>
</context>
<context>
    <name>MacroSettingPopup</name>
    <message>
        <location filename="../../UI/Qml/Component/MacroSettingPopup.qml" line="+108"/>
        <source>Macro settings</source>
        <translation>Macro settings</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>New</source>
        <translation>New</translation>
    </message>
    <message>
        <location filename="../../UI/Qml/Controls/MacroFileButtons.qml" line="+44"/>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Deselect</source>
        <translation>Deselect</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Import</source>
        <translation>Import</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Selected macro will be overwritten after import</source>
        <translation>Selected macro will be overwritten after import</translation>
    </message>
    <message>
        <location filename="../../UI/Qml/Component/MacroSettingPopup.qml" line="+113"/>
        <source>Times of cycle</source>
        <translation>Times of cycle</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use the assigned key to switch playback on / off</source>
        <translation>Use the assigned key to switch playback on / off</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Play when pressed</source>
        <translation>Play when pressed</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Ignore delays</source>
        <translation>Ignore delays</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Stop recording</source>
        <translation>Stop recording</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Start recording</source>
        <translation>Start recording</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Undo</source>
        <translation>Undo</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Delete macro file</source>
        <translation>Delete macro file</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The macro is deleted from the device.</source>
        <translation>The macro is deleted from the device.</translation>
    </message>
</context>
<context>
    <name>MainView</name>
    <message>
        <location filename="../../UI/Qml/MainView.qml" line="+59"/>
        <location line="+95"/>
        <location line="+581"/>
        <location line="+17"/>
        <source>Confirm</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>Upload configuration</source>
        <translation type="vanished">Upload configuration</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation type="vanished">Upload</translation>
    </message>
    <message>
        <location line="-460"/>
        <source>Add new configuration package</source>
        <translation>Add new configuration package</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>rename</source>
        <translation>rename</translation>
    </message>
    <message>
        <location line="-131"/>
        <source>Delete keyboard configuration</source>
        <translation>Delete keyboard configuration</translation>
    </message>
    <message>
        <location line="+136"/>
        <location line="+10"/>
        <source>Confirm deletion of this configuration file. It will need to be re-added and cannot be recovered</source>
        <translation>Confirm deletion of this configuration file. It will need to be re-added and cannot be recovered</translation>
    </message>
    <message>
        <location line="-146"/>
        <source>Delete mouse configuration</source>
        <translation>Delete mouse configuration</translation>
    </message>
    <message>
        <location line="+141"/>
        <source>Cannot delete default configuration</source>
        <translation>Cannot delete default configuration</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Delete game/app configuration</source>
        <translation>Delete game/app configuration</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>Log out of community account</source>
        <translation>Log out of community account</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Confirm logout from community account; re-login required.</source>
        <translation>Confirm logout from community account; re-login required.</translation>
    </message>
    <message>
        <location line="+96"/>
        <source>Input is empty</source>
        <translation>Input is empty</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Name cannot be empty</source>
        <translation>Name cannot be empty</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Save zoom ratio</source>
        <translation>Save zoom ratio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Whether to save the zoom ratio</source>
        <translation>Whether to save the zoom ratio</translation>
    </message>
    <message>
        <location line="+106"/>
        <source>Delete cloud profile</source>
        <translation>Delete cloud profile</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Confirm deletion of this cloud profile. It will need to be re-added and cannot be restored.</source>
        <translation>Confirm deletion of this cloud profile. It will need to be re-added and cannot be restored.</translation>
    </message>
    <message>
        <location line="+81"/>
        <location line="+14"/>
        <source>Prompt</source>
        <translation>Prompt</translation>
    </message>
    <message>
        <location line="-13"/>
        <source>The system has detected multiple communication failures with the device. Please ensure the device is in 2.4G mode and awake.</source>
        <translation>The system has detected multiple communication failures with the device. Please ensure the device is in 2.4G mode and awake.</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+14"/>
        <source>Confrim</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Device initialization failed. Please try again later.</source>
        <translation>Device initialization failed. Please try again later.</translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+38"/>
        <source>Driver update log</source>
        <translation>Driver update log</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Add app</source>
        <translation>Add app</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>The application already exists</source>
        <translation>The application already exists</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The device did not delete this configuration, so it stays in the list.</source>
        <translation>The device did not delete this configuration, so it stays in the list.</translation>
    </message>
    <message>
        <location line="+58"/>
        <location line="+3"/>
        <source>Software updates</source>
        <translation>Software updates</translation>
    </message>
    <message>
        <source>A new version of the program is available. Update now?</source>
        <translation type="vanished">A new version of the program is available. Update now?</translation>
    </message>
    <message>
        <source>Update</source>
        <translation type="vanished">Update</translation>
    </message>
    <message>
        <location line="-33"/>
        <source>Device communication</source>
        <translation>Device communication</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Device communication failed, please re-plug the device or re-code</source>
        <translation>Device communication failed, please re-plug the device or re-code</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>No updates available</source>
        <translation>No updates available</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Could not check for updates. Please check the network connection and try again.</source>
        <translation>Could not check for updates. Please check the network connection and try again.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Button settings</source>
        <translation>Button settings</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Please click the button that needs to be set first</source>
        <translation>Please click the button that needs to be set first</translation>
    </message>
    <message>
        <location line="+21"/>
        <location line="+6"/>
        <location line="+3"/>
        <source>Firmware update</source>
        <translation>Firmware update</translation>
    </message>
    <message>
        <location line="-7"/>
        <source>New firmware has been detected. Upgrading can enable new drivers and more features. Please connect the mouse to the receiver cable, and click the mouse icon to upgrade after the wired connection. For details, see the update log.</source>
        <translation>New firmware has been detected. Upgrading can enable new drivers and more features. Please connect the mouse to the receiver cable, and click the mouse icon to upgrade after the wired connection. For details, see the update log.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please connect to wired mode when upgrading firmware</source>
        <translation>Please connect to wired mode when upgrading firmware</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The current firmware is already the latest version</source>
        <translation>The current firmware is already the latest version</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Could not check for new firmware. Please check the network connection and try again.</source>
        <translation>Could not check for new firmware. Please check the network connection and try again.</translation>
    </message>
    <message>
        <location line="-701"/>
        <source>Firmware update log</source>
        <translation>Firmware update log</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Dongle update log</source>
        <translation>Dongle update log</translation>
    </message>
</context>
<context>
    <name>MotionSyncPanel</name>
    <message>
        <location filename="../../UI/Qml/Mouse/Parameter/MotionSyncPanel.qml" line="+7"/>
        <source>Motion sync</source>
        <translation>Motion sync</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The mouse movement trajectory undergoes algorithmic correction to enhance its smoothness and tracking stability</source>
        <translation>The mouse movement trajectory undergoes algorithmic correction to enhance its smoothness and tracking stability</translation>
    </message>
</context>
<context>
    <name>MsDpiPage</name>
    <message>
        <location filename="../../UI/Qml/Mouse/MsDpiPage.qml" line="+74"/>
        <source>Resolution in use</source>
        <translation>Resolution in use</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Level %1 of %2</source>
        <translation>Level %1 of %2</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>DPI levels</source>
        <translation>DPI levels</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 of at most %2</source>
        <translation>%1 of at most %2</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Resolution of level %1</source>
        <translation>Resolution of level %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Separate X and Y</source>
        <translation>Separate X and Y</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>The mouse takes %1 to %2 DPI. Drag the slider, pick a value under it, step with − and +, or type a value: it is set to the nearest one the mouse takes.</source>
        <translation>The mouse takes %1 to %2 DPI. Drag the slider, pick a value under it, step with − and +, or type a value: it is set to the nearest one the mouse takes.</translation>
    </message>
</context>
<context>
    <name>MsFirmwarePanel</name>
    <message>
        <location filename="../../UI/Qml/Mouse/Setting/MsFirmwarePanel.qml" line="+37"/>
        <source>Current Version: </source>
        <translation>Current Version: </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unknown</source>
        <translation>Unknown</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Reading…</source>
        <translation>Reading…</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Update</source>
        <translation>Update</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Update log</source>
        <translation>Update log</translation>
    </message>
</context>
<context>
    <name>MsLowBatteryPanel</name>
    <message>
        <location filename="../../UI/Qml/Mouse/Setting/MsLowBatteryPanel.qml" line="+12"/>
        <source>Low Battery Warning</source>
        <translation>Low Battery Warning</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The mouse lighting effects will flash frequently to indicate a low battery</source>
        <translation>The mouse lighting effects will flash frequently to indicate a low battery</translation>
    </message>
</context>
<context>
    <name>MsOverviewPanel</name>
    <message>
        <location filename="../../UI/Qml/Overview/MsOverviewPanel.qml" line="+42"/>
        <source>Basic</source>
        <translation>Basic</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>DPI</source>
        <translation>DPI</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Software settings</source>
        <translation>Software settings</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>OLED settings</source>
        <translation>OLED settings</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Remap</source>
        <translation>Remap</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Parameter</source>
        <translation>Parameter</translation>
    </message>
</context>
<context>
    <name>MsParameterManager</name>
    <message>
        <location filename="../../app/mouse/MsParameterManager.cpp" line="+71"/>
        <source>Failed to set Motion Sync</source>
        <translation>Failed to set Motion Sync</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Failed to set Linear Correction</source>
        <translation>Failed to set Linear Correction</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Failed to set Ripple Correction</source>
        <translation>Failed to set Ripple Correction</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Failed to set Glass Over</source>
        <translation>Failed to set Glass Over</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Failed to set Sensor Angle</source>
        <translation>Failed to set Sensor Angle</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Failed to set Silent Height</source>
        <translation>Failed to set Silent Height</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Failed to set BtnPress Delay</source>
        <translation>Failed to set BtnPress Delay</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Failed to set BtnLift Delay</source>
        <translation>Failed to set BtnLift Delay</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Failed to set Wireless8KSwitch</source>
        <translation>Failed to set Wireless8KSwitch</translation>
    </message>
    <message>
        <location line="+92"/>
        <source>Failed to obtain parameter list information</source>
        <translation>Failed to obtain parameter list information</translation>
    </message>
    <message>
        <location line="+119"/>
        <source>Failed to set wired rate of return</source>
        <translation>Failed to set wired rate of return</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Failed to set wireless rate of return</source>
        <translation>Failed to set wireless rate of return</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Failed to get Return Rate</source>
        <translation>Failed to get Return Rate</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Failed to set DC Switch</source>
        <translation>Failed to set DC Switch</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Failed to set the pointer speed</source>
        <translation>Failed to set the pointer speed</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Failed to set the scroll speed</source>
        <translation>Failed to set the scroll speed</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Failed to set the scroll mode</source>
        <translation>Failed to set the scroll mode</translation>
    </message>
</context>
<context>
    <name>MsParameterPage</name>
    <message>
        <source>No parameters to set</source>
        <translation type="vanished">No parameters to set</translation>
    </message>
    <message>
        <source>This mouse has no sensor or button parameters that can be set here.</source>
        <translation type="vanished">This mouse has no sensor or button parameters that can be set here.</translation>
    </message>
    <message>
        <location filename="../../UI/Qml/Mouse/MsParameterPage.qml" line="+100"/>
        <source>Not set on this page</source>
        <translation>Not set on this page</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This mouse&apos;s sensor and button parameters are not changed here. The device overview lists their current values.</source>
        <translation>This mouse&apos;s sensor and button parameters are not changed here. The device overview lists their current values.</translation>
    </message>
</context>
<context>
    <name>MsPerformanceTestPage</name>
    <message>
        <location filename="../../UI/Qml/Mouse/MsPerformanceTestPage.qml" line="+17"/>
        <source>Office</source>
        <translation>Office</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Balance</source>
        <translation>Balance</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Fire</source>
        <translation>Fire</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Hyper core</source>
        <translation>Hyper core</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gaming hyper core</source>
        <translation>Gaming hyper core</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Fury gaming</source>
        <translation>Fury gaming</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Sensor mode at each polling rate</source>
        <translation>Sensor mode at each polling rate</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>As the mouse reported them.</source>
        <translation>As the mouse reported them.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The mouse did not report its sensor modes.</source>
        <translation>The mouse did not report its sensor modes.</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Mode %1</source>
        <translation>Mode %1</translation>
    </message>
</context>
<context>
    <name>MsProductColorPanel</name>
    <message>
        <location filename="../../UI/Qml/Mouse/Setting/MsProductColorPanel.qml" line="+13"/>
        <source>Product color display</source>
        <translation>Product color display</translation>
    </message>
</context>
<context>
    <name>MsRfStrengthPanel</name>
    <message>
        <location filename="../../UI/Qml/Mouse/Setting/MsRfStrengthPanel.qml" line="+11"/>
        <source>RF strategy</source>
        <translation>RF strategy</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Maximum RF keeps the link steady in a crowded radio environment at some cost in battery life.</source>
        <translation>Maximum RF keeps the link steady in a crowded radio environment at some cost in battery life.</translation>
    </message>
</context>
<context>
    <name>MsSettingPage</name>
    <message>
        <location filename="../../UI/Qml/Mouse/MsSettingPage.qml" line="+87"/>
        <source>Firmware Update</source>
        <translation>Firmware Update</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Dongle Firmware Update</source>
        <translation>Dongle Firmware Update</translation>
    </message>
    <message>
        <location line="+36"/>
        <location line="+19"/>
        <source>Factory reset</source>
        <translation>Factory reset</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All personalized settings will be deleted. Are you sure you want to factory reset?</source>
        <translation>All personalized settings will be deleted. Are you sure you want to factory reset?</translation>
    </message>
</context>
<context>
    <name>MsSleepTimePanel</name>
    <message>
        <location filename="../../UI/Qml/Mouse/Setting/MsSleepTimePanel.qml" line="+24"/>
        <source>Wireless Sleep Time</source>
        <translation>Wireless Sleep Time</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The mouse will enter sleep mode if not used within the specified time</source>
        <translation>The mouse will enter sleep mode if not used within the specified time</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Ultra Performance Mode uses high power for full-speed scanning. Keep standby time under 15 minutes to save battery.</source>
        <translation>Ultra Performance Mode uses high power for full-speed scanning. Keep standby time under 15 minutes to save battery.</translation>
    </message>
    <message>
        <location line="+20"/>
        <location line="+58"/>
        <location line="+11"/>
        <source>min</source>
        <translation>min</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>After turning off, the mouse will no longer automatically enter sleep mode</source>
        <translation>After turning off, the mouse will no longer automatically enter sleep mode</translation>
    </message>
</context>
<context>
    <name>OverviewBusy</name>
    <message>
        <location filename="../../UI/Qml/Overview/OverviewBusy.qml" line="+15"/>
        <source>Reading the device…</source>
        <translation>Reading the device…</translation>
    </message>
</context>
<context>
    <name>OverviewManager</name>
    <message>
        <location filename="../../app/overview/OverviewBasics.cpp" line="+16"/>
        <source>Wireless</source>
        <translation>Wireless</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wired</source>
        <translation>Wired</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Factory Config</source>
        <translation>Factory Config</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>User Config</source>
        <translation>User Config</translation>
    </message>
    <message>
        <location line="+98"/>
        <location line="+33"/>
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message>
        <location line="-32"/>
        <location line="+33"/>
        <source>Configuration</source>
        <translation>Configuration</translation>
    </message>
    <message>
        <location line="-32"/>
        <location line="+33"/>
        <source>Connection type</source>
        <translation>Connection type</translation>
    </message>
    <message>
        <location line="-32"/>
        <source>Mouse firmware version</source>
        <translation>Mouse firmware version</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+32"/>
        <source>Dongle firmware version</source>
        <translation>Dongle firmware version</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Keyboard firmware version</source>
        <translation>Keyboard firmware version</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Win lock</source>
        <translation>Win lock</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../../app/overview/OverviewParameters.cpp" line="+49"/>
        <source>On</source>
        <translation>On</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../../app/overview/OverviewParameters.cpp" line="+0"/>
        <source>Off</source>
        <translation>Off</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Wireless sleep time</source>
        <translation>Wireless sleep time</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../app/overview/OverviewParameters.cpp" line="+179"/>
        <source>Polling rate</source>
        <translation>Polling rate</translation>
    </message>
    <message>
        <location filename="../../app/overview/OverviewRemap.cpp" line="+66"/>
        <source>Custom Key</source>
        <translation>Custom Key</translation>
    </message>
    <message>
        <location line="+105"/>
        <source>(macro)</source>
        <translation>(macro)</translation>
    </message>
    <message>
        <location filename="../../app/overview/OverviewLighting.cpp" line="+79"/>
        <source>Lighting effect</source>
        <translation>Lighting effect</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+69"/>
        <source>Brightness</source>
        <translation>Brightness</translation>
    </message>
    <message>
        <location line="-68"/>
        <source>Speed</source>
        <translation>Speed</translation>
    </message>
    <message>
        <location filename="../../app/overview/OverviewParameters.cpp" line="-134"/>
        <source>Number of gears</source>
        <translation>Number of gears</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Current gear</source>
        <translation>Current gear</translation>
    </message>
    <message>
        <location line="+98"/>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <location line="-26"/>
        <source>Maximum RF</source>
        <translation>Maximum RF</translation>
    </message>
    <message>
        <location line="-129"/>
        <source>Efficient protocol turbo</source>
        <translation>Efficient protocol turbo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Initial protocol</source>
        <translation>Initial protocol</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Office</source>
        <translation>Office</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Balance</source>
        <translation>Balance</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fire</source>
        <translation>Fire</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Hyper core</source>
        <translation>Hyper core</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gaming hyper core</source>
        <translation>Gaming hyper core</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Fury gaming</source>
        <translation>Fury gaming</translation>
    </message>
    <message>
        <location line="+123"/>
        <source>Adaptive</source>
        <translation>Adaptive</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>Mode</source>
        <translation>Mode</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Communication
protocol</source>
        <translation>Communication protocol</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Key scan rate</source>
        <translation>Key scan rate</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>RF strategy</source>
        <translation>RF strategy</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Motion sync</source>
        <translation>Motion sync</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Linear correction</source>
        <translation>Linear correction</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ripple correction</source>
        <translation>Ripple correction</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lift-off distance(mm)</source>
        <translation>Lift-off distance(mm)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Buttons press debounce delay</source>
        <translation>Buttons press debounce delay</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Buttons lift debounce delay</source>
        <translation>Buttons lift debounce delay</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Glass track technology</source>
        <translation>Glass track technology</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sensor angle</source>
        <translation>Sensor angle</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+25"/>
        <source>Pointer speed</source>
        <translation>Pointer speed</translation>
    </message>
    <message>
        <location line="-24"/>
        <location line="+25"/>
        <source>Roller speed</source>
        <translation>Roller speed</translation>
    </message>
    <message>
        <location line="-24"/>
        <source>Sleep time</source>
        <translation>Sleep time</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Scroll one page</source>
        <translation>Scroll one page</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Scroll </source>
        <translation>Scroll </translation>
    </message>
    <message>
        <location line="+0"/>
        <source> lines</source>
        <translation> lines</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Automatic</source>
        <translation>Automatic</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Current version</source>
        <translation>Current version</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Window mode</source>
        <translation>Window mode</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Automatic startup</source>
        <translation>Automatic startup</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Notification</source>
        <translation>Notification</translation>
    </message>
</context>
<context>
    <name>OverviewTabs</name>
    <message>
        <location filename="../../UI/Qml/Overview/OverviewTabs.qml" line="+15"/>
        <source>Mouse</source>
        <translation>Mouse</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Station</source>
        <translation>Station</translation>
    </message>
</context>
<context>
    <name>PairInfo</name>
    <message>
        <location filename="../../UI/Qml/SoftwareSettings/PairInfo.qml" line="+13"/>
        <source>Make sure the keyboard is switched to 2.4g mode;</source>
        <translation>Make sure the keyboard is switched to 2.4g mode;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>press and hold FN+4 according to the model</source>
        <translation>press and hold FN+4 according to the model</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>press and hold FN+R according to the model</source>
        <translation>press and hold FN+R according to the model</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>3 seconds to enter pairing</source>
        <translation>3 seconds to enter pairing</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Press the 3 mouse buttons [left, middle, right] simultaneously</source>
        <translation>Press the 3 mouse buttons [left, middle, right] simultaneously</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Pairing..</source>
        <translation>Pairing..</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pairing successful!</source>
        <translation>Pairing successful!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pairing failed, please try again</source>
        <translation>Pairing failed, please try again</translation>
    </message>
</context>
<context>
    <name>PairInfo_YZ</name>
    <message>
        <location filename="../../UI/Qml/SoftwareSettings/PairInfo_YZ.qml" line="+9"/>
        <source>Pairing successful!</source>
        <translation>Pairing successful!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pairing failed, please try again</source>
        <translation>Pairing failed, please try again</translation>
    </message>
</context>
<context>
    <name>PollingRatePanel</name>
    <message>
        <location filename="../../UI/Qml/Mouse/Performance/PollingRatePanel.qml" line="+15"/>
        <source>Polling rate</source>
        <translation>Polling rate</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>How often the mouse reports its movement to the computer. Higher rates feel smoother and use more battery.</source>
        <translation>How often the mouse reports its movement to the computer. Higher rates feel smoother and use more battery.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Reading…</source>
        <translation>Reading…</translation>
    </message>
</context>
<context>
    <name>PollingRatePanel_XQOLD</name>
    <message>
        <location filename="../../UI/Qml/Mouse/Parameter/PollingRatePanel_XQOLD.qml" line="+19"/>
        <source>OTA type 8000HZ</source>
        <translation>OTA type 8000HZ</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Enabling OTA 8000HZ reporting rate may cause abnormal mouse operation due to computer configuration and CPU resource usage. Please use it with caution (this function speeds up the native wireless 4K chip to 8K)</source>
        <translation>Enabling OTA 8000HZ reporting rate may cause abnormal mouse operation due to computer configuration and CPU resource usage. Please use it with caution (this function speeds up the native wireless 4K chip to 8K)</translation>
    </message>
</context>
<context>
    <name>ProfileSettingPanel</name>
    <message>
        <location filename="../../UI/Qml/KeyBoard/Remap/ProfileSettingPanel.qml" line="+16"/>
        <source>Previous profile</source>
        <translation>Previous profile</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Next profile</source>
        <translation>Next profile</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>You can complete the standard key remapping by either clicking the virtual key above then selecting a configuration from the right, or by dragging a character from the right to the virtual key above</source>
        <translation>You can complete the standard key remapping by either clicking the virtual key above then selecting a configuration from the right, or by dragging a character from the right to the virtual key above</translation>
    </message>
    <message>
        <location line="+78"/>
        <source>It is recommended to set shortcut keys with the same function in multiple configurations at the same time to avoid using shortcut keys to switch from configuration A to configuration B and being unable to use shortcut keys to switch back.</source>
        <translation>It is recommended to set shortcut keys with the same function in multiple configurations at the same time to avoid using shortcut keys to switch from configuration A to configuration B and being unable to use shortcut keys to switch back.</translation>
    </message>
</context>
<context>
    <name>ProgramEnd</name>
    <message>
        <location filename="../../app/shell/ProgramEnd.cpp" line="+41"/>
        <source>A profile is being written to the device. The program closes when the profile write is done.</source>
        <translation>A profile is being written to the device. The program closes when the profile write is done.</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Close the program</source>
        <translation>Close the program</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A profile is still being written to the device. Stop it and close the program now? The device will hold part of the profile.</source>
        <translation>A profile is still being written to the device. Stop it and close the program now? The device will hold part of the profile.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The program was closed before the profile write was done</source>
        <translation>The program was closed before the profile write was done</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Profile write</source>
        <translation>Profile write</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The last profile write was cut when the program ended: %1 of %2 parts written to %3; the device holds part of the profile; write it again.</source>
        <translation>The last profile write was cut when the program ended: %1 of %2 parts written to %3; the device holds part of the profile; write it again.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The last profile write to %1 ended short as the program closed. %2</source>
        <translation>The last profile write to %1 ended short as the program closed. %2</translation>
    </message>
</context>
<context>
    <name>ProgressDialog</name>
    <message>
        <location filename="../../UI/Qml/Controls/ProgressDialog.qml" line="+14"/>
        <source>Syncing configuration</source>
        <translation>Syncing configuration</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>Keep the device connected until the configuration has been transferred.</source>
        <translation>Keep the device connected until the configuration has been transferred.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <location filename="../../app/shell/firmware/FirmwareUpdateLog.cpp" line="+26"/>
        <source>（</source>
        <translation> (</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>）</source>
        <translation>)</translation>
    </message>
</context>
<context>
    <name>QrCodeWeixin</name>
    <message>
        <location filename="../../UI/Qml/SoftwareSettings/QrCodeWeixin.qml" line="+22"/>
        <source>knew</source>
        <translation>knew</translation>
    </message>
</context>
<context>
    <name>RSSettingPanel</name>
    <message>
        <location filename="../../UI/Qml/KeyBoard/Remap/RSSettingPanel.qml" line="+39"/>
        <source>Add two keys to bind from the preview above</source>
        <translation>Add two keys to bind from the preview above</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Set the actuation points for the two bound keys. When both keys reach the actuation height, the RS function activates. The key closer to bottoming out triggers first, while the other is released. Upon full bottoming out, both keys trigger simultaneously.</source>
        <translation>Set the actuation points for the two bound keys. When both keys reach the actuation height, the RS function activates. The key closer to bottoming out triggers first, while the other is released. Upon full bottoming out, both keys trigger simultaneously.</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>Quick trigger</source>
        <translation>Quick trigger</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Once enabled, it will take effect along with the RT function; you can go to &quot;Travel&quot; page to adjust the sensitivity of the RT function</source>
        <translation>Once enabled, it will take effect along with the RT function; you can go to &quot;Travel&quot; page to adjust the sensitivity of the RT function</translation>
    </message>
</context>
<context>
    <name>ReadDataHandler</name>
    <message>
        <location filename="../../app/dataengine/KeyboardReaders.cpp" line="+156"/>
        <source>The device did not enter demo mode.</source>
        <translation>The device did not enter demo mode.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The device did not leave demo mode.</source>
        <translation>The device did not leave demo mode.</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>The device did not take the WASD shake setting.</source>
        <translation>The device did not take the WASD shake setting.</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>The device did not switch to the profile.</source>
        <translation>The device did not switch to the profile.</translation>
    </message>
    <message>
        <location line="-134"/>
        <source>Failed to read macros</source>
        <translation>Failed to read macros</translation>
    </message>
    <message>
        <location filename="../../app/dataengine/ProfileRuns.cpp" line="+39"/>
        <source>The device has no settings to read.</source>
        <translation>The device has no settings to read.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The profile holds no settings this device takes.</source>
        <translation>The profile holds no settings this device takes.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The device switched to another configuration while the profile was written; that configuration got none of it</source>
        <translation>The device switched to another configuration while the profile was written; that configuration got none of it</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The device switched to another configuration while the profile was read; nothing was saved or uploaded</source>
        <translation>The device switched to another configuration while the profile was read; nothing was saved or uploaded</translation>
    </message>
    <message>
        <location line="+8"/>
        <location filename="../../app/dataengine/ReadDataHandler.cpp" line="+1056"/>
        <source>No device is connected.</source>
        <translation>No device is connected.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Another profile transfer is in progress.</source>
        <translation>Another profile transfer is in progress.</translation>
    </message>
    <message>
        <location line="+142"/>
        <source>The profile was written whole; the device then switched to another configuration.</source>
        <translation>The profile was written whole; the device then switched to another configuration.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Write failed</source>
        <translation>Write failed</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1: %2 of %3 parts written; the device holds part of the profile;</source>
        <translation>%1: %2 of %3 parts written; the device holds part of the profile;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1: %2 of %3 parts written; the device may hold part of the profile;</source>
        <translation>%1: %2 of %3 parts written; the device may hold part of the profile;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 write it again when it is back.</source>
        <translation>%1 write it again when it is back.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 write the profile again.</source>
        <translation>%1 write the profile again.</translation>
    </message>
    <message>
        <location filename="../../app/dataengine/ReadDataHandler.cpp" line="-865"/>
        <source>The program is closing.</source>
        <translation>The program is closing.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The program ended before the profile transfer was done</source>
        <translation>The program ended before the profile transfer was done</translation>
    </message>
    <message>
        <location line="+110"/>
        <location line="+279"/>
        <location line="+86"/>
        <source>The device changed before the request was served.</source>
        <translation>The device changed before the request was served.</translation>
    </message>
    <message>
        <location line="-277"/>
        <source>The device is being upgraded or paired; the profile was not written.</source>
        <translation>The device is being upgraded or paired; the profile was not written.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The device is being upgraded or paired; the profile was not read.</source>
        <translation>The device is being upgraded or paired; the profile was not read.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>The device was disconnected.</source>
        <translation>The device was disconnected.</translation>
    </message>
    <message>
        <source>The device switched to another configuration while the profile was written</source>
        <translation type="vanished">The device switched to another configuration while the profile was written</translation>
    </message>
    <message>
        <location line="+519"/>
        <source>A profile is still being written to the device; the new one was not written. Try again when it is done.</source>
        <translation>A profile is still being written to the device; the new one was not written. Try again when it is done.</translation>
    </message>
</context>
<context>
    <name>ReportRatePanel</name>
    <message>
        <location filename="../../UI/Qml/Mouse/Parameter/Controls/ReportRatePanel.qml" line="+13"/>
        <source>Polling rate</source>
        <translation>Polling rate</translation>
    </message>
</context>
<context>
    <name>RfStrategyControl</name>
    <message>
        <location filename="../../UI/Qml/Mouse/Performance/Controls/RfStrategyControl.qml" line="+12"/>
        <source>Adaptive</source>
        <translation>Adaptive</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Maximum RF</source>
        <translation>Maximum RF</translation>
    </message>
</context>
<context>
    <name>RippleCorrectionPanel</name>
    <message>
        <location filename="../../UI/Qml/Mouse/Parameter/RippleCorrectionPanel.qml" line="+7"/>
        <source>Ripple correction</source>
        <translation>Ripple correction</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Adjust the jitter of the mouse under high DPI to smoothly control the movement speed</source>
        <translation>Adjust the jitter of the mouse under high DPI to smoothly control the movement speed</translation>
    </message>
</context>
<context>
    <name>SOCDSettingPanel</name>
    <message>
        <location filename="../../UI/Qml/KeyBoard/Remap/SOCDSettingPanel.qml" line="+15"/>
        <source>Subsequently overwrite</source>
        <translation>Subsequently overwrite</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The key pressed later triggers first, while the key pressed earlier is released. The key pressed earlier must be fully released and pressed again to trigger anew.</source>
        <translation>The key pressed later triggers first, while the key pressed earlier is released. The key pressed earlier must be fully released and pressed again to trigger anew.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Absolute priority trigger</source>
        <translation>Absolute priority trigger</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>One of the keys can be selected for absolute priority triggering. Regardless of the state of the unselected key, the selected key will always trigger first when pressed</source>
        <translation>One of the keys can be selected for absolute priority triggering. Regardless of the state of the unselected key, the selected key will always trigger first when pressed</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Conflict</source>
        <translation>Conflict</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>When both keys are pressed simultaneously, neither will trigger. Once one key is fully released, the other key will trigger.</source>
        <translation>When both keys are pressed simultaneously, neither will trigger. Once one key is fully released, the other key will trigger.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Add two keys to bind from the preview above</source>
        <translation>Add two keys to bind from the preview above</translation>
    </message>
    <message>
        <location line="+105"/>
        <source>Quick trigger</source>
        <translation>Quick trigger</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Once enabled, it will take effect along with the RT function; you can go to &quot;Travel&quot; page to adjust the sensitivity of the RT function</source>
        <translation>Once enabled, it will take effect along with the RT function; you can go to &quot;Travel&quot; page to adjust the sensitivity of the RT function</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Both keys trigger simultaneously when fully bottomed out</source>
        <translation>Both keys trigger simultaneously when fully bottomed out</translation>
    </message>
</context>
<context>
    <name>SensorAnglePanel</name>
    <message>
        <location filename="../../UI/Qml/Mouse/Parameter/SensorAnglePanel.qml" line="+20"/>
        <source>Sensor angle</source>
        <translation>Sensor angle</translation>
    </message>
</context>
<context>
    <name>SensorModePanel</name>
    <message>
        <location filename="../../UI/Qml/Mouse/Performance/SensorModePanel.qml" line="+15"/>
        <source>Fury gaming</source>
        <translation>Fury gaming</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gaming hyper core</source>
        <translation>Gaming hyper core</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hyper core</source>
        <translation>Hyper core</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fire</source>
        <translation>Fire</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Balance</source>
        <translation>Balance</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Office</source>
        <translation>Office</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Low Power</source>
        <translation>Low Power</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>High Performance</source>
        <translation>High Performance</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Corded Gaming</source>
        <translation>Corded Gaming</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sensor mode</source>
        <translation>Sensor mode</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Each mode works at the polling rates it suits; the others are greyed out.</source>
        <translation>Each mode works at the polling rates it suits; the others are greyed out.</translation>
    </message>
</context>
<context>
    <name>SettingsPageManager</name>
    <message>
        <source>Failed to read this profile&apos;s settings</source>
        <translation type="vanished">Failed to read this profile&apos;s settings</translation>
    </message>
</context>
<context>
    <name>ShownValues</name>
    <message>
        <location filename="../../app/keyboard/KBPerformanceManager.cpp" line="-181"/>
        <source>Failed to read this profile&apos;s performance mode</source>
        <translation>Failed to read this profile&apos;s performance mode</translation>
    </message>
    <message>
        <location filename="../../app/shell/SettingsPageManager.cpp" line="+21"/>
        <source>Failed to read this profile&apos;s settings</source>
        <translation>Failed to read this profile&apos;s settings</translation>
    </message>
</context>
<context>
    <name>SideLightingEffectsPanel</name>
    <message>
        <location filename="../../UI/Qml/KeyBoard/Lighting/SideLightingEffectsPanel.qml" line="+20"/>
        <source>Lighting Effects</source>
        <translation>Lighting Effects</translation>
    </message>
    <message>
        <location line="+81"/>
        <source>Close</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>SoftwareUpdatePopup</name>
    <message>
        <location filename="../../UI/Qml/Controls/SoftwareUpdatePopup.qml" line="+13"/>
        <source>New version detected!</source>
        <translation>New version detected!</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Hi, would you like to update the Orvel driver software now? This update mainly includes the following features:</source>
        <translation>Hi, would you like to update the Orvel driver software now? This update mainly includes the following features:</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Latest version: </source>
        <translation>Latest version: </translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Maybe later</source>
        <translation>Maybe later</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Update now</source>
        <translation>Update now</translation>
    </message>
</context>
<context>
    <name>StationOverviewManager</name>
    <message>
        <location filename="../../app/overview/StationOverviewManager.cpp" line="+26"/>
        <source>Wired</source>
        <translation>Wired</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wireless</source>
        <translation>Wireless</translation>
    </message>
    <message>
        <location line="+123"/>
        <source>Model</source>
        <translation>Model</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Connection type</source>
        <translation>Connection type</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Station firmware version</source>
        <translation>Station firmware version</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Speed</source>
        <translation>Speed</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Brightness</source>
        <translation>Brightness</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Lighting</source>
        <translation>Lighting</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>ON</source>
        <translation>ON</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>OFF</source>
        <translation>OFF</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+14"/>
        <source>Lighting effect</source>
        <translation>Lighting effect</translation>
    </message>
    <message>
        <location line="-12"/>
        <source>Charging status</source>
        <translation>Charging status</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Atmosphere light</source>
        <translation>Atmosphere light</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Charging light</source>
        <translation>Charging light</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Screen brightness</source>
        <translation>Screen brightness</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Number of images</source>
        <translation>Number of images</translation>
    </message>
</context>
<context>
    <name>StationOverviewPanel</name>
    <message>
        <location filename="../../UI/Qml/Overview/StationOverviewPanel.qml" line="+34"/>
        <source>Basic</source>
        <translation>Basic</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Light strip</source>
        <translation>Light strip</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Nameplate light</source>
        <translation>Nameplate light</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Screen</source>
        <translation>Screen</translation>
    </message>
</context>
<context>
    <name>SwitchView</name>
    <message>
        <source>No device connected</source>
        <translation type="vanished">No device connected</translation>
    </message>
    <message>
        <source>Connect a device with its cable or through its receiver. It shows here as soon as it is found.</source>
        <translation type="vanished">Connect a device with its cable or through its receiver. It shows here as soon as it is found.</translation>
    </message>
    <message>
        <location filename="../../UI/Qml/Component/SwitchView.qml" line="+186"/>
        <source>This device cannot be set up here</source>
        <translation>This device cannot be set up here</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This version of the program has no settings page for the device.</source>
        <translation>This version of the program has no settings page for the device.</translation>
    </message>
</context>
<context>
    <name>SystemTrayIcon</name>
    <message>
        <location filename="../../app/shell/SystemTrayIcon.cpp" line="+31"/>
        <source>Factory Config</source>
        <translation>Factory Config</translation>
    </message>
</context>
<context>
    <name>TGLSettingPanel</name>
    <message>
        <location filename="../../UI/Qml/KeyBoard/Remap/TGLSettingPanel.qml" line="+37"/>
        <source>Single-click the key to toggle continuous trigger on/off, while a long press triggers continuously until the key is released</source>
        <translation>Single-click the key to toggle continuous trigger on/off, while a long press triggers continuously until the key is released</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Toggle switch/Continuous trigger</source>
        <translation>Toggle switch/Continuous trigger</translation>
    </message>
</context>
<context>
    <name>ThemePage</name>
    <message>
        <location filename="../../UI/Qml/SoftwareSettings/ThemePage.qml" line="+17"/>
        <source>Theme</source>
        <translation>Theme</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Light</source>
        <translation>Light</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Dark</source>
        <translation>Dark</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Use system theme</source>
        <translation>Use system theme</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>(Adjust window display size)</source>
        <translation>(Adjust window display size)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Window size</source>
        <translation>Window size</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Automatic</source>
        <translation>Automatic</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>Confirm</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Homepage Advertisement Display</source>
        <translation>Homepage Advertisement Display</translation>
    </message>
</context>
<context>
    <name>TravelDistancePage</name>
    <message>
        <location filename="../../UI/Qml/KeyBoard/TravelDistance/TravelDistancePage.qml" line="+171"/>
        <source>When the initial trigger value is less than 0.15mm,false triggering and automatic triggering may occur.Please set it carefully; it is recommended to be greater than 0.15mm.</source>
        <translation>When the initial trigger value is less than 0.15mm,false triggering and automatic triggering may occur.Please set it carefully; it is recommended to be greater than 0.15mm.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>When the RT value is less than 0.1mm, your finger may vibrate slightly causing continuous failure to trigger. Please set it carefully; it is recommended to be greater than 0.1mm.</source>
        <translation>When the RT value is less than 0.1mm, your finger may vibrate slightly causing continuous failure to trigger. Please set it carefully; it is recommended to be greater than 0.1mm.</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Calibration</source>
        <translation>Calibration</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>Set trigger stroke</source>
        <translation>Set trigger stroke</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Initial trigger stroke</source>
        <translation>Initial trigger stroke</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>RT mode</source>
        <translation>RT mode</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Dynamically adjust trigger and reset travel based on the intent of pressing or releasing the key</source>
        <translation>Dynamically adjust trigger and reset travel based on the intent of pressing or releasing the key</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Bottom dead zone</source>
        <translation>Bottom dead zone</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Automatically limit the bottom lift reset stroke to enhance stability and prevent disconnection.</source>
        <translation>Automatically limit the bottom lift reset stroke to enhance stability and prevent disconnection.</translation>
    </message>
    <message>
        <location line="+67"/>
        <source>RT trigger sensitivity</source>
        <translation>RT trigger sensitivity</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Keys actuate at set sensitivity and can be re-actuated at reset points.</source>
        <translation>Keys actuate at set sensitivity and can be re-actuated at reset points.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>RT reset sensitivity</source>
        <translation>RT reset sensitivity</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reset the key at the set sensitivity.</source>
        <translation>Reset the key at the set sensitivity.</translation>
    </message>
    <message>
        <location line="+107"/>
        <source>Allows RT sensitivity and trigger distance of less than 0.1mm</source>
        <translation>Allows RT sensitivity and trigger distance of less than 0.1mm</translation>
    </message>
    <message>
        <location line="+92"/>
        <source>RT toggle key</source>
        <translation>RT toggle key</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Customize</source>
        <translation>Customize</translation>
    </message>
</context>
<context>
    <name>TrayIconMenu</name>
    <message>
        <location filename="../../UI/Qml/TrayIconMenu.qml" line="+52"/>
        <source>Open Orvel</source>
        <translation>Open Orvel</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Reset window size</source>
        <translation>Reset window size</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Minimized</source>
        <translation>Minimized</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quit</source>
        <translation>Quit</translation>
    </message>
</context>
<context>
    <name>UltraFastScanningPage</name>
    <message>
        <location filename="../../UI/Qml/KeyBoard/Performance/UltraFastScanningPage.qml" line="+22"/>
        <source>Hyper Core</source>
        <translation>Hyper Core</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ultra-high frequency power, extreme performance release</source>
        <translation>Ultra-high frequency power, extreme performance release</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Fire</source>
        <translation>Fire</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>High-frequency power, unleashing top-tier gaming performance</source>
        <translation>High-frequency power, unleashing top-tier gaming performance</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Balanced power, efficient performance</source>
        <translation>Balanced power, efficient performance</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>*Performance mode adjusts the keyboard response speed, more &apos;S&apos; means lower delay.</source>
        <translation>*Performance mode adjusts the keyboard response speed, more &apos;S&apos; means lower delay.</translation>
    </message>
    <message>
        <location line="+98"/>
        <source>WASD performance: </source>
        <translation>WASD performance: </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Other keys&apos; performance: </source>
        <translation>Other keys&apos; performance: </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Maximum battery life with light off: </source>
        <translation>Maximum battery life with light off: </translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Auto-on for wired or charging</source>
        <translation>Auto-on for wired or charging</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>In wireless mode, after connecting the power cable, there is an automatic mode switch with ~5 seconds delay.</source>
        <translation>In wireless mode, after connecting the power cable, there is an automatic mode switch with ~5 seconds delay.</translation>
    </message>
</context>
<context>
    <name>UpdateLogPopup</name>
    <message>
        <location filename="../../UI/Qml/Controls/UpdateLogPopup.qml" line="+30"/>
        <source>New version</source>
        <translation>New version</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Latest version</source>
        <translation>Latest version</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Loading the update log…</source>
        <translation>Loading the update log…</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Update now</source>
        <translation>Update now</translation>
    </message>
</context>
<context>
    <name>UpdatePassword</name>
    <message>
        <location filename="../../UI/Qml/Account/UpdatePassword.qml" line="+31"/>
        <source>update password</source>
        <translation>update password</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Please enter the original password</source>
        <translation>Please enter the original password</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Please enter the newPassword</source>
        <translation>Please enter the newPassword</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Please confirm the newPassword</source>
        <translation>Please confirm the newPassword</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>confirm</source>
        <translation>confirm</translation>
    </message>
</context>
<context>
    <name>UploadConfigPopup</name>
    <message>
        <location filename="../../UI/Qml/Configure/UploadConfigPopup.qml" line="+29"/>
        <source>Upload the current profile</source>
        <translation>Upload the current profile</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Device model</source>
        <translation>Device model</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Profile name</source>
        <translation>Profile name</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Confirm upload</source>
        <translation>Confirm upload</translation>
    </message>
</context>
<context>
    <name>UserCenter</name>
    <message>
        <location filename="../../UI/Qml/UserCenter.qml" line="+101"/>
        <source>:）Cloud Backup, Easily Manage Your Configuration Files</source>
        <translation>:）Cloud Backup, Easily Manage Your Configuration Files</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Register</source>
        <translation>Register</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Account login</source>
        <translation>Account login</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Account registration</source>
        <translation>Account registration</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Scan code</source>
        <translation>Scan code</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>Use WeChat scan to log in and bind</source>
        <translation>Use WeChat scan to log in and bind</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Account login/Email login</source>
        <translation>Account login/Email login</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+26"/>
        <source>password</source>
        <translation>password</translation>
    </message>
    <message>
        <location line="-10"/>
        <source>Account</source>
        <translation>Account</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Confirm password</source>
        <translation>Confirm password</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>email</source>
        <translation>email</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Login</source>
        <translation>Login</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+20"/>
        <source>Register Now</source>
        <translation>Register Now</translation>
    </message>
    <message>
        <location line="-7"/>
        <source>forgot password</source>
        <translation>forgot password</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Return to login</source>
        <translation>Return to login</translation>
    </message>
</context>
<context>
    <name>UserConfigure</name>
    <message>
        <location filename="../../UI/Qml/UserConfigure.qml" line="+33"/>
        <source>Bluetooth mode does not support this feature</source>
        <translation>Bluetooth mode does not support this feature</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The device supports this feature in wired mode only</source>
        <translation>The device supports this feature in wired mode only</translation>
    </message>
    <message>
        <location line="+74"/>
        <source>My profile</source>
        <translation>My profile</translation>
    </message>
    <message>
        <location line="+111"/>
        <source>Log in to upload backups</source>
        <translation>Log in to upload backups</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Log in to download backups</source>
        <translation>Log in to download backups</translation>
    </message>
    <message>
        <location line="+83"/>
        <source>Default</source>
        <translation>Default</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Adding…</source>
        <translation>Adding…</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Games and Apps</source>
        <translation>Games and Apps</translation>
    </message>
</context>
<context>
    <name>UserMenuPopup</name>
    <message>
        <source>Change password</source>
        <translation type="vanished">Change password</translation>
    </message>
    <message>
        <source>Bind account</source>
        <translation type="vanished">Bind account</translation>
    </message>
    <message>
        <source>Bind WeChat</source>
        <translation type="vanished">Bind WeChat</translation>
    </message>
</context>
<context>
    <name>UserPopup</name>
    <message>
        <location filename="../../UI/Qml/Controls/UserPopup.qml" line="+66"/>
        <source>Nickname:</source>
        <translation>Nickname:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Account:</source>
        <translation>Account:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Email:</source>
        <translation>Email:</translation>
    </message>
    <message>
        <location line="-39"/>
        <source>Bind Original Account</source>
        <translation>Bind Original Account</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Bind WeChat</source>
        <translation>Bind WeChat</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Change Password</source>
        <translation>Change Password</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Change password (requires account binding)</source>
        <translation>Change password (requires account binding)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Log Out</source>
        <translation>Log Out</translation>
    </message>
</context>
<context>
    <name>ViewHandler</name>
    <message>
        <location filename="../../app/shell/DeviceNotice.cpp" line="+24"/>
        <source>Custom Value</source>
        <translation>Custom Value</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>OFF</source>
        <translation>OFF</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Switch configuration successful</source>
        <translation>Switch configuration successful</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Current configuration</source>
        <translation>Current configuration</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Switch RT successfully</source>
        <translation>Switch RT successfully</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>RT trigger sensitivity</source>
        <translation>RT trigger sensitivity</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Switch DPI successfully</source>
        <translation>Switch DPI successfully</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DPI</source>
        <translation>DPI</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Switching return rate successfully</source>
        <translation>Switching return rate successfully</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rate of return</source>
        <translation>Rate of return</translation>
    </message>
</context>
<context>
    <name>WelcomePage</name>
    <message>
        <location filename="../../UI/Qml/WelcomePage.qml" line="+68"/>
        <source>Experience now</source>
        <translation>Experience now</translation>
    </message>
</context>
<context>
    <name>WindowTitleBar</name>
    <message>
        <location filename="../../UI/Qml/Component/WindowTitleBar.qml" line="+64"/>
        <source>Homepage</source>
        <translation>Homepage</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>My profile: </source>
        <translation>My profile: </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>My profile</source>
        <translation>My profile</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>AI assistant</source>
        <translation>AI assistant</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>Double-click the button to download and try it out~</source>
        <translation>Double-click the button to download and try it out~</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>New version</source>
        <translation>New version</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>user</source>
        <translation>user</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>Light</source>
        <translation>Light</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Dark</source>
        <translation>Dark</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Setting</source>
        <translation>Setting</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Minimize</source>
        <translation>Minimize</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Close</source>
        <translation>Close</translation>
    </message>
</context>
</TS>
