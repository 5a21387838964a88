<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>AboutTheDriverPage</name>
    <message>
        <location filename="../../UI/Qml/SoftwareSettings/AboutTheDriverPage.qml" line="+17"/>
        <source>Driver software update</source>
        <translation>驱动软件更新</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Update log</source>
        <translation>更新日志</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Current version V</source>
        <translation>当前版本 V</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Start automatically at boot</source>
        <translation>开机自动启动</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Silent background since startup</source>
        <translation>启动后静默在后台运行</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Notification</source>
        <translation>通知</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Use an Orvel pop-up</source>
        <translation>使用 Orvel 弹窗</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Use a system notification</source>
        <translation>使用系统通知</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Minimize to system tray on close</source>
        <translation>关闭时最小化到系统托盘</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>System tray battery icon color</source>
        <translation>系统托盘电量图标颜色</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Black</source>
        <translation>黑色</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>White</source>
        <translation>白色</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Contact us</source>
        <translation>联系我们</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>All rights reserved</source>
        <translation>保留所有权利</translation>
    </message>
</context>
<context>
    <name>ActuationSlider</name>
    <message>
        <location filename="../../UI/Qml/KeyBoard/Remap/ActuationSlider.qml" line="+28"/>
        <source>Actuation point settings</source>
        <translation>触发点设置</translation>
    </message>
</context>
<context>
    <name>AddConfigure</name>
    <message>
        <location filename="../../UI/Qml/Controls/AddConfigure.qml" line="+14"/>
        <source>Confirm</source>
        <translation>确定</translation>
    </message>
    <message>
        <location line="+83"/>
        <source>Please enter configuration name</source>
        <translation>请输入配置名称</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>The name was cut to fit: up to 16 letters or 5 Chinese characters</source>
        <translation>名称过长，已截短：最多 16 个字母或 5 个汉字</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>AddLightModePopup</name>
    <message>
        <location filename="../../UI/Qml/KeyBoard/Lighting/AddLightModePopup.qml" line="+24"/>
        <source>Add custom Lighting Effect</source>
        <translation>添加自定义灯效</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Please enter the name</source>
        <translation>请输入名称</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Up to 4 Chinese characters or 12 English letters/numbers</source>
        <translation>最多 4 个汉字或 12 个英文字母/数字</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Solid</source>
        <translation>纯色</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Gradient</source>
        <translation>渐变</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>AiAssistantManager</name>
    <message>
        <location filename="../../app/account/AiAssistantManager.cpp" line="+108"/>
        <source>Failed to open AI assistant</source>
        <translation>打开 AI 助手失败</translation>
    </message>
    <message>
        <location line="+81"/>
        <source>Failed to download AI assistant</source>
        <translation>下载 AI 助手失败</translation>
    </message>
</context>
<context>
    <name>AppDetailsPopup</name>
    <message>
        <location filename="../../UI/Qml/Controls/AppDetailsPopup.qml" line="+20"/>
        <source>App details</source>
        <translation>应用详情</translation>
    </message>
</context>
<context>
    <name>AppInfo</name>
    <message>
        <location filename="../../UI/Qml/Controls/AppInfo.qml" line="+29"/>
        <source>Add your games and apps</source>
        <translation>添加你的游戏和应用</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>No application found</source>
        <translation>未找到应用</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Confirm</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>BatteryLifeCalculatorControl</name>
    <message>
        <location filename="../../UI/Qml/Mouse/Performance/Controls/BatteryLifeCalculatorControl.qml" line="+11"/>
        <source>Battery life</source>
        <translation>续航时间</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>An estimate for a full charge with the settings above.</source>
        <translation>按以上设置，充满电后的预计续航时间。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>No estimate is known for this mouse with these settings.</source>
        <translation>暂无此鼠标在当前设置下的续航估算。</translation>
    </message>
</context>
<context>
    <name>BindOriginalAccount</name>
    <message>
        <location filename="../../UI/Qml/Account/BindOriginalAccount.qml" line="+31"/>
        <source>Bind original account</source>
        <translation>绑定原账号</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Account</source>
        <translation>账号</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>confirm</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>BindWeixinImage</name>
    <message>
        <location filename="../../UI/Qml/Account/BindWeixinImage.qml" line="+15"/>
        <source>Bind WeChat account</source>
        <translation>绑定微信账号</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Scan to log in and bind</source>
        <translation>扫码登录并绑定</translation>
    </message>
</context>
<context>
    <name>CalibrationPage</name>
    <message>
        <location filename="../../UI/Qml/KeyBoard/TravelDistance/CalibrationPage.qml" line="+45"/>
        <source>Return Travel Distance</source>
        <translation>返回键程</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Press the key from all sides for more accurate calibration.</source>
        <translation>从各个方向按压按键，校准更准确。</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Switch Calibration</source>
        <translation>轴体校准</translation>
    </message>
    <message>
        <location line="+13"/>
        <source> first click the [Start Calibration] button</source>
        <translation>首先点击【开始校准】按钮</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> and fully press the keys that need calibration.</source>
        <translation>，然后将需要校准的按键完全按到底。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> When the key turns</source>
        <translation>当按键变为</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> green</source>
        <translation>绿色</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>, it indicates that the key has been</source>
        <translation>时，表示该按键已</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> successfully calibrated</source>
        <translation>校准成功</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+2"/>
        <source>.</source>
        <translation>。</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>After calibration is complete, click the [Save Calibration] button</source>
        <translation>校准完成后，点击【保存校准】按钮</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Save calibration</source>
        <translation>保存校准</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Start calibration</source>
        <translation>开始校准</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Adaptive calibration</source>
        <translation>自适应校准</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Adaptively correct errors based on the usage environment and habits to ensure stability</source>
        <translation>根据使用环境和习惯自适应修正误差，确保稳定</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Turning it off may increase the risk of key chattering and accidental activation.</source>
        <translation>关闭后可能增加按键抖动和误触发的风险。</translation>
    </message>
</context>
<context>
    <name>CharacterPanel</name>
    <message>
        <location filename="../../UI/Qml/KeyBoard/Remap/CharacterPanel.qml" line="+60"/>
        <source>You can drag key characters from the character arrangement panel and add them to the function panel on the left</source>
        <translation>可从字符排列面板中拖动按键字符，添加到左侧的功能面板</translation>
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
    <name>CommonSettingPanel</name>
    <message>
        <location filename="../../UI/Qml/KeyBoard/Remap/CommonSettingPanel.qml" line="+33"/>
        <source>You can complete the standard key remapping by either clicking the virtual key above then selecting a character from the right, or by dragging a character from the right to the virtual key above</source>
        <translation>点击上方的虚拟按键后在右侧选择字符，或将右侧字符拖到上方的虚拟按键上，即可完成标准按键映射</translation>
    </message>
</context>
<context>
    <name>ConfigSetManager</name>
    <message>
        <location filename="../../app/settings/ConfigSetManager.cpp" line="+327"/>
        <source>The program could not be set to start at login.</source>
        <translation>无法将程序设置为登录时启动。</translation>
    </message>
    <message>
        <location line="+204"/>
        <source>（</source>
        <translation>（</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>）</source>
        <translation>）</translation>
    </message>
    <message>
        <location filename="../../UI/Qml/ConfigSetting.qml" line="+14"/>
        <source>Theme</source>
        <translation>主题</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Receiver pairing</source>
        <translation>接收器配对</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>About the driver</source>
        <translation>关于驱动</translation>
    </message>
    <message>
        <location filename="../../app/settings/AboutTexts.cpp" line="+9"/>
        <source>These translations were just completed by the Tavix community.</source>
        <translation>这些翻译由 Tavix 社区完成。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>These translations were just completed by the Corvane community</source>
        <translation>这些翻译由 Corvane 社区完成</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>If you have any suggestions or questions about hardware products and driver software, you can contact us; we will continue to optimize and make tavix’s user experience more user-friendly.</source>
        <translation>如果您对硬件产品和驱动软件有任何建议或疑问，欢迎联系我们；我们将持续优化，让 tavix 的使用体验更加友好。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>If you have any suggestions or questions about hardware products and driver software, you can contact us; we will continue to optimize and make corvane’s user experience more user-friendly.</source>
        <translation>如果您对硬件产品和驱动软件有任何建议或疑问，欢迎联系我们；我们将持续优化，让 corvane 的使用体验更加友好。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Scan the official WeChat account of tavix to update tavix brand news from time to time!</source>
        <translation>扫描 tavix 官方微信公众号，随时获取 tavix 品牌动态！</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Scan the official WeChat account of corvane to update corvane brand news from time to time!</source>
        <translation>扫描 corvane 官方微信公众号，随时获取 corvane 品牌动态！</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Copyright © 2026 Tavix. All rights reserved.</source>
        <translation>版权所有 © 2026 Tavix。保留所有权利。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copyright © 2026 Corvane. All rights reserved.</source>
        <translation>版权所有 © 2026 Corvane。保留所有权利。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open source license</source>
        <translation>开源许可</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>tavix official website</source>
        <translation>tavix 官方网站</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>corvane official website</source>
        <translation>corvane 官方网站</translation>
    </message>
</context>
<context>
    <name>ConfigSetting</name>
    <message>
        <location filename="../../UI/Qml/ConfigSetting.qml" line="+45"/>
        <source>Setting</source>
        <translation>设置</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>Open error log</source>
        <translation>打开错误日志</translation>
    </message>
</context>
<context>
    <name>ConfigureManager</name>
    <message>
        <location filename="../../app/settings/ConfigureManager.cpp" line="+38"/>
        <source>Factory Config</source>
        <translation>出厂配置</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>User Config</source>
        <translation>用户配置</translation>
    </message>
    <message>
        <location line="+106"/>
        <source>Succeed to write the profile of device</source>
        <translation>已将配置写入设备</translation>
    </message>
    <message>
        <location line="+230"/>
        <source>Failed to get the current configuration</source>
        <translation>获取当前配置失败</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+18"/>
        <location line="+119"/>
        <location line="+44"/>
        <location line="+120"/>
        <location line="+128"/>
        <source>Failed to set the current configuration</source>
        <translation>设置当前配置失败</translation>
    </message>
    <message>
        <location line="-318"/>
        <location line="+11"/>
        <source>Failed to set the default configuration</source>
        <translation>设置默认配置失败</translation>
    </message>
    <message>
        <location line="+114"/>
        <location line="+16"/>
        <source>Number of custom configurations reached the limit</source>
        <translation>自定义配置数量已达上限</translation>
    </message>
    <message>
        <location line="-4"/>
        <location line="+74"/>
        <source>Failed to add configuration</source>
        <translation>添加配置失败</translation>
    </message>
    <message>
        <location filename="../../app/settings/ConfigureCloud.cpp" line="+26"/>
        <source>Choose a keyboard or mouse first</source>
        <translation>请先选择键盘或鼠标</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The profile name cannot contain a slash, &quot;..&quot; or a control character</source>
        <translation>配置名称不能包含斜杠、&quot;..&quot; 或控制字符</translation>
    </message>
    <message>
        <location line="+48"/>
        <location line="+11"/>
        <source>Failed to upload the profile</source>
        <translation>上传配置失败</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Failed to upload the cloud profile path</source>
        <translation>上传云端配置路径失败</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Succeed to upload the cloud profile path</source>
        <translation>云端配置路径上传成功</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Failed to get the list of cloud profiles</source>
        <translation>获取云端配置列表失败</translation>
    </message>
    <message>
        <location line="+16"/>
        <location line="+14"/>
        <source>Failed to download the profile</source>
        <translation>下载配置失败</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Failed to save the downloaded profile</source>
        <translation>保存下载的配置失败</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The downloaded profile holds no settings of this device</source>
        <translation>下载的配置中没有此设备的设置</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Failed to delete the profile</source>
        <translation>删除配置失败</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Succeed to delete the profile</source>
        <translation>配置删除成功</translation>
    </message>
    <message>
        <location line="+16"/>
        <location filename="../../app/settings/ConfigureManager.cpp" line="+37"/>
        <location line="+14"/>
        <source>Failed to rename the profile</source>
        <translation>重命名配置失败</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Succeed to rename the profile</source>
        <translation>配置重命名成功</translation>
    </message>
    <message>
        <location filename="../../device/core/DeviceMessages.h" line="+67"/>
        <source>获取版本信息失败！</source>
        <translation>获取版本信息失败！</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>获版本信息失败！</source>
        <translation>获版本信息失败！</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>获版本信息超时！</source>
        <translation>获版本信息超时！</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>获取固件版本信息失败！</source>
        <translation>获取固件版本信息失败！</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>获取固件版本信息超时！</source>
        <translation>获取固件版本信息超时！</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>获取dongle版本信息失败！</source>
        <translation>获取dongle版本信息失败！</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>获取dongle版本信息超时！</source>
        <translation>获取dongle版本信息超时！</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>获取接收器版本信息失败！</source>
        <translation>获取接收器版本信息失败！</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>获取接收器版本信息超时！</source>
        <translation>获取接收器版本信息超时！</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>获取休眠信息失败！</source>
        <translation>获取休眠信息失败！</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>获取性能模式信息失败！</source>
        <translation>获取性能模式信息失败！</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>获取汇报率信息失败！</source>
        <translation>获取汇报率信息失败！</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>获取回报率信息失败！</source>
        <translation>获取回报率信息失败！</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>获取当前灯效模式失败！</source>
        <translation>获取当前灯效模式失败！</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>获取动态灯效模式信息失败！</source>
        <translation>获取动态灯效模式信息失败！</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>获取自定义灯效模式信息失败！</source>
        <translation>获取自定义灯效模式信息失败！</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>获取灯效模式详细信息失败！</source>
        <translation>获取灯效模式详细信息失败！</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>获取getBacklight失败！</source>
        <translation>获取getBacklight失败！</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>获取其它灯效信息失败！</source>
        <translation>获取其它灯效信息失败！</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>获取侧边灯当前灯效模式失败！</source>
        <translation>获取侧边灯当前灯效模式失败！</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>获取充电灯效模式信息失败！</source>
        <translation>获取充电灯效模式信息失败！</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>获取氛围灯效模式信息失败！</source>
        <translation>获取氛围灯效模式信息失败！</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>获取侧边灯效模式信息失败！</source>
        <translation>获取侧边灯效模式信息失败！</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>获取全局RT配置ID失败！</source>
        <translation>获取全局RT配置ID失败！</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>获取触发参数信息失败！</source>
        <translation>获取触发参数信息失败！</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>获取宏信息失败！</source>
        <translation>获取宏信息失败！</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>获取宏的详细信息失败！</source>
        <translation>获取宏的详细信息失败！</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>获取的宏信息不存在！</source>
        <translation>获取的宏信息不存在！</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>获取DPI信息失败！</source>
        <translation>获取DPI信息失败！</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>获取参数列表信息错误！</source>
        <translation>获取参数列表信息错误！</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>获取矩阵键值信息失败！</source>
        <translation>获取矩阵键值信息失败！</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>获取RF强化开关失败！</source>
        <translation>获取RF强化开关失败！</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>获取低电提示开关失败！</source>
        <translation>获取低电提示开关失败！</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>获取当前灯光模式错误！</source>
        <translation>获取当前灯光模式错误！</translation>
    </message>
    <message>
        <location filename="../../app/dataengine/ReadFailureText.cpp" line="+16"/>
        <source>读取固件版本失败</source>
        <translation>读取固件版本失败</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>读取接收器固件版本失败</source>
        <translation>读取接收器固件版本失败</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>读取休眠时间失败</source>
        <translation>读取休眠时间失败</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>读取性能模式失败</source>
        <translation>读取性能模式失败</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>读取回报率失败</source>
        <translation>读取回报率失败</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>读取当前灯效模式失败</source>
        <translation>读取当前灯效模式失败</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>读取动态灯效模式信息失败</source>
        <translation>读取动态灯效模式信息失败</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>读取自定义灯效模式详细信息失败</source>
        <translation>读取自定义灯效模式详细信息失败</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>读取背光灯开关失败</source>
        <translation>读取背光灯开关失败</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>读取其他灯效开关信息（充电灯、氛围灯、侧灯）失败</source>
        <translation>读取其他灯效开关信息（充电灯、氛围灯、侧灯）失败</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>读取侧边灯当前灯效模式失败</source>
        <translation>读取侧边灯当前灯效模式失败</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>读取充电灯效模式信息失败</source>
        <translation>读取充电灯效模式信息失败</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>读取氛围灯效模式信息失败</source>
        <translation>读取氛围灯效模式信息失败</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>读取侧灯模式信息失败</source>
        <translation>读取侧灯模式信息失败</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>读取按键功能失败</source>
        <translation>读取按键功能失败</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>读取全局RT配置ID失败</source>
        <translation>读取全局RT配置ID失败</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>读取触发参数列表失败</source>
        <translation>读取触发参数列表失败</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>读取宏失败</source>
        <translation>读取宏失败</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>读取DPI失败</source>
        <translation>读取DPI失败</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>读取参数列表信息失败</source>
        <translation>读取参数列表信息失败</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>读取宏信息失败</source>
        <translation>读取宏信息失败</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>读取按键信息失败</source>
        <translation>读取按键信息失败</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>读取回报率和模式的映射列表失败</source>
        <translation>读取回报率和模式的映射列表失败</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>读取rf强化开关状态失败</source>
        <translation>读取rf强化开关状态失败</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>读取省电模式开关标志失败</source>
        <translation>读取省电模式开关标志失败</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>读取鼠标灯光信息失败</source>
        <translation>读取鼠标灯光信息失败</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>读取无线8K开关标志失败</source>
        <translation>读取无线8K开关标志失败</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>读取按键扫码率失败</source>
        <translation>读取按键扫码率失败</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>读取RF发包类型失败</source>
        <translation>读取RF发包类型失败</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No device is connected.</source>
        <translation>未连接设备。</translation>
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
    <name>CustomProgressBarPopup</name>
    <message>
        <location filename="../../UI/Qml/Configure/CustomProgressBarPopup.qml" line="+20"/>
        <source>Uploading the current configuration file of the current product</source>
        <translation>正在上传当前产品的当前配置文件</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Downloading the current configuration file of the current product</source>
        <translation>正在下载当前产品的当前配置文件</translation>
    </message>
