<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>AddConfigure</name>
    <message>
        <location filename="../../UI/Qml/Controls/AddConfigure.qml" line="+11"/>
        <source>Confirm</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>Please enter configuration name</source>
        <translation>プロファイル名を入力してください</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>ComBoxPairYz</name>
    <message>
        <location filename="../../UI/Qml/SoftwareSettings/ComBoxPairYz.qml" line="+17"/>
        <location line="+12"/>
        <source>Device ID</source>
        <translation>デバイスID</translation>
    </message>
    <message>
        <location line="-11"/>
        <source>Paired</source>
        <translation>ペアリング済み</translation>
    </message>
</context>
<context>
    <name>CustomPopup</name>
    <message>
        <location filename="../../UI/Qml/Controls/CustomPopup.qml" line="+10"/>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Confirm</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>Do not remind again</source>
        <translation>今後表示しない</translation>
    </message>
</context>
<context>
    <name>DeleteInfo</name>
    <message>
        <location filename="../../UI/Qml/Controls/DeleteInfo.qml" line="+12"/>
        <source>Confirm</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>DeviceList</name>
    <message>
        <location filename="../../UI/Qml/DeviceList.qml" line="+242"/>
        <source>New version</source>
        <translation>新しいバージョン</translation>
    </message>
</context>
<context>
    <name>DeviceManager</name>
    <message>
        <location filename="../../UI/Qml/DeviceManager.qml" line="+55"/>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>This setting is not available here</source>
        <translation>この設定はここでは利用できません</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This version of the program cannot show this page for the device.</source>
        <translation>このバージョンのプログラムでは、このデバイスのこのページを表示できません。</translation>
    </message>
    <message>
        <location filename="../../app/devices/InteractiveManager.cpp" line="+25"/>
        <source>Lighting</source>
        <translation>ライティング</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+7"/>
        <source>Performance</source>
        <translation>パフォーマンス</translation>
    </message>
    <message>
        <location line="-6"/>
        <location line="+5"/>
        <source>Remap</source>
        <translation>キー割り当て</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>Screen</source>
        <translation>スクリーン</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Keyboard settings</source>
        <translation>キーボード設定</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Travel</source>
        <translation>ストローク</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DPI</source>
        <translation type="unfinished">DPI</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Parameter</source>
        <translation>パラメーター</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mouse settings</source>
        <translation>マウス設定</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Screen devices</source>
        <translation>スクリーンデバイス</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Screen playShow</source>
        <translation>スクリーン再生</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Screen Lights</source>
        <translation>スクリーンライト</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Station setting</source>
        <translation>ステーション設定</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Audio</source>
        <translation>オーディオ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Surround</source>
        <translation>サラウンド</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Microphone</source>
        <translation>マイク</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Headphone settings</source>
        <translation>ヘッドホン設定</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sound effects</source>
        <translation>サウンドエフェクト</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cross-device</source>
        <translation>デバイス間連携</translation>
    </message>
</context>
<context>
    <name>FirmwareUpgradeDialog</name>
    <message>
        <location filename="../../UI/Qml/Controls/FirmwareUpgradeDialog.qml" line="+26"/>
        <source>New firmware is available for the keyboard. Upgrading brings new features and fixes.</source>
        <translation>キーボードの新しいファームウェアがあります。アップデートすると新機能や修正が適用されます。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New firmware is available for the mouse. Upgrading brings new features and fixes.</source>
        <translation>マウスの新しいファームウェアがあります。アップデートすると新機能や修正が適用されます。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New firmware is available for the headset. Upgrading brings new features and fixes.</source>
        <translation>ヘッドセットの新しいファームウェアがあります。アップデートすると新機能や修正が適用されます。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New firmware is available for the station. Upgrading brings new features and fixes.</source>
        <translation>ステーションの新しいファームウェアがあります。アップデートすると新機能や修正が適用されます。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>New firmware is available for the keyboard&apos;s receiver. Upgrading brings new features and fixes.</source>
        <translation>キーボードのレシーバーの新しいファームウェアがあります。アップデートすると新機能や修正が適用されます。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New firmware is available for the mouse&apos;s receiver. Upgrading brings new features and fixes.</source>
        <translation>マウスのレシーバーの新しいファームウェアがあります。アップデートすると新機能や修正が適用されます。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New firmware is available for the headset&apos;s receiver. Upgrading brings new features and fixes.</source>
        <translation>ヘッドセットのレシーバーの新しいファームウェアがあります。アップデートすると新機能や修正が適用されます。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New firmware is available for the station&apos;s receiver. Upgrading brings new features and fixes.</source>
        <translation>ステーションのレシーバーの新しいファームウェアがあります。アップデートすると新機能や修正が適用されます。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Firmware update</source>
        <translation>ファームウェアアップデート</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Later</source>
        <translation>後で</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Upgrade</source>
        <translation>アップデート</translation>
    </message>
