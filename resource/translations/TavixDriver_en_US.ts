<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>AddConfigure</name>
    <message>
        <location filename="../../UI/Qml/Controls/AddConfigure.qml" line="+11"/>
        <source>Confirm</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>Please enter configuration name</source>
        <translation>Please enter configuration name</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Cancel</source>
        <translation>Cancel</translation>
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
        <location filename="../../UI/Qml/DeviceList.qml" line="+242"/>
        <source>New version</source>
        <translation>New version</translation>
    </message>
</context>
<context>
    <name>DeviceManager</name>
    <message>
        <location filename="../../UI/Qml/DeviceManager.qml" line="+55"/>
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>This setting is not available here</source>
        <translation>This setting is not available here</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This version of the program cannot show this page for the device.</source>
        <translation>This version of the program cannot show this page for the device.</translation>
    </message>
    <message>
        <location filename="../../app/devices/InteractiveManager.cpp" line="+25"/>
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
        <translation type="unfinished">DPI</translation>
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
</context>
<context>
    <name>FirmwareUpgradeDialog</name>
    <message>
        <location filename="../../UI/Qml/Controls/FirmwareUpgradeDialog.qml" line="+26"/>
        <source>New firmware is available for the keyboard. Upgrading brings new features and fixes.</source>
        <translation>New firmware is available for the keyboard. Upgrading brings new features and fixes.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New firmware is available for the mouse. Upgrading brings new features and fixes.</source>
        <translation>New firmware is available for the mouse. Upgrading brings new features and fixes.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New firmware is available for the headset. Upgrading brings new features and fixes.</source>
        <translation>New firmware is available for the headset. Upgrading brings new features and fixes.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New firmware is available for the station. Upgrading brings new features and fixes.</source>
        <translation>New firmware is available for the station. Upgrading brings new features and fixes.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>New firmware is available for the keyboard&apos;s receiver. Upgrading brings new features and fixes.</source>
        <translation>New firmware is available for the keyboard&apos;s receiver. Upgrading brings new features and fixes.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New firmware is available for the mouse&apos;s receiver. Upgrading brings new features and fixes.</source>
        <translation>New firmware is available for the mouse&apos;s receiver. Upgrading brings new features and fixes.</translation>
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
        <location line="+33"/>
        <source>Later</source>
        <translation>Later</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Upgrade</source>
        <translation>Upgrade</translation>
    </message>
</context>
<context>
    <name>KBServiceManager</name>
    <message>
        <location filename="../../app/keyremap/KBServiceManager.cpp" line="+221"/>
        <source>Right-click to deselect</source>
        <translation>Right-click to deselect</translation>
    </message>
