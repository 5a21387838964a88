<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>AboutTheDriverPage</name>
    <message>
        <location filename="../../UI/Qml/SoftwareSettings/AboutTheDriverPage.qml" line="+17"/>
        <source>Driver software update</source>
        <translation>驅動軟體更新</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Update log</source>
        <translation>更新日誌</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Current version V</source>
        <translation>目前版本 V</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Start automatically at boot</source>
        <translation>開機自動啟動</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Silent background since startup</source>
        <translation>啟動後靜默於背景執行</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Notification</source>
        <translation>通知</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Use an Orvel pop-up</source>
        <translation>使用 Orvel 彈出視窗</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Use a system notification</source>
        <translation>使用系統通知</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Minimize to system tray on close</source>
        <translation>關閉時最小化至系統匣</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>System tray battery icon color</source>
        <translation>系統匣電量圖示顏色</translation>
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
        <translation>聯絡我們</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>All rights reserved</source>
        <translation>保留所有權利</translation>
    </message>
</context>
<context>
    <name>ActuationSlider</name>
    <message>
        <location filename="../../UI/Qml/KeyBoard/Remap/ActuationSlider.qml" line="+28"/>
        <source>Actuation point settings</source>
        <translation>觸發點設定</translation>
    </message>
</context>
<context>
    <name>AddConfigure</name>
    <message>
        <location filename="../../UI/Qml/Controls/AddConfigure.qml" line="+14"/>
        <source>Confirm</source>
        <translation>確定</translation>
    </message>
    <message>
        <location line="+83"/>
        <source>Please enter configuration name</source>
        <translation>請輸入設定檔名稱</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>The name was cut to fit: up to 16 letters or 5 Chinese characters</source>
        <translation>名稱過長，已截短：最多 16 個字母或 5 個中文字</translation>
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
        <translation>新增自訂燈效</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Please enter the name</source>
        <translation>請輸入名稱</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Up to 4 Chinese characters or 12 English letters/numbers</source>
        <translation>最多 4 個中文字或 12 個英文字母/數字</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Solid</source>
        <translation>純色</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Gradient</source>
        <translation>漸層</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>OK</source>
        <translation>確定</translation>
    </message>
</context>
<context>
    <name>AiAssistantManager</name>
    <message>
        <location filename="../../app/account/AiAssistantManager.cpp" line="+108"/>
        <source>Failed to open AI assistant</source>
        <translation>開啟 AI 助理失敗</translation>
    </message>
    <message>
        <location line="+81"/>
        <source>Failed to download AI assistant</source>
        <translation>下載 AI 助理失敗</translation>
    </message>
</context>
<context>
    <name>AppDetailsPopup</name>
    <message>
        <location filename="../../UI/Qml/Controls/AppDetailsPopup.qml" line="+20"/>
        <source>App details</source>
        <translation>應用程式詳細資料</translation>
    </message>
</context>
<context>
    <name>AppInfo</name>
    <message>
        <location filename="../../UI/Qml/Controls/AppInfo.qml" line="+29"/>
        <source>Add your games and apps</source>
        <translation>新增你的遊戲和應用程式</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>No application found</source>
        <translation>找不到應用程式</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Confirm</source>
        <translation>確定</translation>
    </message>
</context>
<context>
    <name>BatteryLifeCalculatorControl</name>
    <message>
        <location filename="../../UI/Qml/Mouse/Performance/Controls/BatteryLifeCalculatorControl.qml" line="+11"/>
        <source>Battery life</source>
        <translation>續航時間</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>An estimate for a full charge with the settings above.</source>
        <translation>依上方設定，充飽電後的預估續航時間。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>No estimate is known for this mouse with these settings.</source>
        <translation>目前沒有此滑鼠在這些設定下的續航估算。</translation>
    </message>
</context>
<context>
    <name>BindOriginalAccount</name>
    <message>
        <location filename="../../UI/Qml/Account/BindOriginalAccount.qml" line="+31"/>
        <source>Bind original account</source>
        <translation>綁定原帳號</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Account</source>
        <translation>帳號</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Password</source>
        <translation>密碼</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>confirm</source>
        <translation>確定</translation>
    </message>
</context>
<context>
    <name>BindWeixinImage</name>
    <message>
        <location filename="../../UI/Qml/Account/BindWeixinImage.qml" line="+15"/>
        <source>Bind WeChat account</source>
        <translation>綁定微信帳號</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Scan to log in and bind</source>
        <translation>掃碼登入並綁定</translation>
    </message>
</context>
<context>
    <name>CalibrationPage</name>
    <message>
        <location filename="../../UI/Qml/KeyBoard/TravelDistance/CalibrationPage.qml" line="+45"/>
        <source>Return Travel Distance</source>
        <translation>返回鍵程</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Press the key from all sides for more accurate calibration.</source>
        <translation>從各個方向按壓按鍵，校準更準確。</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Switch Calibration</source>
        <translation>軸體校準</translation>
    </message>
    <message>
        <location line="+13"/>
        <source> first click the [Start Calibration] button</source>
        <translation>首先點擊【開始校準】按鈕</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> and fully press the keys that need calibration.</source>
        <translation>，然後將需要校準的按鍵完全按到底。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> When the key turns</source>
        <translation>當按鍵變為</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> green</source>
        <translation>綠色</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>, it indicates that the key has been</source>
        <translation>時，表示該按鍵已</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> successfully calibrated</source>
        <translation>校準成功</translation>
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
        <translation>校準完成後，點擊【儲存校準】按鈕</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Save calibration</source>
        <translation>儲存校準</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Start calibration</source>
        <translation>開始校準</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Adaptive calibration</source>
        <translation>自適應校準</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Adaptively correct errors based on the usage environment and habits to ensure stability</source>
        <translation>依使用環境與習慣自動修正誤差，確保穩定</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Turning it off may increase the risk of key chattering and accidental activation.</source>
        <translation>關閉後可能增加按鍵抖動與誤觸發的風險。</translation>
    </message>
</context>
<context>
    <name>CharacterPanel</name>
    <message>
        <location filename="../../UI/Qml/KeyBoard/Remap/CharacterPanel.qml" line="+60"/>
        <source>You can drag key characters from the character arrangement panel and add them to the function panel on the left</source>
        <translation>可從字元排列面板拖曳按鍵字元，新增到左側的功能面板</translation>
    </message>
</context>
<context>
    <name>ComBoxPairYz</name>
    <message>
        <location filename="../../UI/Qml/SoftwareSettings/ComBoxPairYz.qml" line="+17"/>
        <location line="+12"/>
        <source>Device ID</source>
        <translation>裝置ID</translation>
    </message>
    <message>
        <location line="-11"/>
        <source>Paired</source>
        <translation>已配對</translation>
    </message>
</context>
<context>
    <name>CommonSettingPanel</name>
    <message>
        <location filename="../../UI/Qml/KeyBoard/Remap/CommonSettingPanel.qml" line="+33"/>
        <source>You can complete the standard key remapping by either clicking the virtual key above then selecting a character from the right, or by dragging a character from the right to the virtual key above</source>
        <translation>點擊上方的虛擬按鍵後於右側選擇字元，或將右側字元拖曳到上方的虛擬按鍵，即可完成標準按鍵映射</translation>
    </message>
</context>
<context>
    <name>ConfigSetManager</name>
    <message>
        <location filename="../../app/settings/ConfigSetManager.cpp" line="+327"/>
        <source>The program could not be set to start at login.</source>
        <translation>無法將程式設定為登入時啟動。</translation>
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
        <translation>主題</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Language</source>
        <translation>語言</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Receiver pairing</source>
        <translation>接收器配對</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>About the driver</source>
        <translation>關於驅動程式</translation>
    </message>
    <message>
        <location filename="../../app/settings/AboutTexts.cpp" line="+9"/>
        <source>These translations were just completed by the Tavix community.</source>
        <translation>這些翻譯由 Tavix 社群完成。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>These translations were just completed by the Corvane community</source>
        <translation>這些翻譯由 Corvane 社群完成</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>If you have any suggestions or questions about hardware products and driver software, you can contact us; we will continue to optimize and make tavix’s user experience more user-friendly.</source>
        <translation>如果您對硬體產品和驅動程式有任何建議或疑問，歡迎聯絡我們；我們將持續最佳化，讓 tavix 的使用體驗更加友善。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>If you have any suggestions or questions about hardware products and driver software, you can contact us; we will continue to optimize and make corvane’s user experience more user-friendly.</source>
        <translation>如果您對硬體產品和驅動程式有任何建議或疑問，歡迎聯絡我們；我們將持續最佳化，讓 corvane 的使用體驗更加友善。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Scan the official WeChat account of tavix to update tavix brand news from time to time!</source>
        <translation>掃描 tavix 官方微信公眾號，隨時取得 tavix 品牌動態！</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Scan the official WeChat account of corvane to update corvane brand news from time to time!</source>
        <translation>掃描 corvane 官方微信公眾號，隨時取得 corvane 品牌動態！</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Copyright © 2026 Tavix. All rights reserved.</source>
        <translation>版權所有 © 2026 Tavix。保留所有權利。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copyright © 2026 Corvane. All rights reserved.</source>
        <translation>版權所有 © 2026 Corvane。保留所有權利。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open source license</source>
        <translation>開放原始碼授權</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>tavix official website</source>
        <translation>tavix 官方網站</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>corvane official website</source>
        <translation>corvane 官方網站</translation>
    </message>
</context>
<context>
    <name>ConfigSetting</name>
    <message>
        <location filename="../../UI/Qml/ConfigSetting.qml" line="+45"/>
        <source>Setting</source>
        <translation>設定</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>Open error log</source>
        <translation>開啟錯誤日誌</translation>
    </message>
</context>
<context>
    <name>ConfigureManager</name>
    <message>
        <location filename="../../app/settings/ConfigureManager.cpp" line="+38"/>
        <source>Factory Config</source>
        <translation>原廠設定檔</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>User Config</source>
        <translation>使用者設定檔</translation>
    </message>
    <message>
        <location line="+106"/>
        <source>Succeed to write the profile of device</source>
        <translation>已將設定檔寫入裝置</translation>
    </message>
    <message>
        <location line="+230"/>
        <source>Failed to get the current configuration</source>
        <translation>取得目前設定檔失敗</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+18"/>
        <location line="+119"/>
        <location line="+44"/>
        <location line="+120"/>
        <location line="+128"/>
        <source>Failed to set the current configuration</source>
        <translation>設定目前設定檔失敗</translation>
    </message>
    <message>
        <location line="-318"/>
        <location line="+11"/>
        <source>Failed to set the default configuration</source>
        <translation>設定預設設定檔失敗</translation>
    </message>
    <message>
        <location line="+114"/>
        <location line="+16"/>
        <source>Number of custom configurations reached the limit</source>
        <translation>自訂設定檔數量已達上限</translation>
    </message>
    <message>
        <location line="-4"/>
        <location line="+74"/>
        <source>Failed to add configuration</source>
        <translation>新增設定檔失敗</translation>
    </message>
    <message>
        <location filename="../../app/settings/ConfigureCloud.cpp" line="+26"/>
        <source>Choose a keyboard or mouse first</source>
        <translation>請先選擇鍵盤或滑鼠</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The profile name cannot contain a slash, &quot;..&quot; or a control character</source>
        <translation>設定檔名稱不能包含斜線、&quot;..&quot; 或控制字元</translation>
    </message>
    <message>
        <location line="+48"/>
        <location line="+11"/>
        <source>Failed to upload the profile</source>
        <translation>上傳設定檔失敗</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Failed to upload the cloud profile path</source>
        <translation>上傳雲端設定檔路徑失敗</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Succeed to upload the cloud profile path</source>
        <translation>雲端設定檔路徑上傳成功</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Failed to get the list of cloud profiles</source>
        <translation>取得雲端設定檔清單失敗</translation>
    </message>
    <message>
        <location line="+16"/>
        <location line="+14"/>
        <source>Failed to download the profile</source>
        <translation>下載設定檔失敗</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Failed to save the downloaded profile</source>
        <translation>儲存下載的設定檔失敗</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The downloaded profile holds no settings of this device</source>
        <translation>下載的設定檔中沒有此裝置的設定</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Failed to delete the profile</source>
        <translation>刪除設定檔失敗</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Succeed to delete the profile</source>
        <translation>設定檔刪除成功</translation>
    </message>
    <message>
        <location line="+16"/>
        <location filename="../../app/settings/ConfigureManager.cpp" line="+37"/>
        <location line="+14"/>
        <source>Failed to rename the profile</source>
        <translation>重新命名設定檔失敗</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Succeed to rename the profile</source>
        <translation>設定檔重新命名成功</translation>
    </message>
    <message>
        <location filename="../../device/core/DeviceMessages.h" line="+67"/>
        <source>获取版本信息失败！</source>
        <translation>取得版本資訊失敗！</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>获版本信息失败！</source>
        <translation>取得版本資訊失敗！</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>获版本信息超时！</source>
        <translation>取得版本資訊逾時！</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>获取固件版本信息失败！</source>
        <translation>取得韌體版本資訊失敗！</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>获取固件版本信息超时！</source>
        <translation>取得韌體版本資訊逾時！</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>获取dongle版本信息失败！</source>
        <translation>取得接收器版本資訊失敗！</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>获取dongle版本信息超时！</source>
        <translation>取得接收器版本資訊逾時！</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>获取接收器版本信息失败！</source>
        <translation>取得接收器版本資訊失敗！</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>获取接收器版本信息超时！</source>
        <translation>取得接收器版本資訊逾時！</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>获取休眠信息失败！</source>
        <translation>取得休眠資訊失敗！</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>获取性能模式信息失败！</source>
        <translation>取得效能模式資訊失敗！</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>获取汇报率信息失败！</source>
        <translation>取得回報率資訊失敗！</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>获取回报率信息失败！</source>
        <translation>取得回報率資訊失敗！</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>获取当前灯效模式失败！</source>
        <translation>取得目前燈效模式失敗！</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>获取动态灯效模式信息失败！</source>
        <translation>取得動態燈效模式資訊失敗！</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>获取自定义灯效模式信息失败！</source>
        <translation>取得自訂燈效模式資訊失敗！</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>获取灯效模式详细信息失败！</source>
        <translation>取得燈效模式詳細資訊失敗！</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>获取getBacklight失败！</source>
        <translation>取得背光開關失敗！</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>获取其它灯效信息失败！</source>
        <translation>取得其他燈效資訊失敗！</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>获取侧边灯当前灯效模式失败！</source>
        <translation>取得側燈目前燈效模式失敗！</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>获取充电灯效模式信息失败！</source>
        <translation>取得充電燈效模式資訊失敗！</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>获取氛围灯效模式信息失败！</source>
        <translation>取得氛圍燈效模式資訊失敗！</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>获取侧边灯效模式信息失败！</source>
        <translation>取得側燈燈效模式資訊失敗！</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>获取全局RT配置ID失败！</source>
        <translation>取得全域 RT 設定 ID 失敗！</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>获取触发参数信息失败！</source>
        <translation>取得觸發參數資訊失敗！</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>获取宏信息失败！</source>
        <translation>取得巨集資訊失敗！</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>获取宏的详细信息失败！</source>
        <translation>取得巨集詳細資訊失敗！</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>获取的宏信息不存在！</source>
        <translation>取得的巨集資訊不存在！</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>获取DPI信息失败！</source>
        <translation>取得 DPI 資訊失敗！</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>获取参数列表信息错误！</source>
        <translation>取得參數列表資訊錯誤！</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>获取矩阵键值信息失败！</source>
        <translation>取得按鍵鍵值資訊失敗！</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>获取RF强化开关失败！</source>
        <translation>取得 RF 強化開關失敗！</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>获取低电提示开关失败！</source>
        <translation>取得低電量提醒開關失敗！</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>获取当前灯光模式错误！</source>
        <translation>取得目前燈光模式錯誤！</translation>
    </message>
    <message>
        <location filename="../../app/dataengine/ReadFailureText.cpp" line="+16"/>
        <source>读取固件版本失败</source>
        <translation>讀取韌體版本失敗</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>读取接收器固件版本失败</source>
        <translation>讀取接收器韌體版本失敗</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>读取休眠时间失败</source>
        <translation>讀取休眠時間失敗</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>读取性能模式失败</source>
        <translation>讀取效能模式失敗</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>读取回报率失败</source>
        <translation>讀取回報率失敗</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>读取当前灯效模式失败</source>
        <translation>讀取目前燈效模式失敗</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>读取动态灯效模式信息失败</source>
        <translation>讀取動態燈效模式資訊失敗</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>读取自定义灯效模式详细信息失败</source>
        <translation>讀取自訂燈效模式詳細資訊失敗</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>读取背光灯开关失败</source>
        <translation>讀取背光開關失敗</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>读取其他灯效开关信息（充电灯、氛围灯、侧灯）失败</source>
        <translation>讀取其他燈效開關資訊（充電燈、氛圍燈、側燈）失敗</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>读取侧边灯当前灯效模式失败</source>
        <translation>讀取側燈目前燈效模式失敗</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>读取充电灯效模式信息失败</source>
        <translation>讀取充電燈效模式資訊失敗</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>读取氛围灯效模式信息失败</source>
        <translation>讀取氛圍燈效模式資訊失敗</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>读取侧灯模式信息失败</source>
        <translation>讀取側燈模式資訊失敗</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>读取按键功能失败</source>
        <translation>讀取按鍵功能失敗</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>读取全局RT配置ID失败</source>
        <translation>讀取全域 RT 設定 ID 失敗</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>读取触发参数列表失败</source>
        <translation>讀取觸發參數列表失敗</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>读取宏失败</source>
        <translation>讀取巨集失敗</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>读取DPI失败</source>
        <translation>讀取 DPI 失敗</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>读取参数列表信息失败</source>
        <translation>讀取參數列表資訊失敗</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>读取宏信息失败</source>
        <translation>讀取巨集資訊失敗</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>读取按键信息失败</source>
        <translation>讀取按鍵資訊失敗</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>读取回报率和模式的映射列表失败</source>
        <translation>讀取回報率與模式對應列表失敗</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>读取rf强化开关状态失败</source>
        <translation>讀取 RF 強化開關狀態失敗</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>读取省电模式开关标志失败</source>
        <translation>讀取省電模式開關失敗</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>读取鼠标灯光信息失败</source>
        <translation>讀取滑鼠燈光資訊失敗</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>读取无线8K开关标志失败</source>
        <translation>讀取無線 8K 開關失敗</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>读取按键扫码率失败</source>
        <translation>讀取按鍵掃描率失敗</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>读取RF发包类型失败</source>
        <translation>讀取 RF 發包類型失敗</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No device is connected.</source>
        <translation>未連接裝置。</translation>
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
        <translation>確定</translation>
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
        <translation>正在上傳目前產品的目前設定檔</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Downloading the current configuration file of the current product</source>
        <translation>正在下載目前產品的目前設定檔</translation>
    </message>