</context>
<context>
    <name>CustomRGBPanel</name>
    <message>
        <location filename="../../UI/Qml/KeyBoard/Lighting/CustomRGBPanel.qml" line="+376"/>
        <source>Current</source>
        <translation>当前</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Rainbow</source>
        <translation>彩虹</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Select Color from the Left</source>
        <translation>请从左侧选择颜色</translation>
    </message>
</context>
<context>
    <name>DKSSettingPanel</name>
    <message>
        <location filename="../../UI/Qml/KeyBoard/Remap/DKSSettingPanel.qml" line="+201"/>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <location line="+122"/>
        <source>A key can achieve up to 4 functions based on press and release levels</source>
        <translation>根据按下和抬起的深度，一个按键最多可实现 4 种功能</translation>
    </message>
</context>
<context>
    <name>DebounceDelayPanel</name>
    <message>
        <location filename="../../UI/Qml/Mouse/Parameter/Controls/DebounceDelayPanel.qml" line="+35"/>
        <source>Button debounce delay(ms)</source>
        <translation>按键防抖延时（毫秒）</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Press debounce delay</source>
        <translation>按下防抖延时</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lift debounce delay</source>
        <translation>抬起防抖延时</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Low anti-shake delay may bring the risk of automatic triggering</source>
        <translation>防抖延时过低可能导致自动触发</translation>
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
        <location filename="../../UI/Qml/DeviceList.qml" line="+195"/>
        <source>No device connected</source>
        <translation>未连接设备</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Connect a device with its cable or through its receiver. It shows here as soon as it is found.</source>
        <translation>请通过数据线或接收器连接设备，检测到后会立即在此显示。</translation>
    </message>
    <message>
        <location line="+57"/>
        <location line="+222"/>
        <source>Overview</source>
        <translation>概览</translation>
    </message>
    <message>
        <location line="-193"/>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <location line="+134"/>
        <source>New version</source>
        <translation>新版本</translation>
    </message>
    <message>
        <location line="+137"/>
        <source>Failed to obtain device information</source>
        <translation>获取设备信息失败</translation>
    </message>
</context>
<context>
    <name>DeviceListManager</name>
    <message>
        <source>The program ended before the profile transfer was done</source>
        <translation type="vanished">程序在配置文件传输完成前已退出</translation>
    </message>
</context>
<context>
    <name>DeviceManager</name>
    <message>
        <location filename="../../app/devices/InteractiveManager.cpp" line="+27"/>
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
        <location filename="../../UI/Qml/DeviceManager.qml" line="+66"/>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>This setting is not available here</source>
        <translation>此处无法使用该设置</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This version of the program cannot show this page for the device.</source>
        <translation>此版本的程序无法显示该设备的此页面。</translation>
    </message>
    <message numerus="yes">
        <location filename="../../app/devices/DeviceManager.cpp" line="+100"/>
        <source>%n key assignment(s) this device cannot hold were left out.</source>
        <translation>
            <numerusform>有 %n 个按键设置此设备无法保存，已略过。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DeviceProfileTexts</name>
    <message>
        <location filename="../../app/devices/DeviceProfileTexts.cpp" line="+13"/>
        <source>Off</source>
        <translation>关</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Static</source>
        <translation>常亮</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Breathing</source>
        <translation>呼吸</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Spectrum</source>
        <translation>光谱</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wave</source>
        <translation>波浪</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ripple</source>
        <translation>涟漪</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reactive</source>
        <translation>触发</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Flow</source>
        <translation>流动</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Original</source>
        <translation>原声</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Music</source>
        <translation>音乐</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Movie</source>
        <translation>电影</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Voice</source>
        <translation>人声</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Footsteps</source>
        <translation>脚步声</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gunshots</source>
        <translation>枪声</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vehicles</source>
        <translation>载具声</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Black</source>
        <translation>黑色</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>White</source>
        <translation>白色</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mist Blue</source>
        <translation>雾蓝</translation>
    </message>
    <message>
        <location filename="../../app/keyboard/KBLightModes.cpp" line="+51"/>
        <source>LetterV</source>
        <translation>字母 V</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>BlueSky</source>
        <translation>蓝天</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>CAR</source>
        <translation>赛车</translation>
    </message>
</context>
<context>
    <name>DiffersNote</name>
    <message>
        <location filename="../../UI/Qml/KeyBoard/TravelDistance/DiffersNote.qml" line="+8"/>
        <source>Differs</source>
        <translation>不同</translation>
    </message>
</context>
<context>
    <name>DongleFirmwareUpdatePanel</name>
    <message>
        <location filename="../../UI/Qml/KeyBoard/Version/DongleFirmwareUpdatePanel.qml" line="+11"/>
        <source>Dongle Firmware Update</source>
        <translation>接收器固件更新</translation>
    </message>
</context>
<context>
    <name>DownloadConfigPopup</name>
    <message>
        <location filename="../../UI/Qml/Configure/DownloadConfigPopup.qml" line="+36"/>
        <source>Download selected profile</source>
        <translation>下载所选配置</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>No cloud profile of this device yet</source>
        <translation>此设备暂无云端配置</translation>
    </message>
    <message>
        <location line="+139"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Confirm download</source>
        <translation>确认下载</translation>
    </message>
</context>
<context>
    <name>DpiLevelGrid</name>
    <message>
        <location filename="../../UI/Qml/Mouse/Dpi/DpiLevelGrid.qml" line="+65"/>
        <source>Add level</source>
        <translation>添加档位</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Level %1</source>
        <translation>档位 %1</translation>
    </message>
</context>
<context>
    <name>FirmwareStartUp</name>
    <message>
        <location filename="../../UI/Qml/Firmware/FirmwareStartUp.qml" line="+24"/>
        <source>Firmware update</source>
        <translation>固件更新</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Upgrade failed, please close the window and try again.</source>
        <translation>升级失败，请关闭窗口后重试。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please wait while upgrading, currently </source>
        <translation>正在升级，请稍候，当前进度 </translation>
    </message>
    <message>
        <location line="+26"/>
        <source>The keyboard may restart during the upgrade process. This is normal and should be ignored.</source>
        <translation>升级过程中键盘可能会重启，属于正常现象，请忽略。</translation>
    </message>
</context>
<context>
    <name>FirmwareUpdateFlow</name>
    <message>
        <location filename="../../app/shell/firmware/FirmwareUpdateFlow.cpp" line="+236"/>
        <source>Important reminder: The receiver firmware needs to be upgraded first!</source>
        <translation>重要提醒：请先升级接收器固件！</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>To ensure the wireless function remains operational after the upgrade, please ensure to upgrade the receiver firmware to the latest version before proceeding with the mouse firmware upgrade.</source>
        <translation>为确保升级后无线功能正常使用，请先将接收器固件升级到最新版本，再升级鼠标固件。</translation>
    </message>
    <message>
        <location line="+80"/>
        <source>prompt</source>
        <translation>提示</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Q41 and Q21 firmware updates are currently not supported on MAC</source>
        <translation>Q41 和 Q21 暂不支持在 Mac 上更新固件</translation>
    </message>
</context>
<context>
    <name>FirmwareUpdatePanel</name>
    <message>
        <location filename="../../UI/Qml/KeyBoard/Version/FirmwareUpdatePanel.qml" line="+21"/>
        <source>Firmware Update</source>
        <translation>固件更新</translation>
    </message>
</context>
<context>
    <name>FirmwareUpgradeDialog</name>
    <message>
        <source>New firmware is available for the keyboard. Upgrading brings new features and fixes.</source>
        <translation type="vanished">键盘有新固件可用，升级后可获得新功能和问题修复。</translation>
    </message>
    <message>
        <source>New firmware is available for the mouse. Upgrading brings new features and fixes.</source>
        <translation type="vanished">鼠标有新固件可用，升级后可获得新功能和问题修复。</translation>
    </message>
    <message>
        <location filename="../../UI/Qml/Controls/FirmwareUpgradeDialog.qml" line="+33"/>
        <source>New firmware is available for the headset. Upgrading brings new features and fixes.</source>
        <translation>耳机有新固件可用，升级后可获得新功能和问题修复。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New firmware is available for the station. Upgrading brings new features and fixes.</source>
        <translation>基座有新固件可用，升级后可获得新功能和问题修复。</translation>
    </message>
    <message>
        <source>New firmware is available for the keyboard&apos;s receiver. Upgrading brings new features and fixes.</source>
        <translation type="vanished">键盘接收器有新固件可用，升级后可获得新功能和问题修复。</translation>
    </message>
    <message>
        <source>New firmware is available for the mouse&apos;s receiver. Upgrading brings new features and fixes.</source>
        <translation type="vanished">鼠标接收器有新固件可用，升级后可获得新功能和问题修复。</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>Do not disconnect the keyboard or close the software during the upgrade. Once the update is complete, please reconnect the keyboard.</source>
        <translation>升级过程中请勿断开键盘或关闭软件。更新完成后，请重新连接键盘。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Do not disconnect the mouse or close the software during the upgrade. Once the update is complete, please reconnect the mouse.</source>
        <translation>升级过程中请勿断开鼠标或关闭软件。更新完成后，请重新连接鼠标。</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+1"/>
        <source>Do not unplug the dongle or close the software during the update.</source>
        <translation>更新过程中请勿拔出接收器或关闭软件。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New firmware has been detected. Upgrading can enable new drivers and more features. For details, see the Mouse Settings Changelog.</source>
        <translation>检测到新固件，升级后可获得新的驱动支持和更多功能。详情请查看鼠标设置中的更新日志。</translation>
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
        <location line="+0"/>
        <source>Dongle update</source>
        <translation>接收器更新</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Last Version: </source>
        <translation>最新版本：</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Last version: </source>
        <translation>最新版本：</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Update now</source>
        <translation>立即更新</translation>
    </message>
    <message>
        <source>Later</source>
        <translation type="vanished">稍后</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation type="vanished">升级</translation>
    </message>
</context>
<context>
    <name>ForgetPassword</name>
    <message>
        <location filename="../../UI/Qml/Account/ForgetPassword.qml" line="+47"/>
        <source>forget password</source>
        <translation>忘记密码</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Please enter your email address</source>
        <translation>请输入邮箱地址</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Send Code</source>
        <translation>发送验证码</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Resend(</source>
        <translation>重新发送(</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>s)</source>
        <translation>秒)</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Please enter the verification code</source>
        <translation>请输入验证码</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Please enter the new password</source>
        <translation>请输入新密码</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>confirm</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>GeneralProtocalSettings</name>
    <message>
        <location filename="../../UI/Qml/Mouse/Performance/Controls/GeneralProtocalSettings.qml" line="+16"/>
        <source>Communication protocol</source>
        <translation>通信协议</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Efficient protocol turbo</source>
        <translation>高效协议加速</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Initial protocol</source>
        <translation>初始协议</translation>
    </message>
</context>
<context>
    <name>GlassTrackingTechnologyPanel</name>
    <message>
        <location filename="../../UI/Qml/Mouse/Parameter/GlassTrackingTechnologyPanel.qml" line="+14"/>
        <source>Glass tracking technology</source>
        <translation>玻璃追踪技术</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enhance stability of mouse with PAW3955 sensor on glass surface</source>
        <translation>提升 PAW3955 传感器鼠标在玻璃表面上的稳定性</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enhance stability of mouse with PAW3950 sensor on glass surface</source>
        <translation>提升 PAW3950 传感器鼠标在玻璃表面上的稳定性</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>It is recommended to disable it on non-glass surface</source>
        <translation>在非玻璃表面上建议关闭</translation>
    </message>
</context>
<context>
    <name>IndicatorLightPanel</name>
    <message>
        <location filename="../../UI/Qml/KeyBoard/Lighting/IndicatorLightPanel.qml" line="+26"/>
        <source>Decorative light status</source>
        <translation>装饰灯状态</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Charging status</source>
        <translation>充电状态</translation>
    </message>