</context>
<context>
    <name>KBServiceManager</name>
    <message>
        <location filename="../../app/keyremap/KBServiceManager.cpp" line="+221"/>
        <source>Right-click to deselect</source>
        <translation>右クリックで選択を解除</translation>
    </message>
</context>
<context>
    <name>KeyboardKeyControl</name>
    <message>
        <location filename="../../UI/Qml/Controls/KeyboardKeyControl.qml" line="+66"/>
        <location line="+239"/>
        <source>Click:</source>
        <translation>クリック：</translation>
    </message>
    <message>
        <location line="-237"/>
        <source>Key:</source>
        <translation>キー：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Original Key:</source>
        <translation>元のキー：</translation>
    </message>
    <message>
        <location line="+190"/>
        <location line="+71"/>
        <source>Restore</source>
        <translation>元に戻す</translation>
    </message>
    <message>
        <location line="-7"/>
        <source>Long Press:</source>
        <translation>長押し：</translation>
    </message>
</context>
<context>
    <name>LoginTipPopup</name>
    <message>
        <location filename="../../UI/Qml/Controls/LoginTipPopup.qml" line="+28"/>
        <source>Registration successful</source>
        <translation>登録が完了しました</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Login successful</source>
        <translation>ログインしました</translation>
    </message>
</context>
<context>
    <name>MacroElementMenu</name>
    <message>
        <location filename="../../UI/Qml/Component/MacroElementMenu.qml" line="+26"/>
        <source>Modify</source>
        <translation>変更</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Key</source>
        <translation>キー</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Delay</source>
        <translation>遅延</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Coordinate</source>
        <translation>座標</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
