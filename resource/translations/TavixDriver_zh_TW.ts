<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>AddConfigure</name>
    <message>
        <location filename="../../UI/Qml/Controls/AddConfigure.qml" line="+11"/>
        <source>Confirm</source>
        <translation>確定</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>Please enter configuration name</source>
        <translation>請輸入設定檔名稱</translation>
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
        <translation>裝置ID</translation>
    </message>
    <message>
        <location line="-11"/>
        <source>Paired</source>
        <translation>已配對</translation>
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
        <location filename="../../UI/Qml/DeviceManager.qml" line="+55"/>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>This setting is not available here</source>
        <translation>此處無法使用該設定</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This version of the program cannot show this page for the device.</source>
        <translation>此版本的程式無法顯示該裝置的此頁面。</translation>
    </message>
</context>
<context>
    <name>FirmwareUpgradeDialog</name>
    <message>
        <location filename="../../UI/Qml/Controls/FirmwareUpgradeDialog.qml" line="+26"/>
        <source>New firmware is available for the keyboard. Upgrading brings new features and fixes.</source>
        <translation>鍵盤有新韌體可用，升級後可獲得新功能與問題修正。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New firmware is available for the mouse. Upgrading brings new features and fixes.</source>
        <translation>滑鼠有新韌體可用，升級後可獲得新功能與問題修正。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New firmware is available for the headset. Upgrading brings new features and fixes.</source>
        <translation>耳機有新韌體可用，升級後可獲得新功能與問題修正。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New firmware is available for the station. Upgrading brings new features and fixes.</source>
        <translation>基座有新韌體可用，升級後可獲得新功能與問題修正。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>New firmware is available for the keyboard&apos;s receiver. Upgrading brings new features and fixes.</source>
        <translation>鍵盤接收器有新韌體可用，升級後可獲得新功能與問題修正。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New firmware is available for the mouse&apos;s receiver. Upgrading brings new features and fixes.</source>
        <translation>滑鼠接收器有新韌體可用，升級後可獲得新功能與問題修正。</translation>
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
        <location line="+33"/>
        <source>Later</source>
        <translation>稍後</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Upgrade</source>
        <translation>升級</translation>
    </message>
</context>
<context>
    <name>KBServiceManager</name>
    <message>
        <location filename="../../app/keyremap/KBServiceManager.cpp" line="+221"/>
        <source>Right-click to deselect</source>
        <translation>右鍵單擊取消選擇</translation>
    </message>
</context>
<context>
    <name>KeyboardKeyControl</name>
    <message>
        <location filename="../../UI/Qml/Controls/KeyboardKeyControl.qml" line="+66"/>
        <location line="+239"/>
        <source>Click:</source>
        <translation>單擊：</translation>
    </message>
    <message>
        <location line="-237"/>
        <source>Key:</source>
        <translation>按鍵：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Original Key:</source>
        <translation>原按鍵：</translation>
    </message>
    <message>
        <location line="+190"/>
        <location line="+71"/>
        <source>Restore</source>
        <translation>恢復</translation>
    </message>
    <message>
        <location line="-7"/>
        <source>Long Press:</source>
        <translation>長按：</translation>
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
    <name>MacroElementMenu</name>
    <message>
        <location filename="../../UI/Qml/Component/MacroElementMenu.qml" line="+26"/>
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
        <location filename="../../app/keyremap/MacroManager.cpp" line="+317"/>
        <source>Failed to read macro</source>
        <translation>讀取巨集失敗</translation>
    </message>
    <message>
        <location line="+69"/>
        <source>Number of macros reached the limit</source>
        <translation>巨集數量已達上限</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Failed to add macro</source>
        <translation>新增巨集失敗</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Open the macro before saving it</source>
        <translation>請先開啟巨集再儲存</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Failed to save macro</source>
        <translation>儲存巨集失敗</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Macro name cannot be empty (including spaces, carriage returns, line breaks, or other whitespace characters)</source>
        <translation>巨集名稱不能為空（包括空格、回車、換行等空白字元）</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Failed to modify macro name</source>
        <translation>修改巨集名稱失敗</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Failed to delete selected macro</source>
        <translation>刪除所選巨集失敗</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Remapping a blank macro is not supported</source>
        <translation>不支援映射空白巨集</translation>
    </message>
    <message>
        <location line="+25"/>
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
        <source>Failed to import macro</source>
        <translation>匯入巨集失敗</translation>
    </message>
    <message>
        <location line="+4"/>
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
        <location filename="../../app/keyremap/MacroModel.cpp" line="+221"/>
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
        <location line="+60"/>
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
    <name>MacroSettingPopup</name>
    <message>
        <location filename="../../UI/Qml/Component/MacroSettingPopup.qml" line="+117"/>
        <source>Macro settings</source>
        <translation>巨集設定</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>New</source>
        <translation>新增</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Export</source>
        <translation>匯出</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Deselect</source>
        <translation>取消選擇</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Import</source>
        <translation>匯入</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Selected macro will be overwritten after import</source>
        <translation>匯入後將覆蓋所選巨集</translation>
    </message>
    <message>
        <location line="+109"/>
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
        <location line="+24"/>
        <source>Ignore delays</source>
        <translation>忽略延遲</translation>
    </message>
    <message>
        <location line="+21"/>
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
        <location filename="../../UI/Qml/MainView.qml" line="+61"/>
        <location line="+53"/>
        <source>Confirm</source>
        <translation>確定</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Upload configuration</source>
        <translation>上傳設定檔</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Upload</source>
        <translation>上傳</translation>
    </message>
    <message>
        <location line="+89"/>
        <source>Add new configuration package</source>
        <translation>新增設定檔</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>rename</source>
        <translation>重新命名</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+11"/>
        <source>Delete keyboard configuration</source>
        <translation>刪除鍵盤設定檔</translation>
    </message>
    <message>
        <location line="-10"/>
        <location line="+6"/>
        <location line="+9"/>
        <source>Confirm deletion of this configuration file. It will need to be re-added and cannot be recovered</source>
        <translation>確定刪除此設定檔？刪除後無法復原，需重新新增</translation>
    </message>
    <message>
        <location line="-10"/>
        <source>Delete mouse configuration</source>
        <translation>刪除滑鼠設定檔</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Cannot delete default configuration</source>
        <translation>無法刪除預設設定檔</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Delete game/app configuration</source>
        <translation>刪除遊戲/應用程式設定檔</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>Log out of community account</source>
        <translation>登出社群帳號</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Confirm logout from community account; re-login required.</source>
        <translation>確定登出社群帳號？登出後需重新登入。</translation>
    </message>
    <message>
        <location line="+80"/>
        <source>Input is empty</source>
        <translation>輸入為空</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Name cannot be empty</source>
        <translation>名稱不能為空</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Save zoom ratio</source>
        <translation>儲存縮放比例</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Whether to save the zoom ratio</source>
        <translation>是否儲存目前的縮放比例？</translation>
    </message>
    <message>
        <location line="+85"/>
        <source>Delete cloud profile</source>
        <translation>刪除雲端設定檔</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Confirm deletion of this cloud profile. It will need to be re-added and cannot be restored.</source>
        <translation>確定刪除此雲端設定檔？刪除後無法復原，需重新新增。</translation>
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
        <translation>系統偵測到與裝置多次通訊失敗，請確認裝置處於 2.4G 模式且已喚醒。</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+13"/>
        <source>Confrim</source>
        <translation>確定</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Device initialization failed. Please try again later.</source>
        <translation>裝置初始化失敗，請稍後再試。</translation>
    </message>
    <message>
        <location line="+26"/>
        <location line="+65"/>
        <location line="+3"/>
        <source>Software updates</source>
        <translation>軟體更新</translation>
    </message>
    <message>
        <location line="-67"/>
        <source>A new version of the program is available. Update now?</source>
        <translation>偵測到新版本，是否立即更新？</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <location line="+33"/>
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
        <location line="+20"/>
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
    <name>ProgressDialog</name>
    <message>
        <location filename="../../UI/Qml/Controls/ProgressDialog.qml" line="+12"/>
        <source>Syncing configuration</source>
        <translation>正在同步設定檔</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Keep the device connected until the configuration has been transferred.</source>
        <translation>設定檔傳輸完成前，請保持裝置連線。</translation>
    </message>