</context>
<context>
    <name>InteractiveManager</name>
    <message>
        <location filename="../../app/devices/InteractiveManager.cpp" line="+7"/>
        <source>Common</source>
        <translation>常规</translation>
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
        <translation>宏</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Profile</source>
        <translation>配置</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Combination</source>
        <translation>组合键</translation>
    </message>
    <message>
        <location line="+181"/>
        <source>Basic</source>
        <translation>基础</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Extended</source>
        <translation>扩展</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Keyboard</source>
        <translation>键盘</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>AI shortcut key</source>
        <translation>AI 快捷键</translation>
    </message>
</context>
<context>
    <name>IntervalSlider</name>
    <message>
        <location filename="../../UI/Qml/KeyBoard/Remap/IntervalSlider.qml" line="+20"/>
        <source>Long press duration</source>
        <translation>长按时长</translation>
    </message>
</context>
<context>
    <name>KBKeySettingsPanel</name>
    <message>
        <location filename="../../UI/Qml/KeyBoard/Setting/KBKeySettingsPanel.qml" line="+33"/>
        <source>Swap WASD</source>
        <translation>WASD 互换</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>When Swap WASD is enabled, the WASD keys and arrow keys will be switched</source>
        <translation>开启 WASD 互换后，WASD 键与方向键将互换</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Switch to 6-Key Rollover</source>
        <translation>切换为六键无冲</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>When enabled, it will switch from N-Key Rollover to 6-Key Rollover to accommodate specific scenarios</source>
        <translation>开启后将从全键无冲切换为六键无冲，以适应特定场景</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Win Key Lock</source>
        <translation>锁定 Win 键</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>When enabled, the Win key will be locked and disabled to prevent accidental presses during gameplay</source>
        <translation>开启后将锁定并禁用 Win 键，防止游戏时误触</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Travel measurement mode</source>
        <translation>键程测试模式</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Some test methods have slow steps and are easily corrected by the algorithm, resulting in inaccurate test results. This mode can solve such problems and is only recommended to be turned on during testing.</source>
        <translation>部分测试方法步进较慢，容易被算法修正，导致测试结果不准确。此模式可解决此类问题，仅建议在测试时开启。</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>filter</source>
        <translation>滤波</translation>
    </message>
</context>
<context>
    <name>KBLightingManager</name>
    <message>
        <location filename="../../app/keyboard/KBCustomLightModes.cpp" line="+198"/>
        <source>Failed to update dynamic lighting effect</source>
        <translation>更新动态灯效失败</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Failed to update static lighting effect</source>
        <translation>更新静态灯效失败</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Please select any key on the keyboard</source>
        <translation>请选择键盘上的任意按键</translation>
    </message>
    <message>
        <location line="+106"/>
        <source>Failed to set lighting for the selected keys</source>
        <translation>设置所选按键的灯光失败</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Setting a blank name is not supported</source>
        <translation>不支持设置空白名称</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>Number of custom lighting effects reached the limit</source>
        <translation>自定义灯效数量已达上限</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Failed to add custom lighting effect</source>
        <translation>添加自定义灯效失败</translation>
    </message>
    <message>
        <location line="+27"/>
        <location line="+7"/>
        <source>Failed to delete custom lighting effect</source>
        <translation>删除自定义灯效失败</translation>
    </message>
    <message>
        <location filename="../../app/keyboard/KBLightingManager.cpp" line="+40"/>
        <source>Key lighting</source>
        <translation>按键灯光</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Keyboard lighting</source>
        <translation>键盘灯光</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Side lights</source>
        <translation>侧灯</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Status lighting</source>
        <translation>状态灯</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>Indicator light</source>
        <translation>指示灯</translation>
    </message>
    <message>
        <location line="+355"/>
        <source>Reading this profile&apos;s lighting</source>
        <translation>正在读取此配置的灯效</translation>
    </message>
    <message>
        <location filename="../../app/keyboard/KBLightModes.cpp" line="+104"/>
        <source>Failed to get dynamic lighting effects</source>
        <translation>获取动态灯效失败</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Failed to get static lighting effects</source>
        <translation>获取静态灯效失败</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Failed to get current lighting effect</source>
        <translation>获取当前灯效失败</translation>
    </message>
    <message>
        <location line="+196"/>
        <source>Failed to switch lighting effect</source>
        <translation>切换灯效失败</translation>
    </message>
    <message>
        <location line="+19"/>
        <location line="+60"/>
        <source>Failed to retrieve lighting for each key</source>
        <translation>获取各按键灯光失败</translation>
    </message>
    <message>
        <location filename="../../app/keyboard/KBSideLights.cpp" line="+48"/>
        <source>Failed to get chargelighting effects</source>
        <translation>获取充电灯效失败</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Failed to update charge lighting effect</source>
        <translation>更新充电灯效失败</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Failed to get Atmospherelighting effects</source>
        <translation>获取氛围灯效失败</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Failed to update atmosphere lighting effect</source>
        <translation>更新氛围灯效失败</translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+23"/>
        <source>Failed to get dynamic sidelighting effects</source>
        <translation>获取侧灯动态灯效失败</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Failed to get current Sidelighting effect</source>
        <translation>获取当前侧灯灯效失败</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Failed to get SidelightSwitch state</source>
        <translation>获取侧灯开关状态失败</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>Failed to update Sidelighting effect</source>
        <translation>更新侧灯灯效失败</translation>
    </message>
    <message>
        <location line="+69"/>
        <source>The indicator light picked is still being read; the change was not written.</source>
        <translation>所选指示灯仍在读取中，更改未写入。</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>Failed to set backlight switch</source>
        <translation>设置背光开关失败</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Failed to get backlight switch</source>
        <translation>获取背光开关失败</translation>
    </message>
</context>
<context>
    <name>KBLightingPage</name>
    <message>
        <location filename="../../UI/Qml/KeyBoard/KBLightingPage.qml" line="+148"/>
        <source>Select All Keys</source>
        <translation>全选按键</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Deselect All Keys</source>
        <translation>取消全选</translation>
    </message>
    <message>
        <location line="+149"/>
        <source>Delete Custom Lighting Effect</source>
        <translation>删除自定义灯效</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Confirm deletion of this lighting effect. Once deleted, it must be re-added and cannot be recovered.</source>
        <translation>确定删除此灯效？删除后无法恢复，需重新添加。</translation>
    </message>
</context>
<context>
    <name>KBPerformanceManager</name>
    <message>
        <location filename="../../app/keyboard/KBPerformanceManager.cpp" line="+107"/>
        <source>Failed to get performance mode</source>
        <translation>获取性能模式失败</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>Failed to set the performance mode</source>
        <translation>设置性能模式失败</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Failed to set &apos;Auto-on for wired or charging&apos;</source>
        <translation>设置“有线或充电时自动开启”失败</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Failed to set &apos;Connect the power cable to turn on&apos;</source>
        <translation>设置“连接电源线时开启”失败</translation>
    </message>
</context>
<context>
    <name>KBRemapManager</name>
    <message>
        <location filename="../../app/keyremap/KBRemapCharacters.cpp" line="+174"/>
        <location line="+15"/>
        <source>Right-click to deselect</source>
        <translation>右键单击取消选择</translation>
    </message>
    <message>
        <location filename="../../app/keyremap/KBRemapKeyClicks.cpp" line="+109"/>
        <source>The Fn key cannot be modified</source>
        <translation>Fn 键不可修改</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The function keys in the factory configuration cannot be modified</source>
        <translation>出厂配置中的功能键不可修改</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Please disable the RS function for the </source>
        <translation>请先关闭 </translation>
    </message>
    <message>
        <location line="+0"/>
        <source> key before remapping it.(RS)</source>
        <translation> 键的 RS 功能，再进行映射。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Please disable the SOCD function for the </source>
        <translation>请先关闭 </translation>
    </message>
    <message>
        <location line="+0"/>
        <source> key before remapping it.(SOCD)</source>
        <translation> 键的 SOCD 功能，再进行映射。</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>No more than 4 keys can be set as Fn keys.</source>
        <translation>最多只能将 4 个按键设为 Fn 键。</translation>
    </message>
    <message>
        <location filename="../../app/keyremap/KBRemapKeyReading.cpp" line="+188"/>
        <source>Failed to get key information</source>
        <translation>获取按键信息失败</translation>
    </message>
    <message>
        <location filename="../../app/keyremap/KBRemapKeyWriting.cpp" line="+239"/>
        <source>Please select any key on the keyboard, then choose the macro function you want to map</source>
        <translation>请选择键盘上的任意按键，再选择要映射的宏</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Please choose a function for every slot first</source>
        <translation>请先为每个位置选择功能</translation>
    </message>
    <message>
        <location line="+69"/>
        <location filename="../../app/keyremap/KBRemapPairs.cpp" line="+164"/>
        <source>Failed to set key</source>
        <translation>设置按键失败</translation>
    </message>
    <message>
        <location filename="../../app/keyremap/KBRemapKnobs.cpp" line="+38"/>
        <source>►►|</source>
        <translation>下一曲</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>|◄◄</source>
        <translation>上一曲</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>►||</source>
        <translation>播放/暂停</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>📢✕</source>
        <translation>静音</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>📢➕</source>
        <translation>音量+</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>📢➖</source>
        <translation>音量-</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>📱</source>
        <translation>计算器</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>✉</source>
        <translation>邮件</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>🏠</source>
        <translation>主页</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Left Click</source>
        <translation>左键单击</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Right Click</source>
        <translation>右键单击</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Middle Click</source>
        <translation>中键单击</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Forward Button</source>
        <translation>前进键</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Back Button</source>
        <translation>后退键</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Double Click</source>
        <translation>双击</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Scroll Up</source>
        <translation>向上滚动</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Scroll Down</source>
        <translation>向下滚动</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Scroll Left</source>
        <translation>向左滚动</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Scroll Right</source>
        <translation>向右滚动</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Zoom In</source>
        <translation>放大</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zoom out</source>
        <translation>缩小</translation>
    </message>
    <message>
        <location line="+73"/>
        <source>Failed to get Rollerkey information</source>
        <translation>获取旋钮按键信息失败</translation>
    </message>
    <message>
        <location line="+88"/>
        <source>Failed to set Roller key</source>
        <translation>设置旋钮按键失败</translation>
    </message>
    <message>
        <location filename="../../app/keyremap/KBRemapManager.cpp" line="+24"/>
        <source>Factory Config</source>
        <translation>出厂配置</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>User Config</source>
        <translation>用户配置</translation>
    </message>
    <message>
        <location line="+67"/>
        <source>Basic</source>
        <translation>基础</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Extended</source>
        <translation>扩展</translation>
    </message>
    <message>
        <location line="+151"/>
        <source>Failed to get device parameters</source>
        <translation>获取设备参数失败</translation>
    </message>
    <message>
        <location filename="../../UI/Qml/KeyBoard/KBRemapPage.qml" line="+21"/>
        <source>Win Default</source>
        <translation>Win 默认层</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Win Fn</source>
        <translation>Win Fn 层</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Mac Default</source>
        <translation>Mac 默认层</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mac Fn</source>
        <translation>Mac Fn 层</translation>
    </message>
    <message>
        <location filename="../../UI/Qml/KeyBoard/Remap/KnobPanel.qml" line="+24"/>
        <source>Rotate Left/</source>
        <translation>向左旋转/</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rotate Right/</source>
        <translation>向右旋转/</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Scroll Forward/</source>
        <translation>向前滚动/</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Scroll Backward/</source>
        <translation>向后滚动/</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click/</source>
        <translation>按下/</translation>
    </message>
</context>
<context>
    <name>KBServiceManager</name>
    <message>
        <location filename="../../app/keyremap/KBServiceManager.cpp" line="+224"/>
        <source>Right-click to deselect</source>
        <translation>右键单击取消选择</translation>
    </message>
</context>
<context>
    <name>KBSetManager</name>
    <message>
        <location filename="../../app/keyboard/KBSetManager.cpp" line="+182"/>
        <source>Fail to set wireless sleep time</source>
        <translation>设置无线休眠时间失败</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Fail to set the key filter level</source>
        <translation>设置按键滤波等级失败</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Fail to set travel measurement mode</source>
        <translation>设置键程测试模式失败</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Fail to set USB report rate</source>
        <translation>设置 USB 回报率失败</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Factory reset failed</source>
        <translation>恢复出厂设置失败</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Factory reset successful</source>
        <translation>已恢复出厂设置</translation>
    </message>
</context>
<context>
    <name>KBSettingPage</name>
    <message>
        <location filename="../../UI/Qml/KeyBoard/KBSettingPage.qml" line="+119"/>
        <source>The keyboard will enter sleep mode if not used within the specified time</source>
        <translation>键盘在指定时间内未使用将进入休眠</translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+23"/>
        <source>Factory reset</source>
        <translation>恢复出厂设置</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All personalized settings will be deleted. Are you sure you want to factory reset?</source>
        <translation>所有个性化设置都将被删除，确定要恢复出厂设置吗？</translation>
    </message>
</context>
<context>
    <name>KBTravelDistanceManager</name>
    <message>
        <location filename="../../app/keyboard/KBTravelCalibration.cpp" line="+74"/>
        <source>Failed to start calibration</source>
        <translation>开始校准失败</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Failed to save calibration</source>
        <translation>保存校准失败</translation>
    </message>
    <message>
        <location filename="../../app/keyboard/KBTravelDistanceManager.cpp" line="+327"/>
        <source>Failed to get device parameters</source>
        <translation>获取设备参数失败</translation>
    </message>
    <message>
        <location line="+68"/>
        <source>Failed to exit calibration</source>
        <translation>退出校准失败</translation>
    </message>
    <message>
        <location line="+140"/>
        <source>Failed to get travel information</source>
        <translation>获取键程信息失败</translation>
    </message>
    <message>
        <location filename="../../app/keyboard/KBTravelEdits.cpp" line="+63"/>
        <source>Failed to set trigger stroke</source>
        <translation>设置触发键程失败</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Failed to set actuation sensitivity and reset sensitivity</source>
        <translation>设置触发灵敏度和重置灵敏度失败</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Failed to activate RT mode switch</source>
        <translation>开启 RT 模式失败</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Failed to deactivate RT mode switch</source>
        <translation>关闭 RT 模式失败</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Failed to set DeadZone</source>
        <translation>设置死区失败</translation>
    </message>
    <message>
        <location filename="../../app/keyboard/KBTravelPresets.cpp" line="+30"/>
        <source>Failed to load global RT config ID.</source>
        <translation>读取全局 RT 配置 ID 失败。</translation>
    </message>
    <message>
        <location filename="../../app/keyboard/KBTravelEdits.cpp" line="+228"/>
        <source>Failed to write global RT config info.</source>
        <translation>写入全局 RT 配置信息失败。</translation>
    </message>