</context>
<context>
    <name>CustomRGBPanel</name>
    <message>
        <location filename="../../UI/Qml/KeyBoard/Lighting/CustomRGBPanel.qml" line="+376"/>
        <source>Current</source>
        <translation>目前</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Rainbow</source>
        <translation>彩虹</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Select Color from the Left</source>
        <translation>請從左側選擇顏色</translation>
    </message>
</context>
<context>
    <name>DKSSettingPanel</name>
    <message>
        <location filename="../../UI/Qml/KeyBoard/Remap/DKSSettingPanel.qml" line="+201"/>
        <source>Apply</source>
        <translation>套用</translation>
    </message>
    <message>
        <location line="+122"/>
        <source>A key can achieve up to 4 functions based on press and release levels</source>
        <translation>依按下與放開的深度，一個按鍵最多可實現 4 種功能</translation>
    </message>
</context>
<context>
    <name>DebounceDelayPanel</name>
    <message>
        <location filename="../../UI/Qml/Mouse/Parameter/Controls/DebounceDelayPanel.qml" line="+35"/>
        <source>Button debounce delay(ms)</source>
        <translation>按鍵防抖延遲（毫秒）</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Press debounce delay</source>
        <translation>按下防抖延遲</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lift debounce delay</source>
        <translation>放開防抖延遲</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Low anti-shake delay may bring the risk of automatic triggering</source>
        <translation>防抖延遲過低可能導致自動觸發</translation>
    </message>
</context>
<context>
    <name>DeleteInfo</name>
    <message>
        <location filename="../../UI/Qml/Controls/DeleteInfo.qml" line="+12"/>
        <source>Confirm</source>
        <translation>確定</translation>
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
        <translation>未連接裝置</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Connect a device with its cable or through its receiver. It shows here as soon as it is found.</source>
        <translation>請透過傳輸線或接收器連接裝置，偵測到後會立即在此顯示。</translation>
    </message>
    <message>
        <location line="+57"/>
        <location line="+222"/>
        <source>Overview</source>
        <translation>總覽</translation>
    </message>
    <message>
        <location line="-193"/>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <location line="+134"/>
        <source>New version</source>
        <translation>新版本</translation>
    </message>
    <message>
        <location line="+137"/>
        <source>Failed to obtain device information</source>
        <translation>取得裝置資訊失敗</translation>
    </message>
</context>
<context>
    <name>DeviceListManager</name>
    <message>
        <source>The program ended before the profile transfer was done</source>
        <translation type="vanished">程式在設定檔傳輸完成前已結束</translation>
    </message>
</context>
<context>
    <name>DeviceManager</name>
    <message>
        <location filename="../../app/devices/InteractiveManager.cpp" line="+27"/>
        <source>Lighting</source>
        <translation>燈光</translation>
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
        <translation>按鍵</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>Screen</source>
        <translation>螢幕</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Keyboard settings</source>
        <translation>鍵盤設定</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Travel</source>
        <translation>鍵程</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DPI</source>
        <translation>DPI</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Parameter</source>
        <translation>參數</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mouse settings</source>
        <translation>滑鼠設定</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Screen devices</source>
        <translation>螢幕裝置</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Screen playShow</source>
        <translation>螢幕輪播</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Screen Lights</source>
        <translation>燈光</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Station setting</source>
        <translation>底座設定</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Audio</source>
        <translation>音訊</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Surround</source>
        <translation>環繞聲</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Microphone</source>
        <translation>麥克風</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Headphone settings</source>
        <translation>耳機設定</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sound effects</source>
        <translation>音效</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cross-device</source>
        <translation>跨螢幕</translation>
    </message>
    <message>
        <location filename="../../UI/Qml/DeviceManager.qml" line="+66"/>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>This setting is not available here</source>
        <translation>此處無法使用該設定</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This version of the program cannot show this page for the device.</source>
        <translation>此版本的程式無法顯示該裝置的此頁面。</translation>
    </message>
    <message numerus="yes">
        <location filename="../../app/devices/DeviceManager.cpp" line="+100"/>
        <source>%n key assignment(s) this device cannot hold were left out.</source>
        <translation>
            <numerusform>有 %n 個按鍵設定此裝置無法保存，已略過。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DeviceProfileTexts</name>
    <message>
        <location filename="../../app/devices/DeviceProfileTexts.cpp" line="+13"/>
        <source>Off</source>
        <translation>關</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Static</source>
        <translation>恆亮</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Breathing</source>
        <translation>呼吸</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Spectrum</source>
        <translation>光譜</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wave</source>
        <translation>波浪</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ripple</source>
        <translation>漣漪</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reactive</source>
        <translation>觸發</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Flow</source>
        <translation>流動</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Original</source>
        <translation>原聲</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Music</source>
        <translation>音樂</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Movie</source>
        <translation>電影</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Voice</source>
        <translation>人聲</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Footsteps</source>
        <translation>腳步聲</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gunshots</source>
        <translation>槍聲</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vehicles</source>
        <translation>載具聲</translation>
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
        <translation>霧藍</translation>
    </message>
    <message>
        <location filename="../../app/keyboard/KBLightModes.cpp" line="+51"/>
        <source>LetterV</source>
        <translation>字母 V</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>BlueSky</source>
        <translation>藍天</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>CAR</source>
        <translation>賽車</translation>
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
        <translation>接收器韌體更新</translation>
    </message>
</context>
<context>
    <name>DownloadConfigPopup</name>
    <message>
        <location filename="../../UI/Qml/Configure/DownloadConfigPopup.qml" line="+36"/>
        <source>Download selected profile</source>
        <translation>下載所選設定檔</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>No cloud profile of this device yet</source>
        <translation>此裝置尚無雲端設定檔</translation>
    </message>
    <message>
        <location line="+139"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Confirm download</source>
        <translation>確認下載</translation>
    </message>
</context>
<context>
    <name>DpiLevelGrid</name>
    <message>
        <location filename="../../UI/Qml/Mouse/Dpi/DpiLevelGrid.qml" line="+65"/>
        <source>Add level</source>
        <translation>新增檔位</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Level %1</source>
        <translation>檔位 %1</translation>
    </message>
</context>
<context>
    <name>FirmwareStartUp</name>
    <message>
        <location filename="../../UI/Qml/Firmware/FirmwareStartUp.qml" line="+24"/>
        <source>Firmware update</source>
        <translation>韌體更新</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Upgrade failed, please close the window and try again.</source>
        <translation>升級失敗，請關閉視窗後再試一次。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please wait while upgrading, currently </source>
        <translation>正在升級，請稍候，目前進度 </translation>
    </message>
    <message>
        <location line="+26"/>
        <source>The keyboard may restart during the upgrade process. This is normal and should be ignored.</source>
        <translation>升級過程中鍵盤可能會重新啟動，屬正常現象，請忽略。</translation>
    </message>
</context>
<context>
    <name>FirmwareUpdateFlow</name>
    <message>
        <location filename="../../app/shell/firmware/FirmwareUpdateFlow.cpp" line="+236"/>
        <source>Important reminder: The receiver firmware needs to be upgraded first!</source>
        <translation>重要提醒：請先升級接收器韌體！</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>To ensure the wireless function remains operational after the upgrade, please ensure to upgrade the receiver firmware to the latest version before proceeding with the mouse firmware upgrade.</source>
        <translation>為確保升級後無線功能正常運作，請先將接收器韌體升級至最新版本，再升級滑鼠韌體。</translation>
    </message>
    <message>
        <location line="+80"/>
        <source>prompt</source>
        <translation>提示</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Q41 and Q21 firmware updates are currently not supported on MAC</source>
        <translation>Q41 和 Q21 暫不支援在 Mac 上更新韌體</translation>
    </message>
</context>
<context>
    <name>FirmwareUpdatePanel</name>
    <message>
        <location filename="../../UI/Qml/KeyBoard/Version/FirmwareUpdatePanel.qml" line="+21"/>
        <source>Firmware Update</source>
        <translation>韌體更新</translation>
    </message>
</context>
<context>
    <name>FirmwareUpgradeDialog</name>
    <message>
        <source>New firmware is available for the keyboard. Upgrading brings new features and fixes.</source>
        <translation type="vanished">鍵盤有新韌體可用，升級後可獲得新功能與問題修正。</translation>
    </message>
    <message>
        <source>New firmware is available for the mouse. Upgrading brings new features and fixes.</source>
        <translation type="vanished">滑鼠有新韌體可用，升級後可獲得新功能與問題修正。</translation>
    </message>
    <message>
        <location filename="../../UI/Qml/Controls/FirmwareUpgradeDialog.qml" line="+33"/>
        <source>New firmware is available for the headset. Upgrading brings new features and fixes.</source>
        <translation>耳機有新韌體可用，升級後可獲得新功能與問題修正。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New firmware is available for the station. Upgrading brings new features and fixes.</source>
        <translation>基座有新韌體可用，升級後可獲得新功能與問題修正。</translation>
    </message>
    <message>
        <source>New firmware is available for the keyboard&apos;s receiver. Upgrading brings new features and fixes.</source>
        <translation type="vanished">鍵盤接收器有新韌體可用，升級後可獲得新功能與問題修正。</translation>
    </message>
    <message>
        <source>New firmware is available for the mouse&apos;s receiver. Upgrading brings new features and fixes.</source>
        <translation type="vanished">滑鼠接收器有新韌體可用，升級後可獲得新功能與問題修正。</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>Do not disconnect the keyboard or close the software during the upgrade. Once the update is complete, please reconnect the keyboard.</source>
        <translation>升級過程中請勿中斷鍵盤連線或關閉軟體。更新完成後，請重新連接鍵盤。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Do not disconnect the mouse or close the software during the upgrade. Once the update is complete, please reconnect the mouse.</source>
        <translation>升級過程中請勿中斷滑鼠連線或關閉軟體。更新完成後，請重新連接滑鼠。</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+1"/>
        <source>Do not unplug the dongle or close the software during the update.</source>
        <translation>更新過程中請勿拔除接收器或關閉軟體。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New firmware has been detected. Upgrading can enable new drivers and more features. For details, see the Mouse Settings Changelog.</source>
        <translation>偵測到新韌體，升級後可獲得新的驅動支援與更多功能。詳情請參閱滑鼠設定中的更新日誌。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New firmware is available for the headset&apos;s receiver. Upgrading brings new features and fixes.</source>
        <translation>耳機接收器有新韌體可用，升級後可獲得新功能與問題修正。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New firmware is available for the station&apos;s receiver. Upgrading brings new features and fixes.</source>
        <translation>基座接收器有新韌體可用，升級後可獲得新功能與問題修正。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Firmware update</source>
        <translation>韌體更新</translation>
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
        <translation type="vanished">稍後</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation type="vanished">升級</translation>
    </message>
</context>
<context>
    <name>ForgetPassword</name>
    <message>
        <location filename="../../UI/Qml/Account/ForgetPassword.qml" line="+47"/>
        <source>forget password</source>
        <translation>忘記密碼</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Please enter your email address</source>
        <translation>請輸入電子郵件地址</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Send Code</source>
        <translation>傳送驗證碼</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Resend(</source>
        <translation>重新傳送(</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>s)</source>
        <translation>秒)</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Please enter the verification code</source>
        <translation>請輸入驗證碼</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Please enter the new password</source>
        <translation>請輸入新密碼</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>confirm</source>
        <translation>確定</translation>
    </message>
</context>
<context>
    <name>GeneralProtocalSettings</name>
    <message>
        <location filename="../../UI/Qml/Mouse/Performance/Controls/GeneralProtocalSettings.qml" line="+16"/>
        <source>Communication protocol</source>
        <translation>通訊協定</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Efficient protocol turbo</source>
        <translation>高效協定加速</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Initial protocol</source>
        <translation>初始協定</translation>
    </message>
</context>
<context>
    <name>GlassTrackingTechnologyPanel</name>
    <message>
        <location filename="../../UI/Qml/Mouse/Parameter/GlassTrackingTechnologyPanel.qml" line="+14"/>
        <source>Glass tracking technology</source>
        <translation>玻璃追蹤技術</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enhance stability of mouse with PAW3955 sensor on glass surface</source>
        <translation>提升 PAW3955 感測器滑鼠在玻璃表面上的穩定性</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enhance stability of mouse with PAW3950 sensor on glass surface</source>
        <translation>提升 PAW3950 感測器滑鼠在玻璃表面上的穩定性</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>It is recommended to disable it on non-glass surface</source>
        <translation>在非玻璃表面上建議關閉</translation>
    </message>