</context>
<context>
    <name>KeyboardKeyControl</name>
    <message>
        <location filename="../../UI/Qml/Controls/KeyboardKeyControl.qml" line="+66"/>
        <location line="+239"/>
        <source>Click:</source>
        <translation>Click:</translation>
    </message>
    <message>
        <location line="-237"/>
        <source>Key:</source>
        <translation>Key:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Original Key:</source>
        <translation>Original Key:</translation>
    </message>
    <message>
        <location line="+190"/>
        <location line="+71"/>
        <source>Restore</source>
        <translation>Restore</translation>
    </message>
    <message>
        <location line="-7"/>
        <source>Long Press:</source>
        <translation>Long Press:</translation>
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
    <name>MacroElementMenu</name>
    <message>
        <location filename="../../UI/Qml/Component/MacroElementMenu.qml" line="+26"/>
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
        <location filename="../../app/keyremap/MacroManager.cpp" line="+317"/>
        <source>Failed to read macro</source>
        <translation>Failed to read macro</translation>
    </message>
    <message>
        <location line="+69"/>
        <source>Number of macros reached the limit</source>
        <translation>Number of macros reached the limit</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Failed to add macro</source>
        <translation>Failed to add macro</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Open the macro before saving it</source>
        <translation>Open the macro before saving it</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Failed to save macro</source>
        <translation>Failed to save macro</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Macro name cannot be empty (including spaces, carriage returns, line breaks, or other whitespace characters)</source>
        <translation>Macro name cannot be empty (including spaces, carriage returns, line breaks, or other whitespace characters)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Failed to modify macro name</source>
        <translation>Failed to modify macro name</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Failed to delete selected macro</source>
        <translation>Failed to delete selected macro</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Remapping a blank macro is not supported</source>
        <translation>Remapping a blank macro is not supported</translation>
    </message>
    <message>
        <location line="+25"/>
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
        <source>Failed to import macro</source>
        <translation>Failed to import macro</translation>
    </message>
    <message>
        <location line="+4"/>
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
        <location filename="../../app/keyremap/MacroModel.cpp" line="+221"/>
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
        <location line="+60"/>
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
    <name>MacroSettingPopup</name>
    <message>
        <location filename="../../UI/Qml/Component/MacroSettingPopup.qml" line="+117"/>
        <source>Macro settings</source>
        <translation>Macro settings</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>New</source>
        <translation>New</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Deselect</source>
        <translation>Deselect</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Import</source>
        <translation>Import</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Selected macro will be overwritten after import</source>
        <translation>Selected macro will be overwritten after import</translation>
    </message>
    <message>
        <location line="+109"/>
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
        <location line="+24"/>
        <source>Ignore delays</source>
        <translation>Ignore delays</translation>
    </message>
    <message>
        <location line="+21"/>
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
        <location filename="../../UI/Qml/MainView.qml" line="+61"/>
        <location line="+53"/>
        <source>Confirm</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Upload configuration</source>
        <translation>Upload configuration</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Upload</source>
        <translation>Upload</translation>
    </message>
    <message>
        <location line="+89"/>
        <source>Add new configuration package</source>
        <translation>Add new configuration package</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>rename</source>
        <translation>rename</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+11"/>
        <source>Delete keyboard configuration</source>
        <translation>Delete keyboard configuration</translation>
    </message>
    <message>
        <location line="-10"/>
        <location line="+6"/>
        <location line="+9"/>
        <source>Confirm deletion of this configuration file. It will need to be re-added and cannot be recovered</source>
        <translation>Confirm deletion of this configuration file. It will need to be re-added and cannot be recovered</translation>
    </message>
    <message>
        <location line="-10"/>
        <source>Delete mouse configuration</source>
        <translation>Delete mouse configuration</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Cannot delete default configuration</source>
        <translation>Cannot delete default configuration</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Delete game/app configuration</source>
        <translation>Delete game/app configuration</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>Log out of community account</source>
        <translation>Log out of community account</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Confirm logout from community account; re-login required.</source>
        <translation>Confirm logout from community account; re-login required.</translation>
    </message>
    <message>
        <location line="+80"/>
        <source>Input is empty</source>
        <translation>Input is empty</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Name cannot be empty</source>
        <translation>Name cannot be empty</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Save zoom ratio</source>
        <translation>Save zoom ratio</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Whether to save the zoom ratio</source>
        <translation>Whether to save the zoom ratio</translation>
    </message>
    <message>
        <location line="+85"/>
        <source>Delete cloud profile</source>
        <translation>Delete cloud profile</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Confirm deletion of this cloud profile. It will need to be re-added and cannot be restored.</source>
        <translation>Confirm deletion of this cloud profile. It will need to be re-added and cannot be restored.</translation>
    </message>
    <message>
        <location line="+47"/>
        <location line="+13"/>
        <source>Prompt</source>
        <translation>Prompt</translation>
    </message>
    <message>
        <location line="-12"/>
        <source>The system has detected multiple communication failures with the device. Please ensure the device is in 2.4G mode and awake.</source>
        <translation>The system has detected multiple communication failures with the device. Please ensure the device is in 2.4G mode and awake.</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+13"/>
        <source>Confrim</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Device initialization failed. Please try again later.</source>
        <translation>Device initialization failed. Please try again later.</translation>
    </message>
    <message>
        <location line="+26"/>
        <location line="+65"/>
        <location line="+3"/>
        <source>Software updates</source>
        <translation>Software updates</translation>
    </message>
    <message>
        <location line="-67"/>
        <source>A new version of the program is available. Update now?</source>
        <translation>A new version of the program is available. Update now?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Update</source>
        <translation>Update</translation>
    </message>
    <message>
        <location line="+33"/>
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
        <location line="+20"/>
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
    <name>ProgressDialog</name>
    <message>
        <location filename="../../UI/Qml/Controls/ProgressDialog.qml" line="+12"/>
        <source>Syncing configuration</source>
        <translation>Syncing configuration</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Keep the device connected until the configuration has been transferred.</source>
        <translation>Keep the device connected until the configuration has been transferred.</translation>
    </message>