</context>
<context>
    <name>KBTravelDistancePage</name>
    <message>
        <location filename="../../UI/Qml/KeyBoard/KBTravelDistancePage.qml" line="+115"/>
        <source>Select All Keys</source>
        <translation>全选按键</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Deselect All Keys</source>
        <translation>取消全选</translation>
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
        <translation>USB 回报</translation>
    </message>
</context>
<context>
    <name>KbOverviewPanel</name>
    <message>
        <location filename="../../UI/Qml/Overview/KbOverviewPanel.qml" line="+37"/>
        <source>Basic</source>
        <translation>基础</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Under-switch Light</source>
        <translation>轴下灯</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Decorative light</source>
        <translation>装饰灯</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Software settings</source>
        <translation>软件设置</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Side Light</source>
        <translation>侧灯</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Charging light</source>
        <translation>充电灯</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Remap</source>
        <translation>按键</translation>
    </message>
</context>
<context>
    <name>KeyFunctionTexts</name>
    <message>
        <location filename="../../app/keyremap/KeyFunctionTexts.cpp" line="+13"/>
        <source>Left shift</source>
        <translation>左 Shift</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right shift</source>
        <translation>右 Shift</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left control</source>
        <translation>左 Control</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left command</source>
        <translation>左 Command</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left option</source>
        <translation>左 Option</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right option</source>
        <translation>右 Option</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right command</source>
        <translation>右 Command</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right control</source>
        <translation>右 Control</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Next track</source>
        <translation>下一曲</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>►►|</source>
        <translation>►►|</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Prev track</source>
        <translation>上一曲</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>|◄◄</source>
        <translation>|◄◄</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Previous track</source>
        <translation>上一曲</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Play/Pause</source>
        <translation>播放/暂停</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>►||</source>
        <translation>►||</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mute</source>
        <translation>静音</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>📢✕</source>
        <translation>📢✕</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Volume+</source>
        <translation>音量+</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>📢➕</source>
        <translation>📢➕</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Volume-</source>
        <translation>音量-</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>📢➖</source>
        <translation>📢➖</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Calculator</source>
        <translation>计算器</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>📱</source>
        <translation>📱</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mail</source>
        <translation>邮件</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>✉</source>
        <translation>✉</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Homepage</source>
        <translation>主页</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>🏠</source>
        <translation>🏠</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Home page</source>
        <translation>主页</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Back</source>
        <translation>后退</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Previous page (browser)</source>
        <translation>上一页（浏览器）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Forward</source>
        <translation>前进</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Next page (browser)</source>
        <translation>下一页（浏览器）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Refresh (browser)</source>
        <translation>刷新（浏览器）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Browser stop</source>
        <translation>浏览器停止</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Favorites</source>
        <translation>收藏夹</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Favorites (browser)</source>
        <translation>收藏夹（浏览器）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>My computer</source>
        <translation>我的电脑</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PC</source>
        <translation>电脑</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Media</source>
        <translation>媒体</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Music</source>
        <translation>音乐</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Media player</source>
        <translation>媒体播放器</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bright +</source>
        <translation>亮度 +</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Brightness +</source>
        <translation>亮度 +</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bright -</source>
        <translation>亮度 -</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Brightness -</source>
        <translation>亮度 -</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Desktop</source>
        <translation>桌面</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dtop</source>
        <translation>桌面</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Launchpad</source>
        <translation>启动台</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LPad</source>
        <translation>启动台</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Power</source>
        <translation>电源</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sleep</source>
        <translation>睡眠</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wake up</source>
        <translation>唤醒</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left</source>
        <translation>左键</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mouse left</source>
        <translation>鼠标左键</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right</source>
        <translation>右键</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mouse right</source>
        <translation>鼠标右键</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Middle</source>
        <translation>中键</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mouse middle</source>
        <translation>鼠标中键</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mouse back</source>
        <translation>鼠标后退键</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mouse forward</source>
        <translation>鼠标前进键</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Roller forward</source>
        <translation>滚轮向前</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Roller back</source>
        <translation>滚轮向后</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Roller left</source>
        <translation>滚轮向左</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Roller right</source>
        <translation>滚轮向右</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move top</source>
        <translation>上移</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move bottom</source>
        <translation>下移</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move left</source>
        <translation>左移</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move right</source>
        <translation>右移</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fn</source>
        <translation>Fn</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fn key</source>
        <translation>Fn 键</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LED
Mode+</source>
        <translation>灯效
模式+</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LED mode forward</source>
        <translation>灯效模式前进</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LED_Mode-</source>
        <translation>灯效模式-</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LED
Mode-</source>
        <translation>灯效
模式-</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LED mode retreat</source>
        <translation>灯效模式后退</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LED_Mode</source>
        <translation>灯效模式</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LED
Mode</source>
        <translation>灯效
模式</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LED mode circulate</source>
        <translation>灯效模式循环</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LED_increase</source>
        <translation>灯光亮度+</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LED+</source>
        <translation>灯光+</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Increase backlight brightness</source>
        <translation>增加背光亮度</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LED_decrease</source>
        <translation>灯光亮度-</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LED-</source>
        <translation>灯光-</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Decrease backlight brightness</source>
        <translation>降低背光亮度</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LED
Circulate</source>
        <translation>灯光
循环</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Backlight brightness circulate</source>
        <translation>背光亮度循环</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LED_Speed+</source>
        <translation>灯效速度+</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LED
Speed+</source>
        <translation>灯效
速度+</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LED speed increase</source>
        <translation>灯效速度增加</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LED_Speed-</source>
        <translation>灯效速度-</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LED
Speed-</source>
        <translation>灯效
速度-</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LED speed decrease</source>
        <translation>灯效速度降低</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LED_SC</source>
        <translation>灯效速度循环</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LED
SC</source>
        <translation>灯效
速度循环</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LED speed circulate</source>
        <translation>灯效速度循环</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LED_LR</source>
        <translation>灯效左右</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LED
LR</source>
        <translation>灯效
左右</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LED left and right directions switching</source>
        <translation>灯效左右方向切换</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LED_UD</source>
        <translation>灯效上下</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LED
UD</source>
        <translation>灯效
上下</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LED up and down direction switching</source>
        <translation>灯效上下方向切换</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LED_Color+</source>
        <translation>灯光颜色+</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LED
Color+</source>
        <translation>灯光
颜色+</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select LED color</source>
        <translation>选择灯光颜色</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LED_Color-</source>
        <translation>灯光颜色-</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LED
Color-</source>
        <translation>灯光
颜色-</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LED_Color</source>
        <translation>灯光颜色</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LED
Color</source>
        <translation>灯光
颜色</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LED_RD</source>
        <translation>恢复默认灯效</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LED
RD</source>
        <translation>恢复
默认灯效</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Restore default lighting effects</source>
        <translation>恢复默认灯效</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>TOG_LED</source>
        <translation>灯光开关</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>TOG
LED</source>
        <translation>灯光
开关</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Toggle LED</source>
        <translation>开关灯光</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Toggle_MAC</source>
        <translation>切换 Mac</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Toggle
MAC</source>
        <translation>切换
Mac</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Toggle MAC OS</source>
        <translation>切换到 macOS</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Toggle_WIN</source>
        <translation>切换 Win</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Toggle
WIN</source>
        <translation>切换
Win</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Toggle WIN OS</source>
        <translation>切换到 Windows</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>WIN_Lock</source>
        <translation>Win 锁定</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>WIN
Lock</source>
        <translation>Win
锁定</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>WIN Lock</source>
        <translation>Win 锁定</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Restore factory settings</source>
        <translation>恢复出厂设置</translation>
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
        <translation>显示
电量</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Toggle_Axle</source>
        <translation>切换轴体</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Toggle
Axle</source>
        <translation>切换
轴体</translation>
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
        <translation>侧灯
模式</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Side light mode switching</source>
        <translation>侧灯模式切换</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SideLED_Color</source>
        <translation>侧灯颜色</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SideLED
Color</source>
        <translation>侧灯
颜色</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Side light color switching</source>
        <translation>侧灯颜色切换</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ChargLED_Switch</source>
        <translation>充电灯开关</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ChargLED
Switch</source>
        <translation>充电灯
开关</translation>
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
        <translation>自定义</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DPI cycle+</source>
        <translation>DPI 循环+</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DPI cycle-</source>
        <translation>DPI 循环-</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Config cycle</source>
        <translation>配置循环切换</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dongle cycle</source>
        <translation>接收器循环切换</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fire button</source>
        <translation>连发键</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sniper button</source>
        <translation>狙击键</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Macro switch</source>
        <translation>宏切换</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close window</source>
        <translation>关闭窗口</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lock computer</source>
        <translation>锁定电脑</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Run</source>
        <translation>运行</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show desktop</source>
        <translation>显示桌面</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zoom in</source>
        <translation>放大</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zoom out</source>
        <translation>缩小</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Paste</source>
        <translation>粘贴</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cut</source>
        <translation>剪切</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select all</source>
        <translation>全选</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Disable key</source>
        <translation>禁用按键</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show Battery Level</source>
        <translation>显示电量</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Light mode switch</source>
        <translation>灯效切换</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>AI Quick Access Window</source>
        <translation>AI 快捷窗口</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tavix AI assistant</source>
        <translation>Tavix AI 助手</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Speech recognition</source>
        <translation>语音识别</translation>
    </message>
</context>
<context>
    <name>KeyLevelGauge</name>
    <message>
        <location filename="../../UI/Qml/KeyBoard/TravelDistance/KeyLevelGauge.qml" line="+45"/>
        <source>Key Level Indication</source>
        <translation>按键深度指示</translation>
    </message>
    <message>
        <location line="+107"/>
        <source>Illustration is not displayed correctly,is for reference only</source>
        <translation>示意图可能与实际不符，仅供参考</translation>
    </message>
</context>
<context>
    <name>KeyScanRatePanel</name>
    <message>
        <location filename="../../UI/Qml/Mouse/Parameter/KeyScanRatePanel.qml" line="+12"/>
        <source>Key scan rate</source>
        <translation>按键扫描率</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>How often the mouse checks its buttons. A higher rate answers clicks sooner and uses more battery.</source>
        <translation>鼠标检测按键的频率。频率越高，点击响应越快，耗电也越多。</translation>
    </message>
</context>
<context>
    <name>KeyboardKeyControl</name>
    <message>
        <location filename="../../UI/Qml/Controls/KeyboardKeyControl.qml" line="+125"/>
        <location filename="../../UI/Qml/Controls/KeyPopup.qml" line="+58"/>
        <source>Click:</source>
        <translation>单击：</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Key:</source>
        <translation>按键：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Original Key:</source>
        <translation>原按键：</translation>
    </message>
    <message>
        <location filename="../../UI/Qml/Controls/KeyPopup.qml" line="+15"/>
        <source>Restore</source>
        <translation>恢复</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>Long Press:</source>
        <translation>长按：</translation>
    </message>
</context>
<context>
    <name>LanguagePage</name>
    <message>
        <location filename="../../UI/Qml/SoftwareSettings/LanguagePage.qml" line="+27"/>
        <source>If you want to help us improve the localized translation of your native language, or find an error, or your native language is not here. You can help too with just a few simple steps. Learn more.</source>
        <translation>如果你想帮助我们改进母语的本地化翻译、发现了错误，或这里没有你的母语，只需几个简单步骤即可参与。了解更多。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Language</source>
        <translation>语言</translation>
    </message>
</context>
<context>
    <name>LiftOffDistancePanel</name>
    <message>
        <location filename="../../UI/Qml/Mouse/Parameter/LiftOffDistancePanel.qml" line="+26"/>
        <source>Lift-off distance(mm)</source>
        <translation>抬起高度（毫米）</translation>
    </message>
</context>
<context>
    <name>LiftOffDistancePanel_NETBAR</name>
    <message>
        <location filename="../../UI/Qml/Mouse/Parameter/LiftOffDistancePanel_NETBAR.qml" line="+10"/>
        <source>Lift-off distance(mm)</source>
        <translation>抬起高度（毫米）</translation>
    </message>
</context>
<context>
    <name>LiftOffDistancePanel_XQOLD</name>
    <message>
        <location filename="../../UI/Qml/Mouse/Parameter/LiftOffDistancePanel_XQOLD.qml" line="+11"/>
        <source>Lift-off distance(mm)</source>
        <translation>抬起高度（毫米）</translation>
    </message>
</context>
<context>
    <name>LightDirectionPanel</name>
    <message>
        <location filename="../../UI/Qml/KeyBoard/Lighting/LightDirectionPanel.qml" line="+33"/>
        <source>Light Direction</source>
        <translation>灯光方向</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Up/Down</source>
        <translation>上/下</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left/Right</source>
        <translation>左/右</translation>
    </message>
</context>
<context>
    <name>LightModeGrid</name>
    <message>
        <location filename="../../UI/Qml/KeyBoard/Lighting/LightModeGrid.qml" line="+43"/>
        <source>Lighting Effects</source>
        <translation>灯效</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Backlight</source>
        <translation>背光</translation>
    </message>
</context>
<context>
    <name>LightValuePanel</name>
    <message>
        <location filename="../../UI/Qml/KeyBoard/Lighting/LightValuePanel.qml" line="+25"/>
        <source>Light Speed</source>
        <translation>灯光速度</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Light Brightness</source>
        <translation>灯光亮度</translation>
    </message>
</context>
<context>
    <name>LinearCorrectionPanel</name>
    <message>
        <location filename="../../UI/Qml/Mouse/Parameter/LinearCorrectionPanel.qml" line="+7"/>
        <source>Linear correction</source>
        <translation>直线修正</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Adjust the track deviation and eliminate offset jitter during linear mouse movement</source>
        <translation>修正鼠标直线移动时的轨迹偏差，消除偏移抖动</translation>
    </message>