</context>
<context>
    <name>MacroManager</name>
    <message>
        <location filename="../../app/keyremap/MacroManager.cpp" line="+317"/>
        <source>Failed to read macro</source>
        <translation>マクロの読み込みに失敗しました</translation>
    </message>
    <message>
        <location line="+69"/>
        <source>Number of macros reached the limit</source>
        <translation>マクロの数が上限に達しました</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Failed to add macro</source>
        <translation>マクロの追加に失敗しました</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Open the macro before saving it</source>
        <translation>保存する前にマクロを開いてください</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Failed to save macro</source>
        <translation>マクロの保存に失敗しました</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Macro name cannot be empty (including spaces, carriage returns, line breaks, or other whitespace characters)</source>
        <translation>マクロ名は空にできません（スペース、改行などの空白文字のみも不可）</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Failed to modify macro name</source>
        <translation>マクロ名の変更に失敗しました</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Failed to delete selected macro</source>
        <translation>選択したマクロの削除に失敗しました</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Remapping a blank macro is not supported</source>
        <translation>空のマクロは割り当てられません</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Select export path</source>
        <translation>エクスポート先を選択</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Succeed to export macros</source>
        <translation>マクロをエクスポートしました</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Failed to export macro &quot;</source>
        <translation>マクロのエクスポートに失敗しました：&quot;</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>&quot;</source>
        <translation>&quot;</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Select import JSON file</source>
        <translation>インポートする JSON ファイルを選択</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>JSON file (*.json)</source>
        <translation>JSON ファイル (*.json)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Failed to read selected JSON file</source>
        <translation>選択した JSON ファイルを読み込めませんでした</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Failed to import macro</source>
        <translation>マクロのインポートに失敗しました</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Succeed to import macro</source>
        <translation>マクロをインポートしました</translation>
    </message>
    <message>
        <location filename="../../app/keyremap/MacroFile.cpp" line="+133"/>
        <source>Invalid JSON format and cannot be parsed</source>
        <translation>JSON の形式が無効なため解析できません</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>This JSON file is not exported from Orvel</source>
        <translation>この JSON ファイルは Orvel からエクスポートされたものではありません</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Macro&quot; key is not included</source>
        <translation>&quot;Macro&quot; キーがありません</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&quot;%1&quot; key is not included in &quot;Macro&quot; object</source>
        <translation>&quot;Macro&quot; オブジェクトに &quot;%1&quot; キーがありません</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The macro in the file has no name</source>
        <translation>ファイル内のマクロに名前がありません</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The macro in the file has an invalid playback mode</source>
        <translation>ファイル内のマクロの再生モードが無効です</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The macro in the file has an invalid number of cycles</source>
        <translation>ファイル内のマクロの繰り返し回数が無効です</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The macro in the file has an invalid element</source>
        <translation>ファイル内のマクロに無効な要素があります</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The macro in the file is too long for this device</source>
        <translation>ファイル内のマクロはこのデバイスには長すぎます</translation>
    </message>
</context>
<context>
    <name>MacroModel</name>
    <message>
        <location filename="../../app/keyremap/MacroModel.cpp" line="+221"/>
        <source>Recording reaches the maximum length</source>
        <translation>記録が最大長に達しました</translation>
    </message>
    <message>
        <location line="+276"/>
        <source>Recording reaches the maximum length, please delete elements</source>
        <translation>記録が最大長に達しました。要素を削除してください</translation>
    </message>
</context>
<context>
    <name>MacroRecordedContent</name>
    <message>
        <location filename="../../UI/Qml/Component/MacroRecordedContent.qml" line="+22"/>
        <source>Wheel forward</source>
        <translation>ホイール上</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Wheel back</source>
        <translation>ホイール下</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wheel left</source>
        <translation>ホイール左</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Wheel right</source>
        <translation>ホイール右</translation>
    </message>
    <message>
        <location line="+79"/>
        <source>Delay (ms)</source>
        <translation>遅延（ミリ秒）</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>Press the keys to record</source>
        <translation>記録するキーを押してください</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>No recorded content</source>
        <translation>記録された内容はありません</translation>
    </message>
</context>
<context>
    <name>MacroSettingPopup</name>
    <message>
        <location filename="../../UI/Qml/Component/MacroSettingPopup.qml" line="+117"/>
        <source>Macro settings</source>
        <translation>マクロ設定</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>New</source>
        <translation>新規</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Export</source>
        <translation>エクスポート</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Deselect</source>
        <translation>選択解除</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Import</source>
        <translation>インポート</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Selected macro will be overwritten after import</source>
        <translation>インポートすると選択したマクロは上書きされます</translation>
    </message>
    <message>
        <location line="+109"/>
        <source>Times of cycle</source>
        <translation>繰り返し回数</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use the assigned key to switch playback on / off</source>
        <translation>割り当てたキーで再生をオン/オフ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Play when pressed</source>
        <translation>押している間再生</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Ignore delays</source>
        <translation>遅延を無視</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Stop recording</source>
        <translation>記録を停止</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Start recording</source>
        <translation>記録を開始</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Undo</source>
        <translation>元に戻す</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Delete macro file</source>
        <translation>マクロファイルを削除</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The macro is deleted from the device.</source>
        <translation>マクロはデバイスから削除されます。</translation>
    </message>
