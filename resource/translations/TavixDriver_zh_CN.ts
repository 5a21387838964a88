<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>AddConfigure</name>
    <message>
        <location filename="../../UI/Qml/Controls/AddConfigure.qml" line="+11"/>
        <source>Confirm</source>
        <translation>确定</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>Please enter configuration name</source>
        <translation>请输入配置名称</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>ComBoxPairYz</name>
    <message>
        <location filename="../../UI/Qml/SoftwareSettings/ComBoxPairYz.qml" line="+17"/>
        <location line="+12"/>
        <source>Device ID</source>
        <translation>设备ID</translation>
    </message>
    <message>
        <location line="-11"/>
        <source>Paired</source>
        <translation>已配对</translation>
    </message>
</context>
<context>
    <name>CustomPopup</name>
    <message>
        <location filename="../../UI/Qml/Controls/CustomPopup.qml" line="+10"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Confirm</source>
        <translation>确定</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>Do not remind again</source>
        <translation>不再提醒</translation>
    </message>
</context>
<context>
    <name>DeleteInfo</name>
    <message>
        <location filename="../../UI/Qml/Controls/DeleteInfo.qml" line="+12"/>
        <source>Confirm</source>
        <translation>确定</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>DeviceList</name>
    <message>
        <location filename="../../UI/Qml/DeviceList.qml" line="+242"/>
        <source>New version</source>
        <translation>新版本</translation>
    </message>
</context>
<context>
    <name>DeviceManager</name>
    <message>
        <location filename="../../app/devices/InteractiveManager.cpp" line="+25"/>
        <source>Lighting</source>
        <translation>灯光</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+7"/>
        <source>Performance</source>
        <translation>性能</translation>
    </message>
    <message>
        <location line="-6"/>
        <location line="+5"/>
        <source>Remap</source>
        <translation>按键</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>Screen</source>
        <translation>屏幕</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Keyboard settings</source>
        <translation>键盘设置</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Travel</source>
        <translation>键程</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DPI</source>
        <translation>DPI</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Parameter</source>
        <translation>参数</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mouse settings</source>
        <translation>鼠标设置</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Screen devices</source>
        <translation>屏幕设备</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Screen playShow</source>
        <translation>屏幕轮播</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Screen Lights</source>
        <translation>灯光</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Station setting</source>
        <translation>底座设置</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Audio</source>
        <translation>音频</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Surround</source>
        <translation>环绕声</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Microphone</source>
        <translation>麦克风</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Headphone settings</source>
        <translation>耳机设置</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sound effects</source>
        <translation>音效</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cross-device</source>
        <translation>跨屏</translation>
    </message>
    <message>
        <location filename="../../UI/Qml/DeviceManager.qml" line="+55"/>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>This setting is not available here</source>
        <translation>此处无法使用该设置</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This version of the program cannot show this page for the device.</source>
        <translation>此版本的程序无法显示该设备的此页面。</translation>
    </message>
</context>
<context>
    <name>FirmwareUpgradeDialog</name>
    <message>
        <location filename="../../UI/Qml/Controls/FirmwareUpgradeDialog.qml" line="+26"/>
        <source>New firmware is available for the keyboard. Upgrading brings new features and fixes.</source>
        <translation>键盘有新固件可用，升级后可获得新功能和问题修复。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New firmware is available for the mouse. Upgrading brings new features and fixes.</source>
        <translation>鼠标有新固件可用，升级后可获得新功能和问题修复。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New firmware is available for the headset. Upgrading brings new features and fixes.</source>
        <translation>耳机有新固件可用，升级后可获得新功能和问题修复。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New firmware is available for the station. Upgrading brings new features and fixes.</source>
        <translation>基座有新固件可用，升级后可获得新功能和问题修复。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>New firmware is available for the keyboard&apos;s receiver. Upgrading brings new features and fixes.</source>
        <translation>键盘接收器有新固件可用，升级后可获得新功能和问题修复。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New firmware is available for the mouse&apos;s receiver. Upgrading brings new features and fixes.</source>
        <translation>鼠标接收器有新固件可用，升级后可获得新功能和问题修复。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New firmware is available for the headset&apos;s receiver. Upgrading brings new features and fixes.</source>
        <translation>耳机接收器有新固件可用，升级后可获得新功能和问题修复。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New firmware is available for the station&apos;s receiver. Upgrading brings new features and fixes.</source>
        <translation>基座接收器有新固件可用，升级后可获得新功能和问题修复。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Firmware update</source>
        <translation>固件更新</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Later</source>
        <translation>稍后</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Upgrade</source>
        <translation>升级</translation>
    </message>