</context>
<context>
    <name>LoginManager</name>
    <message>
        <location filename="../../app/account/AccountMessages.cpp" line="+33"/>
        <location line="+121"/>
        <source>User does not exist</source>
        <translation>用户不存在</translation>
    </message>
    <message>
        <location line="-120"/>
        <location line="+122"/>
        <source>Incorrect username or password</source>
        <translation>用户名或密码错误</translation>
    </message>
    <message>
        <location line="-121"/>
        <location line="+12"/>
        <location line="+97"/>
        <source>This account is already in use</source>
        <translation>该账号已被使用</translation>
    </message>
    <message>
        <location line="-108"/>
        <location line="+13"/>
        <location line="+27"/>
        <source>Invalid email format</source>
        <translation>邮箱格式无效</translation>
    </message>
    <message>
        <location line="-39"/>
        <source>Account is frozen or has been deactivated</source>
        <translation>账号已冻结或已注销</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Invalid user group parameter</source>
        <translation>用户组参数无效</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Registration failed</source>
        <translation>注册失败</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Passwords do not match</source>
        <translation>两次输入的密码不一致</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+109"/>
        <source>Username cannot be empty</source>
        <translation>用户名不能为空</translation>
    </message>
    <message>
        <location line="-108"/>
        <location line="+106"/>
        <source>Password cannot be empty</source>
        <translation>密码不能为空</translation>
    </message>
    <message>
        <location line="-105"/>
        <source>Phone number length cannot exceed 20 characters</source>
        <translation>手机号长度不能超过 20 个字符</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+21"/>
        <source>Email length cannot exceed 50 characters</source>
        <translation>邮箱长度不能超过 50 个字符</translation>
    </message>
    <message>
        <location line="-20"/>
        <source>Nickname length cannot exceed 50 characters</source>
        <translation>昵称长度不能超过 50 个字符</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Username length cannot exceed 50 characters</source>
        <translation>用户名长度不能超过 50 个字符</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Password length cannot exceed 20 characters</source>
        <translation>密码长度不能超过 20 个字符</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Invalid platform parameter</source>
        <translation>平台参数无效</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+35"/>
        <location line="+16"/>
        <source>Verification code cannot be empty</source>
        <translation>验证码不能为空</translation>
    </message>
    <message>
        <location line="-50"/>
        <location line="+32"/>
        <location line="+4"/>
        <source>Invalid phone or email format</source>
        <translation>手机号或邮箱格式无效</translation>
    </message>
    <message>
        <location line="-35"/>
        <source>Phone number already in use</source>
        <translation>该手机号已被使用</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Username too long</source>
        <translation>用户名过长</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nickname contains sensitive words</source>
        <translation>昵称包含敏感词</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This username is already in use</source>
        <translation>该用户名已被使用</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Verification code sent successfully</source>
        <translation>验证码发送成功</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+18"/>
        <source>Email cannot be empty</source>
        <translation>邮箱不能为空</translation>
    </message>
    <message>
        <location line="-17"/>
        <source>Verification code attempts exceeded (5 times)</source>
        <translation>验证码尝试次数已超限（5 次）</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Too many attempts, please try again later</source>
        <translation>尝试次数过多，请稍后重试</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>System error, please retry</source>
        <translation>系统错误，请重试</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This email is not linked to an account</source>
        <translation>该邮箱未绑定账号</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This phone number is not linked to an account</source>
        <translation>该手机号未绑定账号</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Exceeded verification code sending limit</source>
        <translation>验证码发送次数已超限</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Verification successful</source>
        <translation>验证成功</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>validation failed</source>
        <translation>验证失败</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+16"/>
        <source>Incorrect verification code</source>
        <translation>验证码错误</translation>
    </message>
    <message>
        <location line="-14"/>
        <source>Account temporarily locked due to excessive attempts</source>
        <translation>尝试次数过多，账号已暂时锁定</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Already verified, no need to repeat</source>
        <translation>已验证，无需重复验证</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+15"/>
        <source>Update successful</source>
        <translation>更新成功</translation>
    </message>
    <message>
        <location line="-14"/>
        <location line="+15"/>
        <source>Update failed</source>
        <translation>更新失败</translation>
    </message>
    <message>
        <location line="-14"/>
        <location line="+16"/>
        <source>You are not a member, please register first</source>
        <translation>你还不是会员，请先注册</translation>
    </message>
    <message>
        <location line="-15"/>
        <source>Expired</source>
        <translation>已过期</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Incorrect verification code: Please enter the correct code you previously verified</source>
        <translation>验证码错误：请输入之前验证过的正确验证码</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>New password is the same as the old one</source>
        <translation>新密码不能与旧密码相同</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The passwords you entered do not match</source>
        <translation>两次输入的密码不一致</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>User login timeout</source>
        <translation>用户登录超时</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Incorrect original password</source>
        <translation>原密码错误</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Not scanned</source>
        <translation>未扫码</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+24"/>
        <source>WeChat authorization expired</source>
        <translation>微信授权已过期</translation>
    </message>
    <message>
        <location line="-23"/>
        <location line="+11"/>
        <location line="+14"/>
        <source>Failed to fetch WeChat user info</source>
        <translation>获取微信用户信息失败</translation>
    </message>
    <message>
        <location line="-17"/>
        <source>User ID cannot be empty</source>
        <translation>用户 ID 不能为空</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>User is frozen or deactivated</source>
        <translation>用户已冻结或已注销</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Invalid user</source>
        <translation>无效用户</translation>
    </message>
    <message>
        <location filename="../../app/account/LoginManager.cpp" line="+229"/>
        <location line="+30"/>
        <location line="+247"/>
        <location line="+295"/>
        <source>Data parsing failed</source>
        <translation>数据解析失败</translation>
    </message>
    <message>
        <location line="-447"/>
        <source>Failed to log out</source>
        <translation>退出登录失败</translation>
    </message>
    <message>
        <location line="+90"/>
        <location line="+1"/>
        <source>ReceiveCode network error</source>
        <translation>获取验证码时网络错误</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>VerificationCode post network error</source>
        <translation>提交验证码时网络错误</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>VerificationCode get network error</source>
        <translation>获取验证码时网络错误</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>FindPassword post network error</source>
        <translation>找回密码提交时网络错误</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>FindPassword get network error</source>
        <translation>找回密码获取时网络错误</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>UpdatePassword Network Error:</source>
        <translation>修改密码网络错误：</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>UpdatePassword response Error:</source>
        <translation>修改密码响应错误：</translation>
    </message>
    <message>
        <location line="+281"/>
        <source>WeChat login network error</source>
        <translation>微信登录网络错误</translation>
    </message>
    <message>
        <location line="+76"/>
        <source>Network connection failed</source>
        <translation>网络连接失败</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Server data error</source>
        <translation>服务器数据错误</translation>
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
    <name>MSDpiManager</name>
    <message>
        <location filename="../../app/mouse/MSDpiManager.cpp" line="+406"/>
        <source>Failed to get DPI information</source>
        <translation>获取 DPI 信息失败</translation>
    </message>
    <message>
        <location line="+101"/>
        <source>The DPI levels have not been read from the mouse; reopen the page to read them before changing them</source>
        <translation>尚未从鼠标读取 DPI 档位，请重新打开此页面读取后再修改</translation>
    </message>
    <message>
        <location line="+133"/>
        <source>Failed to set current DPI level</source>
        <translation>设置当前 DPI 档位失败</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Failed to add DPI level</source>
        <translation>添加 DPI 档位失败</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Adding reaches the maximum limit</source>
        <translation>已达到可添加的上限</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Failed to delete DPI level</source>
        <translation>删除 DPI 档位失败</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Keep at least one DPI level</source>
        <translation>请至少保留一个 DPI 档位</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Failed to set DPI value</source>
        <translation>设置 DPI 值失败</translation>
    </message>
    <message>
        <location line="-708"/>
        <source>The DPI level was deleted; the value typed was not written.</source>
        <translation>该 DPI 档位已删除，输入的值未写入。</translation>
    </message>
    <message>
        <location line="+815"/>
        <source>The mouse changed profile; the value typed was not written.</source>
        <translation>鼠标已切换配置，输入的值未写入。</translation>
    </message>
    <message>
        <location line="-813"/>
        <source>The mouse changed DPI level; the value typed was not written.</source>
        <translation>鼠标已切换 DPI 档位，输入的值未写入。</translation>
    </message>
    <message>
        <location line="+811"/>
        <source>The DPI levels could not be read; the value typed was not written.</source>
        <translation>未能读取 DPI 档位，输入的值未写入。</translation>
    </message>
    <message>
        <location line="-254"/>
        <source>The mouse changed profile; the DPI level was not deleted.</source>
        <translation>鼠标已切换配置，DPI 档位未删除。</translation>
    </message>
    <message>
        <location line="-555"/>
        <source>You chose another DPI level; the value typed was not written.</source>
        <translation>你选择了另一个 DPI 档位，输入的值未写入。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You deleted another DPI level; the value typed was not written.</source>
        <translation>你删除了另一个 DPI 档位，输入的值未写入。</translation>
    </message>
    <message>
        <location line="+79"/>
        <source>The DPI levels were written, but choosing the DPI level failed.</source>
        <translation>DPI 档位已写入，但选择 DPI 档位失败。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The mouse took the X values of the DPI levels but refused their Y values; the page shows what it holds.</source>
        <translation>鼠标接受了 DPI 档位的 X 值，但拒绝了其 Y 值；页面显示鼠标当前保存的值。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The mouse changed profile while the DPI levels were written; the page shows what it holds.</source>
        <translation>写入 DPI 档位期间鼠标切换了配置；页面显示鼠标当前保存的值。</translation>
    </message>
    <message>
        <location line="+791"/>
        <source>Failed to independently set DPI for X and Y axes</source>
        <translation>分别设置 X 轴和 Y 轴 DPI 失败</translation>
    </message>
    <message>
        <location line="+89"/>
        <source>Failed to get key information</source>
        <translation>获取按键信息失败</translation>
    </message>
</context>
<context>
    <name>MSPerformanceManager</name>
    <message>
        <location filename="../../app/mouse/MSPerformanceManager.cpp" line="+132"/>
        <source>Failed to get polling rate</source>
        <translation>获取回报率失败</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Failed to set wired rate of return</source>
        <translation>设置有线回报率失败</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>Failed to get Return Rate</source>
        <translation>获取回报率失败</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>获取回报率与模式列表失败</source>
        <translation>获取回报率与模式列表失败</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>模式和回报率设置失败</source>
        <translation>模式和回报率设置失败</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Failed to set RFStrengthSwitch</source>
        <translation>设置射频强度失败</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Failed to set key scan rate</source>
        <translation>设置按键扫描率失败</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Setup failed</source>
        <translation>设置失败</translation>
    </message>
</context>
<context>
    <name>MSRemapManager</name>
    <message>
        <location filename="../../UI/Qml/Component/MsMacroDefinitionPanel.qml" line="+29"/>
        <source>Select a key on the mouse, then bind one of its macros to it</source>
        <translation>请先选择鼠标上的按键，再为其绑定一个宏</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Macro settings</source>
        <translation>宏设置</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Bind</source>
        <translation>绑定</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The mouse has no macros yet. Record one in the macro settings.</source>
        <translation>鼠标还没有宏，请在宏设置中录制一个。</translation>
    </message>
    <message>
        <location filename="../../UI/Qml/Controls/KeysPanel.qml" line="+25"/>
        <source>Disable key</source>
        <translation>禁用按键</translation>
    </message>
    <message>
        <location filename="../../UI/Qml/Mouse/Remap/KeyCombinationPanel.qml" line="+27"/>
        <source>function key</source>
        <translation>功能键</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Key</source>
        <translation>按键</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>You can combine any characters from the right-side keyboard, with a maximum of 2 keys</source>
        <translation>可组合右侧键盘上的任意字符，最多 2 个按键</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You can combine any characters from the right-side keyboard, with a maximum of 3 keys</source>
        <translation>可组合右侧键盘上的任意字符，最多 3 个按键</translation>
    </message>
    <message>
        <location line="+100"/>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <location filename="../../app/mouse/CombinationKeys.cpp" line="+34"/>
        <source>Cannot add more function keys.</source>
        <translation>无法添加更多功能键。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cannot add more standard keyboard keys.</source>
        <translation>无法添加更多标准键盘按键。</translation>
    </message>
    <message>
        <location filename="../../app/mouse/MouseKeyFunctions.cpp" line="+19"/>
        <source>Only the roller supports roller-related functions</source>
        <translation>仅滚轮支持滚轮相关功能</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The roller doesn&apos;t supports macro functions</source>
        <translation>滚轮不支持宏功能</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The roller can&apos;t be set as DPI-related functions</source>
        <translation>滚轮不能设为 DPI 相关功能</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The roller can&apos;t be set as Sniper button</source>
        <translation>滚轮不能设为狙击键</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The roller can&apos;t be set as Fire button</source>
        <translation>滚轮不能设为连发键</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The roller doesn&apos;t supports DIY function</source>
        <translation>滚轮不支持自定义功能</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The roller doesn&apos;t supports Config cycle</source>
        <translation>滚轮不支持配置循环切换</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The roller doesn&apos;t supports Dongle cycle</source>
        <translation>滚轮不支持接收器循环切换</translation>
    </message>
    <message>
        <location filename="../../app/mouse/MSRemapManager.cpp" line="+242"/>
        <location line="+38"/>
        <source>Failed to get key information</source>
        <translation>获取按键信息失败</translation>
    </message>
    <message>
        <location line="+146"/>
        <source>Please retain at least one key as the &quot;Mouse left&quot; function</source>
        <translation>请至少保留一个按键为“鼠标左键”功能</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The combination keys need to be set completely before they can take effect</source>
        <translation>组合键需设置完整后才能生效</translation>
    </message>
    <message>
        <location line="+28"/>
        <location line="+25"/>
        <source>Failed to set key</source>
        <translation>设置按键失败</translation>
    </message>
</context>
<context>
    <name>MSSettingManager</name>
    <message>
        <location filename="../../app/mouse/MSSettingManager.cpp" line="+192"/>
        <source>Fail to set wireless sleep time</source>
        <translation>设置无线休眠时间失败</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Failed to set the low battery warning</source>
        <translation>设置低电量提醒失败</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Factory reset failed</source>
        <translation>恢复出厂设置失败</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Factory reset successful</source>
        <translation>已恢复出厂设置</translation>
    </message>
</context>
<context>
    <name>MTSettingPanel</name>
    <message>
        <location filename="../../UI/Qml/KeyBoard/Remap/MTSettingPanel.qml" line="+47"/>
        <source>Single-click for one key function, long press for another key function</source>
        <translation>单击触发一个按键功能，长按触发另一个按键功能</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Click</source>
        <translation>单击</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Long press</source>
        <translation>长按</translation>
    </message>
</context>
<context>
    <name>MacMouseMoveSpeedSettingPanel</name>
    <message>
        <location filename="../../UI/Qml/Mouse/Parameter/MacMouseMoveSpeedSettingPanel.qml" line="+16"/>
        <source>mac mousemove speed setting</source>
        <translation>Mac 鼠标移动速度设置</translation>
    </message>
</context>
<context>
    <name>MacMouseScrollSpeedSettingPanel</name>
    <message>
        <location filename="../../UI/Qml/Mouse/Parameter/MacMouseScrollSpeedSettingPanel.qml" line="+13"/>
        <source>mac scroll speed setting</source>
        <translation>Mac 滚动速度设置</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Scroll the entire line</source>
        <translation>整行滚动</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Change by the set number of rows per scroll</source>
        <translation>每次滚动按设定的行数变化</translation>
    </message>