</context>
<context>
    <name>MainView</name>
    <message>
        <location filename="../../UI/Qml/MainView.qml" line="+61"/>
        <location line="+53"/>
        <source>Confirm</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Upload configuration</source>
        <translation>プロファイルをアップロード</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Upload</source>
        <translation>アップロード</translation>
    </message>
    <message>
        <location line="+89"/>
        <source>Add new configuration package</source>
        <translation>新しいプロファイルを追加</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>rename</source>
        <translation>名前を変更</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+11"/>
        <source>Delete keyboard configuration</source>
        <translation>キーボードのプロファイルを削除</translation>
    </message>
    <message>
        <location line="-10"/>
        <location line="+6"/>
        <location line="+9"/>
        <source>Confirm deletion of this configuration file. It will need to be re-added and cannot be recovered</source>
        <translation>このプロファイルを削除しますか？削除すると元に戻せず、再度追加が必要になります</translation>
    </message>
    <message>
        <location line="-10"/>
        <source>Delete mouse configuration</source>
        <translation>マウスのプロファイルを削除</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Cannot delete default configuration</source>
        <translation>デフォルトのプロファイルは削除できません</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Delete game/app configuration</source>
        <translation>ゲーム/アプリのプロファイルを削除</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>Log out of community account</source>
        <translation>コミュニティアカウントからログアウト</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Confirm logout from community account; re-login required.</source>
        <translation>コミュニティアカウントからログアウトしますか？再度ログインが必要になります。</translation>
    </message>
    <message>
        <location line="+80"/>
        <source>Input is empty</source>
        <translation>入力されていません</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Name cannot be empty</source>
        <translation>名前を入力してください</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Save zoom ratio</source>
        <translation>表示倍率を保存</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Whether to save the zoom ratio</source>
        <translation>現在の表示倍率を保存しますか？</translation>
    </message>
    <message>
        <location line="+85"/>
        <source>Delete cloud profile</source>
        <translation>クラウドプロファイルを削除</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Confirm deletion of this cloud profile. It will need to be re-added and cannot be restored.</source>
        <translation>このクラウドプロファイルを削除しますか？削除すると元に戻せず、再度追加が必要になります。</translation>
    </message>
    <message>
        <location line="+47"/>
        <location line="+13"/>
        <source>Prompt</source>
        <translation>お知らせ</translation>
    </message>
    <message>
        <location line="-12"/>
        <source>The system has detected multiple communication failures with the device. Please ensure the device is in 2.4G mode and awake.</source>
        <translation>デバイスとの通信に繰り返し失敗しました。デバイスが 2.4G モードで、スリープ状態でないことを確認してください。</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+13"/>
        <source>Confrim</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Device initialization failed. Please try again later.</source>
        <translation>デバイスの初期化に失敗しました。しばらくしてからもう一度お試しください。</translation>
    </message>
    <message>
        <location line="+26"/>
        <location line="+65"/>
        <location line="+3"/>
        <source>Software updates</source>
        <translation>ソフトウェアアップデート</translation>
    </message>
    <message>
        <location line="-67"/>
        <source>A new version of the program is available. Update now?</source>
        <translation>新しいバージョンがあります。今すぐ更新しますか？</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Device communication</source>
        <translation>デバイス通信</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Device communication failed, please re-plug the device or re-code</source>
        <translation>デバイスとの通信に失敗しました。デバイスを挿し直すか、再ペアリングしてください</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>No updates available</source>
        <translation>利用可能なアップデートはありません</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Could not check for updates. Please check the network connection and try again.</source>
        <translation>アップデートを確認できませんでした。ネットワーク接続を確認して、もう一度お試しください。</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Button settings</source>
        <translation>ボタン設定</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Please click the button that needs to be set first</source>
        <translation>先に設定するボタンをクリックしてください</translation>
    </message>
    <message>
        <location line="+20"/>
        <location line="+6"/>
        <location line="+3"/>
        <source>Firmware update</source>
        <translation>ファームウェアアップデート</translation>
    </message>
    <message>
        <location line="-7"/>
        <source>New firmware has been detected. Upgrading can enable new drivers and more features. Please connect the mouse to the receiver cable, and click the mouse icon to upgrade after the wired connection. For details, see the update log.</source>
        <translation>新しいファームウェアが見つかりました。アップデートすると新しいドライバーや機能を利用できます。レシーバーのケーブルでマウスを接続し、有線接続後にマウスのアイコンをクリックしてアップデートしてください。詳しくは更新履歴をご覧ください。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please connect to wired mode when upgrading firmware</source>
        <translation>ファームウェアのアップデートは有線モードで接続して行ってください</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The current firmware is already the latest version</source>
        <translation>ファームウェアは最新バージョンです</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Could not check for new firmware. Please check the network connection and try again.</source>
        <translation>新しいファームウェアを確認できませんでした。ネットワーク接続を確認して、もう一度お試しください。</translation>
    </message>