</context>
<context>
    <name>KBServiceManager</name>
    <message>
        <location filename="../../app/keyremap/KBServiceManager.cpp" line="+221"/>
        <source>Right-click to deselect</source>
        <translation>右键单击取消选择</translation>
    </message>
</context>
<context>
    <name>KeyboardKeyControl</name>
    <message>
        <location filename="../../UI/Qml/Controls/KeyboardKeyControl.qml" line="+66"/>
        <location line="+239"/>
        <source>Click:</source>
        <translation>单击：</translation>
    </message>
    <message>
        <location line="-237"/>
        <source>Key:</source>
        <translation>按键：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Original Key:</source>
        <translation>原按键：</translation>
    </message>
    <message>
        <location line="+190"/>
        <location line="+71"/>
        <source>Restore</source>
        <translation>恢复</translation>
    </message>
    <message>
        <location line="-7"/>
        <source>Long Press:</source>
        <translation>长按：</translation>
    </message>
</context>
<context>
    <name>LoginTipPopup</name>
    <message>
        <location filename="../../UI/Qml/Controls/LoginTipPopup.qml" line="+28"/>
        <source>Registration successful</source>
        <translation>注册成功</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Login successful</source>
        <translation>登录成功</translation>
    </message>
</context>
<context>
    <name>MacroElementMenu</name>
    <message>
        <location filename="../../UI/Qml/Component/MacroElementMenu.qml" line="+26"/>
        <source>Modify</source>
        <translation>修改</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Key</source>
        <translation>按键</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Delay</source>
        <translation>延时</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Coordinate</source>
        <translation>坐标</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
</context>
<context>
    <name>MacroManager</name>
    <message>
        <location filename="../../app/keyremap/MacroManager.cpp" line="+317"/>
        <source>Failed to read macro</source>
        <translation>读取宏失败</translation>
    </message>
    <message>
        <location line="+69"/>
        <source>Number of macros reached the limit</source>
        <translation>宏数量已达上限</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Failed to add macro</source>
        <translation>添加宏失败</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Open the macro before saving it</source>
        <translation>请先打开宏再保存</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Failed to save macro</source>
        <translation>保存宏失败</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Macro name cannot be empty (including spaces, carriage returns, line breaks, or other whitespace characters)</source>
        <translation>宏名称不能为空（包括空格、回车、换行等空白字符）</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Failed to modify macro name</source>
        <translation>修改宏名称失败</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Failed to delete selected macro</source>
        <translation>删除所选宏失败</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Remapping a blank macro is not supported</source>
        <translation>不支持映射空白宏</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Select export path</source>
        <translation>选择导出路径</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Succeed to export macros</source>
        <translation>宏导出成功</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Failed to export macro &quot;</source>
        <translation>导出宏失败：&quot;</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>&quot;</source>
        <translation>&quot;</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Select import JSON file</source>
        <translation>选择要导入的 JSON 文件</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>JSON file (*.json)</source>
        <translation>JSON 文件 (*.json)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Failed to read selected JSON file</source>
        <translation>读取所选 JSON 文件失败</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Failed to import macro</source>
        <translation>导入宏失败</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Succeed to import macro</source>
        <translation>宏导入成功</translation>
    </message>
    <message>
        <location filename="../../app/keyremap/MacroFile.cpp" line="+133"/>
        <source>Invalid JSON format and cannot be parsed</source>
        <translation>JSON 格式无效，无法解析</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>This JSON file is not exported from Orvel</source>
        <translation>此 JSON 文件不是由 Orvel 导出的</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Macro&quot; key is not included</source>
        <translation>缺少 &quot;Macro&quot; 键</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&quot;%1&quot; key is not included in &quot;Macro&quot; object</source>
        <translation>&quot;Macro&quot; 对象中缺少 &quot;%1&quot; 键</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The macro in the file has no name</source>
        <translation>文件中的宏没有名称</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The macro in the file has an invalid playback mode</source>
        <translation>文件中的宏播放模式无效</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The macro in the file has an invalid number of cycles</source>
        <translation>文件中的宏循环次数无效</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The macro in the file has an invalid element</source>
        <translation>文件中的宏包含无效元素</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The macro in the file is too long for this device</source>
        <translation>文件中的宏超出此设备的长度</translation>
    </message>