</context>
<context>
    <name>MacroElementMenu</name>
    <message>
        <location filename="../../UI/Qml/Component/MacroElementMenu.qml" line="+27"/>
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
        <location filename="../../app/keyremap/MacroManager.cpp" line="+315"/>
        <source>Failed to read macro</source>
        <translation>读取宏失败</translation>
    </message>
    <message>
        <location line="+84"/>
        <source>Number of macros reached the limit</source>
        <translation>宏数量已达上限</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Failed to add macro</source>
        <translation>添加宏失败</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Open the macro before saving it</source>
        <translation>请先打开宏再保存</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Failed to save macro</source>
        <translation>保存宏失败</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Macro name cannot be empty (including spaces, carriage returns, line breaks, or other whitespace characters)</source>
        <translation>宏名称不能为空（包括空格、回车、换行等空白字符）</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+10"/>
        <source>Failed to modify macro name</source>
        <translation>修改宏名称失败</translation>
    </message>
    <message>
        <location line="+27"/>
        <location line="+14"/>
        <source>Failed to delete selected macro</source>
        <translation>删除所选宏失败</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Remapping a blank macro is not supported</source>
        <translation>不支持映射空白宏</translation>
    </message>
    <message>
        <location line="+40"/>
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
        <location line="+7"/>
        <source>Failed to import macro</source>
        <translation>导入宏失败</translation>
    </message>
    <message>
        <location line="+3"/>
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
        <location filename="../../app/keyremap/MacroModel.cpp" line="+228"/>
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
        <location line="+69"/>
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
    <name>MacroSettingPanel</name>
    <message>
        <location filename="../../UI/Qml/KeyBoard/Remap/MacroSettingPanel.qml" line="+29"/>
        <source>New</source>
        <translation>新建</translation>
    </message>
    <message>
        <location line="+82"/>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>The keyboard has no macros yet. Add one and record it in the macro settings.</source>
        <translation>键盘还没有宏，请添加一个并在宏设置中录制。</translation>
    </message>
</context>
<context>
    <name>MacroSettingPopup</name>
    <message>
        <location filename="../../UI/Qml/Component/MacroSettingPopup.qml" line="+108"/>
        <source>Macro settings</source>
        <translation>宏设置</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>New</source>
        <translation>新建</translation>
    </message>
    <message>
        <location filename="../../UI/Qml/Controls/MacroFileButtons.qml" line="+44"/>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Deselect</source>
        <translation>取消选择</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Import</source>
        <translation>导入</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Selected macro will be overwritten after import</source>
        <translation>导入后将覆盖所选宏</translation>
    </message>
    <message>
        <location filename="../../UI/Qml/Component/MacroSettingPopup.qml" line="+113"/>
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
        <location line="+31"/>
        <source>Ignore delays</source>
        <translation>忽略延时</translation>
    </message>
    <message>
        <location line="+24"/>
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
        <location filename="../../UI/Qml/MainView.qml" line="+59"/>
        <location line="+95"/>
        <location line="+581"/>
        <location line="+17"/>
        <source>Confirm</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Upload configuration</source>
        <translation type="vanished">上传配置</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation type="vanished">上传</translation>
    </message>
    <message>
        <location line="-460"/>
        <source>Add new configuration package</source>
        <translation>新建配置</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>rename</source>
        <translation>重命名</translation>
    </message>
    <message>
        <location line="-131"/>
        <source>Delete keyboard configuration</source>
        <translation>删除键盘配置</translation>
    </message>
    <message>
        <location line="+136"/>
        <location line="+10"/>
        <source>Confirm deletion of this configuration file. It will need to be re-added and cannot be recovered</source>
        <translation>确定删除此配置文件？删除后无法恢复，需重新添加</translation>
    </message>
    <message>
        <location line="-146"/>
        <source>Delete mouse configuration</source>
        <translation>删除鼠标配置</translation>
    </message>
    <message>
        <location line="+141"/>
        <source>Cannot delete default configuration</source>
        <translation>无法删除默认配置</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Delete game/app configuration</source>
        <translation>删除游戏/应用配置</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>Log out of community account</source>
        <translation>退出社区账号</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Confirm logout from community account; re-login required.</source>
        <translation>确定退出社区账号？退出后需重新登录。</translation>
    </message>
    <message>
        <location line="+96"/>
        <source>Input is empty</source>
        <translation>输入为空</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Name cannot be empty</source>
        <translation>名称不能为空</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Save zoom ratio</source>
        <translation>保存缩放比例</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Whether to save the zoom ratio</source>
        <translation>是否保存当前缩放比例？</translation>
    </message>
    <message>
        <location line="+106"/>
        <source>Delete cloud profile</source>
        <translation>删除云端配置</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Confirm deletion of this cloud profile. It will need to be re-added and cannot be restored.</source>
        <translation>确定删除此云端配置？删除后无法恢复，需重新添加。</translation>
    </message>
    <message>
        <location line="+81"/>
        <location line="+14"/>
        <source>Prompt</source>
        <translation>提示</translation>
    </message>
    <message>
        <location line="-13"/>
        <source>The system has detected multiple communication failures with the device. Please ensure the device is in 2.4G mode and awake.</source>
        <translation>系统检测到与设备多次通信失败，请确认设备处于 2.4G 模式且已唤醒。</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+14"/>
        <source>Confrim</source>
        <translation>确定</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Device initialization failed. Please try again later.</source>
        <translation>设备初始化失败，请稍后重试。</translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+38"/>
        <source>Driver update log</source>
        <translation>驱动更新日志</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Add app</source>
        <translation>添加应用</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>The application already exists</source>
        <translation>该应用已存在</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The device did not delete this configuration, so it stays in the list.</source>
        <translation>设备未删除此配置，它仍保留在列表中。</translation>
    </message>
    <message>
        <location line="+58"/>
        <location line="+3"/>
        <source>Software updates</source>
        <translation>软件更新</translation>
    </message>
    <message>
        <source>A new version of the program is available. Update now?</source>
        <translation type="vanished">检测到新版本，是否立即更新？</translation>
    </message>
    <message>
        <source>Update</source>
        <translation type="vanished">更新</translation>
    </message>
    <message>
        <location line="-33"/>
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
        <location line="+21"/>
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
    <message>
        <location line="-701"/>
        <source>Firmware update log</source>
        <translation>固件更新日志</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Dongle update log</source>
        <translation>接收器更新日志</translation>
    </message>
</context>
<context>
    <name>MotionSyncPanel</name>
    <message>
        <location filename="../../UI/Qml/Mouse/Parameter/MotionSyncPanel.qml" line="+7"/>
        <source>Motion sync</source>
        <translation>运动同步</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The mouse movement trajectory undergoes algorithmic correction to enhance its smoothness and tracking stability</source>
        <translation>通过算法修正鼠标移动轨迹，提升流畅度和追踪稳定性</translation>
    </message>
</context>
<context>
    <name>MsDpiPage</name>
    <message>
        <location filename="../../UI/Qml/Mouse/MsDpiPage.qml" line="+74"/>
        <source>Resolution in use</source>
        <translation>当前分辨率</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Level %1 of %2</source>
        <translation>第 %1 档，共 %2 档</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>DPI levels</source>
        <translation>DPI 档位</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 of at most %2</source>
        <translation>%1 个，最多 %2 个</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Resolution of level %1</source>
        <translation>第 %1 档分辨率</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Separate X and Y</source>
        <translation>X/Y 轴分别设置</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>The mouse takes %1 to %2 DPI. Drag the slider, pick a value under it, step with − and +, or type a value: it is set to the nearest one the mouse takes.</source>
        <translation>鼠标支持 %1 至 %2 DPI。拖动滑块、选择下方的数值、用 − 和 + 调整，或直接输入数值：将设为鼠标支持的最接近的值。</translation>
    </message>
</context>
<context>
    <name>MsFirmwarePanel</name>
    <message>
        <location filename="../../UI/Qml/Mouse/Setting/MsFirmwarePanel.qml" line="+37"/>
        <source>Current Version: </source>
        <translation>当前版本：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Reading…</source>
        <translation>读取中…</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Update log</source>
        <translation>更新日志</translation>
    </message>
</context>
<context>
    <name>MsLowBatteryPanel</name>
    <message>
        <location filename="../../UI/Qml/Mouse/Setting/MsLowBatteryPanel.qml" line="+12"/>
        <source>Low Battery Warning</source>
        <translation>低电量提醒</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The mouse lighting effects will flash frequently to indicate a low battery</source>
        <translation>电量低时鼠标灯效会频繁闪烁提醒</translation>
    </message>
</context>
<context>
    <name>MsOverviewPanel</name>
    <message>
        <location filename="../../UI/Qml/Overview/MsOverviewPanel.qml" line="+42"/>
        <source>Basic</source>
        <translation>基础</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>DPI</source>
        <translation>DPI</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Software settings</source>
        <translation>软件设置</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>OLED settings</source>
        <translation>OLED 设置</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Remap</source>
        <translation>按键</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Parameter</source>
        <translation>参数</translation>
    </message>
</context>
<context>
    <name>MsParameterManager</name>
    <message>
        <location filename="../../app/mouse/MsParameterManager.cpp" line="+71"/>
        <source>Failed to set Motion Sync</source>
        <translation>设置运动同步失败</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Failed to set Linear Correction</source>
        <translation>设置直线修正失败</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Failed to set Ripple Correction</source>
        <translation>设置纹波修正失败</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Failed to set Glass Over</source>
        <translation>设置玻璃追踪失败</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Failed to set Sensor Angle</source>
        <translation>设置传感器角度失败</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Failed to set Silent Height</source>
        <translation>设置静默高度失败</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Failed to set BtnPress Delay</source>
        <translation>设置按下防抖延时失败</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Failed to set BtnLift Delay</source>
        <translation>设置抬起防抖延时失败</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Failed to set Wireless8KSwitch</source>
        <translation>设置无线 8K 开关失败</translation>
    </message>
    <message>
        <location line="+92"/>
        <source>Failed to obtain parameter list information</source>
        <translation>获取参数列表信息失败</translation>
    </message>
    <message>
        <location line="+119"/>
        <source>Failed to set wired rate of return</source>
        <translation>设置有线回报率失败</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Failed to set wireless rate of return</source>
        <translation>设置无线回报率失败</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Failed to get Return Rate</source>
        <translation>获取回报率失败</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Failed to set DC Switch</source>
        <translation>设置 DC 开关失败</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Failed to set the pointer speed</source>
        <translation>设置指针速度失败</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Failed to set the scroll speed</source>
        <translation>设置滚动速度失败</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Failed to set the scroll mode</source>
        <translation>设置滚动模式失败</translation>
    </message>
</context>
<context>
    <name>MsParameterPage</name>
    <message>
        <source>No parameters to set</source>
        <translation type="vanished">没有可设置的参数</translation>
    </message>
    <message>
        <source>This mouse has no sensor or button parameters that can be set here.</source>
        <translation type="vanished">此鼠标没有可在此设置的传感器或按键参数。</translation>
    </message>
    <message>
        <location filename="../../UI/Qml/Mouse/MsParameterPage.qml" line="+100"/>
        <source>Not set on this page</source>
        <translation>不在此页设置</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This mouse&apos;s sensor and button parameters are not changed here. The device overview lists their current values.</source>
        <translation>此鼠标的传感器和按键参数不在此处更改。设备概览中列出了它们的当前值。</translation>
    </message>
</context>
<context>
    <name>MsPerformanceTestPage</name>
    <message>
        <location filename="../../UI/Qml/Mouse/MsPerformanceTestPage.qml" line="+17"/>
        <source>Office</source>
        <translation>办公</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Balance</source>
        <translation>均衡</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Fire</source>
        <translation>火力</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Hyper core</source>
        <translation>超核</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gaming hyper core</source>
        <translation>电竞超核</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Fury gaming</source>
        <translation>狂暴电竞</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Sensor mode at each polling rate</source>
        <translation>各回报率下的传感器模式</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>As the mouse reported them.</source>
        <translation>按鼠标上报的数据显示。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The mouse did not report its sensor modes.</source>
        <translation>鼠标未上报其传感器模式。</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Mode %1</source>
        <translation>模式 %1</translation>
    </message>
</context>
<context>
    <name>MsProductColorPanel</name>
    <message>
        <location filename="../../UI/Qml/Mouse/Setting/MsProductColorPanel.qml" line="+13"/>
        <source>Product color display</source>
        <translation>产品颜色展示</translation>
    </message>
</context>
<context>
    <name>MsRfStrengthPanel</name>
    <message>
        <location filename="../../UI/Qml/Mouse/Setting/MsRfStrengthPanel.qml" line="+11"/>
        <source>RF strategy</source>
        <translation>射频策略</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Maximum RF keeps the link steady in a crowded radio environment at some cost in battery life.</source>
        <translation>最大射频可在无线信号拥挤的环境中保持连接稳定，但会略微缩短续航。</translation>
    </message>
</context>
<context>
    <name>MsSettingPage</name>
    <message>
        <location filename="../../UI/Qml/Mouse/MsSettingPage.qml" line="+87"/>
        <source>Firmware Update</source>
        <translation>固件更新</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Dongle Firmware Update</source>
        <translation>接收器固件更新</translation>
    </message>
    <message>
        <location line="+36"/>
        <location line="+19"/>
        <source>Factory reset</source>
        <translation>恢复出厂设置</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All personalized settings will be deleted. Are you sure you want to factory reset?</source>
        <translation>所有个性化设置都将被删除，确定要恢复出厂设置吗？</translation>
    </message>
</context>
<context>
    <name>MsSleepTimePanel</name>
    <message>
        <location filename="../../UI/Qml/Mouse/Setting/MsSleepTimePanel.qml" line="+24"/>
        <source>Wireless Sleep Time</source>
        <translation>无线休眠时间</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The mouse will enter sleep mode if not used within the specified time</source>
        <translation>鼠标在指定时间内未使用将进入休眠</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Ultra Performance Mode uses high power for full-speed scanning. Keep standby time under 15 minutes to save battery.</source>
        <translation>极致性能模式以高功耗全速扫描，建议将待机时间保持在 15 分钟以内以节省电量。</translation>
    </message>
    <message>
        <location line="+20"/>
        <location line="+58"/>
        <location line="+11"/>
        <source>min</source>
        <translation>分钟</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>After turning off, the mouse will no longer automatically enter sleep mode</source>
        <translation>关闭后，鼠标将不再自动进入休眠</translation>
    </message>
</context>
<context>
    <name>OverviewBusy</name>
    <message>
        <location filename="../../UI/Qml/Overview/OverviewBusy.qml" line="+15"/>
        <source>Reading the device…</source>
        <translation>正在读取设备…</translation>
    </message>