</context>
<context>
    <name>ReadDataHandler</name>
    <message>
        <location filename="../../app/dataengine/KeyboardReaders.cpp" line="+139"/>
        <source>The device did not enter demo mode.</source>
        <translation>裝置未進入展示模式。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The device did not leave demo mode.</source>
        <translation>裝置未退出展示模式。</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>The device did not take the WASD shake setting.</source>
        <translation>裝置未接受 WASD 防抖設定。</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>The device did not switch to the profile.</source>
        <translation>裝置未切換到該設定檔。</translation>
    </message>
    <message>
        <location line="-140"/>
        <source>Failed to read macros</source>
        <translation>讀取巨集失敗</translation>
    </message>
    <message>
        <location filename="../../app/dataengine/ProfileRuns.cpp" line="+36"/>
        <source>The device has no settings to read.</source>
        <translation>此裝置沒有可讀取的設定。</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The profile holds no settings this device takes.</source>
        <translation>此設定檔中沒有適用於此裝置的設定。</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>No device is connected.</source>
        <translation>未連接裝置。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Another profile transfer is in progress.</source>
        <translation>另一個設定檔正在傳輸中。</translation>
    </message>
    <message>
        <location filename="../../app/dataengine/ReadDataHandler.cpp" line="+170"/>
        <location line="+134"/>
        <source>The device changed before the request was served.</source>
        <translation>請求處理前裝置已切換。</translation>
    </message>
    <message>
        <location line="-117"/>
        <source>The device was disconnected.</source>
        <translation>裝置已中斷連線。</translation>
    </message>
</context>
<context>
    <name>SwitchView</name>
    <message>
        <location filename="../../UI/Qml/Component/SwitchView.qml" line="+128"/>
        <source>No device connected</source>
        <translation>未連接裝置</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Connect a device with its cable or through its receiver. It shows here as soon as it is found.</source>
        <translation>請透過傳輸線或接收器連接裝置，偵測到後會立即在此顯示。</translation>
    </message>
    <message>
        <location line="+10"/>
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
        <location filename="../../app/shell/SystemTrayIcon.cpp" line="+30"/>
        <source>Factory Config</source>
        <translation>原廠設定檔</translation>
    </message>
</context>
<context>
    <name>TrayIconMenu</name>
    <message>
        <location filename="../../UI/Qml/TrayIconMenu.qml" line="+47"/>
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
    <name>UpdateLogPopup</name>
    <message>
        <location filename="../../UI/Qml/Controls/UpdateLogPopup.qml" line="+21"/>
        <source>New version</source>
        <translation>新版本</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Loading the update log…</source>
        <translation>正在載入更新日誌…</translation>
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
        <translation>變更密碼</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bind account</source>
        <translation>綁定帳號</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bind WeChat</source>
        <translation>綁定微信</translation>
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
    <name>WindowTitleBar</name>
    <message>
        <location filename="../../UI/Qml/Component/WindowTitleBar.qml" line="+63"/>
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
        <location line="+22"/>
        <source>New version</source>
        <translation>新版本</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>user</source>
        <translation>使用者</translation>
    </message>
    <message>
        <location line="+37"/>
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