</context>
<context>
    <name>IndicatorLightPanel</name>
    <message>
        <location filename="../../UI/Qml/KeyBoard/Lighting/IndicatorLightPanel.qml" line="+26"/>
        <source>Decorative light status</source>
        <translation>裝飾燈狀態</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Charging status</source>
        <translation>充電狀態</translation>
    </message>
</context>
<context>
    <name>InteractiveManager</name>
    <message>
        <location filename="../../app/devices/InteractiveManager.cpp" line="+7"/>
        <source>Common</source>
        <translation>一般</translation>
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
        <translation>巨集</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Profile</source>
        <translation>設定檔</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Combination</source>
        <translation>組合鍵</translation>
    </message>
    <message>
        <location line="+181"/>
        <source>Basic</source>
        <translation>基本</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Extended</source>
        <translation>擴充</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Keyboard</source>
        <translation>鍵盤</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>AI shortcut key</source>
        <translation>AI 快捷鍵</translation>
    </message>
</context>
<context>
    <name>IntervalSlider</name>
    <message>
        <location filename="../../UI/Qml/KeyBoard/Remap/IntervalSlider.qml" line="+20"/>
        <source>Long press duration</source>
        <translation>長按時間</translation>
    </message>
</context>
<context>
    <name>KBKeySettingsPanel</name>
    <message>
        <location filename="../../UI/Qml/KeyBoard/Setting/KBKeySettingsPanel.qml" line="+33"/>
        <source>Swap WASD</source>
        <translation>WASD 互換</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>When Swap WASD is enabled, the WASD keys and arrow keys will be switched</source>
        <translation>開啟 WASD 互換後，WASD 鍵與方向鍵將互換</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Switch to 6-Key Rollover</source>
        <translation>切換為六鍵無衝突</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>When enabled, it will switch from N-Key Rollover to 6-Key Rollover to accommodate specific scenarios</source>
        <translation>開啟後將從全鍵無衝突切換為六鍵無衝突，以因應特定情境</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Win Key Lock</source>
        <translation>鎖定 Win 鍵</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>When enabled, the Win key will be locked and disabled to prevent accidental presses during gameplay</source>
        <translation>開啟後將鎖定並停用 Win 鍵，防止遊戲時誤觸</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Travel measurement mode</source>
        <translation>鍵程測試模式</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Some test methods have slow steps and are easily corrected by the algorithm, resulting in inaccurate test results. This mode can solve such problems and is only recommended to be turned on during testing.</source>
        <translation>部分測試方法步進較慢，容易被演算法修正，導致測試結果不準確。此模式可解決此類問題，僅建議在測試時開啟。</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>filter</source>
        <translation>濾波</translation>
    </message>
</context>
<context>
    <name>KBLightingManager</name>
    <message>
        <location filename="../../app/keyboard/KBCustomLightModes.cpp" line="+198"/>
        <source>Failed to update dynamic lighting effect</source>
        <translation>更新動態燈效失敗</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Failed to update static lighting effect</source>
        <translation>更新靜態燈效失敗</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Please select any key on the keyboard</source>
        <translation>請選擇鍵盤上的任一按鍵</translation>
    </message>
    <message>
        <location line="+106"/>
        <source>Failed to set lighting for the selected keys</source>
        <translation>設定所選按鍵的燈光失敗</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Setting a blank name is not supported</source>
        <translation>不支援設定空白名稱</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>Number of custom lighting effects reached the limit</source>
        <translation>自訂燈效數量已達上限</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Failed to add custom lighting effect</source>
        <translation>新增自訂燈效失敗</translation>
    </message>
    <message>
        <location line="+27"/>
        <location line="+7"/>
        <source>Failed to delete custom lighting effect</source>
        <translation>刪除自訂燈效失敗</translation>
    </message>
    <message>
        <location filename="../../app/keyboard/KBLightingManager.cpp" line="+40"/>
        <source>Key lighting</source>
        <translation>按鍵燈光</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Keyboard lighting</source>
        <translation>鍵盤燈光</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Side lights</source>
        <translation>側燈</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Status lighting</source>
        <translation>狀態燈</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>Indicator light</source>
        <translation>指示燈</translation>
    </message>
    <message>
        <location line="+355"/>
        <source>Reading this profile&apos;s lighting</source>
        <translation>正在讀取此設定檔的燈效</translation>
    </message>
    <message>
        <location filename="../../app/keyboard/KBLightModes.cpp" line="+104"/>
        <source>Failed to get dynamic lighting effects</source>
        <translation>取得動態燈效失敗</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Failed to get static lighting effects</source>
        <translation>取得靜態燈效失敗</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Failed to get current lighting effect</source>
        <translation>取得目前燈效失敗</translation>
    </message>
    <message>
        <location line="+196"/>
        <source>Failed to switch lighting effect</source>
        <translation>切換燈效失敗</translation>
    </message>
    <message>
        <location line="+19"/>
        <location line="+60"/>
        <source>Failed to retrieve lighting for each key</source>
        <translation>取得各按鍵燈光失敗</translation>
    </message>
    <message>
        <location filename="../../app/keyboard/KBSideLights.cpp" line="+48"/>
        <source>Failed to get chargelighting effects</source>
        <translation>取得充電燈效失敗</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Failed to update charge lighting effect</source>
        <translation>更新充電燈效失敗</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Failed to get Atmospherelighting effects</source>
        <translation>取得氛圍燈效失敗</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Failed to update atmosphere lighting effect</source>
        <translation>更新氛圍燈效失敗</translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+23"/>
        <source>Failed to get dynamic sidelighting effects</source>
        <translation>取得側燈動態燈效失敗</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Failed to get current Sidelighting effect</source>
        <translation>取得目前側燈燈效失敗</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Failed to get SidelightSwitch state</source>
        <translation>取得側燈開關狀態失敗</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>Failed to update Sidelighting effect</source>
        <translation>更新側燈燈效失敗</translation>
    </message>
    <message>
        <location line="+69"/>
        <source>The indicator light picked is still being read; the change was not written.</source>
        <translation>所選指示燈仍在讀取中，變更未寫入。</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>Failed to set backlight switch</source>
        <translation>設定背光開關失敗</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Failed to get backlight switch</source>
        <translation>取得背光開關失敗</translation>
    </message>
</context>
<context>
    <name>KBLightingPage</name>
    <message>
        <location filename="../../UI/Qml/KeyBoard/KBLightingPage.qml" line="+148"/>
        <source>Select All Keys</source>
        <translation>全選按鍵</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Deselect All Keys</source>
        <translation>取消全選</translation>
    </message>
    <message>
        <location line="+149"/>
        <source>Delete Custom Lighting Effect</source>
        <translation>刪除自訂燈效</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Confirm deletion of this lighting effect. Once deleted, it must be re-added and cannot be recovered.</source>
        <translation>確定刪除此燈效？刪除後無法復原，需重新新增。</translation>
    </message>
</context>
<context>
    <name>KBPerformanceManager</name>
    <message>
        <location filename="../../app/keyboard/KBPerformanceManager.cpp" line="+107"/>
        <source>Failed to get performance mode</source>
        <translation>取得效能模式失敗</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>Failed to set the performance mode</source>
        <translation>設定效能模式失敗</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Failed to set &apos;Auto-on for wired or charging&apos;</source>
        <translation>設定「有線或充電時自動開啟」失敗</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Failed to set &apos;Connect the power cable to turn on&apos;</source>
        <translation>設定「連接電源線時開啟」失敗</translation>
    </message>
</context>
<context>
    <name>KBRemapManager</name>
    <message>
        <location filename="../../app/keyremap/KBRemapCharacters.cpp" line="+174"/>
        <location line="+15"/>
        <source>Right-click to deselect</source>
        <translation>右鍵單擊取消選擇</translation>
    </message>
    <message>
        <location filename="../../app/keyremap/KBRemapKeyClicks.cpp" line="+109"/>
        <source>The Fn key cannot be modified</source>
        <translation>Fn 鍵無法修改</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The function keys in the factory configuration cannot be modified</source>
        <translation>原廠設定檔中的功能鍵無法修改</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Please disable the RS function for the </source>
        <translation>請先關閉 </translation>
    </message>
    <message>
        <location line="+0"/>
        <source> key before remapping it.(RS)</source>
        <translation> 鍵的 RS 功能，再進行映射。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Please disable the SOCD function for the </source>
        <translation>請先關閉 </translation>
    </message>
    <message>
        <location line="+0"/>
        <source> key before remapping it.(SOCD)</source>
        <translation> 鍵的 SOCD 功能，再進行映射。</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>No more than 4 keys can be set as Fn keys.</source>
        <translation>最多只能將 4 個按鍵設為 Fn 鍵。</translation>
    </message>
    <message>
        <location filename="../../app/keyremap/KBRemapKeyReading.cpp" line="+188"/>
        <source>Failed to get key information</source>
        <translation>取得按鍵資訊失敗</translation>
    </message>
    <message>
        <location filename="../../app/keyremap/KBRemapKeyWriting.cpp" line="+239"/>
        <source>Please select any key on the keyboard, then choose the macro function you want to map</source>
        <translation>請選擇鍵盤上的任一按鍵，再選擇要映射的巨集</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Please choose a function for every slot first</source>
        <translation>請先為每個位置選擇功能</translation>
    </message>
    <message>
        <location line="+69"/>
        <location filename="../../app/keyremap/KBRemapPairs.cpp" line="+164"/>
        <source>Failed to set key</source>
        <translation>設定按鍵失敗</translation>
    </message>
    <message>
        <location filename="../../app/keyremap/KBRemapKnobs.cpp" line="+38"/>
        <source>►►|</source>
        <translation>下一首</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>|◄◄</source>
        <translation>上一首</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>►||</source>
        <translation>播放/暫停</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>📢✕</source>
        <translation>靜音</translation>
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
        <translation>計算機</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>✉</source>
        <translation>郵件</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>🏠</source>
        <translation>首頁</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Left Click</source>
        <translation>左鍵單擊</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Right Click</source>
        <translation>右鍵單擊</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Middle Click</source>
        <translation>中鍵單擊</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Forward Button</source>
        <translation>前進鍵</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Back Button</source>
        <translation>返回鍵</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Double Click</source>
        <translation>按兩下</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Scroll Up</source>
        <translation>向上滾動</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Scroll Down</source>
        <translation>向下滾動</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Scroll Left</source>
        <translation>向左滾動</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Scroll Right</source>
        <translation>向右滾動</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Zoom In</source>
        <translation>放大</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zoom out</source>
        <translation>縮小</translation>
    </message>
    <message>
        <location line="+73"/>
        <source>Failed to get Rollerkey information</source>
        <translation>取得旋鈕按鍵資訊失敗</translation>
    </message>
    <message>
        <location line="+88"/>
        <source>Failed to set Roller key</source>
        <translation>設定旋鈕按鍵失敗</translation>
    </message>
    <message>
        <location filename="../../app/keyremap/KBRemapManager.cpp" line="+24"/>
        <source>Factory Config</source>
        <translation>原廠設定檔</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>User Config</source>
        <translation>使用者設定檔</translation>
    </message>
    <message>
        <location line="+67"/>
        <source>Basic</source>
        <translation>基本</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Extended</source>
        <translation>擴充</translation>
    </message>
    <message>
        <location line="+151"/>
        <source>Failed to get device parameters</source>
        <translation>取得裝置參數失敗</translation>
    </message>
    <message>
        <location filename="../../UI/Qml/KeyBoard/KBRemapPage.qml" line="+21"/>
        <source>Win Default</source>
        <translation>Win 預設層</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Win Fn</source>
        <translation>Win Fn 層</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Mac Default</source>
        <translation>Mac 預設層</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mac Fn</source>
        <translation>Mac Fn 層</translation>
    </message>
    <message>
        <location filename="../../UI/Qml/KeyBoard/Remap/KnobPanel.qml" line="+24"/>
        <source>Rotate Left/</source>
        <translation>向左旋轉/</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rotate Right/</source>
        <translation>向右旋轉/</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Scroll Forward/</source>
        <translation>向前滾動/</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Scroll Backward/</source>
        <translation>向後滾動/</translation>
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
        <translation>右鍵單擊取消選擇</translation>
    </message>
</context>
<context>
    <name>KBSetManager</name>
    <message>
        <location filename="../../app/keyboard/KBSetManager.cpp" line="+182"/>
        <source>Fail to set wireless sleep time</source>
        <translation>設定無線休眠時間失敗</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Fail to set the key filter level</source>
        <translation>設定按鍵濾波等級失敗</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Fail to set travel measurement mode</source>
        <translation>設定鍵程測試模式失敗</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Fail to set USB report rate</source>
        <translation>設定 USB 回報率失敗</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Factory reset failed</source>
        <translation>恢復原廠設定失敗</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Factory reset successful</source>
        <translation>已恢復原廠設定</translation>
    </message>
</context>
<context>
    <name>KBSettingPage</name>
    <message>
        <location filename="../../UI/Qml/KeyBoard/KBSettingPage.qml" line="+119"/>
        <source>The keyboard will enter sleep mode if not used within the specified time</source>
        <translation>鍵盤在指定時間內未使用將進入休眠</translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+23"/>
        <source>Factory reset</source>
        <translation>恢復原廠設定</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All personalized settings will be deleted. Are you sure you want to factory reset?</source>
        <translation>所有個人化設定都將被刪除，確定要恢復原廠設定嗎？</translation>
    </message>
</context>
<context>
    <name>KBTravelDistanceManager</name>
    <message>
        <location filename="../../app/keyboard/KBTravelCalibration.cpp" line="+74"/>
        <source>Failed to start calibration</source>
        <translation>開始校準失敗</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Failed to save calibration</source>
        <translation>儲存校準失敗</translation>
    </message>
    <message>
        <location filename="../../app/keyboard/KBTravelDistanceManager.cpp" line="+327"/>
        <source>Failed to get device parameters</source>
        <translation>取得裝置參數失敗</translation>
    </message>
    <message>
        <location line="+68"/>
        <source>Failed to exit calibration</source>
        <translation>結束校準失敗</translation>
    </message>
    <message>
        <location line="+140"/>
        <source>Failed to get travel information</source>
        <translation>取得鍵程資訊失敗</translation>
    </message>
    <message>
        <location filename="../../app/keyboard/KBTravelEdits.cpp" line="+63"/>
        <source>Failed to set trigger stroke</source>
        <translation>設定觸發鍵程失敗</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Failed to set actuation sensitivity and reset sensitivity</source>
        <translation>設定觸發靈敏度與重置靈敏度失敗</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Failed to activate RT mode switch</source>
        <translation>開啟 RT 模式失敗</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Failed to deactivate RT mode switch</source>
        <translation>關閉 RT 模式失敗</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Failed to set DeadZone</source>
        <translation>設定死區失敗</translation>
    </message>
    <message>
        <location filename="../../app/keyboard/KBTravelPresets.cpp" line="+30"/>
        <source>Failed to load global RT config ID.</source>
        <translation>讀取全域 RT 設定 ID 失敗。</translation>
    </message>
    <message>
        <location filename="../../app/keyboard/KBTravelEdits.cpp" line="+228"/>
        <source>Failed to write global RT config info.</source>
        <translation>寫入全域 RT 設定資訊失敗。</translation>
    </message>