</context>
<context>
    <name>OverviewManager</name>
    <message>
        <location filename="../../app/overview/OverviewBasics.cpp" line="+16"/>
        <source>Wireless</source>
        <translation>无线</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wired</source>
        <translation>有线</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Factory Config</source>
        <translation>出厂配置</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>User Config</source>
        <translation>用户配置</translation>
    </message>
    <message>
        <location line="+98"/>
        <location line="+33"/>
        <source>Model</source>
        <translation>型号</translation>
    </message>
    <message>
        <location line="-32"/>
        <location line="+33"/>
        <source>Configuration</source>
        <translation>配置</translation>
    </message>
    <message>
        <location line="-32"/>
        <location line="+33"/>
        <source>Connection type</source>
        <translation>连接方式</translation>
    </message>
    <message>
        <location line="-32"/>
        <source>Mouse firmware version</source>
        <translation>鼠标固件版本</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+32"/>
        <source>Dongle firmware version</source>
        <translation>接收器固件版本</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Keyboard firmware version</source>
        <translation>键盘固件版本</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Win lock</source>
        <translation>Win 键锁定</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../../app/overview/OverviewParameters.cpp" line="+49"/>
        <source>On</source>
        <translation>开</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../../app/overview/OverviewParameters.cpp" line="+0"/>
        <source>Off</source>
        <translation>关</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Wireless sleep time</source>
        <translation>无线休眠时间</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../app/overview/OverviewParameters.cpp" line="+179"/>
        <source>Polling rate</source>
        <translation>回报率</translation>
    </message>
    <message>
        <location filename="../../app/overview/OverviewRemap.cpp" line="+66"/>
        <source>Custom Key</source>
        <translation>自定义按键</translation>
    </message>
    <message>
        <location line="+105"/>
        <source>(macro)</source>
        <translation>（宏）</translation>
    </message>
    <message>
        <location filename="../../app/overview/OverviewLighting.cpp" line="+79"/>
        <source>Lighting effect</source>
        <translation>灯效</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+69"/>
        <source>Brightness</source>
        <translation>亮度</translation>
    </message>
    <message>
        <location line="-68"/>
        <source>Speed</source>
        <translation>速度</translation>
    </message>
    <message>
        <location filename="../../app/overview/OverviewParameters.cpp" line="-134"/>
        <source>Number of gears</source>
        <translation>档位数量</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Current gear</source>
        <translation>当前档位</translation>
    </message>
    <message>
        <location line="+98"/>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <location line="-26"/>
        <source>Maximum RF</source>
        <translation>最大射频</translation>
    </message>
    <message>
        <location line="-129"/>
        <source>Efficient protocol turbo</source>
        <translation>高效协议加速</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Initial protocol</source>
        <translation>初始协议</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Office</source>
        <translation>办公</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Balance</source>
        <translation>均衡</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fire</source>
        <translation>火力</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Hyper core</source>
        <translation>超核</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gaming hyper core</source>
        <translation>电竞超核</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Fury gaming</source>
        <translation>狂暴电竞</translation>
    </message>
    <message>
        <location line="+123"/>
        <source>Adaptive</source>
        <translation>自适应</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>Mode</source>
        <translation>模式</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Communication
protocol</source>
        <translation>通信协议</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Key scan rate</source>
        <translation>按键扫描率</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>RF strategy</source>
        <translation>射频策略</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Motion sync</source>
        <translation>运动同步</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Linear correction</source>
        <translation>直线修正</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ripple correction</source>
        <translation>纹波修正</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lift-off distance(mm)</source>
        <translation>抬起高度（毫米）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Buttons press debounce delay</source>
        <translation>按键按下防抖延时</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Buttons lift debounce delay</source>
        <translation>按键抬起防抖延时</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Glass track technology</source>
        <translation>玻璃追踪技术</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sensor angle</source>
        <translation>传感器角度</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+25"/>
        <source>Pointer speed</source>
        <translation>指针速度</translation>
    </message>
    <message>
        <location line="-24"/>
        <location line="+25"/>
        <source>Roller speed</source>
        <translation>滚轮速度</translation>
    </message>
    <message>
        <location line="-24"/>
        <source>Sleep time</source>
        <translation>休眠时间</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Scroll one page</source>
        <translation>滚动一页</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Scroll </source>
        <translation>滚动 </translation>
    </message>
    <message>
        <location line="+0"/>
        <source> lines</source>
        <translation> 行</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Automatic</source>
        <translation>自动</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Manual</source>
        <translation>手动</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Current version</source>
        <translation>当前版本</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Window mode</source>
        <translation>窗口模式</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Automatic startup</source>
        <translation>开机自启动</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Notification</source>
        <translation>通知</translation>
    </message>
</context>
<context>
    <name>OverviewTabs</name>
    <message>
        <location filename="../../UI/Qml/Overview/OverviewTabs.qml" line="+15"/>
        <source>Mouse</source>
        <translation>鼠标</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Station</source>
        <translation>底座</translation>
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
    <name>PollingRatePanel</name>
    <message>
        <location filename="../../UI/Qml/Mouse/Performance/PollingRatePanel.qml" line="+15"/>
        <source>Polling rate</source>
        <translation>回报率</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>How often the mouse reports its movement to the computer. Higher rates feel smoother and use more battery.</source>
        <translation>鼠标向电脑报告移动的频率。频率越高越流畅，耗电也越多。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Reading…</source>
        <translation>读取中…</translation>
    </message>
</context>
<context>
    <name>PollingRatePanel_XQOLD</name>
    <message>
        <location filename="../../UI/Qml/Mouse/Parameter/PollingRatePanel_XQOLD.qml" line="+19"/>
        <source>OTA type 8000HZ</source>
        <translation>OTA 8000Hz</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Enabling OTA 8000HZ reporting rate may cause abnormal mouse operation due to computer configuration and CPU resource usage. Please use it with caution (this function speeds up the native wireless 4K chip to 8K)</source>
        <translation>开启 OTA 8000Hz 回报率后，受电脑配置和 CPU 占用影响，鼠标可能工作异常，请谨慎使用（此功能将原生无线 4K 芯片提速至 8K）</translation>
    </message>
</context>
<context>
    <name>ProfileSettingPanel</name>
    <message>
        <location filename="../../UI/Qml/KeyBoard/Remap/ProfileSettingPanel.qml" line="+16"/>
        <source>Previous profile</source>
        <translation>上一个配置</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Next profile</source>
        <translation>下一个配置</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>You can complete the standard key remapping by either clicking the virtual key above then selecting a configuration from the right, or by dragging a character from the right to the virtual key above</source>
        <translation>点击上方的虚拟按键后在右侧选择配置，或将右侧字符拖到上方的虚拟按键上，即可完成标准按键映射</translation>
    </message>
    <message>
        <location line="+78"/>
        <source>It is recommended to set shortcut keys with the same function in multiple configurations at the same time to avoid using shortcut keys to switch from configuration A to configuration B and being unable to use shortcut keys to switch back.</source>
        <translation>建议在多个配置中同时设置相同功能的快捷键，以免用快捷键从配置 A 切换到配置 B 后无法再用快捷键切换回来。</translation>
    </message>
</context>
<context>
    <name>ProgramEnd</name>
    <message>
        <location filename="../../app/shell/ProgramEnd.cpp" line="+41"/>
        <source>A profile is being written to the device. The program closes when the profile write is done.</source>
        <translation>正在向设备写入配置。配置写入完成后程序将关闭。</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Close the program</source>
        <translation>关闭程序</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A profile is still being written to the device. Stop it and close the program now? The device will hold part of the profile.</source>
        <translation>仍在向设备写入配置。现在停止写入并关闭程序吗？设备将只保存部分配置。</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The program was closed before the profile write was done</source>
        <translation>配置写入完成前程序已关闭</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Profile write</source>
        <translation>配置写入</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The last profile write was cut when the program ended: %1 of %2 parts written to %3; the device holds part of the profile; write it again.</source>
        <translation>上次程序结束时配置写入被中断：已向 %3 写入 %2 部分中的 %1 部分；设备只保存了部分配置；请重新写入。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The last profile write to %1 ended short as the program closed. %2</source>
        <translation>程序关闭时，上次向 %1 写入的配置未能完整写入。%2</translation>
    </message>
</context>
<context>
    <name>ProgressDialog</name>
    <message>
        <location filename="../../UI/Qml/Controls/ProgressDialog.qml" line="+14"/>
        <source>Syncing configuration</source>
        <translation>正在同步配置</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>Keep the device connected until the configuration has been transferred.</source>
        <translation>配置传输完成前，请保持设备连接。</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <location filename="../../app/shell/firmware/FirmwareUpdateLog.cpp" line="+26"/>
        <source>（</source>
        <translation>（</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>）</source>
        <translation>）</translation>
    </message>
</context>
<context>
    <name>QrCodeWeixin</name>
    <message>
        <location filename="../../UI/Qml/SoftwareSettings/QrCodeWeixin.qml" line="+22"/>
        <source>knew</source>
        <translation>知道了</translation>
    </message>
</context>
<context>
    <name>RSSettingPanel</name>
    <message>
        <location filename="../../UI/Qml/KeyBoard/Remap/RSSettingPanel.qml" line="+39"/>
        <source>Add two keys to bind from the preview above</source>
        <translation>从上方预览中添加两个要绑定的按键</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Set the actuation points for the two bound keys. When both keys reach the actuation height, the RS function activates. The key closer to bottoming out triggers first, while the other is released. Upon full bottoming out, both keys trigger simultaneously.</source>
        <translation>为两个绑定的按键设置触发点。两个按键都达到触发高度时，RS 功能生效：更接近按到底的按键先触发，另一个按键释放；两个按键都按到底时同时触发。</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>Quick trigger</source>
        <translation>快速触发</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Once enabled, it will take effect along with the RT function; you can go to &quot;Travel&quot; page to adjust the sensitivity of the RT function</source>
        <translation>开启后将与 RT 功能一同生效，可前往“键程”页面调整 RT 灵敏度</translation>
    </message>
</context>
<context>
    <name>ReadDataHandler</name>
    <message>
        <location filename="../../app/dataengine/KeyboardReaders.cpp" line="+156"/>
        <source>The device did not enter demo mode.</source>
        <translation>设备未进入演示模式。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The device did not leave demo mode.</source>
        <translation>设备未退出演示模式。</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>The device did not take the WASD shake setting.</source>
        <translation>设备未接受 WASD 防抖设置。</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>The device did not switch to the profile.</source>
        <translation>设备未切换到该配置。</translation>
    </message>
    <message>
        <location line="-134"/>
        <source>Failed to read macros</source>
        <translation>读取宏失败</translation>
    </message>
    <message>
        <location filename="../../app/dataengine/ProfileRuns.cpp" line="+39"/>
        <source>The device has no settings to read.</source>
        <translation>该设备没有可读取的设置。</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The profile holds no settings this device takes.</source>
        <translation>该配置中没有适用于此设备的设置。</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The device switched to another configuration while the profile was written; that configuration got none of it</source>
        <translation>写入配置文件时设备切换到了另一个配置；该配置未写入任何内容</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The device switched to another configuration while the profile was read; nothing was saved or uploaded</source>
        <translation>读取配置文件时设备切换到了另一个配置；未保存或上传任何内容</translation>
    </message>
    <message>
        <location line="+8"/>
        <location filename="../../app/dataengine/ReadDataHandler.cpp" line="+1056"/>
        <source>No device is connected.</source>
        <translation>未连接设备。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Another profile transfer is in progress.</source>
        <translation>另一个配置正在传输中。</translation>
    </message>
    <message>
        <location line="+142"/>
        <source>The profile was written whole; the device then switched to another configuration.</source>
        <translation>配置文件已完整写入；随后设备切换到了另一个配置。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Write failed</source>
        <translation>写入失败</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1: %2 of %3 parts written; the device holds part of the profile;</source>
        <translation>%1：已写入 %2/%3 个部分；设备中保存了部分配置文件；</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1: %2 of %3 parts written; the device may hold part of the profile;</source>
        <translation>%1：已写入 %2/%3 个部分；设备中可能保存了部分配置文件；</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 write it again when it is back.</source>
        <translation>%1设备恢复连接后请重新写入。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 write the profile again.</source>
        <translation>%1请重新写入配置文件。</translation>
    </message>
    <message>
        <location filename="../../app/dataengine/ReadDataHandler.cpp" line="-865"/>
        <source>The program is closing.</source>
        <translation>程序正在关闭。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The program ended before the profile transfer was done</source>
        <translation>配置传输完成前程序已结束</translation>
    </message>
    <message>
        <location line="+110"/>
        <location line="+279"/>
        <location line="+86"/>
        <source>The device changed before the request was served.</source>
        <translation>请求处理前设备已切换。</translation>
    </message>
    <message>
        <location line="-277"/>
        <source>The device is being upgraded or paired; the profile was not written.</source>
        <translation>设备正在升级或配对；配置文件未写入。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The device is being upgraded or paired; the profile was not read.</source>
        <translation>设备正在升级或配对；配置文件未读取。</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>The device was disconnected.</source>
        <translation>设备已断开连接。</translation>
    </message>
    <message>
        <source>The device switched to another configuration while the profile was written</source>
        <translation type="vanished">写入配置文件时设备切换到了另一个配置</translation>
    </message>
    <message>
        <location line="+519"/>
        <source>A profile is still being written to the device; the new one was not written. Try again when it is done.</source>
        <translation>设备仍在写入配置文件；新的配置文件未写入。请在完成后重试。</translation>
    </message>
</context>
<context>
    <name>ReportRatePanel</name>
    <message>
        <location filename="../../UI/Qml/Mouse/Parameter/Controls/ReportRatePanel.qml" line="+13"/>
        <source>Polling rate</source>
        <translation>回报率</translation>
    </message>
</context>
<context>
    <name>RfStrategyControl</name>
    <message>
        <location filename="../../UI/Qml/Mouse/Performance/Controls/RfStrategyControl.qml" line="+12"/>
        <source>Adaptive</source>
        <translation>自适应</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Maximum RF</source>
        <translation>最大射频</translation>
    </message>
</context>
<context>
    <name>RippleCorrectionPanel</name>
    <message>
        <location filename="../../UI/Qml/Mouse/Parameter/RippleCorrectionPanel.qml" line="+7"/>
        <source>Ripple correction</source>
        <translation>纹波修正</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Adjust the jitter of the mouse under high DPI to smoothly control the movement speed</source>
        <translation>调整高 DPI 下的鼠标抖动，平稳控制移动速度</translation>
    </message>
</context>
<context>
    <name>SOCDSettingPanel</name>
    <message>
        <location filename="../../UI/Qml/KeyBoard/Remap/SOCDSettingPanel.qml" line="+15"/>
        <source>Subsequently overwrite</source>
        <translation>后按优先</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The key pressed later triggers first, while the key pressed earlier is released. The key pressed earlier must be fully released and pressed again to trigger anew.</source>
        <translation>后按下的按键优先触发，先按下的按键释放。先按下的按键需完全松开后再次按下才能重新触发。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Absolute priority trigger</source>
        <translation>绝对优先触发</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>One of the keys can be selected for absolute priority triggering. Regardless of the state of the unselected key, the selected key will always trigger first when pressed</source>
        <translation>可选择其中一个按键为绝对优先触发。无论另一个按键处于何种状态，按下所选按键时总是优先触发</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Conflict</source>
        <translation>互斥</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>When both keys are pressed simultaneously, neither will trigger. Once one key is fully released, the other key will trigger.</source>
        <translation>两个按键同时按下时都不触发；其中一个按键完全松开后，另一个按键触发。</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Add two keys to bind from the preview above</source>
        <translation>从上方预览中添加两个要绑定的按键</translation>
    </message>
    <message>
        <location line="+105"/>
        <source>Quick trigger</source>
        <translation>快速触发</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Once enabled, it will take effect along with the RT function; you can go to &quot;Travel&quot; page to adjust the sensitivity of the RT function</source>
        <translation>开启后将与 RT 功能一同生效，可前往“键程”页面调整 RT 灵敏度</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Both keys trigger simultaneously when fully bottomed out</source>
        <translation>两个按键都按到底时同时触发</translation>
    </message>