</context>
<context>
    <name>MacroModel</name>
    <message>
        <location filename="../../app/keyremap/MacroModel.cpp" line="+221"/>
        <source>Recording reaches the maximum length</source>
        <translation>录制已达到最大长度</translation>
    </message>
    <message>
        <location line="+276"/>
        <source>Recording reaches the maximum length, please delete elements</source>
        <translation>录制已达到最大长度，请删除部分元素</translation>
    </message>
</context>
<context>
    <name>MacroRecordedContent</name>
    <message>
        <location filename="../../UI/Qml/Component/MacroRecordedContent.qml" line="+22"/>
        <source>Wheel forward</source>
        <translation>滚轮向前</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Wheel back</source>
        <translation>滚轮向后</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wheel left</source>
        <translation>滚轮向左</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Wheel right</source>
        <translation>滚轮向右</translation>
    </message>
    <message>
        <location line="+79"/>
        <source>Delay (ms)</source>
        <translation>延时（毫秒）</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>Press the keys to record</source>
        <translation>请按下要录制的按键</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>No recorded content</source>
        <translation>暂无录制内容</translation>
    </message>
</context>
<context>
    <name>MacroSettingPopup</name>
    <message>
        <location filename="../../UI/Qml/Component/MacroSettingPopup.qml" line="+117"/>
        <source>Macro settings</source>
        <translation>宏设置</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>New</source>
        <translation>新建</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Deselect</source>
        <translation>取消选择</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Import</source>
        <translation>导入</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Selected macro will be overwritten after import</source>
        <translation>导入后将覆盖所选宏</translation>
    </message>
    <message>
        <location line="+109"/>
        <source>Times of cycle</source>
        <translation>循环次数</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use the assigned key to switch playback on / off</source>
        <translation>使用指定按键开启/关闭播放</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Play when pressed</source>
        <translation>按下时播放</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Ignore delays</source>
        <translation>忽略延时</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Stop recording</source>
        <translation>停止录制</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Start recording</source>
        <translation>开始录制</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Undo</source>
        <translation>撤销</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Delete macro file</source>
        <translation>删除宏文件</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The macro is deleted from the device.</source>
        <translation>该宏将从设备中删除。</translation>
    </message>