</context>
<context>
    <name>ReadDataHandler</name>
    <message>
        <location filename="../../app/dataengine/KeyboardReaders.cpp" line="+139"/>
        <source>The device did not enter demo mode.</source>
        <translation>The device did not enter demo mode.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The device did not leave demo mode.</source>
        <translation>The device did not leave demo mode.</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>The device did not take the WASD shake setting.</source>
        <translation>The device did not take the WASD shake setting.</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>The device did not switch to the profile.</source>
        <translation>The device did not switch to the profile.</translation>
    </message>
    <message>
        <location line="-140"/>
        <source>Failed to read macros</source>
        <translation>Failed to read macros</translation>
    </message>
    <message>
        <location filename="../../app/dataengine/ProfileRuns.cpp" line="+36"/>
        <source>The device has no settings to read.</source>
        <translation>The device has no settings to read.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The profile holds no settings this device takes.</source>
        <translation>The profile holds no settings this device takes.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>No device is connected.</source>
        <translation>No device is connected.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Another profile transfer is in progress.</source>
        <translation>Another profile transfer is in progress.</translation>
    </message>
    <message>
        <location filename="../../app/dataengine/ReadDataHandler.cpp" line="+170"/>
        <location line="+134"/>
        <source>The device changed before the request was served.</source>
        <translation>The device changed before the request was served.</translation>
    </message>
    <message>
        <location line="-117"/>
        <source>The device was disconnected.</source>
        <translation>The device was disconnected.</translation>
    </message>
</context>
<context>
    <name>SwitchView</name>
    <message>
        <location filename="../../UI/Qml/Component/SwitchView.qml" line="+128"/>
        <source>No device connected</source>
        <translation>No device connected</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Connect a device with its cable or through its receiver. It shows here as soon as it is found.</source>
        <translation>Connect a device with its cable or through its receiver. It shows here as soon as it is found.</translation>
    </message>
    <message>
        <location line="+10"/>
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
        <location filename="../../app/shell/SystemTrayIcon.cpp" line="+30"/>
        <source>Factory Config</source>
        <translation>Factory Config</translation>
    </message>
</context>
<context>
    <name>TrayIconMenu</name>
    <message>
        <location filename="../../UI/Qml/TrayIconMenu.qml" line="+47"/>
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
    <name>UpdateLogPopup</name>
    <message>
        <location filename="../../UI/Qml/Controls/UpdateLogPopup.qml" line="+21"/>
        <source>New version</source>
        <translation>New version</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Loading the update log…</source>
        <translation>Loading the update log…</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Update now</source>
        <translation>Update now</translation>
    </message>
</context>
<context>
    <name>UserMenuPopup</name>
    <message>
        <location filename="../../UI/Qml/Controls/UserMenuPopup.qml" line="+37"/>
        <source>Change password</source>
        <translation>Change password</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bind account</source>
        <translation>Bind account</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bind WeChat</source>
        <translation>Bind WeChat</translation>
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
    <name>WindowTitleBar</name>
    <message>
        <location filename="../../UI/Qml/Component/WindowTitleBar.qml" line="+63"/>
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
        <location line="+22"/>
        <source>New version</source>
        <translation>New version</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>user</source>
        <translation>user</translation>
    </message>
    <message>
        <location line="+37"/>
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