</context>
<context>
    <name>KBTravelDistancePage</name>
    <message>
        <location filename="../../UI/Qml/KeyBoard/KBTravelDistancePage.qml" line="+115"/>
        <source>Select All Keys</source>
        <translation>全選按鍵</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Deselect All Keys</source>
        <translation>取消全選</translation>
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
        <translation>USB 回報</translation>
    </message>
</context>
<context>
    <name>KbOverviewPanel</name>
    <message>
        <location filename="../../UI/Qml/Overview/KbOverviewPanel.qml" line="+37"/>
        <source>Basic</source>
        <translation>基本</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Under-switch Light</source>
        <translation>軸下燈</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Decorative light</source>
        <translation>裝飾燈</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Software settings</source>
        <translation>軟體設定</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Side Light</source>
        <translation>側燈</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Charging light</source>
        <translation>充電燈</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Remap</source>
        <translation>按鍵</translation>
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
        <translation>下一首</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>►►|</source>
        <translation>►►|</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Prev track</source>
        <translation>上一首</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>|◄◄</source>
        <translation>|◄◄</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Previous track</source>
        <translation>上一首</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Play/Pause</source>
        <translation>播放/暫停</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>►||</source>
        <translation>►||</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mute</source>
        <translation>靜音</translation>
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
        <translation>計算機</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>📱</source>
        <translation>📱</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mail</source>
        <translation>郵件</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>✉</source>
        <translation>✉</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Homepage</source>
        <translation>首頁</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>🏠</source>
        <translation>🏠</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Home page</source>
        <translation>首頁</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Previous page (browser)</source>
        <translation>上一頁（瀏覽器）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Forward</source>
        <translation>前進</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Next page (browser)</source>
        <translation>下一頁（瀏覽器）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Refresh</source>
        <translation>重新整理</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Refresh (browser)</source>
        <translation>重新整理（瀏覽器）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Browser stop</source>
        <translation>瀏覽器停止</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Search</source>
        <translation>搜尋</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Favorites</source>
        <translation>我的最愛</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Favorites (browser)</source>
        <translation>我的最愛（瀏覽器）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>My computer</source>
        <translation>我的電腦</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PC</source>
        <translation>電腦</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Media</source>
        <translation>媒體</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Music</source>
        <translation>音樂</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Media player</source>
        <translation>媒體播放器</translation>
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
        <translation>啟動台</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LPad</source>
        <translation>啟動台</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Power</source>
        <translation>電源</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sleep</source>
        <translation>睡眠</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wake up</source>
        <translation>喚醒</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left</source>
        <translation>左鍵</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mouse left</source>
        <translation>滑鼠左鍵</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right</source>
        <translation>右鍵</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mouse right</source>
        <translation>滑鼠右鍵</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Middle</source>
        <translation>中鍵</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mouse middle</source>
        <translation>滑鼠中鍵</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mouse back</source>
        <translation>滑鼠返回鍵</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mouse forward</source>
        <translation>滑鼠前進鍵</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Roller forward</source>
        <translation>滾輪向前</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Roller back</source>
        <translation>滾輪向後</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Roller left</source>
        <translation>滾輪向左</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Roller right</source>
        <translation>滾輪向右</translation>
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
        <translation>Fn 鍵</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LED
Mode+</source>
        <translation>燈效
模式+</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LED mode forward</source>
        <translation>燈效模式前進</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LED_Mode-</source>
        <translation>燈效模式-</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LED
Mode-</source>
        <translation>燈效
模式-</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LED mode retreat</source>
        <translation>燈效模式後退</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LED_Mode</source>
        <translation>燈效模式</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LED
Mode</source>
        <translation>燈效
模式</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LED mode circulate</source>
        <translation>燈效模式循環</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LED_increase</source>
        <translation>燈光亮度+</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LED+</source>
        <translation>燈光+</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Increase backlight brightness</source>
        <translation>增加背光亮度</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LED_decrease</source>
        <translation>燈光亮度-</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LED-</source>
        <translation>燈光-</translation>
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
        <translation>燈光
循環</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Backlight brightness circulate</source>
        <translation>背光亮度循環</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LED_Speed+</source>
        <translation>燈效速度+</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LED
Speed+</source>
        <translation>燈效
速度+</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LED speed increase</source>
        <translation>燈效速度增加</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LED_Speed-</source>
        <translation>燈效速度-</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LED
Speed-</source>
        <translation>燈效
速度-</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LED speed decrease</source>
        <translation>燈效速度降低</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LED_SC</source>
        <translation>燈效速度循環</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LED
SC</source>
        <translation>燈效
速度循環</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LED speed circulate</source>
        <translation>燈效速度循環</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LED_LR</source>
        <translation>燈效左右</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LED
LR</source>
        <translation>燈效
左右</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LED left and right directions switching</source>
        <translation>燈效左右方向切換</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LED_UD</source>
        <translation>燈效上下</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LED
UD</source>
        <translation>燈效
上下</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LED up and down direction switching</source>
        <translation>燈效上下方向切換</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LED_Color+</source>
        <translation>燈光顏色+</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LED
Color+</source>
        <translation>燈光
顏色+</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select LED color</source>
        <translation>選擇燈光顏色</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LED_Color-</source>
        <translation>燈光顏色-</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LED
Color-</source>
        <translation>燈光
顏色-</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LED_Color</source>
        <translation>燈光顏色</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LED
Color</source>
        <translation>燈光
顏色</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LED_RD</source>
        <translation>恢復預設燈效</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LED
RD</source>
        <translation>恢復
預設燈效</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Restore default lighting effects</source>
        <translation>恢復預設燈效</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>TOG_LED</source>
        <translation>燈光開關</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>TOG
LED</source>
        <translation>燈光
開關</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Toggle LED</source>
        <translation>開關燈光</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Toggle_MAC</source>
        <translation>切換 Mac</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Toggle
MAC</source>
        <translation>切換
Mac</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Toggle MAC OS</source>
        <translation>切換到 macOS</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Toggle_WIN</source>
        <translation>切換 Win</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Toggle
WIN</source>
        <translation>切換
Win</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Toggle WIN OS</source>
        <translation>切換到 Windows</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>WIN_Lock</source>
        <translation>Win 鎖定</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>WIN
Lock</source>
        <translation>Win
鎖定</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>WIN Lock</source>
        <translation>Win 鎖定</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reset</source>
        <translation>重設</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Restore factory settings</source>
        <translation>恢復原廠設定</translation>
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
        <translation>顯示
電量</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Toggle_Axle</source>
        <translation>切換軸體</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Toggle
Axle</source>
        <translation>切換
軸體</translation>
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
        <translation>側燈
模式</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Side light mode switching</source>
        <translation>側燈模式切換</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SideLED_Color</source>
        <translation>側燈顏色</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SideLED
Color</source>
        <translation>側燈
顏色</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Side light color switching</source>
        <translation>側燈顏色切換</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ChargLED_Switch</source>
        <translation>充電燈開關</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ChargLED
Switch</source>
        <translation>充電燈
開關</translation>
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
        <translation>自訂</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DPI cycle+</source>
        <translation>DPI 循環+</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DPI cycle-</source>
        <translation>DPI 循環-</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Config cycle</source>
        <translation>設定檔循環切換</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dongle cycle</source>
        <translation>接收器循環切換</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fire button</source>
        <translation>連發鍵</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sniper button</source>
        <translation>狙擊鍵</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Macro switch</source>
        <translation>巨集切換</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close window</source>
        <translation>關閉視窗</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lock computer</source>
        <translation>鎖定電腦</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Run</source>
        <translation>執行</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show desktop</source>
        <translation>顯示桌面</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zoom in</source>
        <translation>放大</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zoom out</source>
        <translation>縮小</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy</source>
        <translation>複製</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Paste</source>
        <translation>貼上</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cut</source>
        <translation>剪下</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select all</source>
        <translation>全選</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Disable key</source>
        <translation>停用按鍵</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show Battery Level</source>
        <translation>顯示電量</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Light mode switch</source>
        <translation>燈效切換</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>AI Quick Access Window</source>
        <translation>AI 快捷視窗</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tavix AI assistant</source>
        <translation>Tavix AI 助理</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Speech recognition</source>
        <translation>語音辨識</translation>
    </message>
</context>
<context>
    <name>KeyLevelGauge</name>
    <message>
        <location filename="../../UI/Qml/KeyBoard/TravelDistance/KeyLevelGauge.qml" line="+45"/>
        <source>Key Level Indication</source>
        <translation>按鍵深度指示</translation>
    </message>
    <message>
        <location line="+107"/>
        <source>Illustration is not displayed correctly,is for reference only</source>
        <translation>示意圖可能與實際不符，僅供參考</translation>
    </message>
</context>
<context>
    <name>KeyScanRatePanel</name>
    <message>
        <location filename="../../UI/Qml/Mouse/Parameter/KeyScanRatePanel.qml" line="+12"/>
        <source>Key scan rate</source>
        <translation>按鍵掃描率</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>How often the mouse checks its buttons. A higher rate answers clicks sooner and uses more battery.</source>
        <translation>滑鼠偵測按鍵的頻率。頻率越高，點擊反應越快，耗電也越多。</translation>
    </message>
</context>
<context>
    <name>KeyboardKeyControl</name>
    <message>
        <location filename="../../UI/Qml/Controls/KeyboardKeyControl.qml" line="+125"/>
        <location filename="../../UI/Qml/Controls/KeyPopup.qml" line="+58"/>
        <source>Click:</source>
        <translation>單擊：</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Key:</source>
        <translation>按鍵：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Original Key:</source>
        <translation>原按鍵：</translation>
    </message>
    <message>
        <location filename="../../UI/Qml/Controls/KeyPopup.qml" line="+15"/>
        <source>Restore</source>
        <translation>恢復</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>Long Press:</source>
        <translation>長按：</translation>
    </message>
</context>
<context>
    <name>LanguagePage</name>
    <message>
        <location filename="../../UI/Qml/SoftwareSettings/LanguagePage.qml" line="+27"/>
        <source>If you want to help us improve the localized translation of your native language, or find an error, or your native language is not here. You can help too with just a few simple steps. Learn more.</source>
        <translation>如果你想協助我們改善母語的在地化翻譯、發現錯誤，或這裡沒有你的母語，只需幾個簡單步驟即可參與。了解更多。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Language</source>
        <translation>語言</translation>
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
        <translation>燈光方向</translation>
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
        <translation>燈效</translation>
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
        <translation>燈光速度</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Light Brightness</source>
        <translation>燈光亮度</translation>
    </message>
</context>
<context>
    <name>LinearCorrectionPanel</name>
    <message>
        <location filename="../../UI/Qml/Mouse/Parameter/LinearCorrectionPanel.qml" line="+7"/>
        <source>Linear correction</source>
        <translation>直線修正</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Adjust the track deviation and eliminate offset jitter during linear mouse movement</source>
        <translation>修正滑鼠直線移動時的軌跡偏差，消除偏移抖動</translation>
    </message>
</context>
<context>
    <name>LoginManager</name>
    <message>
        <location filename="../../app/account/AccountMessages.cpp" line="+33"/>
        <location line="+121"/>
        <source>User does not exist</source>
        <translation>使用者不存在</translation>
    </message>
    <message>
        <location line="-120"/>
        <location line="+122"/>
        <source>Incorrect username or password</source>
        <translation>使用者名稱或密碼錯誤</translation>
    </message>
    <message>
        <location line="-121"/>
        <location line="+12"/>
        <location line="+97"/>
        <source>This account is already in use</source>
        <translation>此帳號已被使用</translation>
    </message>
    <message>
        <location line="-108"/>
        <location line="+13"/>
        <location line="+27"/>
        <source>Invalid email format</source>
        <translation>電子郵件格式無效</translation>
    </message>
    <message>
        <location line="-39"/>
        <source>Account is frozen or has been deactivated</source>
        <translation>帳號已凍結或已停用</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Invalid user group parameter</source>
        <translation>使用者群組參數無效</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Registration failed</source>
        <translation>註冊失敗</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Passwords do not match</source>
        <translation>兩次輸入的密碼不一致</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+109"/>
        <source>Username cannot be empty</source>
        <translation>使用者名稱不能為空</translation>
    </message>
    <message>
        <location line="-108"/>
        <location line="+106"/>
        <source>Password cannot be empty</source>
        <translation>密碼不能為空</translation>
    </message>
    <message>
        <location line="-105"/>
        <source>Phone number length cannot exceed 20 characters</source>
        <translation>手機號碼長度不能超過 20 個字元</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+21"/>
        <source>Email length cannot exceed 50 characters</source>
        <translation>電子郵件長度不能超過 50 個字元</translation>
    </message>
    <message>
        <location line="-20"/>
        <source>Nickname length cannot exceed 50 characters</source>
        <translation>暱稱長度不能超過 50 個字元</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Username length cannot exceed 50 characters</source>
        <translation>使用者名稱長度不能超過 50 個字元</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Password length cannot exceed 20 characters</source>
        <translation>密碼長度不能超過 20 個字元</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Invalid platform parameter</source>
        <translation>平台參數無效</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+35"/>
        <location line="+16"/>
        <source>Verification code cannot be empty</source>
        <translation>驗證碼不能為空</translation>
    </message>
    <message>
        <location line="-50"/>
        <location line="+32"/>
        <location line="+4"/>
        <source>Invalid phone or email format</source>
        <translation>手機號碼或電子郵件格式無效</translation>
    </message>
    <message>
        <location line="-35"/>
        <source>Phone number already in use</source>
        <translation>此手機號碼已被使用</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Username too long</source>
        <translation>使用者名稱過長</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nickname contains sensitive words</source>
        <translation>暱稱包含敏感字詞</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This username is already in use</source>
        <translation>此使用者名稱已被使用</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Verification code sent successfully</source>
        <translation>驗證碼傳送成功</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+18"/>
        <source>Email cannot be empty</source>
        <translation>電子郵件不能為空</translation>
    </message>
    <message>
        <location line="-17"/>
        <source>Verification code attempts exceeded (5 times)</source>
        <translation>驗證碼嘗試次數已超過上限（5 次）</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Too many attempts, please try again later</source>
        <translation>嘗試次數過多，請稍後再試</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>System error, please retry</source>
        <translation>系統錯誤，請再試一次</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This email is not linked to an account</source>
        <translation>此電子郵件未綁定帳號</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This phone number is not linked to an account</source>
        <translation>此手機號碼未綁定帳號</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Exceeded verification code sending limit</source>
        <translation>驗證碼傳送次數已超過上限</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Verification successful</source>
        <translation>驗證成功</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>validation failed</source>
        <translation>驗證失敗</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+16"/>
        <source>Incorrect verification code</source>
        <translation>驗證碼錯誤</translation>
    </message>
    <message>
        <location line="-14"/>
        <source>Account temporarily locked due to excessive attempts</source>
        <translation>嘗試次數過多，帳號已暫時鎖定</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Already verified, no need to repeat</source>
        <translation>已驗證，無需重複驗證</translation>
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
        <translation>更新失敗</translation>
    </message>
    <message>
        <location line="-14"/>
        <location line="+16"/>
        <source>You are not a member, please register first</source>
        <translation>你還不是會員，請先註冊</translation>
    </message>
    <message>
        <location line="-15"/>
        <source>Expired</source>
        <translation>已過期</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Incorrect verification code: Please enter the correct code you previously verified</source>
        <translation>驗證碼錯誤：請輸入先前驗證過的正確驗證碼</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>New password is the same as the old one</source>
        <translation>新密碼不能與舊密碼相同</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The passwords you entered do not match</source>
        <translation>兩次輸入的密碼不一致</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>User login timeout</source>
        <translation>使用者登入逾時</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Incorrect original password</source>
        <translation>原密碼錯誤</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Not scanned</source>
        <translation>尚未掃碼</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+24"/>
        <source>WeChat authorization expired</source>
        <translation>微信授權已過期</translation>
    </message>
    <message>
        <location line="-23"/>
        <location line="+11"/>
        <location line="+14"/>
        <source>Failed to fetch WeChat user info</source>
        <translation>取得微信使用者資訊失敗</translation>
    </message>
    <message>
        <location line="-17"/>
        <source>User ID cannot be empty</source>
        <translation>使用者 ID 不能為空</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>User is frozen or deactivated</source>
        <translation>使用者已凍結或已停用</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Invalid user</source>
        <translation>無效的使用者</translation>
    </message>
    <message>
        <location filename="../../app/account/LoginManager.cpp" line="+229"/>
        <location line="+30"/>
        <location line="+247"/>
        <location line="+295"/>
        <source>Data parsing failed</source>
        <translation>資料解析失敗</translation>
    </message>
    <message>
        <location line="-447"/>
        <source>Failed to log out</source>
        <translation>登出失敗</translation>
    </message>
    <message>
        <location line="+90"/>
        <location line="+1"/>
        <source>ReceiveCode network error</source>
        <translation>取得驗證碼時網路錯誤</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>VerificationCode post network error</source>
        <translation>提交驗證碼時網路錯誤</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>VerificationCode get network error</source>
        <translation>取得驗證碼時網路錯誤</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>FindPassword post network error</source>
        <translation>找回密碼提交時網路錯誤</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>FindPassword get network error</source>
        <translation>找回密碼取得時網路錯誤</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>UpdatePassword Network Error:</source>
        <translation>修改密碼網路錯誤：</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>UpdatePassword response Error:</source>
        <translation>修改密碼回應錯誤：</translation>
    </message>
    <message>
        <location line="+281"/>
        <source>WeChat login network error</source>
        <translation>微信登入網路錯誤</translation>
    </message>
    <message>
        <location line="+76"/>
        <source>Network connection failed</source>
        <translation>網路連線失敗</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Server data error</source>
        <translation>伺服器資料錯誤</translation>
    </message>