</context>
<context>
    <name>MainView</name>
    <message>
        <location filename="../../UI/Qml/MainView.qml" line="+61"/>
        <location line="+53"/>
        <source>Confirm</source>
        <translation>确定</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Upload configuration</source>
        <translation>上传配置</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Upload</source>
        <translation>上传</translation>
    </message>
    <message>
        <location line="+89"/>
        <source>Add new configuration package</source>
        <translation>新建配置</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>rename</source>
        <translation>重命名</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+11"/>
        <source>Delete keyboard configuration</source>
        <translation>删除键盘配置</translation>
    </message>
    <message>
        <location line="-10"/>
        <location line="+6"/>
        <location line="+9"/>
        <source>Confirm deletion of this configuration file. It will need to be re-added and cannot be recovered</source>
        <translation>确定删除此配置文件？删除后无法恢复，需重新添加</translation>
    </message>
    <message>
        <location line="-10"/>
        <source>Delete mouse configuration</source>
        <translation>删除鼠标配置</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Cannot delete default configuration</source>
        <translation>无法删除默认配置</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Delete game/app configuration</source>
        <translation>删除游戏/应用配置</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>Log out of community account</source>
        <translation>退出社区账号</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Confirm logout from community account; re-login required.</source>
        <translation>确定退出社区账号？退出后需重新登录。</translation>
    </message>
    <message>
        <location line="+80"/>
        <source>Input is empty</source>
        <translation>输入为空</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Name cannot be empty</source>
        <translation>名称不能为空</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Save zoom ratio</source>
        <translation>保存缩放比例</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Whether to save the zoom ratio</source>
        <translation>是否保存当前缩放比例？</translation>
    </message>
    <message>
        <location line="+85"/>
        <source>Delete cloud profile</source>
        <translation>删除云端配置</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Confirm deletion of this cloud profile. It will need to be re-added and cannot be restored.</source>
        <translation>确定删除此云端配置？删除后无法恢复，需重新添加。</translation>
    </message>
    <message>
        <location line="+47"/>
        <location line="+13"/>
        <source>Prompt</source>
        <translation>提示</translation>
    </message>
    <message>
        <location line="-12"/>
        <source>The system has detected multiple communication failures with the device. Please ensure the device is in 2.4G mode and awake.</source>
        <translation>系统检测到与设备多次通信失败，请确认设备处于 2.4G 模式且已唤醒。</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+13"/>
        <source>Confrim</source>
        <translation>确定</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Device initialization failed. Please try again later.</source>
        <translation>设备初始化失败，请稍后重试。</translation>
    </message>
    <message>
        <location line="+26"/>
        <location line="+65"/>
        <location line="+3"/>
        <source>Software updates</source>
        <translation>软件更新</translation>
    </message>
    <message>
        <location line="-67"/>
        <source>A new version of the program is available. Update now?</source>
        <translation>检测到新版本，是否立即更新？</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Device communication</source>
        <translation>设备通信</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Device communication failed, please re-plug the device or re-code</source>
        <translation>设备通信失败，请重新插拔设备或重新对码</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>No updates available</source>
        <translation>暂无可用更新</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Could not check for updates. Please check the network connection and try again.</source>
        <translation>检查更新失败，请检查网络连接后重试。</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Button settings</source>
        <translation>按键设置</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Please click the button that needs to be set first</source>
        <translation>请先点击需要设置的按键</translation>
    </message>
    <message>
        <location line="+20"/>
        <location line="+6"/>
        <location line="+3"/>
        <source>Firmware update</source>
        <translation>固件更新</translation>
    </message>
    <message>
        <location line="-7"/>
        <source>New firmware has been detected. Upgrading can enable new drivers and more features. Please connect the mouse to the receiver cable, and click the mouse icon to upgrade after the wired connection. For details, see the update log.</source>
        <translation>检测到新固件，升级后可获得新的驱动支持和更多功能。请用接收器的数据线连接鼠标，有线连接后点击鼠标图标进行升级。详情请查看更新日志。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please connect to wired mode when upgrading firmware</source>
        <translation>升级固件时请使用有线模式连接</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The current firmware is already the latest version</source>
        <translation>当前固件已是最新版本</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Could not check for new firmware. Please check the network connection and try again.</source>
        <translation>检查新固件失败，请检查网络连接后重试。</translation>
    </message>
</context>
<context>
    <name>PairInfo</name>
    <message>
        <location filename="../../UI/Qml/SoftwareSettings/PairInfo.qml" line="+13"/>
        <source>Make sure the keyboard is switched to 2.4g mode;</source>
        <translation>请确保键盘已切换到2.4G模式；</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>press and hold FN+4 according to the model</source>
        <translation>根据型号长按FN+4</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>press and hold FN+R according to the model</source>
        <translation>根据型号长按FN+R</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>3 seconds to enter pairing</source>
        <translation>3秒进入配对</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Press the 3 mouse buttons [left, middle, right] simultaneously</source>
        <translation>同时按下鼠标左、中、右3个按键</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Pairing..</source>
        <translation>配对中..</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pairing successful!</source>
        <translation>配对成功！</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pairing failed, please try again</source>
        <translation>配对失败，请重试</translation>
    </message>
</context>
<context>
    <name>PairInfo_YZ</name>
    <message>
        <location filename="../../UI/Qml/SoftwareSettings/PairInfo_YZ.qml" line="+9"/>
        <source>Pairing successful!</source>
        <translation>配对成功！</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pairing failed, please try again</source>
        <translation>配对失败，请重试</translation>
    </message>
</context>
<context>
    <name>ProgressDialog</name>
    <message>
        <location filename="../../UI/Qml/Controls/ProgressDialog.qml" line="+12"/>
        <source>Syncing configuration</source>
        <translation>正在同步配置</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Keep the device connected until the configuration has been transferred.</source>
        <translation>配置传输完成前，请保持设备连接。</translation>
    </message>