</context>
<context>
    <name>PairInfo</name>
    <message>
        <location filename="../../UI/Qml/SoftwareSettings/PairInfo.qml" line="+13"/>
        <source>Make sure the keyboard is switched to 2.4g mode;</source>
        <translation>キーボードが2.4Gモードに切り替わっていることを確認してください；</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>press and hold FN+4 according to the model</source>
        <translation>モデルに応じてFN+4を長押し</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>press and hold FN+R according to the model</source>
        <translation>モデルに応じてFN+Rを長押し</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>3 seconds to enter pairing</source>
        <translation>3秒でペアリングに入ります</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Press the 3 mouse buttons [left, middle, right] simultaneously</source>
        <translation>マウスの3つのボタン［左、中、右］を同時に押してください</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Pairing..</source>
        <translation>ペアリング中..</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pairing successful!</source>
        <translation>ペアリングに成功しました！</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pairing failed, please try again</source>
        <translation>ペアリングに失敗しました。もう一度お試しください</translation>
    </message>
</context>
<context>
    <name>PairInfo_YZ</name>
    <message>
        <location filename="../../UI/Qml/SoftwareSettings/PairInfo_YZ.qml" line="+9"/>
        <source>Pairing successful!</source>
        <translation>ペアリングに成功しました！</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pairing failed, please try again</source>
        <translation>ペアリングに失敗しました。もう一度お試しください</translation>
    </message>
</context>
<context>
    <name>ProgressDialog</name>
    <message>
        <location filename="../../UI/Qml/Controls/ProgressDialog.qml" line="+12"/>
        <source>Syncing configuration</source>
        <translation>プロファイルを同期中</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Keep the device connected until the configuration has been transferred.</source>
        <translation>プロファイルの転送が完了するまで、デバイスを接続したままにしてください。</translation>
    </message>
</context>
<context>
    <name>ReadDataHandler</name>
    <message>
        <location filename="../../app/dataengine/KeyboardReaders.cpp" line="+139"/>
        <source>The device did not enter demo mode.</source>
        <translation>デバイスがデモモードに入りませんでした。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The device did not leave demo mode.</source>
        <translation>デバイスがデモモードを終了しませんでした。</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>The device did not take the WASD shake setting.</source>
        <translation>デバイスが WASD の揺れ設定を受け付けませんでした。</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>The device did not switch to the profile.</source>
        <translation>デバイスがプロファイルを切り替えませんでした。</translation>
    </message>
    <message>
        <location line="-140"/>
        <source>Failed to read macros</source>
        <translation>マクロの読み込みに失敗しました</translation>
    </message>
    <message>
        <location filename="../../app/dataengine/ProfileRuns.cpp" line="+36"/>
        <source>The device has no settings to read.</source>
        <translation>このデバイスには読み込める設定がありません。</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The profile holds no settings this device takes.</source>
        <translation>このプロファイルには、このデバイスに適用できる設定がありません。</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>No device is connected.</source>
        <translation>デバイスが接続されていません。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Another profile transfer is in progress.</source>
        <translation>別のプロファイルを転送中です。</translation>
    </message>
    <message>
        <location filename="../../app/dataengine/ReadDataHandler.cpp" line="+170"/>
        <location line="+134"/>
        <source>The device changed before the request was served.</source>
        <translation>要求が処理される前にデバイスが切り替わりました。</translation>
    </message>
    <message>
        <location line="-117"/>
        <source>The device was disconnected.</source>
        <translation>デバイスの接続が切断されました。</translation>
    </message>