</context>
<context>
    <name>SensorAnglePanel</name>
    <message>
        <location filename="../../UI/Qml/Mouse/Parameter/SensorAnglePanel.qml" line="+20"/>
        <source>Sensor angle</source>
        <translation>传感器角度</translation>
    </message>
</context>
<context>
    <name>SensorModePanel</name>
    <message>
        <location filename="../../UI/Qml/Mouse/Performance/SensorModePanel.qml" line="+15"/>
        <source>Fury gaming</source>
        <translation>狂暴电竞</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gaming hyper core</source>
        <translation>电竞超核</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hyper core</source>
        <translation>超核</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fire</source>
        <translation>火力</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Balance</source>
        <translation>均衡</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Office</source>
        <translation>办公</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Low Power</source>
        <translation>低功耗</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>High Performance</source>
        <translation>高性能</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Corded Gaming</source>
        <translation>有线游戏</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sensor mode</source>
        <translation>传感器模式</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Each mode works at the polling rates it suits; the others are greyed out.</source>
        <translation>每种模式仅在适合的回报率下可用，其余回报率显示为灰色。</translation>
    </message>
</context>
<context>
    <name>SettingsPageManager</name>
    <message>
        <source>Failed to read this profile&apos;s settings</source>
        <translation type="vanished">读取此配置的设置失败</translation>
    </message>
</context>
<context>
    <name>ShownValues</name>
    <message>
        <location filename="../../app/keyboard/KBPerformanceManager.cpp" line="-181"/>
        <source>Failed to read this profile&apos;s performance mode</source>
        <translation>读取此配置的性能模式失败</translation>
    </message>
    <message>
        <location filename="../../app/shell/SettingsPageManager.cpp" line="+21"/>
        <source>Failed to read this profile&apos;s settings</source>
        <translation>读取此配置的设置失败</translation>
    </message>
</context>
<context>
    <name>SideLightingEffectsPanel</name>
    <message>
        <location filename="../../UI/Qml/KeyBoard/Lighting/SideLightingEffectsPanel.qml" line="+20"/>
        <source>Lighting Effects</source>
        <translation>灯效</translation>
    </message>
    <message>
        <location line="+81"/>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>SoftwareUpdatePopup</name>
    <message>
        <location filename="../../UI/Qml/Controls/SoftwareUpdatePopup.qml" line="+13"/>
        <source>New version detected!</source>
        <translation>检测到新版本！</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Hi, would you like to update the Orvel driver software now? This update mainly includes the following features:</source>
        <translation>你好，要立即更新 Orvel 驱动软件吗？本次更新主要包括以下内容：</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Latest version: </source>
        <translation>最新版本：</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Maybe later</source>
        <translation>稍后再说</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Update now</source>
        <translation>立即更新</translation>
    </message>
</context>
<context>
    <name>StationOverviewManager</name>
    <message>
        <location filename="../../app/overview/StationOverviewManager.cpp" line="+26"/>
        <source>Wired</source>
        <translation>有线</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wireless</source>
        <translation>无线</translation>
    </message>
    <message>
        <location line="+123"/>
        <source>Model</source>
        <translation>型号</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Connection type</source>
        <translation>连接方式</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Station firmware version</source>
        <translation>底座固件版本</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Speed</source>
        <translation>速度</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Brightness</source>
        <translation>亮度</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Lighting</source>
        <translation>灯光</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>ON</source>
        <translation>开</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>OFF</source>
        <translation>关闭</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+14"/>
        <source>Lighting effect</source>
        <translation>灯效</translation>
    </message>
    <message>
        <location line="-12"/>
        <source>Charging status</source>
        <translation>充电状态</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Atmosphere light</source>
        <translation>氛围灯</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Charging light</source>
        <translation>充电灯</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Screen brightness</source>
        <translation>屏幕亮度</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Number of images</source>
        <translation>图片数量</translation>
    </message>
</context>
<context>
    <name>StationOverviewPanel</name>
    <message>
        <location filename="../../UI/Qml/Overview/StationOverviewPanel.qml" line="+34"/>
        <source>Basic</source>
        <translation>基础</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Light strip</source>
        <translation>灯带</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Nameplate light</source>
        <translation>铭牌灯</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Screen</source>
        <translation>屏幕</translation>
    </message>
</context>
<context>
    <name>SwitchView</name>
    <message>
        <source>No device connected</source>
        <translation type="vanished">未连接设备</translation>
    </message>
    <message>
        <source>Connect a device with its cable or through its receiver. It shows here as soon as it is found.</source>
        <translation type="vanished">请通过数据线或接收器连接设备，检测到后会立即在此显示。</translation>
    </message>
    <message>
        <location filename="../../UI/Qml/Component/SwitchView.qml" line="+186"/>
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
        <location filename="../../app/shell/SystemTrayIcon.cpp" line="+31"/>
        <source>Factory Config</source>
        <translation>出厂配置</translation>
    </message>
</context>
<context>
    <name>TGLSettingPanel</name>
    <message>
        <location filename="../../UI/Qml/KeyBoard/Remap/TGLSettingPanel.qml" line="+37"/>
        <source>Single-click the key to toggle continuous trigger on/off, while a long press triggers continuously until the key is released</source>
        <translation>单击按键切换连续触发的开/关，长按则持续触发直到松开按键</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Toggle switch/Continuous trigger</source>
        <translation>切换开关/连续触发</translation>
    </message>
</context>
<context>
    <name>ThemePage</name>
    <message>
        <location filename="../../UI/Qml/SoftwareSettings/ThemePage.qml" line="+17"/>
        <source>Theme</source>
        <translation>主题</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Light</source>
        <translation>浅色</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Dark</source>
        <translation>深色</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Use system theme</source>
        <translation>跟随系统主题</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>(Adjust window display size)</source>
        <translation>（调整窗口显示大小）</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Window size</source>
        <translation>窗口大小</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Automatic</source>
        <translation>自动</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Manual</source>
        <translation>手动</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>Confirm</source>
        <translation>确定</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Homepage Advertisement Display</source>
        <translation>首页广告展示</translation>
    </message>
</context>
<context>
    <name>TravelDistancePage</name>
    <message>
        <location filename="../../UI/Qml/KeyBoard/TravelDistance/TravelDistancePage.qml" line="+171"/>
        <source>When the initial trigger value is less than 0.15mm,false triggering and automatic triggering may occur.Please set it carefully; it is recommended to be greater than 0.15mm.</source>
        <translation>初始触发值小于 0.15mm 时，可能出现误触发和自动触发，请谨慎设置，建议大于 0.15mm。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>When the RT value is less than 0.1mm, your finger may vibrate slightly causing continuous failure to trigger. Please set it carefully; it is recommended to be greater than 0.1mm.</source>
        <translation>RT 值小于 0.1mm 时，手指的轻微抖动可能导致持续无法触发，请谨慎设置，建议大于 0.1mm。</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Calibration</source>
        <translation>校准</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>Set trigger stroke</source>
        <translation>设置触发键程</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Initial trigger stroke</source>
        <translation>初始触发键程</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>RT mode</source>
        <translation>RT 模式</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Dynamically adjust trigger and reset travel based on the intent of pressing or releasing the key</source>
        <translation>根据按下或松开按键的意图，动态调整触发和重置键程</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Bottom dead zone</source>
        <translation>底部死区</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Automatically limit the bottom lift reset stroke to enhance stability and prevent disconnection.</source>
        <translation>自动限制底部抬起的重置键程，提升稳定性，防止断触。</translation>
    </message>
    <message>
        <location line="+67"/>
        <source>RT trigger sensitivity</source>
        <translation>RT 触发灵敏度</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Keys actuate at set sensitivity and can be re-actuated at reset points.</source>
        <translation>按键按设定的灵敏度触发，并可在重置点再次触发。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>RT reset sensitivity</source>
        <translation>RT 重置灵敏度</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reset the key at the set sensitivity.</source>
        <translation>按设定的灵敏度重置按键。</translation>
    </message>
    <message>
        <location line="+107"/>
        <source>Allows RT sensitivity and trigger distance of less than 0.1mm</source>
        <translation>允许 RT 灵敏度和触发距离小于 0.1mm</translation>
    </message>
    <message>
        <location line="+92"/>
        <source>RT toggle key</source>
        <translation>RT 切换键</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Customize</source>
        <translation>自定义</translation>
    </message>
</context>
<context>
    <name>TrayIconMenu</name>
    <message>
        <location filename="../../UI/Qml/TrayIconMenu.qml" line="+52"/>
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
    <name>UltraFastScanningPage</name>
    <message>
        <location filename="../../UI/Qml/KeyBoard/Performance/UltraFastScanningPage.qml" line="+22"/>
        <source>Hyper Core</source>
        <translation>超核</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ultra-high frequency power, extreme performance release</source>
        <translation>超高频动力，极致性能释放</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Fire</source>
        <translation>火力</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>High-frequency power, unleashing top-tier gaming performance</source>
        <translation>高频动力，释放顶级游戏性能</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Standard</source>
        <translation>标准</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Balanced power, efficient performance</source>
        <translation>均衡功耗，高效性能</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>*Performance mode adjusts the keyboard response speed, more &apos;S&apos; means lower delay.</source>
        <translation>*性能模式用于调整键盘响应速度，“S”越多，延迟越低。</translation>
    </message>
    <message>
        <location line="+98"/>
        <source>WASD performance: </source>
        <translation>WASD 性能：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Other keys&apos; performance: </source>
        <translation>其他按键性能：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Maximum battery life with light off: </source>
        <translation>关灯时最长续航：</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Auto-on for wired or charging</source>
        <translation>有线或充电时自动开启</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>In wireless mode, after connecting the power cable, there is an automatic mode switch with ~5 seconds delay.</source>
        <translation>无线模式下连接电源线后，约 5 秒后会自动切换模式。</translation>
    </message>
</context>
<context>
    <name>UpdateLogPopup</name>
    <message>
        <location filename="../../UI/Qml/Controls/UpdateLogPopup.qml" line="+30"/>
        <source>New version</source>
        <translation>新版本</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Latest version</source>
        <translation>最新版本</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Loading the update log…</source>
        <translation>正在加载更新日志…</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Update now</source>
        <translation>立即更新</translation>
    </message>
</context>
<context>
    <name>UpdatePassword</name>
    <message>
        <location filename="../../UI/Qml/Account/UpdatePassword.qml" line="+31"/>
        <source>update password</source>
        <translation>修改密码</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Please enter the original password</source>
        <translation>请输入原密码</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Please enter the newPassword</source>
        <translation>请输入新密码</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Please confirm the newPassword</source>
        <translation>请确认新密码</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>confirm</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>UploadConfigPopup</name>
    <message>
        <location filename="../../UI/Qml/Configure/UploadConfigPopup.qml" line="+29"/>
        <source>Upload the current profile</source>
        <translation>上传当前配置</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Device model</source>
        <translation>设备型号</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Profile name</source>
        <translation>配置名称</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Confirm upload</source>
        <translation>确认上传</translation>
    </message>
</context>
<context>
    <name>UserCenter</name>
    <message>
        <location filename="../../UI/Qml/UserCenter.qml" line="+101"/>
        <source>:）Cloud Backup, Easily Manage Your Configuration Files</source>
        <translation>:）云端备份，轻松管理你的配置文件</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Register</source>
        <translation>注册</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Account login</source>
        <translation>账号登录</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Account registration</source>
        <translation>账号注册</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Scan code</source>
        <translation>扫码</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>Use WeChat scan to log in and bind</source>
        <translation>使用微信扫码登录并绑定</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Account login/Email login</source>
        <translation>账号登录/邮箱登录</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+26"/>
        <source>password</source>
        <translation>密码</translation>
    </message>
    <message>
        <location line="-10"/>
        <source>Account</source>
        <translation>账号</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Confirm password</source>
        <translation>确认密码</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>email</source>
        <translation>邮箱</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Login</source>
        <translation>登录</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+20"/>
        <source>Register Now</source>
        <translation>立即注册</translation>
    </message>
    <message>
        <location line="-7"/>
        <source>forgot password</source>
        <translation>忘记密码</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Return to login</source>
        <translation>返回登录</translation>
    </message>
</context>
<context>
    <name>UserConfigure</name>
    <message>
        <location filename="../../UI/Qml/UserConfigure.qml" line="+33"/>
        <source>Bluetooth mode does not support this feature</source>
        <translation>蓝牙模式不支持此功能</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The device supports this feature in wired mode only</source>
        <translation>该设备仅在有线模式下支持此功能</translation>
    </message>
    <message>
        <location line="+74"/>
        <source>My profile</source>
        <translation>我的配置</translation>
    </message>
    <message>
        <location line="+111"/>
        <source>Log in to upload backups</source>
        <translation>登录后可上传备份</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Log in to download backups</source>
        <translation>登录后可下载备份</translation>
    </message>
    <message>
        <location line="+83"/>
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Adding…</source>
        <translation>正在添加…</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Games and Apps</source>
        <translation>游戏和应用</translation>
    </message>
</context>
<context>
    <name>UserMenuPopup</name>
    <message>
        <source>Change password</source>
        <translation type="vanished">修改密码</translation>
    </message>
    <message>
        <source>Bind account</source>
        <translation type="vanished">绑定账号</translation>
    </message>
    <message>
        <source>Bind WeChat</source>
        <translation type="vanished">绑定微信</translation>
    </message>
</context>
<context>
    <name>UserPopup</name>
    <message>
        <location filename="../../UI/Qml/Controls/UserPopup.qml" line="+66"/>
        <source>Nickname:</source>
        <translation>昵称：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Account:</source>
        <translation>账号：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Email:</source>
        <translation>邮箱：</translation>
    </message>
    <message>
        <location line="-39"/>
        <source>Bind Original Account</source>
        <translation>绑定原账号</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Bind WeChat</source>
        <translation>绑定微信</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Change Password</source>
        <translation>修改密码</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Change password (requires account binding)</source>
        <translation>修改密码（需绑定账号）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Log Out</source>
        <translation>退出登录</translation>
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
    <name>WelcomePage</name>
    <message>
        <location filename="../../UI/Qml/WelcomePage.qml" line="+68"/>
        <source>Experience now</source>
        <translation>立即体验</translation>
    </message>
</context>
<context>
    <name>WindowTitleBar</name>
    <message>
        <location filename="../../UI/Qml/Component/WindowTitleBar.qml" line="+64"/>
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
        <location line="+60"/>
        <source>AI assistant</source>
        <translation>AI 助手</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>Double-click the button to download and try it out~</source>
        <translation>双击按钮即可下载试用~</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>New version</source>
        <translation>新版本</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>user</source>
        <translation>用户</translation>
    </message>
    <message>
        <location line="+52"/>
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