</context>
<context>
    <name>LoginTipPopup</name>
    <message>
        <location filename="../../UI/Qml/Controls/LoginTipPopup.qml" line="+28"/>
        <source>Registration successful</source>
        <translation>註冊成功</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Login successful</source>
        <translation>登入成功</translation>
    </message>
</context>
<context>
    <name>MSDpiManager</name>
    <message>
        <location filename="../../app/mouse/MSDpiManager.cpp" line="+406"/>
        <source>Failed to get DPI information</source>
        <translation>取得 DPI 資訊失敗</translation>
    </message>
    <message>
        <location line="+101"/>
        <source>The DPI levels have not been read from the mouse; reopen the page to read them before changing them</source>
        <translation>尚未從滑鼠讀取 DPI 檔位，請重新開啟此頁面讀取後再修改</translation>
    </message>
    <message>
        <location line="+133"/>
        <source>Failed to set current DPI level</source>
        <translation>設定目前 DPI 檔位失敗</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Failed to add DPI level</source>
        <translation>新增 DPI 檔位失敗</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Adding reaches the maximum limit</source>
        <translation>已達到可新增的上限</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Failed to delete DPI level</source>
        <translation>刪除 DPI 檔位失敗</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Keep at least one DPI level</source>
        <translation>請至少保留一個 DPI 檔位</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Failed to set DPI value</source>
        <translation>設定 DPI 值失敗</translation>
    </message>
    <message>
        <location line="-708"/>
        <source>The DPI level was deleted; the value typed was not written.</source>
        <translation>該 DPI 檔位已刪除，輸入的值未寫入。</translation>
    </message>
    <message>
        <location line="+815"/>
        <source>The mouse changed profile; the value typed was not written.</source>
        <translation>滑鼠已切換設定檔，輸入的值未寫入。</translation>
    </message>
    <message>
        <location line="-813"/>
        <source>The mouse changed DPI level; the value typed was not written.</source>
        <translation>滑鼠已切換 DPI 檔位，輸入的值未寫入。</translation>
    </message>
    <message>
        <location line="+811"/>
        <source>The DPI levels could not be read; the value typed was not written.</source>
        <translation>無法讀取 DPI 檔位，輸入的值未寫入。</translation>
    </message>
    <message>
        <location line="-254"/>
        <source>The mouse changed profile; the DPI level was not deleted.</source>
        <translation>滑鼠已切換設定檔，DPI 檔位未刪除。</translation>
    </message>
    <message>
        <location line="-555"/>
        <source>You chose another DPI level; the value typed was not written.</source>
        <translation>你選擇了另一個 DPI 檔位，輸入的值未寫入。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You deleted another DPI level; the value typed was not written.</source>
        <translation>你刪除了另一個 DPI 檔位，輸入的值未寫入。</translation>
    </message>
    <message>
        <location line="+79"/>
        <source>The DPI levels were written, but choosing the DPI level failed.</source>
        <translation>DPI 檔位已寫入，但選擇 DPI 檔位失敗。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The mouse took the X values of the DPI levels but refused their Y values; the page shows what it holds.</source>
        <translation>滑鼠接受了 DPI 檔位的 X 值，但拒絕了其 Y 值；頁面顯示滑鼠目前保存的值。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The mouse changed profile while the DPI levels were written; the page shows what it holds.</source>
        <translation>寫入 DPI 檔位期間滑鼠切換了設定檔；頁面顯示滑鼠目前保存的值。</translation>
    </message>
    <message>
        <location line="+791"/>
        <source>Failed to independently set DPI for X and Y axes</source>
        <translation>分別設定 X 軸與 Y 軸 DPI 失敗</translation>
    </message>
    <message>
        <location line="+89"/>
        <source>Failed to get key information</source>
        <translation>取得按鍵資訊失敗</translation>
    </message>
</context>
<context>
    <name>MSPerformanceManager</name>
    <message>
        <location filename="../../app/mouse/MSPerformanceManager.cpp" line="+132"/>
        <source>Failed to get polling rate</source>
        <translation>取得回報率失敗</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Failed to set wired rate of return</source>
        <translation>設定有線回報率失敗</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>Failed to get Return Rate</source>
        <translation>取得回報率失敗</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>获取回报率与模式列表失败</source>
        <translation>取得回報率與模式清單失敗</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>模式和回报率设置失败</source>
        <translation>模式與回報率設定失敗</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Failed to set RFStrengthSwitch</source>
        <translation>設定射頻強度失敗</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Failed to set key scan rate</source>
        <translation>設定按鍵掃描率失敗</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Setup failed</source>
        <translation>設定失敗</translation>
    </message>
</context>
<context>
    <name>MSRemapManager</name>
    <message>
        <location filename="../../UI/Qml/Component/MsMacroDefinitionPanel.qml" line="+29"/>
        <source>Select a key on the mouse, then bind one of its macros to it</source>
        <translation>請先選擇滑鼠上的按鍵，再為其綁定一個巨集</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Macro settings</source>
        <translation>巨集設定</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Bind</source>
        <translation>綁定</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The mouse has no macros yet. Record one in the macro settings.</source>
        <translation>滑鼠尚無巨集，請在巨集設定中錄製一個。</translation>
    </message>
    <message>
        <location filename="../../UI/Qml/Controls/KeysPanel.qml" line="+25"/>
        <source>Disable key</source>
        <translation>停用按鍵</translation>
    </message>
    <message>
        <location filename="../../UI/Qml/Mouse/Remap/KeyCombinationPanel.qml" line="+27"/>
        <source>function key</source>
        <translation>功能鍵</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Key</source>
        <translation>按鍵</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>You can combine any characters from the right-side keyboard, with a maximum of 2 keys</source>
        <translation>可組合右側鍵盤上的任意字元，最多 2 個按鍵</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You can combine any characters from the right-side keyboard, with a maximum of 3 keys</source>
        <translation>可組合右側鍵盤上的任意字元，最多 3 個按鍵</translation>
    </message>
    <message>
        <location line="+100"/>
        <source>Apply</source>
        <translation>套用</translation>
    </message>
    <message>
        <location filename="../../app/mouse/CombinationKeys.cpp" line="+34"/>
        <source>Cannot add more function keys.</source>
        <translation>無法新增更多功能鍵。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cannot add more standard keyboard keys.</source>
        <translation>無法新增更多標準鍵盤按鍵。</translation>
    </message>
    <message>
        <location filename="../../app/mouse/MouseKeyFunctions.cpp" line="+19"/>
        <source>Only the roller supports roller-related functions</source>
        <translation>僅滾輪支援滾輪相關功能</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The roller doesn&apos;t supports macro functions</source>
        <translation>滾輪不支援巨集功能</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The roller can&apos;t be set as DPI-related functions</source>
        <translation>滾輪無法設為 DPI 相關功能</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The roller can&apos;t be set as Sniper button</source>
        <translation>滾輪無法設為狙擊鍵</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The roller can&apos;t be set as Fire button</source>
        <translation>滾輪無法設為連發鍵</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The roller doesn&apos;t supports DIY function</source>
        <translation>滾輪不支援自訂功能</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The roller doesn&apos;t supports Config cycle</source>
        <translation>滾輪不支援設定檔循環切換</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The roller doesn&apos;t supports Dongle cycle</source>
        <translation>滾輪不支援接收器循環切換</translation>
    </message>
    <message>
        <location filename="../../app/mouse/MSRemapManager.cpp" line="+242"/>
        <location line="+38"/>
        <source>Failed to get key information</source>
        <translation>取得按鍵資訊失敗</translation>
    </message>
    <message>
        <location line="+146"/>
        <source>Please retain at least one key as the &quot;Mouse left&quot; function</source>
        <translation>請至少保留一個按鍵為「滑鼠左鍵」功能</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The combination keys need to be set completely before they can take effect</source>
        <translation>組合鍵需設定完整後才能生效</translation>
    </message>
    <message>
        <location line="+28"/>
        <location line="+25"/>
        <source>Failed to set key</source>
        <translation>設定按鍵失敗</translation>
    </message>
</context>
<context>
    <name>MSSettingManager</name>
    <message>
        <location filename="../../app/mouse/MSSettingManager.cpp" line="+192"/>
        <source>Fail to set wireless sleep time</source>
        <translation>設定無線休眠時間失敗</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Failed to set the low battery warning</source>
        <translation>設定低電量提醒失敗</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Factory reset failed</source>
        <translation>恢復原廠設定失敗</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Factory reset successful</source>
        <translation>已恢復原廠設定</translation>
    </message>
</context>
<context>
    <name>MTSettingPanel</name>
    <message>
        <location filename="../../UI/Qml/KeyBoard/Remap/MTSettingPanel.qml" line="+47"/>
        <source>Single-click for one key function, long press for another key function</source>
        <translation>單擊觸發一個按鍵功能，長按觸發另一個按鍵功能</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Apply</source>
        <translation>套用</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Click</source>
        <translation>單擊</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Long press</source>
        <translation>長按</translation>
    </message>
</context>
<context>
    <name>MacMouseMoveSpeedSettingPanel</name>
    <message>
        <location filename="../../UI/Qml/Mouse/Parameter/MacMouseMoveSpeedSettingPanel.qml" line="+16"/>
        <source>mac mousemove speed setting</source>
        <translation>Mac 滑鼠移動速度設定</translation>
    </message>
</context>
<context>
    <name>MacMouseScrollSpeedSettingPanel</name>
    <message>
        <location filename="../../UI/Qml/Mouse/Parameter/MacMouseScrollSpeedSettingPanel.qml" line="+13"/>
        <source>mac scroll speed setting</source>
        <translation>Mac 捲動速度設定</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Scroll the entire line</source>
        <translation>整行捲動</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Change by the set number of rows per scroll</source>
        <translation>每次捲動依設定的行數變化</translation>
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
        <translation>新增</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Key</source>
        <translation>按鍵</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Delay</source>
        <translation>延遲</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Coordinate</source>
        <translation>座標</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Delete</source>
        <translation>刪除</translation>
    </message>
</context>
<context>
    <name>MacroManager</name>
    <message>
        <location filename="../../app/keyremap/MacroManager.cpp" line="+315"/>
        <source>Failed to read macro</source>
        <translation>讀取巨集失敗</translation>
    </message>
    <message>
        <location line="+84"/>
        <source>Number of macros reached the limit</source>
        <translation>巨集數量已達上限</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Failed to add macro</source>
        <translation>新增巨集失敗</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Open the macro before saving it</source>
        <translation>請先開啟巨集再儲存</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Failed to save macro</source>
        <translation>儲存巨集失敗</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Macro name cannot be empty (including spaces, carriage returns, line breaks, or other whitespace characters)</source>
        <translation>巨集名稱不能為空（包括空格、回車、換行等空白字元）</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+10"/>
        <source>Failed to modify macro name</source>
        <translation>修改巨集名稱失敗</translation>
    </message>
    <message>
        <location line="+27"/>
        <location line="+14"/>
        <source>Failed to delete selected macro</source>
        <translation>刪除所選巨集失敗</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Remapping a blank macro is not supported</source>
        <translation>不支援映射空白巨集</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Select export path</source>
        <translation>選擇匯出路徑</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Succeed to export macros</source>
        <translation>巨集匯出成功</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Failed to export macro &quot;</source>
        <translation>匯出巨集失敗：&quot;</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>&quot;</source>
        <translation>&quot;</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Select import JSON file</source>
        <translation>選擇要匯入的 JSON 檔案</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>JSON file (*.json)</source>
        <translation>JSON 檔案 (*.json)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Failed to read selected JSON file</source>
        <translation>讀取所選 JSON 檔案失敗</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+7"/>
        <source>Failed to import macro</source>
        <translation>匯入巨集失敗</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Succeed to import macro</source>
        <translation>巨集匯入成功</translation>
    </message>
    <message>
        <location filename="../../app/keyremap/MacroFile.cpp" line="+133"/>
        <source>Invalid JSON format and cannot be parsed</source>
        <translation>JSON 格式無效，無法解析</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>This JSON file is not exported from Orvel</source>
        <translation>此 JSON 檔案不是由 Orvel 匯出的</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Macro&quot; key is not included</source>
        <translation>缺少 &quot;Macro&quot; 鍵</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&quot;%1&quot; key is not included in &quot;Macro&quot; object</source>
        <translation>&quot;Macro&quot; 物件中缺少 &quot;%1&quot; 鍵</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The macro in the file has no name</source>
        <translation>檔案中的巨集沒有名稱</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The macro in the file has an invalid playback mode</source>
        <translation>檔案中的巨集播放模式無效</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The macro in the file has an invalid number of cycles</source>
        <translation>檔案中的巨集循環次數無效</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The macro in the file has an invalid element</source>
        <translation>檔案中的巨集包含無效元素</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The macro in the file is too long for this device</source>
        <translation>檔案中的巨集超出此裝置的長度</translation>
    </message>
</context>
<context>
    <name>MacroModel</name>
    <message>
        <location filename="../../app/keyremap/MacroModel.cpp" line="+228"/>
        <source>Recording reaches the maximum length</source>
        <translation>錄製已達到最大長度</translation>
    </message>
    <message>
        <location line="+276"/>
        <source>Recording reaches the maximum length, please delete elements</source>
        <translation>錄製已達到最大長度，請刪除部分元素</translation>
    </message>