</context>
<context>
    <name>SwitchView</name>
    <message>
        <location filename="../../UI/Qml/Component/SwitchView.qml" line="+128"/>
        <source>No device connected</source>
        <translation>デバイスが接続されていません</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Connect a device with its cable or through its receiver. It shows here as soon as it is found.</source>
        <translation>ケーブルまたはレシーバーでデバイスを接続してください。検出されるとすぐにここに表示されます。</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>This device cannot be set up here</source>
        <translation>このデバイスはここでは設定できません</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This version of the program has no settings page for the device.</source>
        <translation>このバージョンのプログラムには、このデバイスの設定ページがありません。</translation>
    </message>
</context>
<context>
    <name>SystemTrayIcon</name>
    <message>
        <location filename="../../app/shell/SystemTrayIcon.cpp" line="+30"/>
        <source>Factory Config</source>
        <translation>工場出荷時プロファイル</translation>
    </message>
</context>
<context>
    <name>TrayIconMenu</name>
    <message>
        <location filename="../../UI/Qml/TrayIconMenu.qml" line="+47"/>
        <source>Open Orvel</source>
        <translation>Orvel を開く</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Reset window size</source>
        <translation>ウィンドウサイズをリセット</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Minimized</source>
        <translation>最小化</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quit</source>
        <translation>終了</translation>
    </message>
</context>
<context>
    <name>UpdateLogPopup</name>
    <message>
        <location filename="../../UI/Qml/Controls/UpdateLogPopup.qml" line="+21"/>
        <source>New version</source>
        <translation>新しいバージョン</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Loading the update log…</source>
        <translation>更新履歴を読み込み中…</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Update now</source>
        <translation>今すぐ更新</translation>
    </message>
</context>
<context>
    <name>UserMenuPopup</name>
    <message>
        <location filename="../../UI/Qml/Controls/UserMenuPopup.qml" line="+37"/>
        <source>Change password</source>
        <translation>パスワードを変更</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bind account</source>
        <translation>アカウントを連携</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bind WeChat</source>
        <translation>WeChat を連携</translation>
    </message>
</context>
<context>
    <name>ViewHandler</name>
    <message>
        <location filename="../../app/shell/DeviceNotice.cpp" line="+24"/>
        <source>Custom Value</source>
        <translation>カスタム値</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>OFF</source>
        <translation>オフ</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Switch configuration successful</source>
        <translation>プロファイルを切り替えました</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Current configuration</source>
        <translation>現在のプロファイル</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Switch RT successfully</source>
        <translation>RT を切り替えました</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>RT trigger sensitivity</source>
        <translation>RT トリガー感度</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Switch DPI successfully</source>
        <translation>DPI を切り替えました</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DPI</source>
        <translation>DPI</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Switching return rate successfully</source>
        <translation>ポーリングレートを切り替えました</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rate of return</source>
        <translation>ポーリングレート</translation>
    </message>
</context>
<context>
    <name>WindowTitleBar</name>
    <message>
        <location filename="../../UI/Qml/Component/WindowTitleBar.qml" line="+63"/>
        <source>Homepage</source>
        <translation>ホーム</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>My profile: </source>
        <translation>マイプロファイル: </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>My profile</source>
        <translation>マイプロファイル</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>New version</source>
        <translation>新しいバージョン</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>user</source>
        <translation>ユーザー</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Light</source>
        <translation>ライト</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Dark</source>
        <translation>ダーク</translation>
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
        <translation>閉じる</translation>
    </message>
</context>
</TS>