</context>
<context>
    <name>ReadDataHandler</name>
    <message>
        <location filename="../../app/dataengine/KeyboardReaders.cpp" line="+139"/>
        <source>The device did not enter demo mode.</source>
        <translation>设备未进入演示模式。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The device did not leave demo mode.</source>
        <translation>设备未退出演示模式。</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>The device did not take the WASD shake setting.</source>
        <translation>设备未接受 WASD 防抖设置。</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>The device did not switch to the profile.</source>
        <translation>设备未切换到该配置。</translation>
    </message>
    <message>
        <location line="-140"/>
        <source>Failed to read macros</source>
        <translation>读取宏失败</translation>
    </message>
    <message>
        <location filename="../../app/dataengine/ProfileRuns.cpp" line="+36"/>
        <source>The device has no settings to read.</source>
        <translation>该设备没有可读取的设置。</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The profile holds no settings this device takes.</source>
        <translation>该配置中没有适用于此设备的设置。</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>No device is connected.</source>
        <translation>未连接设备。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Another profile transfer is in progress.</source>
        <translation>另一个配置正在传输中。</translation>
    </message>
    <message>
        <location filename="../../app/dataengine/ReadDataHandler.cpp" line="+170"/>
        <location line="+134"/>
        <source>The device changed before the request was served.</source>
        <translation>请求处理前设备已切换。</translation>
    </message>
    <message>
        <location line="-117"/>
        <source>The device was disconnected.</source>
        <translation>设备已断开连接。</translation>
    </message>
</context>
<context>
    <name>SwitchView</name>
    <message>
        <location filename="../../UI/Qml/Component/SwitchView.qml" line="+128"/>
        <source>No device connected</source>
        <translation>未连接设备</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Connect a device with its cable or through its receiver. It shows here as soon as it is found.</source>
        <translation>请通过数据线或接收器连接设备，检测到后会立即在此显示。</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>This device cannot be set up here</source>
        <translation>此设备无法在此设置</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This version of the program has no settings page for the device.</source>
        <translation>当前版本的程序没有该设备的设置页面。</translation>
    </message>
</context>
<context>
    <name>SystemTrayIcon</name>
    <message>
        <location filename="../../app/shell/SystemTrayIcon.cpp" line="+30"/>
        <source>Factory Config</source>
        <translation>出厂配置</translation>
    </message>
</context>
<context>
    <name>TrayIconMenu</name>
    <message>
        <location filename="../../UI/Qml/TrayIconMenu.qml" line="+47"/>
        <source>Open Orvel</source>
        <translation>打开 Orvel</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Reset window size</source>
        <translation>重置窗口大小</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Minimized</source>
        <translation>最小化</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quit</source>
        <translation>退出</translation>
    </message>
</context>
<context>
    <name>UpdateLogPopup</name>
    <message>
        <location filename="../../UI/Qml/Controls/UpdateLogPopup.qml" line="+21"/>
        <source>New version</source>
        <translation>新版本</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Loading the update log…</source>
        <translation>正在加载更新日志…</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Update now</source>
        <translation>立即更新</translation>
    </message>
</context>
<context>
    <name>UserMenuPopup</name>
    <message>
        <location filename="../../UI/Qml/Controls/UserMenuPopup.qml" line="+37"/>
        <source>Change password</source>
        <translation>修改密码</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bind account</source>
        <translation>绑定账号</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bind WeChat</source>
        <translation>绑定微信</translation>
    </message>
</context>
<context>
    <name>ViewHandler</name>
    <message>
        <location filename="../../app/shell/DeviceNotice.cpp" line="+24"/>
        <source>Custom Value</source>
        <translation>自定义值</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>OFF</source>
        <translation>关闭</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Switch configuration successful</source>
        <translation>配置切换成功</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Current configuration</source>
        <translation>当前配置</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Switch RT successfully</source>
        <translation>RT 切换成功</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>RT trigger sensitivity</source>
        <translation>RT 触发灵敏度</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Switch DPI successfully</source>
        <translation>DPI 切换成功</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DPI</source>
        <translation>DPI</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Switching return rate successfully</source>
        <translation>回报率切换成功</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rate of return</source>
        <translation>回报率</translation>
    </message>
</context>
<context>
    <name>WindowTitleBar</name>
    <message>
        <location filename="../../UI/Qml/Component/WindowTitleBar.qml" line="+63"/>
        <source>Homepage</source>
        <translation>首页</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>My profile: </source>
        <translation>我的配置: </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>My profile</source>
        <translation>我的配置</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>New version</source>
        <translation>新版本</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>user</source>
        <translation>用户</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Light</source>
        <translation>浅色</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Dark</source>
        <translation>深色</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Setting</source>
        <translation>设置</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Minimize</source>
        <translation>最小化</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
</TS>