</context>
<context>
    <name>MacroRecordedContent</name>
    <message>
        <location filename="../../UI/Qml/Component/MacroRecordedContent.qml" line="+22"/>
        <source>Wheel forward</source>
        <translation>滾輪向前</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Wheel back</source>
        <translation>滾輪向後</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wheel left</source>
        <translation>滾輪向左</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Wheel right</source>
        <translation>滾輪向右</translation>
    </message>
    <message>
        <location line="+79"/>
        <source>Delay (ms)</source>
        <translation>延遲（毫秒）</translation>
    </message>
    <message>
        <location line="+69"/>
        <source>Press the keys to record</source>
        <translation>請按下要錄製的按鍵</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>No recorded content</source>
        <translation>暫無錄製內容</translation>
    </message>
</context>
<context>
    <name>MacroSettingPanel</name>
    <message>
        <location filename="../../UI/Qml/KeyBoard/Remap/MacroSettingPanel.qml" line="+29"/>
        <source>New</source>
        <translation>新增</translation>
    </message>
    <message>
        <location line="+82"/>
        <source>Edit</source>
        <translation>編輯</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>The keyboard has no macros yet. Add one and record it in the macro settings.</source>
        <translation>鍵盤尚無巨集，請新增一個並在巨集設定中錄製。</translation>
    </message>
</context>
<context>
    <name>MacroSettingPopup</name>
    <message>
        <location filename="../../UI/Qml/Component/MacroSettingPopup.qml" line="+108"/>
        <source>Macro settings</source>
        <translation>巨集設定</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>New</source>
        <translation>新增</translation>
    </message>
    <message>
        <location filename="../../UI/Qml/Controls/MacroFileButtons.qml" line="+44"/>
        <source>Export</source>
        <translation>匯出</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Deselect</source>
        <translation>取消選擇</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Import</source>
        <translation>匯入</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Selected macro will be overwritten after import</source>
        <translation>匯入後將覆蓋所選巨集</translation>
    </message>
    <message>
        <location filename="../../UI/Qml/Component/MacroSettingPopup.qml" line="+113"/>
        <source>Times of cycle</source>
        <translation>循環次數</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use the assigned key to switch playback on / off</source>
        <translation>使用指定按鍵開啟/關閉播放</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Play when pressed</source>
        <translation>按下時播放</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Ignore delays</source>
        <translation>忽略延遲</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Stop recording</source>
        <translation>停止錄製</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Start recording</source>
        <translation>開始錄製</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Undo</source>
        <translation>復原</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Save</source>
        <translation>儲存</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Delete macro file</source>
        <translation>刪除巨集檔案</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The macro is deleted from the device.</source>
        <translation>該巨集將從裝置中刪除。</translation>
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
        <translation>確定</translation>
    </message>
    <message>
        <source>Upload configuration</source>
        <translation type="vanished">上傳設定檔</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation type="vanished">上傳</translation>
    </message>
    <message>
        <location line="-460"/>
        <source>Add new configuration package</source>
        <translation>新增設定檔</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>rename</source>
        <translation>重新命名</translation>
    </message>
    <message>
        <location line="-131"/>
        <source>Delete keyboard configuration</source>
        <translation>刪除鍵盤設定檔</translation>
    </message>
    <message>
        <location line="+136"/>
        <location line="+10"/>
        <source>Confirm deletion of this configuration file. It will need to be re-added and cannot be recovered</source>
        <translation>確定刪除此設定檔？刪除後無法復原，需重新新增</translation>
    </message>
    <message>
        <location line="-146"/>
        <source>Delete mouse configuration</source>
        <translation>刪除滑鼠設定檔</translation>
    </message>
    <message>
        <location line="+141"/>
        <source>Cannot delete default configuration</source>
        <translation>無法刪除預設設定檔</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Delete game/app configuration</source>
        <translation>刪除遊戲/應用程式設定檔</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>Log out of community account</source>
        <translation>登出社群帳號</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Confirm logout from community account; re-login required.</source>
        <translation>確定登出社群帳號？登出後需重新登入。</translation>
    </message>
    <message>
        <location line="+96"/>
        <source>Input is empty</source>
        <translation>輸入為空</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Name cannot be empty</source>
        <translation>名稱不能為空</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Save zoom ratio</source>
        <translation>儲存縮放比例</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Whether to save the zoom ratio</source>
        <translation>是否儲存目前的縮放比例？</translation>
    </message>
    <message>
        <location line="+106"/>
        <source>Delete cloud profile</source>
        <translation>刪除雲端設定檔</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Confirm deletion of this cloud profile. It will need to be re-added and cannot be restored.</source>
        <translation>確定刪除此雲端設定檔？刪除後無法復原，需重新新增。</translation>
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
        <translation>系統偵測到與裝置多次通訊失敗，請確認裝置處於 2.4G 模式且已喚醒。</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+14"/>
        <source>Confrim</source>
        <translation>確定</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Device initialization failed. Please try again later.</source>
        <translation>裝置初始化失敗，請稍後再試。</translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+38"/>
        <source>Driver update log</source>
        <translation>驅動更新日誌</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Add app</source>
        <translation>新增應用程式</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>The application already exists</source>
        <translation>此應用程式已存在</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The device did not delete this configuration, so it stays in the list.</source>
        <translation>裝置未刪除此設定檔，它仍保留在清單中。</translation>
    </message>
    <message>
        <location line="+58"/>
        <location line="+3"/>
        <source>Software updates</source>
        <translation>軟體更新</translation>
    </message>
    <message>
        <source>A new version of the program is available. Update now?</source>
        <translation type="vanished">偵測到新版本，是否立即更新？</translation>
    </message>
    <message>
        <source>Update</source>
        <translation type="vanished">更新</translation>
    </message>
    <message>
        <location line="-33"/>
        <source>Device communication</source>
        <translation>裝置通訊</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Device communication failed, please re-plug the device or re-code</source>
        <translation>裝置通訊失敗，請重新插拔裝置或重新配對</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>No updates available</source>
        <translation>目前沒有可用的更新</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Could not check for updates. Please check the network connection and try again.</source>
        <translation>檢查更新失敗，請檢查網路連線後再試。</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Button settings</source>
        <translation>按鍵設定</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Please click the button that needs to be set first</source>
        <translation>請先點擊要設定的按鍵</translation>
    </message>
    <message>
        <location line="+21"/>
        <location line="+6"/>
        <location line="+3"/>
        <source>Firmware update</source>
        <translation>韌體更新</translation>
    </message>
    <message>
        <location line="-7"/>
        <source>New firmware has been detected. Upgrading can enable new drivers and more features. Please connect the mouse to the receiver cable, and click the mouse icon to upgrade after the wired connection. For details, see the update log.</source>
        <translation>偵測到新韌體，升級後可獲得新的驅動支援與更多功能。請以接收器的傳輸線連接滑鼠，有線連接後點擊滑鼠圖示進行升級。詳情請參閱更新日誌。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please connect to wired mode when upgrading firmware</source>
        <translation>升級韌體時請使用有線模式連接</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The current firmware is already the latest version</source>
        <translation>目前韌體已是最新版本</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Could not check for new firmware. Please check the network connection and try again.</source>
        <translation>檢查新韌體失敗，請檢查網路連線後再試。</translation>
    </message>
    <message>
        <location line="-701"/>
        <source>Firmware update log</source>
        <translation>韌體更新日誌</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Dongle update log</source>
        <translation>接收器更新日誌</translation>
    </message>
</context>
<context>
    <name>MotionSyncPanel</name>
    <message>
        <location filename="../../UI/Qml/Mouse/Parameter/MotionSyncPanel.qml" line="+7"/>
        <source>Motion sync</source>
        <translation>運動同步</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The mouse movement trajectory undergoes algorithmic correction to enhance its smoothness and tracking stability</source>
        <translation>透過演算法修正滑鼠移動軌跡，提升流暢度與追蹤穩定性</translation>
    </message>
</context>
<context>
    <name>MsDpiPage</name>
    <message>
        <location filename="../../UI/Qml/Mouse/MsDpiPage.qml" line="+74"/>
        <source>Resolution in use</source>
        <translation>目前解析度</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Level %1 of %2</source>
        <translation>第 %1 檔，共 %2 檔</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>DPI levels</source>
        <translation>DPI 檔位</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 of at most %2</source>
        <translation>%1 個，最多 %2 個</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Resolution of level %1</source>
        <translation>第 %1 檔解析度</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Separate X and Y</source>
        <translation>X/Y 軸分別設定</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>The mouse takes %1 to %2 DPI. Drag the slider, pick a value under it, step with − and +, or type a value: it is set to the nearest one the mouse takes.</source>
        <translation>滑鼠支援 %1 至 %2 DPI。拖曳滑桿、選擇下方的數值、用 − 和 + 調整，或直接輸入數值：將設為滑鼠支援的最接近的值。</translation>
    </message>
</context>
<context>
    <name>MsFirmwarePanel</name>
    <message>
        <location filename="../../UI/Qml/Mouse/Setting/MsFirmwarePanel.qml" line="+37"/>
        <source>Current Version: </source>
        <translation>目前版本：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Reading…</source>
        <translation>讀取中…</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Update log</source>
        <translation>更新日誌</translation>
    </message>
</context>
<context>
    <name>MsLowBatteryPanel</name>
    <message>
        <location filename="../../UI/Qml/Mouse/Setting/MsLowBatteryPanel.qml" line="+12"/>
        <source>Low Battery Warning</source>
        <translation>低電量提醒</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The mouse lighting effects will flash frequently to indicate a low battery</source>
        <translation>電量低時滑鼠燈效會頻繁閃爍提醒</translation>
    </message>
</context>
<context>
    <name>MsOverviewPanel</name>
    <message>
        <location filename="../../UI/Qml/Overview/MsOverviewPanel.qml" line="+42"/>
        <source>Basic</source>
        <translation>基本</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>DPI</source>
        <translation>DPI</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Software settings</source>
        <translation>軟體設定</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>OLED settings</source>
        <translation>OLED 設定</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Remap</source>
        <translation>按鍵</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Parameter</source>
        <translation>參數</translation>
    </message>
</context>
<context>
    <name>MsParameterManager</name>
    <message>
        <location filename="../../app/mouse/MsParameterManager.cpp" line="+71"/>
        <source>Failed to set Motion Sync</source>
        <translation>設定運動同步失敗</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Failed to set Linear Correction</source>
        <translation>設定直線修正失敗</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Failed to set Ripple Correction</source>
        <translation>設定紋波修正失敗</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Failed to set Glass Over</source>
        <translation>設定玻璃追蹤失敗</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Failed to set Sensor Angle</source>
        <translation>設定感測器角度失敗</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Failed to set Silent Height</source>
        <translation>設定靜默高度失敗</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Failed to set BtnPress Delay</source>
        <translation>設定按下防抖延遲失敗</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Failed to set BtnLift Delay</source>
        <translation>設定放開防抖延遲失敗</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Failed to set Wireless8KSwitch</source>
        <translation>設定無線 8K 開關失敗</translation>
    </message>
    <message>
        <location line="+92"/>
        <source>Failed to obtain parameter list information</source>
        <translation>取得參數清單資訊失敗</translation>
    </message>
    <message>
        <location line="+119"/>
        <source>Failed to set wired rate of return</source>
        <translation>設定有線回報率失敗</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Failed to set wireless rate of return</source>
        <translation>設定無線回報率失敗</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Failed to get Return Rate</source>
        <translation>取得回報率失敗</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Failed to set DC Switch</source>
        <translation>設定 DC 開關失敗</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Failed to set the pointer speed</source>
        <translation>設定指標速度失敗</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Failed to set the scroll speed</source>
        <translation>設定捲動速度失敗</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Failed to set the scroll mode</source>
        <translation>設定捲動模式失敗</translation>
    </message>
</context>
<context>
    <name>MsParameterPage</name>
    <message>
        <source>No parameters to set</source>
        <translation type="vanished">沒有可設定的參數</translation>
    </message>
    <message>
        <source>This mouse has no sensor or button parameters that can be set here.</source>
        <translation type="vanished">此滑鼠沒有可在此設定的感測器或按鍵參數。</translation>
    </message>
    <message>
        <location filename="../../UI/Qml/Mouse/MsParameterPage.qml" line="+100"/>
        <source>Not set on this page</source>
        <translation>不在此頁設定</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This mouse&apos;s sensor and button parameters are not changed here. The device overview lists their current values.</source>
        <translation>此滑鼠的感測器和按鍵參數不在此處變更。裝置概覽中列出了它們的目前值。</translation>
    </message>
</context>
<context>
    <name>MsPerformanceTestPage</name>
    <message>
        <location filename="../../UI/Qml/Mouse/MsPerformanceTestPage.qml" line="+17"/>
        <source>Office</source>
        <translation>辦公</translation>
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
        <translation>電競超核</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Fury gaming</source>
        <translation>狂暴電競</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Sensor mode at each polling rate</source>
        <translation>各回報率下的感測器模式</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>As the mouse reported them.</source>
        <translation>依滑鼠回報的資料顯示。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The mouse did not report its sensor modes.</source>
        <translation>滑鼠未回報其感測器模式。</translation>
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
        <translation>產品顏色展示</translation>
    </message>
</context>
<context>
    <name>MsRfStrengthPanel</name>
    <message>
        <location filename="../../UI/Qml/Mouse/Setting/MsRfStrengthPanel.qml" line="+11"/>
        <source>RF strategy</source>
        <translation>射頻策略</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Maximum RF keeps the link steady in a crowded radio environment at some cost in battery life.</source>
        <translation>最大射頻可在無線訊號擁擠的環境中保持連線穩定，但會略為縮短續航。</translation>
    </message>
</context>
<context>
    <name>MsSettingPage</name>
    <message>
        <location filename="../../UI/Qml/Mouse/MsSettingPage.qml" line="+87"/>
        <source>Firmware Update</source>
        <translation>韌體更新</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Dongle Firmware Update</source>
        <translation>接收器韌體更新</translation>
    </message>
    <message>
        <location line="+36"/>
        <location line="+19"/>
        <source>Factory reset</source>
        <translation>恢復原廠設定</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All personalized settings will be deleted. Are you sure you want to factory reset?</source>
        <translation>所有個人化設定都將被刪除，確定要恢復原廠設定嗎？</translation>
    </message>
</context>
<context>
    <name>MsSleepTimePanel</name>
    <message>
        <location filename="../../UI/Qml/Mouse/Setting/MsSleepTimePanel.qml" line="+24"/>
        <source>Wireless Sleep Time</source>
        <translation>無線休眠時間</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The mouse will enter sleep mode if not used within the specified time</source>
        <translation>滑鼠在指定時間內未使用將進入休眠</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Ultra Performance Mode uses high power for full-speed scanning. Keep standby time under 15 minutes to save battery.</source>
        <translation>極致效能模式以高功耗全速掃描，建議將待機時間保持在 15 分鐘以內以節省電量。</translation>
    </message>
    <message>
        <location line="+20"/>
        <location line="+58"/>
        <location line="+11"/>
        <source>min</source>
        <translation>分鐘</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>After turning off, the mouse will no longer automatically enter sleep mode</source>
        <translation>關閉後，滑鼠將不再自動進入休眠</translation>
    </message>
</context>
<context>
    <name>OverviewBusy</name>
    <message>
        <location filename="../../UI/Qml/Overview/OverviewBusy.qml" line="+15"/>
        <source>Reading the device…</source>
        <translation>正在讀取裝置…</translation>
    </message>
</context>
<context>
    <name>OverviewManager</name>
    <message>
        <location filename="../../app/overview/OverviewBasics.cpp" line="+16"/>
        <source>Wireless</source>
        <translation>無線</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wired</source>
        <translation>有線</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Factory Config</source>
        <translation>原廠設定檔</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>User Config</source>
        <translation>使用者設定檔</translation>
    </message>
    <message>
        <location line="+98"/>
        <location line="+33"/>
        <source>Model</source>
        <translation>型號</translation>
    </message>
    <message>
        <location line="-32"/>
        <location line="+33"/>
        <source>Configuration</source>
        <translation>設定檔</translation>
    </message>
    <message>
        <location line="-32"/>
        <location line="+33"/>
        <source>Connection type</source>
        <translation>連線方式</translation>
    </message>
    <message>
        <location line="-32"/>
        <source>Mouse firmware version</source>
        <translation>滑鼠韌體版本</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+32"/>
        <source>Dongle firmware version</source>
        <translation>接收器韌體版本</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Keyboard firmware version</source>
        <translation>鍵盤韌體版本</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Win lock</source>
        <translation>Win 鍵鎖定</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../../app/overview/OverviewParameters.cpp" line="+49"/>
        <source>On</source>
        <translation>開</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../../app/overview/OverviewParameters.cpp" line="+0"/>
        <source>Off</source>
        <translation>關</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Wireless sleep time</source>
        <translation>無線休眠時間</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../app/overview/OverviewParameters.cpp" line="+179"/>
        <source>Polling rate</source>
        <translation>回報率</translation>
    </message>
    <message>
        <location filename="../../app/overview/OverviewRemap.cpp" line="+66"/>
        <source>Custom Key</source>
        <translation>自訂按鍵</translation>
    </message>
    <message>
        <location line="+105"/>
        <source>(macro)</source>
        <translation>（巨集）</translation>
    </message>
    <message>
        <location filename="../../app/overview/OverviewLighting.cpp" line="+79"/>
        <source>Lighting effect</source>
        <translation>燈效</translation>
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
        <translation>檔位數量</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Current gear</source>
        <translation>目前檔位</translation>
    </message>
    <message>
        <location line="+98"/>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
    <message>
        <location line="-26"/>
        <source>Maximum RF</source>
        <translation>最大射頻</translation>
    </message>
    <message>
        <location line="-129"/>
        <source>Efficient protocol turbo</source>
        <translation>高效協定加速</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Initial protocol</source>
        <translation>初始協定</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Office</source>
        <translation>辦公</translation>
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
        <translation>電競超核</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Fury gaming</source>
        <translation>狂暴電競</translation>
    </message>
    <message>
        <location line="+123"/>
        <source>Adaptive</source>
        <translation>自適應</translation>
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
        <translation>通訊協定</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Key scan rate</source>
        <translation>按鍵掃描率</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>RF strategy</source>
        <translation>射頻策略</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Motion sync</source>
        <translation>運動同步</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Linear correction</source>
        <translation>直線修正</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ripple correction</source>
        <translation>紋波修正</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lift-off distance(mm)</source>
        <translation>抬起高度（毫米）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Buttons press debounce delay</source>
        <translation>按鍵按下防抖延遲</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Buttons lift debounce delay</source>
        <translation>按鍵放開防抖延遲</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Glass track technology</source>
        <translation>玻璃追蹤技術</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sensor angle</source>
        <translation>感測器角度</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+25"/>
        <source>Pointer speed</source>
        <translation>指標速度</translation>
    </message>
    <message>
        <location line="-24"/>
        <location line="+25"/>
        <source>Roller speed</source>
        <translation>滾輪速度</translation>
    </message>
    <message>
        <location line="-24"/>
        <source>Sleep time</source>
        <translation>休眠時間</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Scroll one page</source>
        <translation>捲動一頁</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Scroll </source>
        <translation>捲動 </translation>
    </message>
    <message>
        <location line="+0"/>
        <source> lines</source>
        <translation> 行</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Automatic</source>
        <translation>自動</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Manual</source>
        <translation>手動</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Current version</source>
        <translation>目前版本</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Window mode</source>
        <translation>視窗模式</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Automatic startup</source>
        <translation>開機自動啟動</translation>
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
        <translation>滑鼠</translation>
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
        <translation>請確保鍵盤已切換到2.4G模式；</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>press and hold FN+4 according to the model</source>
        <translation>依型號長按FN+4</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>press and hold FN+R according to the model</source>
        <translation>依型號長按FN+R</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>3 seconds to enter pairing</source>
        <translation>3秒進入配對</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Press the 3 mouse buttons [left, middle, right] simultaneously</source>
        <translation>同時按下滑鼠左、中、右3個按鍵</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Pairing..</source>
        <translation>配對中..</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pairing successful!</source>
        <translation>配對成功！</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pairing failed, please try again</source>
        <translation>配對失敗，請重試</translation>
    </message>
</context>
<context>
    <name>PairInfo_YZ</name>
    <message>
        <location filename="../../UI/Qml/SoftwareSettings/PairInfo_YZ.qml" line="+9"/>
        <source>Pairing successful!</source>
        <translation>配對成功！</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pairing failed, please try again</source>
        <translation>配對失敗，請重試</translation>
    </message>
</context>
<context>
    <name>PollingRatePanel</name>
    <message>
        <location filename="../../UI/Qml/Mouse/Performance/PollingRatePanel.qml" line="+15"/>
        <source>Polling rate</source>
        <translation>回報率</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>How often the mouse reports its movement to the computer. Higher rates feel smoother and use more battery.</source>
        <translation>滑鼠向電腦回報移動的頻率。頻率越高越流暢，耗電也越多。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Reading…</source>
        <translation>讀取中…</translation>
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
        <translation>開啟 OTA 8000Hz 回報率後，受電腦配置與 CPU 占用影響，滑鼠可能運作異常，請謹慎使用（此功能將原生無線 4K 晶片提速至 8K）</translation>
    </message>
</context>
<context>
    <name>ProfileSettingPanel</name>
    <message>
        <location filename="../../UI/Qml/KeyBoard/Remap/ProfileSettingPanel.qml" line="+16"/>
        <source>Previous profile</source>
        <translation>上一個設定檔</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Next profile</source>
        <translation>下一個設定檔</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>You can complete the standard key remapping by either clicking the virtual key above then selecting a configuration from the right, or by dragging a character from the right to the virtual key above</source>
        <translation>點擊上方的虛擬按鍵後於右側選擇設定檔，或將右側字元拖曳到上方的虛擬按鍵，即可完成標準按鍵映射</translation>
    </message>
    <message>
        <location line="+78"/>
        <source>It is recommended to set shortcut keys with the same function in multiple configurations at the same time to avoid using shortcut keys to switch from configuration A to configuration B and being unable to use shortcut keys to switch back.</source>
        <translation>建議在多個設定檔中同時設定相同功能的快速鍵，以免用快速鍵從設定檔 A 切換到設定檔 B 後無法再用快速鍵切換回來。</translation>
    </message>
</context>
<context>
    <name>ProgramEnd</name>
    <message>
        <location filename="../../app/shell/ProgramEnd.cpp" line="+41"/>
        <source>A profile is being written to the device. The program closes when the profile write is done.</source>
        <translation>正在向裝置寫入設定檔。設定檔寫入完成後程式將關閉。</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Close the program</source>
        <translation>關閉程式</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A profile is still being written to the device. Stop it and close the program now? The device will hold part of the profile.</source>
        <translation>仍在向裝置寫入設定檔。現在停止寫入並關閉程式嗎？裝置將只保存部分設定檔。</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The program was closed before the profile write was done</source>
        <translation>設定檔寫入完成前程式已關閉</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Profile write</source>
        <translation>設定檔寫入</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The last profile write was cut when the program ended: %1 of %2 parts written to %3; the device holds part of the profile; write it again.</source>
        <translation>上次程式結束時設定檔寫入被中斷：已向 %3 寫入 %2 部分中的 %1 部分；裝置只保存了部分設定檔；請重新寫入。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The last profile write to %1 ended short as the program closed. %2</source>
        <translation>程式關閉時，上次向 %1 寫入的設定檔未能完整寫入。%2</translation>
    </message>
</context>
<context>
    <name>ProgressDialog</name>
    <message>
        <location filename="../../UI/Qml/Controls/ProgressDialog.qml" line="+14"/>
        <source>Syncing configuration</source>
        <translation>正在同步設定檔</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>Keep the device connected until the configuration has been transferred.</source>
        <translation>設定檔傳輸完成前，請保持裝置連線。</translation>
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
        <translation>從上方預覽中新增兩個要綁定的按鍵</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Set the actuation points for the two bound keys. When both keys reach the actuation height, the RS function activates. The key closer to bottoming out triggers first, while the other is released. Upon full bottoming out, both keys trigger simultaneously.</source>
        <translation>為兩個綁定的按鍵設定觸發點。兩個按鍵都達到觸發高度時，RS 功能生效：較接近按到底的按鍵先觸發，另一個按鍵放開；兩個按鍵都按到底時同時觸發。</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>Quick trigger</source>
        <translation>快速觸發</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Once enabled, it will take effect along with the RT function; you can go to &quot;Travel&quot; page to adjust the sensitivity of the RT function</source>
        <translation>開啟後將與 RT 功能一同生效，可前往「鍵程」頁面調整 RT 靈敏度</translation>
    </message>
</context>
<context>
    <name>ReadDataHandler</name>
    <message>
        <location filename="../../app/dataengine/KeyboardReaders.cpp" line="+156"/>
        <source>The device did not enter demo mode.</source>
        <translation>裝置未進入展示模式。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The device did not leave demo mode.</source>
        <translation>裝置未退出展示模式。</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>The device did not take the WASD shake setting.</source>
        <translation>裝置未接受 WASD 防抖設定。</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>The device did not switch to the profile.</source>
        <translation>裝置未切換到該設定檔。</translation>
    </message>
    <message>
        <location line="-134"/>
        <source>Failed to read macros</source>
        <translation>讀取巨集失敗</translation>
    </message>
    <message>
        <location filename="../../app/dataengine/ProfileRuns.cpp" line="+39"/>
        <source>The device has no settings to read.</source>
        <translation>此裝置沒有可讀取的設定。</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The profile holds no settings this device takes.</source>
        <translation>此設定檔中沒有適用於此裝置的設定。</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The device switched to another configuration while the profile was written; that configuration got none of it</source>
        <translation>寫入設定檔時裝置切換到了另一個設定；該設定未寫入任何內容</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The device switched to another configuration while the profile was read; nothing was saved or uploaded</source>
        <translation>讀取設定檔時裝置切換到了另一個設定；未儲存或上傳任何內容</translation>
    </message>
    <message>
        <location line="+8"/>
        <location filename="../../app/dataengine/ReadDataHandler.cpp" line="+1056"/>
        <source>No device is connected.</source>
        <translation>未連接裝置。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Another profile transfer is in progress.</source>
        <translation>另一個設定檔正在傳輸中。</translation>
    </message>
    <message>
        <location line="+142"/>
        <source>The profile was written whole; the device then switched to another configuration.</source>
        <translation>設定檔已完整寫入；隨後裝置切換到了另一個設定。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Write failed</source>
        <translation>寫入失敗</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1: %2 of %3 parts written; the device holds part of the profile;</source>
        <translation>%1：已寫入 %2/%3 個部分；裝置中保存了部分設定檔；</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1: %2 of %3 parts written; the device may hold part of the profile;</source>
        <translation>%1：已寫入 %2/%3 個部分；裝置中可能保存了部分設定檔；</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 write it again when it is back.</source>
        <translation>%1裝置恢復連線後請重新寫入。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 write the profile again.</source>
        <translation>%1請重新寫入設定檔。</translation>
    </message>
    <message>
        <location filename="../../app/dataengine/ReadDataHandler.cpp" line="-865"/>
        <source>The program is closing.</source>
        <translation>程式正在關閉。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The program ended before the profile transfer was done</source>
        <translation>設定檔傳輸完成前程式已結束</translation>
    </message>
    <message>
        <location line="+110"/>
        <location line="+279"/>
        <location line="+86"/>
        <source>The device changed before the request was served.</source>
        <translation>請求處理前裝置已切換。</translation>
    </message>
    <message>
        <location line="-277"/>
        <source>The device is being upgraded or paired; the profile was not written.</source>
        <translation>裝置正在升級或配對；設定檔未寫入。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The device is being upgraded or paired; the profile was not read.</source>
        <translation>裝置正在升級或配對；設定檔未讀取。</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>The device was disconnected.</source>
        <translation>裝置已中斷連線。</translation>
    </message>
    <message>
        <source>The device switched to another configuration while the profile was written</source>
        <translation type="vanished">寫入設定檔時裝置切換到了另一個設定</translation>
    </message>
    <message>
        <location line="+519"/>
        <source>A profile is still being written to the device; the new one was not written. Try again when it is done.</source>
        <translation>裝置仍在寫入設定檔；新的設定檔未寫入。請在完成後重試。</translation>
    </message>
</context>
<context>
    <name>ReportRatePanel</name>
    <message>
        <location filename="../../UI/Qml/Mouse/Parameter/Controls/ReportRatePanel.qml" line="+13"/>
        <source>Polling rate</source>
        <translation>回報率</translation>
    </message>
</context>
<context>
    <name>RfStrategyControl</name>
    <message>
        <location filename="../../UI/Qml/Mouse/Performance/Controls/RfStrategyControl.qml" line="+12"/>
        <source>Adaptive</source>
        <translation>自適應</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Maximum RF</source>
        <translation>最大射頻</translation>
    </message>
</context>
<context>
    <name>RippleCorrectionPanel</name>
    <message>
        <location filename="../../UI/Qml/Mouse/Parameter/RippleCorrectionPanel.qml" line="+7"/>
        <source>Ripple correction</source>
        <translation>紋波修正</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Adjust the jitter of the mouse under high DPI to smoothly control the movement speed</source>
        <translation>調整高 DPI 下的滑鼠抖動，平穩控制移動速度</translation>
    </message>
</context>
<context>
    <name>SOCDSettingPanel</name>
    <message>
        <location filename="../../UI/Qml/KeyBoard/Remap/SOCDSettingPanel.qml" line="+15"/>
        <source>Subsequently overwrite</source>
        <translation>後按優先</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The key pressed later triggers first, while the key pressed earlier is released. The key pressed earlier must be fully released and pressed again to trigger anew.</source>
        <translation>後按下的按鍵優先觸發，先按下的按鍵放開。先按下的按鍵需完全放開後再次按下才能重新觸發。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Absolute priority trigger</source>
        <translation>絕對優先觸發</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>One of the keys can be selected for absolute priority triggering. Regardless of the state of the unselected key, the selected key will always trigger first when pressed</source>
        <translation>可選擇其中一個按鍵為絕對優先觸發。無論另一個按鍵處於何種狀態，按下所選按鍵時總是優先觸發</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Conflict</source>
        <translation>互斥</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>When both keys are pressed simultaneously, neither will trigger. Once one key is fully released, the other key will trigger.</source>
        <translation>兩個按鍵同時按下時都不觸發；其中一個按鍵完全放開後，另一個按鍵觸發。</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Add two keys to bind from the preview above</source>
        <translation>從上方預覽中新增兩個要綁定的按鍵</translation>
    </message>
    <message>
        <location line="+105"/>
        <source>Quick trigger</source>
        <translation>快速觸發</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Once enabled, it will take effect along with the RT function; you can go to &quot;Travel&quot; page to adjust the sensitivity of the RT function</source>
        <translation>開啟後將與 RT 功能一同生效，可前往「鍵程」頁面調整 RT 靈敏度</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Both keys trigger simultaneously when fully bottomed out</source>
        <translation>兩個按鍵都按到底時同時觸發</translation>
    </message>
</context>
<context>
    <name>SensorAnglePanel</name>
    <message>
        <location filename="../../UI/Qml/Mouse/Parameter/SensorAnglePanel.qml" line="+20"/>
        <source>Sensor angle</source>
        <translation>感測器角度</translation>
    </message>
</context>
<context>
    <name>SensorModePanel</name>
    <message>
        <location filename="../../UI/Qml/Mouse/Performance/SensorModePanel.qml" line="+15"/>
        <source>Fury gaming</source>
        <translation>狂暴電競</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gaming hyper core</source>
        <translation>電競超核</translation>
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
        <translation>辦公</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Low Power</source>
        <translation>低功耗</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>High Performance</source>
        <translation>高效能</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Corded Gaming</source>
        <translation>有線遊戲</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sensor mode</source>
        <translation>感測器模式</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Each mode works at the polling rates it suits; the others are greyed out.</source>
        <translation>每種模式僅在適合的回報率下可用，其餘回報率顯示為灰色。</translation>
    </message>
</context>
<context>
    <name>SettingsPageManager</name>
    <message>
        <source>Failed to read this profile&apos;s settings</source>
        <translation type="vanished">讀取此設定檔的設定失敗</translation>
    </message>
</context>
<context>
    <name>ShownValues</name>
    <message>
        <location filename="../../app/keyboard/KBPerformanceManager.cpp" line="-181"/>
        <source>Failed to read this profile&apos;s performance mode</source>
        <translation>讀取此設定檔的效能模式失敗</translation>
    </message>
    <message>
        <location filename="../../app/shell/SettingsPageManager.cpp" line="+21"/>
        <source>Failed to read this profile&apos;s settings</source>
        <translation>讀取此設定檔的設定失敗</translation>
    </message>
</context>
<context>
    <name>SideLightingEffectsPanel</name>
    <message>
        <location filename="../../UI/Qml/KeyBoard/Lighting/SideLightingEffectsPanel.qml" line="+20"/>
        <source>Lighting Effects</source>
        <translation>燈效</translation>
    </message>
    <message>
        <location line="+81"/>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
</context>
<context>
    <name>SoftwareUpdatePopup</name>
    <message>
        <location filename="../../UI/Qml/Controls/SoftwareUpdatePopup.qml" line="+13"/>
        <source>New version detected!</source>
        <translation>偵測到新版本！</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Hi, would you like to update the Orvel driver software now? This update mainly includes the following features:</source>
        <translation>你好，要立即更新 Orvel 驅動軟體嗎？本次更新主要包括以下內容：</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Latest version: </source>
        <translation>最新版本：</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Maybe later</source>
        <translation>稍後再說</translation>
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
        <translation>有線</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wireless</source>
        <translation>無線</translation>
    </message>
    <message>
        <location line="+123"/>
        <source>Model</source>
        <translation>型號</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Connection type</source>
        <translation>連線方式</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Station firmware version</source>
        <translation>底座韌體版本</translation>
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
        <translation>燈光</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>ON</source>
        <translation>開</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>OFF</source>
        <translation>關閉</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+14"/>
        <source>Lighting effect</source>
        <translation>燈效</translation>
    </message>
    <message>
        <location line="-12"/>
        <source>Charging status</source>
        <translation>充電狀態</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Atmosphere light</source>
        <translation>氛圍燈</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Charging light</source>
        <translation>充電燈</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Screen brightness</source>
        <translation>螢幕亮度</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Number of images</source>
        <translation>圖片數量</translation>
    </message>
</context>
<context>
    <name>StationOverviewPanel</name>
    <message>
        <location filename="../../UI/Qml/Overview/StationOverviewPanel.qml" line="+34"/>
        <source>Basic</source>
        <translation>基本</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Light strip</source>
        <translation>燈條</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Nameplate light</source>
        <translation>銘牌燈</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Screen</source>
        <translation>螢幕</translation>
    </message>
</context>
<context>
    <name>SwitchView</name>
    <message>
        <source>No device connected</source>
        <translation type="vanished">未連接裝置</translation>
    </message>
    <message>
        <source>Connect a device with its cable or through its receiver. It shows here as soon as it is found.</source>
        <translation type="vanished">請透過傳輸線或接收器連接裝置，偵測到後會立即在此顯示。</translation>
    </message>
    <message>
        <location filename="../../UI/Qml/Component/SwitchView.qml" line="+186"/>
        <source>This device cannot be set up here</source>
        <translation>此裝置無法在此設定</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This version of the program has no settings page for the device.</source>
        <translation>目前版本的程式沒有此裝置的設定頁面。</translation>
    </message>
</context>
<context>
    <name>SystemTrayIcon</name>
    <message>
        <location filename="../../app/shell/SystemTrayIcon.cpp" line="+31"/>
        <source>Factory Config</source>
        <translation>原廠設定檔</translation>
    </message>
</context>
<context>
    <name>TGLSettingPanel</name>
    <message>
        <location filename="../../UI/Qml/KeyBoard/Remap/TGLSettingPanel.qml" line="+37"/>
        <source>Single-click the key to toggle continuous trigger on/off, while a long press triggers continuously until the key is released</source>
        <translation>單擊按鍵切換連續觸發的開/關，長按則持續觸發直到放開按鍵</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Apply</source>
        <translation>套用</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Toggle switch/Continuous trigger</source>
        <translation>切換開關/連續觸發</translation>
    </message>
</context>
<context>
    <name>ThemePage</name>
    <message>
        <location filename="../../UI/Qml/SoftwareSettings/ThemePage.qml" line="+17"/>
        <source>Theme</source>
        <translation>主題</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Light</source>
        <translation>淺色</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Dark</source>
        <translation>深色</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Use system theme</source>
        <translation>跟隨系統主題</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>(Adjust window display size)</source>
        <translation>（調整視窗顯示大小）</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Window size</source>
        <translation>視窗大小</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Automatic</source>
        <translation>自動</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Manual</source>
        <translation>手動</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>Confirm</source>
        <translation>確定</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Homepage Advertisement Display</source>
        <translation>首頁廣告顯示</translation>
    </message>
</context>
<context>
    <name>TravelDistancePage</name>
    <message>
        <location filename="../../UI/Qml/KeyBoard/TravelDistance/TravelDistancePage.qml" line="+171"/>
        <source>When the initial trigger value is less than 0.15mm,false triggering and automatic triggering may occur.Please set it carefully; it is recommended to be greater than 0.15mm.</source>
        <translation>初始觸發值小於 0.15mm 時，可能出現誤觸發與自動觸發，請謹慎設定，建議大於 0.15mm。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>When the RT value is less than 0.1mm, your finger may vibrate slightly causing continuous failure to trigger. Please set it carefully; it is recommended to be greater than 0.1mm.</source>
        <translation>RT 值小於 0.1mm 時，手指的輕微抖動可能導致持續無法觸發，請謹慎設定，建議大於 0.1mm。</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Calibration</source>
        <translation>校準</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>Set trigger stroke</source>
        <translation>設定觸發鍵程</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Initial trigger stroke</source>
        <translation>初始觸發鍵程</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>RT mode</source>
        <translation>RT 模式</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Dynamically adjust trigger and reset travel based on the intent of pressing or releasing the key</source>
        <translation>依按下或放開按鍵的意圖，動態調整觸發與重置鍵程</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Bottom dead zone</source>
        <translation>底部死區</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Automatically limit the bottom lift reset stroke to enhance stability and prevent disconnection.</source>
        <translation>自動限制底部抬起的重置鍵程，提升穩定性，防止斷觸。</translation>
    </message>
    <message>
        <location line="+67"/>
        <source>RT trigger sensitivity</source>
        <translation>RT 觸發靈敏度</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Keys actuate at set sensitivity and can be re-actuated at reset points.</source>
        <translation>按鍵依設定的靈敏度觸發，並可在重置點再次觸發。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>RT reset sensitivity</source>
        <translation>RT 重置靈敏度</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reset the key at the set sensitivity.</source>
        <translation>依設定的靈敏度重置按鍵。</translation>
    </message>
    <message>
        <location line="+107"/>
        <source>Allows RT sensitivity and trigger distance of less than 0.1mm</source>
        <translation>允許 RT 靈敏度與觸發距離小於 0.1mm</translation>
    </message>
    <message>
        <location line="+92"/>
        <source>RT toggle key</source>
        <translation>RT 切換鍵</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Customize</source>
        <translation>自訂</translation>
    </message>
</context>
<context>
    <name>TrayIconMenu</name>
    <message>
        <location filename="../../UI/Qml/TrayIconMenu.qml" line="+52"/>
        <source>Open Orvel</source>
        <translation>開啟 Orvel</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Reset window size</source>
        <translation>重設視窗大小</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Minimized</source>
        <translation>最小化</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quit</source>
        <translation>結束</translation>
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
        <translation>超高頻動力，極致效能釋放</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Fire</source>
        <translation>火力</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>High-frequency power, unleashing top-tier gaming performance</source>
        <translation>高頻動力，釋放頂級遊戲效能</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Standard</source>
        <translation>標準</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Balanced power, efficient performance</source>
        <translation>均衡功耗，高效效能</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>*Performance mode adjusts the keyboard response speed, more &apos;S&apos; means lower delay.</source>
        <translation>*效能模式用於調整鍵盤反應速度，「S」越多，延遲越低。</translation>
    </message>
    <message>
        <location line="+98"/>
        <source>WASD performance: </source>
        <translation>WASD 效能：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Other keys&apos; performance: </source>
        <translation>其他按鍵效能：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Maximum battery life with light off: </source>
        <translation>關燈時最長續航：</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Auto-on for wired or charging</source>
        <translation>有線或充電時自動開啟</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>In wireless mode, after connecting the power cable, there is an automatic mode switch with ~5 seconds delay.</source>
        <translation>無線模式下連接電源線後，約 5 秒後會自動切換模式。</translation>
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
        <translation>正在載入更新日誌…</translation>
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
        <translation>修改密碼</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Please enter the original password</source>
        <translation>請輸入原密碼</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Please enter the newPassword</source>
        <translation>請輸入新密碼</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Please confirm the newPassword</source>
        <translation>請確認新密碼</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>confirm</source>
        <translation>確定</translation>
    </message>
</context>
<context>
    <name>UploadConfigPopup</name>
    <message>
        <location filename="../../UI/Qml/Configure/UploadConfigPopup.qml" line="+29"/>
        <source>Upload the current profile</source>
        <translation>上傳目前設定檔</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Device model</source>
        <translation>裝置型號</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Profile name</source>
        <translation>設定檔名稱</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Confirm upload</source>
        <translation>確認上傳</translation>
    </message>
</context>
<context>
    <name>UserCenter</name>
    <message>
        <location filename="../../UI/Qml/UserCenter.qml" line="+101"/>
        <source>:）Cloud Backup, Easily Manage Your Configuration Files</source>
        <translation>:）雲端備份，輕鬆管理你的設定檔</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Register</source>
        <translation>註冊</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Account login</source>
        <translation>帳號登入</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Account registration</source>
        <translation>帳號註冊</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Scan code</source>
        <translation>掃碼</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>Use WeChat scan to log in and bind</source>
        <translation>使用微信掃碼登入並綁定</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Account login/Email login</source>
        <translation>帳號登入/電子郵件登入</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+26"/>
        <source>password</source>
        <translation>密碼</translation>
    </message>
    <message>
        <location line="-10"/>
        <source>Account</source>
        <translation>帳號</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Confirm password</source>
        <translation>確認密碼</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>email</source>
        <translation>電子郵件</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Login</source>
        <translation>登入</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+20"/>
        <source>Register Now</source>
        <translation>立即註冊</translation>
    </message>
    <message>
        <location line="-7"/>
        <source>forgot password</source>
        <translation>忘記密碼</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Return to login</source>
        <translation>返回登入</translation>
    </message>
</context>
<context>
    <name>UserConfigure</name>
    <message>
        <location filename="../../UI/Qml/UserConfigure.qml" line="+33"/>
        <source>Bluetooth mode does not support this feature</source>
        <translation>藍牙模式不支援此功能</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The device supports this feature in wired mode only</source>
        <translation>此裝置僅在有線模式下支援此功能</translation>
    </message>
    <message>
        <location line="+74"/>
        <source>My profile</source>
        <translation>我的設定檔</translation>
    </message>
    <message>
        <location line="+111"/>
        <source>Log in to upload backups</source>
        <translation>登入後可上傳備份</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Log in to download backups</source>
        <translation>登入後可下載備份</translation>
    </message>
    <message>
        <location line="+83"/>
        <source>Default</source>
        <translation>預設</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Adding…</source>
        <translation>正在新增…</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Games and Apps</source>
        <translation>遊戲和應用程式</translation>
    </message>
</context>
<context>
    <name>UserMenuPopup</name>
    <message>
        <source>Change password</source>
        <translation type="vanished">變更密碼</translation>
    </message>
    <message>
        <source>Bind account</source>
        <translation type="vanished">綁定帳號</translation>
    </message>
    <message>
        <source>Bind WeChat</source>
        <translation type="vanished">綁定微信</translation>
    </message>
</context>
<context>
    <name>UserPopup</name>
    <message>
        <location filename="../../UI/Qml/Controls/UserPopup.qml" line="+66"/>
        <source>Nickname:</source>
        <translation>暱稱：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Account:</source>
        <translation>帳號：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Email:</source>
        <translation>電子郵件：</translation>
    </message>
    <message>
        <location line="-39"/>
        <source>Bind Original Account</source>
        <translation>綁定原帳號</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Bind WeChat</source>
        <translation>綁定微信</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Change Password</source>
        <translation>修改密碼</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Change password (requires account binding)</source>
        <translation>修改密碼（需綁定帳號）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Log Out</source>
        <translation>登出</translation>
    </message>
</context>
<context>
    <name>ViewHandler</name>
    <message>
        <location filename="../../app/shell/DeviceNotice.cpp" line="+24"/>
        <source>Custom Value</source>
        <translation>自訂值</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>OFF</source>
        <translation>關閉</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Switch configuration successful</source>
        <translation>設定檔切換成功</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Current configuration</source>
        <translation>目前設定檔</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Switch RT successfully</source>
        <translation>RT 切換成功</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>RT trigger sensitivity</source>
        <translation>RT 觸發靈敏度</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Switch DPI successfully</source>
        <translation>DPI 切換成功</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DPI</source>
        <translation>DPI</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Switching return rate successfully</source>
        <translation>回報率切換成功</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rate of return</source>
        <translation>回報率</translation>
    </message>
</context>
<context>
    <name>WelcomePage</name>
    <message>
        <location filename="../../UI/Qml/WelcomePage.qml" line="+68"/>
        <source>Experience now</source>
        <translation>立即體驗</translation>
    </message>
</context>
<context>
    <name>WindowTitleBar</name>
    <message>
        <location filename="../../UI/Qml/Component/WindowTitleBar.qml" line="+64"/>
        <source>Homepage</source>
        <translation>首頁</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>My profile: </source>
        <translation>我的設定檔: </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>My profile</source>
        <translation>我的設定檔</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>AI assistant</source>
        <translation>AI 助理</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>Double-click the button to download and try it out~</source>
        <translation>按兩下按鈕即可下載試用~</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>New version</source>
        <translation>新版本</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>user</source>
        <translation>使用者</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>Light</source>
        <translation>淺色</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Dark</source>
        <translation>深色</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Setting</source>
        <translation>設定</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Minimize</source>
        <translation>最小化</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Close</source>
        <translation>關閉</translation>
    </message>
</context>
</TS>
