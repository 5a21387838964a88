<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>AboutTheDriverPage</name>
    <message>
        <location filename="../../UI/Qml/SoftwareSettings/AboutTheDriverPage.qml" line="+17"/>
        <source>Driver software update</source>
        <translation>ドライバーソフトウェアのアップデート</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Update log</source>
        <translation>更新履歴</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Current version V</source>
        <translation>現在のバージョン V</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Start automatically at boot</source>
        <translation>起動時に自動的に開始</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Silent background since startup</source>
        <translation>起動時はバックグラウンドで待機</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Notification</source>
        <translation>通知</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Use an Orvel pop-up</source>
        <translation>Orvel のポップアップを使用</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Use a system notification</source>
        <translation>システム通知を使用</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Minimize to system tray on close</source>
        <translation>閉じるときにシステムトレイに最小化</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>System tray battery icon color</source>
        <translation>システムトレイのバッテリーアイコンの色</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Black</source>
        <translation>ブラック</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>White</source>
        <translation>ホワイト</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Contact us</source>
        <translation>お問い合わせ</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>All rights reserved</source>
        <translation>著作権</translation>
    </message>
</context>
<context>
    <name>ActuationSlider</name>
    <message>
        <location filename="../../UI/Qml/KeyBoard/Remap/ActuationSlider.qml" line="+28"/>
        <source>Actuation point settings</source>
        <translation>アクチュエーションポイント設定</translation>
    </message>
</context>
<context>
    <name>AddConfigure</name>
    <message>
        <location filename="../../UI/Qml/Controls/AddConfigure.qml" line="+14"/>
        <source>Confirm</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="+83"/>
        <source>Please enter configuration name</source>
        <translation>プロファイル名を入力してください</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>The name was cut to fit: up to 16 letters or 5 Chinese characters</source>
        <translation>名前が長すぎるため短くしました：英字 16 文字または漢字 5 文字まで</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>AddLightModePopup</name>
    <message>
        <location filename="../../UI/Qml/KeyBoard/Lighting/AddLightModePopup.qml" line="+24"/>
        <source>Add custom Lighting Effect</source>
        <translation>カスタムライティング効果を追加</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Please enter the name</source>
        <translation>名前を入力してください</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Up to 4 Chinese characters or 12 English letters/numbers</source>
        <translation>漢字 4 文字または英数字 12 文字まで</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Solid</source>
        <translation>単色</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Gradient</source>
        <translation>グラデーション</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Cancel</source>
        <translation>キャンセル</translation>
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
        <translation>AI アシスタントを開けませんでした</translation>
    </message>
    <message>
        <location line="+81"/>
        <source>Failed to download AI assistant</source>
        <translation>AI アシスタントをダウンロードできませんでした</translation>
    </message>
</context>
<context>
    <name>AppDetailsPopup</name>
    <message>
        <location filename="../../UI/Qml/Controls/AppDetailsPopup.qml" line="+20"/>
        <source>App details</source>
        <translation>アプリの詳細</translation>
    </message>
</context>
<context>
    <name>AppInfo</name>
    <message>
        <location filename="../../UI/Qml/Controls/AppInfo.qml" line="+29"/>
        <source>Add your games and apps</source>
        <translation>ゲームやアプリを追加</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>No application found</source>
        <translation>アプリが見つかりません</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Confirm</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>BatteryLifeCalculatorControl</name>
    <message>
        <location filename="../../UI/Qml/Mouse/Performance/Controls/BatteryLifeCalculatorControl.qml" line="+11"/>
        <source>Battery life</source>
        <translation>バッテリー持続時間</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>An estimate for a full charge with the settings above.</source>
        <translation>上記の設定で満充電した場合の目安です。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>No estimate is known for this mouse with these settings.</source>
        <translation>このマウスのこの設定での目安はありません。</translation>
    </message>
</context>
<context>
    <name>BindOriginalAccount</name>
    <message>
        <location filename="../../UI/Qml/Account/BindOriginalAccount.qml" line="+31"/>
        <source>Bind original account</source>
        <translation>元のアカウントを連携</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Account</source>
        <translation>アカウント</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Password</source>
        <translation>パスワード</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>confirm</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>BindWeixinImage</name>
    <message>
        <location filename="../../UI/Qml/Account/BindWeixinImage.qml" line="+15"/>
        <source>Bind WeChat account</source>
        <translation>WeChat アカウントを連携</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Scan to log in and bind</source>
        <translation>スキャンしてログインし連携</translation>
    </message>
</context>
<context>
    <name>CalibrationPage</name>
    <message>
        <location filename="../../UI/Qml/KeyBoard/TravelDistance/CalibrationPage.qml" line="+45"/>
        <source>Return Travel Distance</source>
        <translation>ストローク設定に戻る</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Press the key from all sides for more accurate calibration.</source>
        <translation>キーをあらゆる方向から押すと、より正確にキャリブレーションできます。</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Switch Calibration</source>
        <translation>スイッチのキャリブレーション</translation>
    </message>
    <message>
        <location line="+13"/>
        <source> first click the [Start Calibration] button</source>
        <translation>まず［キャリブレーション開始］ボタンをクリックし</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> and fully press the keys that need calibration.</source>
        <translation>、キャリブレーションするキーを底まで押し込んでください。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> When the key turns</source>
        <translation>キーが</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> green</source>
        <translation>緑色</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>, it indicates that the key has been</source>
        <translation>に変わったら、そのキーは</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> successfully calibrated</source>
        <translation>キャリブレーション完了です</translation>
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
        <translation>キャリブレーションが終わったら、［キャリブレーションを保存］ボタンをクリックしてください</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Save calibration</source>
        <translation>キャリブレーションを保存</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Start calibration</source>
        <translation>キャリブレーション開始</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Adaptive calibration</source>
        <translation>アダプティブキャリブレーション</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Adaptively correct errors based on the usage environment and habits to ensure stability</source>
        <translation>使用環境や使い方に合わせて誤差を自動で補正し、安定性を保ちます</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Turning it off may increase the risk of key chattering and accidental activation.</source>
        <translation>オフにすると、チャタリングや誤作動のおそれが高まります。</translation>
    </message>
</context>
<context>
    <name>CharacterPanel</name>
    <message>
        <location filename="../../UI/Qml/KeyBoard/Remap/CharacterPanel.qml" line="+60"/>
        <source>You can drag key characters from the character arrangement panel and add them to the function panel on the left</source>
        <translation>文字一覧パネルからキーの文字をドラッグして、左側の機能パネルに追加できます</translation>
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
    <name>CommonSettingPanel</name>
    <message>
        <location filename="../../UI/Qml/KeyBoard/Remap/CommonSettingPanel.qml" line="+33"/>
        <source>You can complete the standard key remapping by either clicking the virtual key above then selecting a character from the right, or by dragging a character from the right to the virtual key above</source>
        <translation>上の仮想キーをクリックして右側から文字を選ぶか、
右側の文字を上の仮想キーにドラッグすると、
キーの割り当てができます</translation>
    </message>
</context>
<context>
    <name>ConfigSetManager</name>
    <message>
        <location filename="../../app/settings/ConfigSetManager.cpp" line="+327"/>
        <source>The program could not be set to start at login.</source>
        <translation>ログイン時に起動するよう設定できませんでした。</translation>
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
        <translation>テーマ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Receiver pairing</source>
        <translation>レシーバーのペアリング</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>About the driver</source>
        <translation>ドライバーについて</translation>
    </message>
    <message>
        <location filename="../../app/settings/AboutTexts.cpp" line="+9"/>
        <source>These translations were just completed by the Tavix community.</source>
        <translation>この翻訳は Tavix コミュニティによって作成されました。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>These translations were just completed by the Corvane community</source>
        <translation>この翻訳は Corvane コミュニティによって作成されました</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>If you have any suggestions or questions about hardware products and driver software, you can contact us; we will continue to optimize and make tavix’s user experience more user-friendly.</source>
        <translation>ハードウェア製品やドライバーソフトウェアについてご提案やご質問がありましたら、お気軽にお問い合わせください。tavix のユーザー体験をより使いやすくするため、改善を続けてまいります。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>If you have any suggestions or questions about hardware products and driver software, you can contact us; we will continue to optimize and make corvane’s user experience more user-friendly.</source>
        <translation>ハードウェア製品やドライバーソフトウェアについてご提案やご質問がありましたら、お気軽にお問い合わせください。corvane のユーザー体験をより使いやすくするため、改善を続けてまいります。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Scan the official WeChat account of tavix to update tavix brand news from time to time!</source>
        <translation>tavix の WeChat 公式アカウントをスキャンして、tavix ブランドの最新情報を受け取りましょう！</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Scan the official WeChat account of corvane to update corvane brand news from time to time!</source>
        <translation>corvane の WeChat 公式アカウントをスキャンして、corvane ブランドの最新情報を受け取りましょう！</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Copyright © 2026 Tavix. All rights reserved.</source>
        <translation>Copyright © 2026 Tavix. 無断複写・転載を禁じます。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copyright © 2026 Corvane. All rights reserved.</source>
        <translation>Copyright © 2026 Corvane. 無断複写・転載を禁じます。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open source license</source>
        <translation>オープンソースライセンス</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>tavix official website</source>
        <translation>tavix 公式サイト</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>corvane official website</source>
        <translation>corvane 公式サイト</translation>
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
        <translation>エラーログを開く</translation>
    </message>
</context>
<context>
    <name>ConfigureManager</name>
    <message>
        <location filename="../../app/settings/ConfigureManager.cpp" line="+38"/>
        <source>Factory Config</source>
        <translation>工場出荷時​プロファイル</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>User Config</source>
        <translation>ユーザープロファイル</translation>
    </message>
    <message>
        <location line="+106"/>
        <source>Succeed to write the profile of device</source>
        <translation>プロファイルをデバイスに書き込みました</translation>
    </message>
    <message>
        <location line="+230"/>
        <source>Failed to get the current configuration</source>
        <translation>現在のプロファイルを取得できませんでした</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+18"/>
        <location line="+119"/>
        <location line="+44"/>
        <location line="+120"/>
        <location line="+128"/>
        <source>Failed to set the current configuration</source>
        <translation>現在のプロファイルを設定できませんでした</translation>
    </message>
    <message>
        <location line="-318"/>
        <location line="+11"/>
        <source>Failed to set the default configuration</source>
        <translation>デフォルトのプロファイルを設定できませんでした</translation>
    </message>
    <message>
        <location line="+114"/>
        <location line="+16"/>
        <source>Number of custom configurations reached the limit</source>
        <translation>カスタムプロファイルの数が上限に達しました</translation>
    </message>
    <message>
        <location line="-4"/>
        <location line="+74"/>
        <source>Failed to add configuration</source>
        <translation>プロファイルを追加できませんでした</translation>
    </message>
    <message>
        <location filename="../../app/settings/ConfigureCloud.cpp" line="+26"/>
        <source>Choose a keyboard or mouse first</source>
        <translation>先にキーボードかマウスを選択してください</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The profile name cannot contain a slash, &quot;..&quot; or a control character</source>
        <translation>プロファイル名にはスラッシュ、&quot;..&quot;、制御文字は使えません</translation>
    </message>
    <message>
        <location line="+48"/>
        <location line="+11"/>
        <source>Failed to upload the profile</source>
        <translation>プロファイルをアップロードできませんでした</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Failed to upload the cloud profile path</source>
        <translation>クラウドプロファイルのパスをアップロードできませんでした</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Succeed to upload the cloud profile path</source>
        <translation>クラウドプロファイルのパスをアップロードしました</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Failed to get the list of cloud profiles</source>
        <translation>クラウドプロファイルの一覧を取得できませんでした</translation>
    </message>
    <message>
        <location line="+16"/>
        <location line="+14"/>
        <source>Failed to download the profile</source>
        <translation>プロファイルをダウンロードできませんでした</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Failed to save the downloaded profile</source>
        <translation>ダウンロードしたプロファイルを保存できませんでした</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The downloaded profile holds no settings of this device</source>
        <translation>ダウンロードしたプロファイルにはこのデバイスの設定がありません</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Failed to delete the profile</source>
        <translation>プロファイルを削除できませんでした</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Succeed to delete the profile</source>
        <translation>プロファイルを削除しました</translation>
    </message>
    <message>
        <location line="+16"/>
        <location filename="../../app/settings/ConfigureManager.cpp" line="+37"/>
        <location line="+14"/>
        <source>Failed to rename the profile</source>
        <translation>プロファイルの名前を変更できませんでした</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Succeed to rename the profile</source>
        <translation>プロファイルの名前を変更しました</translation>
    </message>
    <message>
        <location filename="../../device/core/DeviceMessages.h" line="+67"/>
        <source>获取版本信息失败！</source>
        <translation>バージョン情報を取得できませんでした</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>获版本信息失败！</source>
        <translation>バージョン情報を取得できませんでした</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>获版本信息超时！</source>
        <translation>バージョン情報の取得がタイムアウトしました</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>获取固件版本信息失败！</source>
        <translation>ファームウェアのバージョン情報を取得できませんでした</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>获取固件版本信息超时！</source>
        <translation>ファームウェアのバージョン情報の取得がタイムアウトしました</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>获取dongle版本信息失败！</source>
        <translation>レシーバーのバージョン情報を取得できませんでした</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>获取dongle版本信息超时！</source>
        <translation>レシーバーのバージョン情報の取得がタイムアウトしました</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>获取接收器版本信息失败！</source>
        <translation>レシーバーのバージョン情報を取得できませんでした</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>获取接收器版本信息超时！</source>
        <translation>レシーバーのバージョン情報の取得がタイムアウトしました</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>获取休眠信息失败！</source>
        <translation>スリープ時間を取得できませんでした</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>获取性能模式信息失败！</source>
        <translation>パフォーマンスモードを取得できませんでした</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>获取汇报率信息失败！</source>
        <translation>ポーリングレートを取得できませんでした</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>获取回报率信息失败！</source>
        <translation>ポーリングレートを取得できませんでした</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>获取当前灯效模式失败！</source>
        <translation>現在のライティング効果を取得できませんでした</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>获取动态灯效模式信息失败！</source>
        <translation>ダイナミックライティング効果を取得できませんでした</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>获取自定义灯效模式信息失败！</source>
        <translation>カスタムライティング効果を取得できませんでした</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>获取灯效模式详细信息失败！</source>
        <translation>ライティング効果の詳細を取得できませんでした</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>获取getBacklight失败！</source>
        <translation>バックライトのスイッチを取得できませんでした</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>获取其它灯效信息失败！</source>
        <translation>その他のライティング効果を取得できませんでした</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>获取侧边灯当前灯效模式失败！</source>
        <translation>サイドライトの現在の効果を取得できませんでした</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>获取充电灯效模式信息失败！</source>
        <translation>充電ライトの効果を取得できませんでした</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>获取氛围灯效模式信息失败！</source>
        <translation>アンビエントライトの効果を取得できませんでした</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>获取侧边灯效模式信息失败！</source>
        <translation>サイドライトの効果を取得できませんでした</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>获取全局RT配置ID失败！</source>
        <translation>グローバル RT 設定の ID を取得できませんでした</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>获取触发参数信息失败！</source>
        <translation>トリガー設定を取得できませんでした</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>获取宏信息失败！</source>
        <translation>マクロ情報を取得できませんでした</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>获取宏的详细信息失败！</source>
        <translation>マクロの詳細を取得できませんでした</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>获取的宏信息不存在！</source>
        <translation>マクロが存在しません</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>获取DPI信息失败！</source>
        <translation>DPI 情報を取得できませんでした</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>获取参数列表信息错误！</source>
        <translation>パラメーター一覧を取得できませんでした</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>获取矩阵键值信息失败！</source>
        <translation>キーの割り当てを取得できませんでした</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>获取RF强化开关失败！</source>
        <translation>RF 強化のスイッチを取得できませんでした</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>获取低电提示开关失败！</source>
        <translation>バッテリー残量低下の警告のスイッチを取得できませんでした</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>获取当前灯光模式错误！</source>
        <translation>現在のライティングモードを取得できませんでした</translation>
    </message>
    <message>
        <location filename="../../app/dataengine/ReadFailureText.cpp" line="+16"/>
        <source>读取固件版本失败</source>
        <translation>ファームウェアのバージョンを読み込めませんでした</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>读取接收器固件版本失败</source>
        <translation>レシーバーのファームウェアのバージョンを読み込めませんでした</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>读取休眠时间失败</source>
        <translation>スリープ時間を読み込めませんでした</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>读取性能模式失败</source>
        <translation>パフォーマンスモードを読み込めませんでした</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>读取回报率失败</source>
        <translation>ポーリングレートを読み込めませんでした</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>读取当前灯效模式失败</source>
        <translation>現在のライティング効果を読み込めませんでした</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>读取动态灯效模式信息失败</source>
        <translation>ダイナミックライティング効果を読み込めませんでした</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>读取自定义灯效模式详细信息失败</source>
        <translation>カスタムライティング効果の詳細を読み込めませんでした</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>读取背光灯开关失败</source>
        <translation>バックライトのスイッチを読み込めませんでした</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>读取其他灯效开关信息（充电灯、氛围灯、侧灯）失败</source>
        <translation>その他のライト（充電ライト、アンビエントライト、サイドライト）のスイッチを読み込めませんでした</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>读取侧边灯当前灯效模式失败</source>
        <translation>サイドライトの現在の効果を読み込めませんでした</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>读取充电灯效模式信息失败</source>
        <translation>充電ライトの効果を読み込めませんでした</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>读取氛围灯效模式信息失败</source>
        <translation>アンビエントライトの効果を読み込めませんでした</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>读取侧灯模式信息失败</source>
        <translation>サイドライトの効果を読み込めませんでした</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>读取按键功能失败</source>
        <translation>キーの機能を読み込めませんでした</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>读取全局RT配置ID失败</source>
        <translation>グローバル RT 設定の ID を読み込めませんでした</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>读取触发参数列表失败</source>
        <translation>トリガー設定を読み込めませんでした</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>读取宏失败</source>
        <translation>マクロを読み込めませんでした</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>读取DPI失败</source>
        <translation>DPI 設定を読み込めませんでした</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>读取参数列表信息失败</source>
        <translation>パラメーター一覧を読み込めませんでした</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>读取宏信息失败</source>
        <translation>マクロ情報を読み込めませんでした</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>读取按键信息失败</source>
        <translation>キーの割り当てを読み込めませんでした</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>读取回报率和模式的映射列表失败</source>
        <translation>ポーリングレートとモードの対応表を読み込めませんでした</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>读取rf强化开关状态失败</source>
        <translation>RF 強化のスイッチを読み込めませんでした</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>读取省电模式开关标志失败</source>
        <translation>省電力モードのスイッチを読み込めませんでした</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>读取鼠标灯光信息失败</source>
        <translation>マウスのライティングを読み込めませんでした</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>读取无线8K开关标志失败</source>
        <translation>ワイヤレス 8K のスイッチを読み込めませんでした</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>读取按键扫码率失败</source>
        <translation>キースキャンレートを読み込めませんでした</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>读取RF发包类型失败</source>
        <translation>RF パケットの種類を読み込めませんでした</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No device is connected.</source>
        <translation>デバイスが接続されていません。</translation>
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
    <name>CustomProgressBarPopup</name>
    <message>
        <location filename="../../UI/Qml/Configure/CustomProgressBarPopup.qml" line="+20"/>
        <source>Uploading the current configuration file of the current product</source>
        <translation>現在の製品の現在のプロファイルをアップロード中</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Downloading the current configuration file of the current product</source>
        <translation>現在の製品の現在のプロファイルをダウンロード中</translation>
    </message>
</context>
<context>
    <name>CustomRGBPanel</name>
    <message>
        <location filename="../../UI/Qml/KeyBoard/Lighting/CustomRGBPanel.qml" line="+376"/>
        <source>Current</source>
        <translation>現在</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Rainbow</source>
        <translation>レインボー</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Select Color from the Left</source>
        <translation>左側から色を選択してください</translation>
    </message>
</context>
<context>
    <name>DKSSettingPanel</name>
    <message>
        <location filename="../../UI/Qml/KeyBoard/Remap/DKSSettingPanel.qml" line="+201"/>
        <source>Apply</source>
        <translation>適用</translation>
    </message>
    <message>
        <location line="+122"/>
        <source>A key can achieve up to 4 functions based on press and release levels</source>
        <translation>押し込みと戻りの深さに応じて、1 つのキーに最大 4 つの機能を割り当てられます</translation>
    </message>
</context>
<context>
    <name>DebounceDelayPanel</name>
    <message>
        <location filename="../../UI/Qml/Mouse/Parameter/Controls/DebounceDelayPanel.qml" line="+35"/>
        <source>Button debounce delay(ms)</source>
        <translation>ボタンのチャタリング防止遅延（ms）</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Press debounce delay</source>
        <translation>押下時のチャタリング防止遅延</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lift debounce delay</source>
        <translation>解放時のチャタリング防止遅延</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Low anti-shake delay may bring the risk of automatic triggering</source>
        <translation>チャタリング防止遅延が短すぎると、意図しない入力が起こるおそれがあります</translation>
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
        <location filename="../../UI/Qml/DeviceList.qml" line="+195"/>
        <source>No device connected</source>
        <translation>デバイスが接続されていません</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Connect a device with its cable or through its receiver. It shows here as soon as it is found.</source>
        <translation>ケーブルまたはレシーバーでデバイスを接続してください。検出されるとすぐにここに表示されます。</translation>
    </message>
    <message>
        <location line="+57"/>
        <location line="+222"/>
        <source>Overview</source>
        <translation>概要</translation>
    </message>
    <message>
        <location line="-193"/>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <location line="+134"/>
        <source>New version</source>
        <translation>新しいバージョン</translation>
    </message>
    <message>
        <location line="+137"/>
        <source>Failed to obtain device information</source>
        <translation>デバイス情報を取得できませんでした</translation>
    </message>
</context>
<context>
    <name>DeviceListManager</name>
    <message>
        <source>The program ended before the profile transfer was done</source>
        <translation type="vanished">プロファイルの転送が終わる前にプログラムが終了しました</translation>
    </message>
</context>
<context>
    <name>DeviceManager</name>
    <message>
        <location filename="../../UI/Qml/DeviceManager.qml" line="+66"/>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>This setting is not available here</source>
        <translation>この設定はここでは利用できません</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This version of the program cannot show this page for the device.</source>
        <translation>このバージョンのプログラムでは、
このデバイスのこのページを表示できません。</translation>
    </message>
    <message>
        <location filename="../../app/devices/InteractiveManager.cpp" line="+27"/>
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
        <translation>DPI</translation>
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
    <message numerus="yes">
        <location filename="../../app/devices/DeviceManager.cpp" line="+100"/>
        <source>%n key assignment(s) this device cannot hold were left out.</source>
        <translation>
            <numerusform>このデバイスに保存できないキーの割り当て %n 件を除外しました。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DeviceProfileTexts</name>
    <message>
        <location filename="../../app/devices/DeviceProfileTexts.cpp" line="+13"/>
        <source>Off</source>
        <translation>オフ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Static</source>
        <translation>スタティック</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Breathing</source>
        <translation>ブリージング</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Spectrum</source>
        <translation>スペクトラム</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wave</source>
        <translation>ウェーブ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ripple</source>
        <translation>リップル</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reactive</source>
        <translation>リアクティブ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Flow</source>
        <translation>フロー</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Original</source>
        <translation>オリジナル</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Music</source>
        <translation>音楽</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Movie</source>
        <translation>映画</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Voice</source>
        <translation>音声</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Footsteps</source>
        <translation>足音</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gunshots</source>
        <translation>銃声</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vehicles</source>
        <translation>乗り物の音</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Black</source>
        <translation>ブラック</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>White</source>
        <translation>ホワイト</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mist Blue</source>
        <translation>ミストブルー</translation>
    </message>
    <message>
        <location filename="../../app/keyboard/KBLightModes.cpp" line="+51"/>
        <source>LetterV</source>
        <translation>V の字</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>BlueSky</source>
        <translation>青空</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>CAR</source>
        <translation>レーシング</translation>
    </message>
</context>
<context>
    <name>DiffersNote</name>
    <message>
        <location filename="../../UI/Qml/KeyBoard/TravelDistance/DiffersNote.qml" line="+8"/>
        <source>Differs</source>
        <translation>異なる</translation>
    </message>
</context>
<context>
    <name>DongleFirmwareUpdatePanel</name>
    <message>
        <location filename="../../UI/Qml/KeyBoard/Version/DongleFirmwareUpdatePanel.qml" line="+11"/>
        <source>Dongle Firmware Update</source>
        <translation>レシーバーのファームウェアアップデート</translation>
    </message>
</context>
<context>
    <name>DownloadConfigPopup</name>
    <message>
        <location filename="../../UI/Qml/Configure/DownloadConfigPopup.qml" line="+36"/>
        <source>Download selected profile</source>
        <translation>選択したプロファイルをダウンロード</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>No cloud profile of this device yet</source>
        <translation>このデバイスのクラウドプロファイルはまだありません</translation>
    </message>
    <message>
        <location line="+139"/>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Confirm download</source>
        <translation>ダウンロード</translation>
    </message>
</context>
<context>
    <name>DpiLevelGrid</name>
    <message>
        <location filename="../../UI/Qml/Mouse/Dpi/DpiLevelGrid.qml" line="+65"/>
        <source>Add level</source>
        <translation>レベルを追加</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Level %1</source>
        <translation>レベル %1</translation>
    </message>
</context>
<context>
    <name>FirmwareStartUp</name>
    <message>
        <location filename="../../UI/Qml/Firmware/FirmwareStartUp.qml" line="+24"/>
        <source>Firmware update</source>
        <translation>ファームウェアアップデート</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Upgrade failed, please close the window and try again.</source>
        <translation>アップデートに失敗しました。ウィンドウを閉じてもう一度お試しください。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please wait while upgrading, currently </source>
        <translation>アップデート中です。しばらくお待ちください。現在 </translation>
    </message>
    <message>
        <location line="+26"/>
        <source>The keyboard may restart during the upgrade process. This is normal and should be ignored.</source>
        <translation>アップデート中にキーボードが再起動することがありますが、異常ではありません。</translation>
    </message>
</context>
<context>
    <name>FirmwareUpdateFlow</name>
    <message>
        <location filename="../../app/shell/firmware/FirmwareUpdateFlow.cpp" line="+236"/>
        <source>Important reminder: The receiver firmware needs to be upgraded first!</source>
        <translation>重要：先にレシーバーのファームウェアをアップデートしてください！</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>To ensure the wireless function remains operational after the upgrade, please ensure to upgrade the receiver firmware to the latest version before proceeding with the mouse firmware upgrade.</source>
        <translation>アップデート後もワイヤレス機能を使えるよう、マウスのファームウェアより先にレシーバーのファームウェアを最新版にアップデートしてください。</translation>
    </message>
    <message>
        <location line="+80"/>
        <source>prompt</source>
        <translation>お知らせ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Q41 and Q21 firmware updates are currently not supported on MAC</source>
        <translation>Q41 と Q21 のファームウェアアップデートは現在 Mac に対応していません</translation>
    </message>
</context>
<context>
    <name>FirmwareUpdatePanel</name>
    <message>
        <location filename="../../UI/Qml/KeyBoard/Version/FirmwareUpdatePanel.qml" line="+21"/>
        <source>Firmware Update</source>
        <translation>ファームウェアアップデート</translation>
    </message>
</context>
<context>
    <name>FirmwareUpgradeDialog</name>
    <message>
        <source>New firmware is available for the keyboard. Upgrading brings new features and fixes.</source>
        <translation type="vanished">キーボードの新しいファームウェアがあります。アップデートすると新機能や修正が適用されます。</translation>
    </message>
    <message>
        <source>New firmware is available for the mouse. Upgrading brings new features and fixes.</source>
        <translation type="vanished">マウスの新しいファームウェアがあります。アップデートすると新機能や修正が適用されます。</translation>
    </message>
    <message>
        <location filename="../../UI/Qml/Controls/FirmwareUpgradeDialog.qml" line="+33"/>
        <source>New firmware is available for the headset. Upgrading brings new features and fixes.</source>
        <translation>ヘッドセットの新しいファームウェアがあります。アップデートすると新機能や修正が適用されます。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New firmware is available for the station. Upgrading brings new features and fixes.</source>
        <translation>ステーションの新しいファームウェアがあります。アップデートすると新機能や修正が適用されます。</translation>
    </message>
    <message>
        <source>New firmware is available for the keyboard&apos;s receiver. Upgrading brings new features and fixes.</source>
        <translation type="vanished">キーボードのレシーバーの新しいファームウェアがあります。アップデートすると新機能や修正が適用されます。</translation>
    </message>
    <message>
        <source>New firmware is available for the mouse&apos;s receiver. Upgrading brings new features and fixes.</source>
        <translation type="vanished">マウスのレシーバーの新しいファームウェアがあります。アップデートすると新機能や修正が適用されます。</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>Do not disconnect the keyboard or close the software during the upgrade. Once the update is complete, please reconnect the keyboard.</source>
        <translation>アップデート中はキーボードを外したりソフトウェアを閉じたりしないでください。完了したらキーボードを接続し直してください。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Do not disconnect the mouse or close the software during the upgrade. Once the update is complete, please reconnect the mouse.</source>
        <translation>アップデート中はマウスを外したり
ソフトウェアを閉じたりしないでください。
完了したらマウスを接続し直してください。</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+1"/>
        <source>Do not unplug the dongle or close the software during the update.</source>
        <translation>アップデート中はレシーバーを抜いたりソフトウェアを閉じたりしないでください。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New firmware has been detected. Upgrading can enable new drivers and more features. For details, see the Mouse Settings Changelog.</source>
        <translation>新しいファームウェアが見つかりました。アップデートすると新しいドライバーと機能を利用できます。詳しくはマウス設定の更新履歴をご覧ください。</translation>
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
        <location line="+0"/>
        <source>Dongle update</source>
        <translation>レシーバーのアップデート</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Last Version: </source>
        <translation>最新バージョン：</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Last version: </source>
        <translation>最新バージョン：</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Update now</source>
        <translation>今すぐ更新</translation>
    </message>
    <message>
        <source>Later</source>
        <translation type="vanished">後で</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation type="vanished">アップデート</translation>
    </message>
</context>
<context>
    <name>ForgetPassword</name>
    <message>
        <location filename="../../UI/Qml/Account/ForgetPassword.qml" line="+47"/>
        <source>forget password</source>
        <translation>パスワードを忘れた場合</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Please enter your email address</source>
        <translation>メールアドレスを入力してください</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Send Code</source>
        <translation>コードを送信</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Resend(</source>
        <translation>再送信(</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>s)</source>
        <translation>秒)</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Please enter the verification code</source>
        <translation>認証コードを入力してください</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Please enter the new password</source>
        <translation>新しいパスワードを入力してください</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>confirm</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>GeneralProtocalSettings</name>
    <message>
        <location filename="../../UI/Qml/Mouse/Performance/Controls/GeneralProtocalSettings.qml" line="+16"/>
        <source>Communication protocol</source>
        <translation>通信プロトコル</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Efficient protocol turbo</source>
        <translation>高効率プロトコル（ターボ）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Initial protocol</source>
        <translation>初期プロトコル</translation>
    </message>
</context>
<context>
    <name>GlassTrackingTechnologyPanel</name>
    <message>
        <location filename="../../UI/Qml/Mouse/Parameter/GlassTrackingTechnologyPanel.qml" line="+14"/>
        <source>Glass tracking technology</source>
        <translation>ガラス面トラッキング</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enhance stability of mouse with PAW3955 sensor on glass surface</source>
        <translation>PAW3955 センサー搭載マウスのガラス面での安定性を高めます</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enhance stability of mouse with PAW3950 sensor on glass surface</source>
        <translation>PAW3950 センサー搭載マウスのガラス面での安定性を高めます</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>It is recommended to disable it on non-glass surface</source>
        <translation>ガラス以外の面ではオフにすることをおすすめします</translation>
    </message>
</context>
<context>
    <name>IndicatorLightPanel</name>
    <message>
        <location filename="../../UI/Qml/KeyBoard/Lighting/IndicatorLightPanel.qml" line="+26"/>
        <source>Decorative light status</source>
        <translation>装飾ライトの状態</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Charging status</source>
        <translation>充電状態</translation>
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
        <translation>マクロ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Profile</source>
        <translation>プロファイル</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Combination</source>
        <translation>組み合わせ</translation>
    </message>
    <message>
        <location line="+181"/>
        <source>Basic</source>
        <translation>基本</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Extended</source>
        <translation>拡張</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Keyboard</source>
        <translation>キーボード</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>AI shortcut key</source>
        <translation>AI ショートカットキー</translation>
    </message>
</context>
<context>
    <name>IntervalSlider</name>
    <message>
        <location filename="../../UI/Qml/KeyBoard/Remap/IntervalSlider.qml" line="+20"/>
        <source>Long press duration</source>
        <translation>長押しの時間</translation>
    </message>
</context>
<context>
    <name>KBKeySettingsPanel</name>
    <message>
        <location filename="../../UI/Qml/KeyBoard/Setting/KBKeySettingsPanel.qml" line="+33"/>
        <source>Swap WASD</source>
        <translation>WASD 入れ替え</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>When Swap WASD is enabled, the WASD keys and arrow keys will be switched</source>
        <translation>WASD 入れ替えをオンにすると、WASD キーと矢印キーが入れ替わります</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Switch to 6-Key Rollover</source>
        <translation>6 キーロールオーバーに切り替え</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>When enabled, it will switch from N-Key Rollover to 6-Key Rollover to accommodate specific scenarios</source>
        <translation>オンにすると、特定の用途に合わせて N キーロールオーバーから 6 キーロールオーバーに切り替わります</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Win Key Lock</source>
        <translation>Win キーロック</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>When enabled, the Win key will be locked and disabled to prevent accidental presses during gameplay</source>
        <translation>オンにすると Win キーがロックされ、ゲーム中の誤操作を防ぎます</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Travel measurement mode</source>
        <translation>ストローク測定モード</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Some test methods have slow steps and are easily corrected by the algorithm, resulting in inaccurate test results. This mode can solve such problems and is only recommended to be turned on during testing.</source>
        <translation>一部の測定方法は押し込みが遅く、アルゴリズムに補正されて結果が不正確になります。このモードはその問題を解決します。測定時のみオンにすることをおすすめします。</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>filter</source>
        <translation>フィルター</translation>
    </message>
</context>
<context>
    <name>KBLightingManager</name>
    <message>
        <location filename="../../app/keyboard/KBCustomLightModes.cpp" line="+198"/>
        <source>Failed to update dynamic lighting effect</source>
        <translation>ダイナミックライティング効果を更新できませんでした</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Failed to update static lighting effect</source>
        <translation>スタティックライティング効果を更新できませんでした</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Please select any key on the keyboard</source>
        <translation>キーボードのキーを選択してください</translation>
    </message>
    <message>
        <location line="+106"/>
        <source>Failed to set lighting for the selected keys</source>
        <translation>選択したキーのライティングを設定できませんでした</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Setting a blank name is not supported</source>
        <translation>空の名前は設定できません</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>Number of custom lighting effects reached the limit</source>
        <translation>カスタムライティング効果の数が上限に達しました</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Failed to add custom lighting effect</source>
        <translation>カスタムライティング効果を追加できませんでした</translation>
    </message>
    <message>
        <location line="+27"/>
        <location line="+7"/>
        <source>Failed to delete custom lighting effect</source>
        <translation>カスタムライティング効果を削除できませんでした</translation>
    </message>
    <message>
        <location filename="../../app/keyboard/KBLightingManager.cpp" line="+40"/>
        <source>Key lighting</source>
        <translation>キーライティング</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Keyboard lighting</source>
        <translation>キーボードライティング</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Side lights</source>
        <translation>サイドライト</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Status lighting</source>
        <translation>ステータスライト</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>Indicator light</source>
        <translation>インジケーターライト</translation>
    </message>
    <message>
        <location line="+355"/>
        <source>Reading this profile&apos;s lighting</source>
        <translation>このプロファイルのライティングを読み込んでいます</translation>
    </message>
    <message>
        <location filename="../../app/keyboard/KBLightModes.cpp" line="+104"/>
        <source>Failed to get dynamic lighting effects</source>
        <translation>ダイナミックライティング効果を取得できませんでした</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Failed to get static lighting effects</source>
        <translation>スタティックライティング効果を取得できませんでした</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Failed to get current lighting effect</source>
        <translation>現在のライティング効果を取得できませんでした</translation>
    </message>
    <message>
        <location line="+196"/>
        <source>Failed to switch lighting effect</source>
        <translation>ライティング効果を切り替えられませんでした</translation>
    </message>
    <message>
        <location line="+19"/>
        <location line="+60"/>
        <source>Failed to retrieve lighting for each key</source>
        <translation>各キーのライティングを取得できませんでした</translation>
    </message>
    <message>
        <location filename="../../app/keyboard/KBSideLights.cpp" line="+48"/>
        <source>Failed to get chargelighting effects</source>
        <translation>充電ライティング効果を取得できませんでした</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Failed to update charge lighting effect</source>
        <translation>充電ライティング効果を更新できませんでした</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Failed to get Atmospherelighting effects</source>
        <translation>アンビエントライティング効果を取得できませんでした</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Failed to update atmosphere lighting effect</source>
        <translation>アンビエントライティング効果を更新できませんでした</translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+23"/>
        <source>Failed to get dynamic sidelighting effects</source>
        <translation>サイドライトのダイナミック効果を取得できませんでした</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Failed to get current Sidelighting effect</source>
        <translation>現在のサイドライト効果を取得できませんでした</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Failed to get SidelightSwitch state</source>
        <translation>サイドライトのスイッチ状態を取得できませんでした</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>Failed to update Sidelighting effect</source>
        <translation>サイドライト効果を更新できませんでした</translation>
    </message>
    <message>
        <location line="+69"/>
        <source>The indicator light picked is still being read; the change was not written.</source>
        <translation>選択したインジケーターライトを読み取り中のため、変更は書き込まれていません。</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>Failed to set backlight switch</source>
        <translation>バックライトのスイッチを設定できませんでした</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Failed to get backlight switch</source>
        <translation>バックライトのスイッチを取得できませんでした</translation>
    </message>
</context>
<context>
    <name>KBLightingPage</name>
    <message>
        <location filename="../../UI/Qml/KeyBoard/KBLightingPage.qml" line="+148"/>
        <source>Select All Keys</source>
        <translation>すべてのキーを選択</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Deselect All Keys</source>
        <translation>すべてのキーの選択を解除</translation>
    </message>
    <message>
        <location line="+149"/>
        <source>Delete Custom Lighting Effect</source>
        <translation>カスタムライティング効果を削除</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Confirm deletion of this lighting effect. Once deleted, it must be re-added and cannot be recovered.</source>
        <translation>このライティング効果を削除しますか？削除すると元に戻せず、再度追加する必要があります。</translation>
    </message>
</context>
<context>
    <name>KBPerformanceManager</name>
    <message>
        <location filename="../../app/keyboard/KBPerformanceManager.cpp" line="+107"/>
        <source>Failed to get performance mode</source>
        <translation>パフォーマンスモードを取得できませんでした</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>Failed to set the performance mode</source>
        <translation>パフォーマンスモードを設定できませんでした</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Failed to set &apos;Auto-on for wired or charging&apos;</source>
        <translation>「有線接続または充電中は自動でオン」を設定できませんでした</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Failed to set &apos;Connect the power cable to turn on&apos;</source>
        <translation>「電源ケーブル接続でオン」を設定できませんでした</translation>
    </message>
</context>
<context>
    <name>KBRemapManager</name>
    <message>
        <location filename="../../app/keyremap/KBRemapCharacters.cpp" line="+174"/>
        <location line="+15"/>
        <source>Right-click to deselect</source>
        <translation>右クリックで選択を解除</translation>
    </message>
    <message>
        <location filename="../../app/keyremap/KBRemapKeyClicks.cpp" line="+109"/>
        <source>The Fn key cannot be modified</source>
        <translation>Fn キーは変更できません</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The function keys in the factory configuration cannot be modified</source>
        <translation>工場出荷時プロファイルの機能キーは変更できません</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Please disable the RS function for the </source>
        <translation>割り当てを変更する前に、</translation>
    </message>
    <message>
        <location line="+0"/>
        <source> key before remapping it.(RS)</source>
        <translation> キーの RS 機能をオフにしてください。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Please disable the SOCD function for the </source>
        <translation>割り当てを変更する前に、</translation>
    </message>
    <message>
        <location line="+0"/>
        <source> key before remapping it.(SOCD)</source>
        <translation> キーの SOCD 機能をオフにしてください。</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>No more than 4 keys can be set as Fn keys.</source>
        <translation>Fn キーに設定できるのは 4 つまでです。</translation>
    </message>
    <message>
        <location filename="../../app/keyremap/KBRemapKeyReading.cpp" line="+188"/>
        <source>Failed to get key information</source>
        <translation>キー情報を取得できませんでした</translation>
    </message>
    <message>
        <location filename="../../app/keyremap/KBRemapKeyWriting.cpp" line="+239"/>
        <source>Please select any key on the keyboard, then choose the macro function you want to map</source>
        <translation>キーボードのキーを選択してから、割り当てるマクロを選んでください</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Please choose a function for every slot first</source>
        <translation>先にすべての枠に機能を選択してください</translation>
    </message>
    <message>
        <location line="+69"/>
        <location filename="../../app/keyremap/KBRemapPairs.cpp" line="+164"/>
        <source>Failed to set key</source>
        <translation>キーを設定できませんでした</translation>
    </message>
    <message>
        <location filename="../../app/keyremap/KBRemapKnobs.cpp" line="+38"/>
        <source>►►|</source>
        <translation>次の曲</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>|◄◄</source>
        <translation>前の曲</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>►||</source>
        <translation>再生/一時停止</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>📢✕</source>
        <translation>ミュート</translation>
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
        <translation>電卓</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>✉</source>
        <translation>メール</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>🏠</source>
        <translation>ホームページ</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Left Click</source>
        <translation>左クリック</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Right Click</source>
        <translation>右クリック</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Middle Click</source>
        <translation>中クリック</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Forward Button</source>
        <translation>進むボタン</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Back Button</source>
        <translation>戻るボタン</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Double Click</source>
        <translation>ダブルクリック</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Scroll Up</source>
        <translation>上スクロール</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Scroll Down</source>
        <translation>下スクロール</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Scroll Left</source>
        <translation>左スクロール</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Scroll Right</source>
        <translation>右スクロール</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Zoom In</source>
        <translation>拡大</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zoom out</source>
        <translation>縮小</translation>
    </message>
    <message>
        <location line="+73"/>
        <source>Failed to get Rollerkey information</source>
        <translation>ノブキーの情報を取得できませんでした</translation>
    </message>
    <message>
        <location line="+88"/>
        <source>Failed to set Roller key</source>
        <translation>ノブキーを設定できませんでした</translation>
    </message>
    <message>
        <location filename="../../app/keyremap/KBRemapManager.cpp" line="+24"/>
        <source>Factory Config</source>
        <translation>出荷時プロファイル</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>User Config</source>
        <translation>ユーザー設定</translation>
    </message>
    <message>
        <location line="+67"/>
        <source>Basic</source>
        <translation>基本</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Extended</source>
        <translation>拡張</translation>
    </message>
    <message>
        <location line="+151"/>
        <source>Failed to get device parameters</source>
        <translation>デバイスのパラメーターを取得できませんでした</translation>
    </message>
    <message>
        <location filename="../../UI/Qml/KeyBoard/KBRemapPage.qml" line="+21"/>
        <source>Win Default</source>
        <translation>Win 標準</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Win Fn</source>
        <translation>Win Fn</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Mac Default</source>
        <translation>Mac 標準</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mac Fn</source>
        <translation>Mac Fn</translation>
    </message>
    <message>
        <location filename="../../UI/Qml/KeyBoard/Remap/KnobPanel.qml" line="+24"/>
        <source>Rotate Left/</source>
        <translation>左回転/</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rotate Right/</source>
        <translation>右回転/</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Scroll Forward/</source>
        <translation>前方スクロール/</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Scroll Backward/</source>
        <translation>後方スクロール/</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click/</source>
        <translation>クリック/</translation>
    </message>
</context>
<context>
    <name>KBServiceManager</name>
    <message>
        <location filename="../../app/keyremap/KBServiceManager.cpp" line="+224"/>
        <source>Right-click to deselect</source>
        <translation>右クリックで選択を解除</translation>
    </message>
</context>
<context>
    <name>KBSetManager</name>
    <message>
        <location filename="../../app/keyboard/KBSetManager.cpp" line="+182"/>
        <source>Fail to set wireless sleep time</source>
        <translation>ワイヤレスのスリープ時間を設定できませんでした</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Fail to set the key filter level</source>
        <translation>キーのフィルターレベルを設定できませんでした</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Fail to set travel measurement mode</source>
        <translation>ストローク測定モードを設定できませんでした</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Fail to set USB report rate</source>
        <translation>USB のレポートレートを設定できませんでした</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Factory reset failed</source>
        <translation>初期化に失敗しました</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Factory reset successful</source>
        <translation>初期化しました</translation>
    </message>
</context>
<context>
    <name>KBSettingPage</name>
    <message>
        <location filename="../../UI/Qml/KeyBoard/KBSettingPage.qml" line="+119"/>
        <source>The keyboard will enter sleep mode if not used within the specified time</source>
        <translation>指定した時間使わないと、キーボードはスリープします</translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+23"/>
        <source>Factory reset</source>
        <translation>工場出荷時の状態に戻す</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All personalized settings will be deleted. Are you sure you want to factory reset?</source>
        <translation>カスタマイズした設定はすべて削除されます。
工場出荷時の状態に戻しますか？</translation>
    </message>
</context>
<context>
    <name>KBTravelDistanceManager</name>
    <message>
        <location filename="../../app/keyboard/KBTravelCalibration.cpp" line="+74"/>
        <source>Failed to start calibration</source>
        <translation>キャリブレーションを開始できませんでした</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Failed to save calibration</source>
        <translation>キャリブレーションを保存できませんでした</translation>
    </message>
    <message>
        <location filename="../../app/keyboard/KBTravelDistanceManager.cpp" line="+327"/>
        <source>Failed to get device parameters</source>
        <translation>デバイスのパラメーターを取得できませんでした</translation>
    </message>
    <message>
        <location line="+68"/>
        <source>Failed to exit calibration</source>
        <translation>キャリブレーションを終了できませんでした</translation>
    </message>
    <message>
        <location line="+140"/>
        <source>Failed to get travel information</source>
        <translation>ストロークの情報を取得できませんでした</translation>
    </message>
    <message>
        <location filename="../../app/keyboard/KBTravelEdits.cpp" line="+63"/>
        <source>Failed to set trigger stroke</source>
        <translation>アクチュエーションポイントを設定できませんでした</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Failed to set actuation sensitivity and reset sensitivity</source>
        <translation>トリガー感度とリセット感度を設定できませんでした</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Failed to activate RT mode switch</source>
        <translation>RT モードをオンにできませんでした</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Failed to deactivate RT mode switch</source>
        <translation>RT モードをオフにできませんでした</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Failed to set DeadZone</source>
        <translation>デッドゾーンを設定できませんでした</translation>
    </message>
    <message>
        <location filename="../../app/keyboard/KBTravelPresets.cpp" line="+30"/>
        <source>Failed to load global RT config ID.</source>
        <translation>グローバル RT 設定 ID を読み込めませんでした。</translation>
    </message>
    <message>
        <location filename="../../app/keyboard/KBTravelEdits.cpp" line="+228"/>
        <source>Failed to write global RT config info.</source>
        <translation>グローバル RT 設定情報を書き込めませんでした。</translation>
    </message>
</context>
<context>
    <name>KBTravelDistancePage</name>
    <message>
        <location filename="../../UI/Qml/KeyBoard/KBTravelDistancePage.qml" line="+115"/>
        <source>Select All Keys</source>
        <translation>すべてのキーを選択</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Deselect All Keys</source>
        <translation>すべてのキーの選択を解除</translation>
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
        <translation>USB レポート</translation>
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
        <translation>スイッチ下ライト</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Decorative light</source>
        <translation>装飾ライト</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Software settings</source>
        <translation>ソフトウェア設定</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Side Light</source>
        <translation>サイドライト</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Charging light</source>
        <translation>充電ライト</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Remap</source>
        <translation>キー割り当て</translation>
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
        <translation>次の曲</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>►►|</source>
        <translation>►►|</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Prev track</source>
        <translation>前の曲</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>|◄◄</source>
        <translation>|◄◄</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Previous track</source>
        <translation>前の曲</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Play/Pause</source>
        <translation>再生/一時停止</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>►||</source>
        <translation>►||</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mute</source>
        <translation>ミュート</translation>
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
        <translation>電卓</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>📱</source>
        <translation>📱</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mail</source>
        <translation>メール</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>✉</source>
        <translation>✉</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Homepage</source>
        <translation>ホーム</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>🏠</source>
        <translation>🏠</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Home page</source>
        <translation>ホームページ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Previous page (browser)</source>
        <translation>前のページ（ブラウザー）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Forward</source>
        <translation>進む</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Next page (browser)</source>
        <translation>次のページ（ブラウザー）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Refresh</source>
        <translation>更新</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Refresh (browser)</source>
        <translation>更新（ブラウザー）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Browser stop</source>
        <translation>ブラウザーの停止</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Search</source>
        <translation>検索</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Favorites</source>
        <translation>お気に入り</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Favorites (browser)</source>
        <translation>お気に入り（ブラウザー）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>My computer</source>
        <translation>マイコンピューター</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PC</source>
        <translation>PC</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Media</source>
        <translation>メディア</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Music</source>
        <translation>音楽</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Media player</source>
        <translation>メディアプレーヤー</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bright +</source>
        <translation>明るさ +</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Brightness +</source>
        <translation>明るさ +</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bright -</source>
        <translation>明るさ -</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Brightness -</source>
        <translation>明るさ -</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Desktop</source>
        <translation>デスクトップ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dtop</source>
        <translation>デスク</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Launchpad</source>
        <translation>Launchpad</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LPad</source>
        <translation>Launchpad</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Power</source>
        <translation>電源</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sleep</source>
        <translation>スリープ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wake up</source>
        <translation>スリープ解除</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left</source>
        <translation>左クリック</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mouse left</source>
        <translation>左クリック</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right</source>
        <translation>右クリック</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mouse right</source>
        <translation>右クリック</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Middle</source>
        <translation>中クリック</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mouse middle</source>
        <translation>中クリック</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mouse back</source>
        <translation>戻るボタン</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mouse forward</source>
        <translation>進むボタン</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Roller forward</source>
        <translation>ホイール上</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Roller back</source>
        <translation>ホイール下</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Roller left</source>
        <translation>ホイール左</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Roller right</source>
        <translation>ホイール右</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move top</source>
        <translation>上へ移動</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move bottom</source>
        <translation>下へ移動</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move left</source>
        <translation>左へ移動</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move right</source>
        <translation>右へ移動</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fn</source>
        <translation>Fn</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fn key</source>
        <translation>Fn キー</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LED
Mode+</source>
        <translation>LED
モード+</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LED mode forward</source>
        <translation>LED モードを次へ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LED_Mode-</source>
        <translation>LED モード-</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LED
Mode-</source>
        <translation>LED
モード-</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LED mode retreat</source>
        <translation>LED モードを前へ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LED_Mode</source>
        <translation>LED モード</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LED
Mode</source>
        <translation>LED
モード</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LED mode circulate</source>
        <translation>LED モードの循環</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LED_increase</source>
        <translation>LED 明るさ+</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LED+</source>
        <translation>LED+</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Increase backlight brightness</source>
        <translation>バックライトを明るく</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LED_decrease</source>
        <translation>LED 明るさ-</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LED-</source>
        <translation>LED-</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Decrease backlight brightness</source>
        <translation>バックライトを暗く</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LED
Circulate</source>
        <translation>LED
循環</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Backlight brightness circulate</source>
        <translation>バックライトの明るさの循環</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LED_Speed+</source>
        <translation>LED 速度+</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LED
Speed+</source>
        <translation>LED
速度+</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LED speed increase</source>
        <translation>LED 速度を上げる</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LED_Speed-</source>
        <translation>LED 速度-</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LED
Speed-</source>
        <translation>LED
速度-</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LED speed decrease</source>
        <translation>LED 速度を下げる</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LED_SC</source>
        <translation>LED 速度循環</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LED
SC</source>
        <translation>LED
速度循環</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LED speed circulate</source>
        <translation>LED 速度の循環</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LED_LR</source>
        <translation>LED 左右</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LED
LR</source>
        <translation>LED
左右</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LED left and right directions switching</source>
        <translation>LED の左右方向の切り替え</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LED_UD</source>
        <translation>LED 上下</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LED
UD</source>
        <translation>LED
上下</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LED up and down direction switching</source>
        <translation>LED の上下方向の切り替え</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LED_Color+</source>
        <translation>LED カラー+</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LED
Color+</source>
        <translation>LED
カラー+</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select LED color</source>
        <translation>LED カラーを選択</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LED_Color-</source>
        <translation>LED カラー-</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LED
Color-</source>
        <translation>LED
カラー-</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LED_Color</source>
        <translation>LED カラー</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LED
Color</source>
        <translation>LED
カラー</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LED_RD</source>
        <translation>LED 初期化</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LED
RD</source>
        <translation>LED
初期化</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Restore default lighting effects</source>
        <translation>ライティング効果を初期設定に戻す</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>TOG_LED</source>
        <translation>LED オン/オフ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>TOG
LED</source>
        <translation>LED
オン/オフ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Toggle LED</source>
        <translation>LED のオン/オフ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Toggle_MAC</source>
        <translation>Mac に切替</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Toggle
MAC</source>
        <translation>Mac に
切替</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Toggle MAC OS</source>
        <translation>macOS に切り替え</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Toggle_WIN</source>
        <translation>Win に切替</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Toggle
WIN</source>
        <translation>Win に
切替</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Toggle WIN OS</source>
        <translation>Windows に切り替え</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>WIN_Lock</source>
        <translation>Win ロック</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>WIN
Lock</source>
        <translation>Win
ロック</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>WIN Lock</source>
        <translation>Win ロック</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Restore factory settings</source>
        <translation>工場出荷時の設定に戻す</translation>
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
        <translation>バッテリー
残量
表示</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Toggle_Axle</source>
        <translation>軸の切り替え</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Toggle
Axle</source>
        <translation>軸の
切り替え</translation>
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
        <translation>サイドライト
モード</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Side light mode switching</source>
        <translation>サイドライトのモード切り替え</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SideLED_Color</source>
        <translation>サイドライトのカラー</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SideLED
Color</source>
        <translation>サイドライト
カラー</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Side light color switching</source>
        <translation>サイドライトのカラー切り替え</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ChargLED_Switch</source>
        <translation>充電ライトのオン/オフ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ChargLED
Switch</source>
        <translation>充電ライト
オン/オフ</translation>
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
        <translation>カスタム</translation>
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
        <translation>プロファイル切替</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dongle cycle</source>
        <translation>レシーバー切替</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fire button</source>
        <translation>連射ボタン</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sniper button</source>
        <translation>スナイパーボタン</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Macro switch</source>
        <translation>マクロの切り替え</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close window</source>
        <translation>ウィンドウを​閉じる</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lock computer</source>
        <translation>コンピューターを​ロック</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Run</source>
        <translation>実行</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show desktop</source>
        <translation>デスクトップを​表示</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zoom in</source>
        <translation>拡大</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zoom out</source>
        <translation>縮小</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Paste</source>
        <translation>貼り付け</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cut</source>
        <translation>切り取り</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select all</source>
        <translation>すべて選択</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Disable key</source>
        <translation>ボタンを無効化</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show Battery Level</source>
        <translation>バッテリー残量表示</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Light mode switch</source>
        <translation>ライティングモードの切り替え</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>AI Quick Access Window</source>
        <translation>AI クイックアクセスウィンドウ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tavix AI assistant</source>
        <translation>Tavix AI アシスタント</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Speech recognition</source>
        <translation>音声認識</translation>
    </message>
</context>
<context>
    <name>KeyLevelGauge</name>
    <message>
        <location filename="../../UI/Qml/KeyBoard/TravelDistance/KeyLevelGauge.qml" line="+45"/>
        <source>Key Level Indication</source>
        <translation>キーの深さ表示</translation>
    </message>
    <message>
        <location line="+107"/>
        <source>Illustration is not displayed correctly,is for reference only</source>
        <translation>図は実際と異なる場合があります。
参考としてご覧ください</translation>
    </message>
</context>
<context>
    <name>KeyScanRatePanel</name>
    <message>
        <location filename="../../UI/Qml/Mouse/Parameter/KeyScanRatePanel.qml" line="+12"/>
        <source>Key scan rate</source>
        <translation>キースキャンレート</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>How often the mouse checks its buttons. A higher rate answers clicks sooner and uses more battery.</source>
        <translation>マウスがボタンを確認する頻度です。高いほどクリックへの反応が速くなり、バッテリーの消費も増えます。</translation>
    </message>
</context>
<context>
    <name>KeyboardKeyControl</name>
    <message>
        <location filename="../../UI/Qml/Controls/KeyboardKeyControl.qml" line="+125"/>
        <location filename="../../UI/Qml/Controls/KeyPopup.qml" line="+58"/>
        <source>Click:</source>
        <translation>クリック：</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Key:</source>
        <translation>キー：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Original Key:</source>
        <translation>元のキー：</translation>
    </message>
    <message>
        <location filename="../../UI/Qml/Controls/KeyPopup.qml" line="+15"/>
        <source>Restore</source>
        <translation>元に戻す</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>Long Press:</source>
        <translation>長押し：</translation>
    </message>
</context>
<context>
    <name>LanguagePage</name>
    <message>
        <location filename="../../UI/Qml/SoftwareSettings/LanguagePage.qml" line="+27"/>
        <source>If you want to help us improve the localized translation of your native language, or find an error, or your native language is not here. You can help too with just a few simple steps. Learn more.</source>
        <translation>母国語の翻訳の改善にご協力いただける場合、誤りを見つけた場合、または母国語がここにない場合は、
簡単な手順でご協力いただけます。詳しく見る。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Language</source>
        <translation>言語</translation>
    </message>
</context>
<context>
    <name>LiftOffDistancePanel</name>
    <message>
        <location filename="../../UI/Qml/Mouse/Parameter/LiftOffDistancePanel.qml" line="+26"/>
        <source>Lift-off distance(mm)</source>
        <translation>リフトオフディスタンス（mm）</translation>
    </message>
</context>
<context>
    <name>LiftOffDistancePanel_NETBAR</name>
    <message>
        <location filename="../../UI/Qml/Mouse/Parameter/LiftOffDistancePanel_NETBAR.qml" line="+10"/>
        <source>Lift-off distance(mm)</source>
        <translation>リフトオフディスタンス（mm）</translation>
    </message>
</context>
<context>
    <name>LiftOffDistancePanel_XQOLD</name>
    <message>
        <location filename="../../UI/Qml/Mouse/Parameter/LiftOffDistancePanel_XQOLD.qml" line="+11"/>
        <source>Lift-off distance(mm)</source>
        <translation>リフトオフディスタンス（mm）</translation>
    </message>
</context>
<context>
    <name>LightDirectionPanel</name>
    <message>
        <location filename="../../UI/Qml/KeyBoard/Lighting/LightDirectionPanel.qml" line="+33"/>
        <source>Light Direction</source>
        <translation>ライトの方向</translation>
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
        <translation>ライティング効果</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Backlight</source>
        <translation>バックライト</translation>
    </message>
</context>
<context>
    <name>LightValuePanel</name>
    <message>
        <location filename="../../UI/Qml/KeyBoard/Lighting/LightValuePanel.qml" line="+25"/>
        <source>Light Speed</source>
        <translation>ライトの速さ</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Light Brightness</source>
        <translation>ライトの明るさ</translation>
    </message>
</context>
<context>
    <name>LinearCorrectionPanel</name>
    <message>
        <location filename="../../UI/Qml/Mouse/Parameter/LinearCorrectionPanel.qml" line="+7"/>
        <source>Linear correction</source>
        <translation>直線補正</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Adjust the track deviation and eliminate offset jitter during linear mouse movement</source>
        <translation>マウスを直線的に動かしたときの軌跡のずれを補正し、ぶれをなくします</translation>
    </message>
</context>
<context>
    <name>LoginManager</name>
    <message>
        <location filename="../../app/account/AccountMessages.cpp" line="+33"/>
        <location line="+121"/>
        <source>User does not exist</source>
        <translation>ユーザーが存在しません</translation>
    </message>
    <message>
        <location line="-120"/>
        <location line="+122"/>
        <source>Incorrect username or password</source>
        <translation>ユーザー名またはパスワードが正しくありません</translation>
    </message>
    <message>
        <location line="-121"/>
        <location line="+12"/>
        <location line="+97"/>
        <source>This account is already in use</source>
        <translation>このアカウントは既に使用されています</translation>
    </message>
    <message>
        <location line="-108"/>
        <location line="+13"/>
        <location line="+27"/>
        <source>Invalid email format</source>
        <translation>メールアドレスの形式が正しくありません</translation>
    </message>
    <message>
        <location line="-39"/>
        <source>Account is frozen or has been deactivated</source>
        <translation>アカウントが凍結または無効化されています</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Invalid user group parameter</source>
        <translation>ユーザーグループのパラメーターが無効です</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Registration failed</source>
        <translation>登録に失敗しました</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Passwords do not match</source>
        <translation>パスワードが一致しません</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+109"/>
        <source>Username cannot be empty</source>
        <translation>ユーザー名を入力してください</translation>
    </message>
    <message>
        <location line="-108"/>
        <location line="+106"/>
        <source>Password cannot be empty</source>
        <translation>パスワードを入力してください</translation>
    </message>
    <message>
        <location line="-105"/>
        <source>Phone number length cannot exceed 20 characters</source>
        <translation>電話番号は 20 文字以内で入力してください</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+21"/>
        <source>Email length cannot exceed 50 characters</source>
        <translation>メールアドレスは 50 文字以内で入力してください</translation>
    </message>
    <message>
        <location line="-20"/>
        <source>Nickname length cannot exceed 50 characters</source>
        <translation>ニックネームは 50 文字以内で入力してください</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Username length cannot exceed 50 characters</source>
        <translation>ユーザー名は 50 文字以内で入力してください</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Password length cannot exceed 20 characters</source>
        <translation>パスワードは 20 文字以内で入力してください</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Invalid platform parameter</source>
        <translation>プラットフォームのパラメーターが無効です</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+35"/>
        <location line="+16"/>
        <source>Verification code cannot be empty</source>
        <translation>認証コードを入力してください</translation>
    </message>
    <message>
        <location line="-50"/>
        <location line="+32"/>
        <location line="+4"/>
        <source>Invalid phone or email format</source>
        <translation>電話番号またはメールアドレスの形式が正しくありません</translation>
    </message>
    <message>
        <location line="-35"/>
        <source>Phone number already in use</source>
        <translation>この電話番号は既に使用されています</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Username too long</source>
        <translation>ユーザー名が長すぎます</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nickname contains sensitive words</source>
        <translation>ニックネームに使用できない語句が含まれています</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This username is already in use</source>
        <translation>このユーザー名は既に使用されています</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Verification code sent successfully</source>
        <translation>認証コードを送信しました</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+18"/>
        <source>Email cannot be empty</source>
        <translation>メールアドレスを入力してください</translation>
    </message>
    <message>
        <location line="-17"/>
        <source>Verification code attempts exceeded (5 times)</source>
        <translation>認証コードの試行回数が上限（5 回）を超えました</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Too many attempts, please try again later</source>
        <translation>試行回数が多すぎます。しばらくしてからもう一度お試しください</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>System error, please retry</source>
        <translation>システムエラーです。もう一度お試しください</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This email is not linked to an account</source>
        <translation>このメールアドレスに連携されたアカウントはありません</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This phone number is not linked to an account</source>
        <translation>この電話番号に連携されたアカウントはありません</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Exceeded verification code sending limit</source>
        <translation>認証コードの送信回数の上限を超えました</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Verification successful</source>
        <translation>認証しました</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>validation failed</source>
        <translation>認証に失敗しました</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+16"/>
        <source>Incorrect verification code</source>
        <translation>認証コードが正しくありません</translation>
    </message>
    <message>
        <location line="-14"/>
        <source>Account temporarily locked due to excessive attempts</source>
        <translation>試行回数が多すぎるため、アカウントが一時的にロックされました</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Already verified, no need to repeat</source>
        <translation>認証済みです</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+15"/>
        <source>Update successful</source>
        <translation>更新しました</translation>
    </message>
    <message>
        <location line="-14"/>
        <location line="+15"/>
        <source>Update failed</source>
        <translation>更新に失敗しました</translation>
    </message>
    <message>
        <location line="-14"/>
        <location line="+16"/>
        <source>You are not a member, please register first</source>
        <translation>会員ではありません。先に登録してください</translation>
    </message>
    <message>
        <location line="-15"/>
        <source>Expired</source>
        <translation>期限切れです</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Incorrect verification code: Please enter the correct code you previously verified</source>
        <translation>認証コードが正しくありません：以前に認証した正しいコードを入力してください</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>New password is the same as the old one</source>
        <translation>新しいパスワードが以前のものと同じです</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The passwords you entered do not match</source>
        <translation>入力したパスワードが一致しません</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>User login timeout</source>
        <translation>ログインがタイムアウトしました</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Incorrect original password</source>
        <translation>元のパスワードが正しくありません</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Not scanned</source>
        <translation>まだスキャンされていません</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+24"/>
        <source>WeChat authorization expired</source>
        <translation>WeChat の認証が期限切れです</translation>
    </message>
    <message>
        <location line="-23"/>
        <location line="+11"/>
        <location line="+14"/>
        <source>Failed to fetch WeChat user info</source>
        <translation>WeChat のユーザー情報を取得できませんでした</translation>
    </message>
    <message>
        <location line="-17"/>
        <source>User ID cannot be empty</source>
        <translation>ユーザー ID を入力してください</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>User is frozen or deactivated</source>
        <translation>ユーザーが凍結または無効化されています</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Invalid user</source>
        <translation>無効なユーザーです</translation>
    </message>
    <message>
        <location filename="../../app/account/LoginManager.cpp" line="+229"/>
        <location line="+30"/>
        <location line="+247"/>
        <location line="+295"/>
        <source>Data parsing failed</source>
        <translation>データを解析できませんでした</translation>
    </message>
    <message>
        <location line="-447"/>
        <source>Failed to log out</source>
        <translation>ログアウトできませんでした</translation>
    </message>
    <message>
        <location line="+90"/>
        <location line="+1"/>
        <source>ReceiveCode network error</source>
        <translation>認証コード受信時のネットワークエラー</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>VerificationCode post network error</source>
        <translation>認証コード送信時のネットワークエラー</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>VerificationCode get network error</source>
        <translation>認証コード取得時のネットワークエラー</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>FindPassword post network error</source>
        <translation>パスワード再設定の送信時のネットワークエラー</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>FindPassword get network error</source>
        <translation>パスワード再設定の取得時のネットワークエラー</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>UpdatePassword Network Error:</source>
        <translation>パスワード変更のネットワークエラー：</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>UpdatePassword response Error:</source>
        <translation>パスワード変更の応答エラー：</translation>
    </message>
    <message>
        <location line="+281"/>
        <source>WeChat login network error</source>
        <translation>WeChat ログインのネットワークエラー</translation>
    </message>
    <message>
        <location line="+76"/>
        <source>Network connection failed</source>
        <translation>ネットワークに接続できませんでした</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Server data error</source>
        <translation>サーバーのデータエラー</translation>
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
    <name>MSDpiManager</name>
    <message>
        <location filename="../../app/mouse/MSDpiManager.cpp" line="+406"/>
        <source>Failed to get DPI information</source>
        <translation>DPI の情報を取得できませんでした</translation>
    </message>
    <message>
        <location line="+101"/>
        <source>The DPI levels have not been read from the mouse; reopen the page to read them before changing them</source>
        <translation>マウスから DPI レベルをまだ読み込んでいません。変更する前にページを開き直して読み込んでください</translation>
    </message>
    <message>
        <location line="+133"/>
        <source>Failed to set current DPI level</source>
        <translation>現在の DPI レベルを設定できませんでした</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Failed to add DPI level</source>
        <translation>DPI レベルを追加できませんでした</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Adding reaches the maximum limit</source>
        <translation>追加できる上限に達しました</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Failed to delete DPI level</source>
        <translation>DPI レベルを削除できませんでした</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Keep at least one DPI level</source>
        <translation>DPI レベルは 1 つ以上残してください</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Failed to set DPI value</source>
        <translation>DPI 値を設定できませんでした</translation>
    </message>
    <message>
        <location line="-708"/>
        <source>The DPI level was deleted; the value typed was not written.</source>
        <translation>DPI レベルが削除されたため、入力した値は書き込まれていません。</translation>
    </message>
    <message>
        <location line="+815"/>
        <source>The mouse changed profile; the value typed was not written.</source>
        <translation>マウスのプロファイルが切り替わったため、入力した値は書き込まれていません。</translation>
    </message>
    <message>
        <location line="-813"/>
        <source>The mouse changed DPI level; the value typed was not written.</source>
        <translation>マウスの DPI レベルが切り替わったため、入力した値は書き込まれていません。</translation>
    </message>
    <message>
        <location line="+811"/>
        <source>The DPI levels could not be read; the value typed was not written.</source>
        <translation>DPI レベルを読み取れなかったため、入力した値は書き込まれていません。</translation>
    </message>
    <message>
        <location line="-254"/>
        <source>The mouse changed profile; the DPI level was not deleted.</source>
        <translation>マウスのプロファイルが切り替わったため、DPI レベルは削除されていません。</translation>
    </message>
    <message>
        <location line="-555"/>
        <source>You chose another DPI level; the value typed was not written.</source>
        <translation>別の DPI レベルを選択したため、入力した値は書き込まれていません。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You deleted another DPI level; the value typed was not written.</source>
        <translation>別の DPI レベルを削除したため、入力した値は書き込まれていません。</translation>
    </message>
    <message>
        <location line="+79"/>
        <source>The DPI levels were written, but choosing the DPI level failed.</source>
        <translation>DPI レベルは書き込まれましたが、DPI レベルの選択に失敗しました。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The mouse took the X values of the DPI levels but refused their Y values; the page shows what it holds.</source>
        <translation>マウスは DPI レベルの X 値を受け付けましたが、Y 値は拒否しました。ページにはマウスが保持している値を表示しています。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The mouse changed profile while the DPI levels were written; the page shows what it holds.</source>
        <translation>DPI レベルの書き込み中にマウスがプロファイルを切り替えました。ページにはマウスが保持している値を表示しています。</translation>
    </message>
    <message>
        <location line="+791"/>
        <source>Failed to independently set DPI for X and Y axes</source>
        <translation>X 軸と Y 軸の DPI を個別に設定できませんでした</translation>
    </message>
    <message>
        <location line="+89"/>
        <source>Failed to get key information</source>
        <translation>キー情報を取得できませんでした</translation>
    </message>
</context>
<context>
    <name>MSPerformanceManager</name>
    <message>
        <location filename="../../app/mouse/MSPerformanceManager.cpp" line="+132"/>
        <source>Failed to get polling rate</source>
        <translation>ポーリングレートを取得できませんでした</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Failed to set wired rate of return</source>
        <translation>有線のポーリングレートを設定できませんでした</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>Failed to get Return Rate</source>
        <translation>ポーリングレートを取得できませんでした</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>获取回报率与模式列表失败</source>
        <translation>ポーリングレートとモードの一覧を取得できませんでした</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>模式和回报率设置失败</source>
        <translation>モードとポーリングレートを設定できませんでした</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Failed to set RFStrengthSwitch</source>
        <translation>RF 強度を設定できませんでした</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Failed to set key scan rate</source>
        <translation>キースキャンレートを設定できませんでした</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Setup failed</source>
        <translation>設定できませんでした</translation>
    </message>
</context>
<context>
    <name>MSRemapManager</name>
    <message>
        <location filename="../../UI/Qml/Component/MsMacroDefinitionPanel.qml" line="+29"/>
        <source>Select a key on the mouse, then bind one of its macros to it</source>
        <translation>マウスのボタンを選択してから、マクロを割り当ててください</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Macro settings</source>
        <translation>マクロ設定</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Bind</source>
        <translation>割り当て</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The mouse has no macros yet. Record one in the macro settings.</source>
        <translation>マウスにはまだマクロがありません。マクロ設定で記録してください。</translation>
    </message>
    <message>
        <location filename="../../UI/Qml/Controls/KeysPanel.qml" line="+25"/>
        <source>Disable key</source>
        <translation>ボタンを無効化</translation>
    </message>
    <message>
        <location filename="../../UI/Qml/Mouse/Remap/KeyCombinationPanel.qml" line="+27"/>
        <source>function key</source>
        <translation>機能キー</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Key</source>
        <translation>キー</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>You can combine any characters from the right-side keyboard, with a maximum of 2 keys</source>
        <translation>右側のキーボードから任意の文字を組み合わせられます（最大 2 キー）</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You can combine any characters from the right-side keyboard, with a maximum of 3 keys</source>
        <translation>右側のキーボードから任意の文字を組み合わせられます（最大 3 キー）</translation>
    </message>
    <message>
        <location line="+100"/>
        <source>Apply</source>
        <translation>適用</translation>
    </message>
    <message>
        <location filename="../../app/mouse/CombinationKeys.cpp" line="+34"/>
        <source>Cannot add more function keys.</source>
        <translation>これ以上機能キーを追加できません。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cannot add more standard keyboard keys.</source>
        <translation>これ以上キーボードのキーを追加できません。</translation>
    </message>
    <message>
        <location filename="../../app/mouse/MouseKeyFunctions.cpp" line="+19"/>
        <source>Only the roller supports roller-related functions</source>
        <translation>ホイール関連の機能はホイールにのみ割り当てられます</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The roller doesn&apos;t supports macro functions</source>
        <translation>ホイールにはマクロを割り当てられません</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The roller can&apos;t be set as DPI-related functions</source>
        <translation>ホイールには DPI 関連の機能を割り当てられません</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The roller can&apos;t be set as Sniper button</source>
        <translation>ホイールはスナイパーボタンに設定できません</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The roller can&apos;t be set as Fire button</source>
        <translation>ホイールは連射ボタンに設定できません</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The roller doesn&apos;t supports DIY function</source>
        <translation>ホイールにはカスタム機能を割り当てられません</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The roller doesn&apos;t supports Config cycle</source>
        <translation>ホイールにはプロファイルの切り替えを割り当てられません</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The roller doesn&apos;t supports Dongle cycle</source>
        <translation>ホイールにはレシーバーの切り替えを割り当てられません</translation>
    </message>
    <message>
        <location filename="../../app/mouse/MSRemapManager.cpp" line="+242"/>
        <location line="+38"/>
        <source>Failed to get key information</source>
        <translation>キー情報を取得できませんでした</translation>
    </message>
    <message>
        <location line="+146"/>
        <source>Please retain at least one key as the &quot;Mouse left&quot; function</source>
        <translation>少なくとも 1 つのボタンは「左クリック」のままにしてください</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The combination keys need to be set completely before they can take effect</source>
        <translation>組み合わせキーはすべて設定すると有効になります</translation>
    </message>
    <message>
        <location line="+28"/>
        <location line="+25"/>
        <source>Failed to set key</source>
        <translation>キーを設定できませんでした</translation>
    </message>
</context>
<context>
    <name>MSSettingManager</name>
    <message>
        <location filename="../../app/mouse/MSSettingManager.cpp" line="+192"/>
        <source>Fail to set wireless sleep time</source>
        <translation>ワイヤレスのスリープ時間を設定できませんでした</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Failed to set the low battery warning</source>
        <translation>バッテリー残量低下の警告を設定できませんでした</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Factory reset failed</source>
        <translation>初期化に失敗しました</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Factory reset successful</source>
        <translation>初期化しました</translation>
    </message>
</context>
<context>
    <name>MTSettingPanel</name>
    <message>
        <location filename="../../UI/Qml/KeyBoard/Remap/MTSettingPanel.qml" line="+47"/>
        <source>Single-click for one key function, long press for another key function</source>
        <translation>クリックで 1 つの機能、長押しで別の機能を実行します</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Apply</source>
        <translation>適用</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Click</source>
        <translation>クリック</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Long press</source>
        <translation>長押し</translation>
    </message>
</context>
<context>
    <name>MacMouseMoveSpeedSettingPanel</name>
    <message>
        <location filename="../../UI/Qml/Mouse/Parameter/MacMouseMoveSpeedSettingPanel.qml" line="+16"/>
        <source>mac mousemove speed setting</source>
        <translation>Mac のポインター速度設定</translation>
    </message>
</context>
<context>
    <name>MacMouseScrollSpeedSettingPanel</name>
    <message>
        <location filename="../../UI/Qml/Mouse/Parameter/MacMouseScrollSpeedSettingPanel.qml" line="+13"/>
        <source>mac scroll speed setting</source>
        <translation>Mac のスクロール速度設定</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Scroll the entire line</source>
        <translation>行単位でスクロール</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Change by the set number of rows per scroll</source>
        <translation>1 回のスクロールで設定した行数だけ移動します</translation>
    </message>
</context>
<context>
    <name>MacroElementMenu</name>
    <message>
        <location filename="../../UI/Qml/Component/MacroElementMenu.qml" line="+27"/>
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
        <location filename="../../app/keyremap/MacroManager.cpp" line="+315"/>
        <source>Failed to read macro</source>
        <translation>マクロの読み込みに失敗しました</translation>
    </message>
    <message>
        <location line="+84"/>
        <source>Number of macros reached the limit</source>
        <translation>マクロの数が上限に達しました</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Failed to add macro</source>
        <translation>マクロの追加に失敗しました</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Open the macro before saving it</source>
        <translation>保存する前にマクロを開いてください</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Failed to save macro</source>
        <translation>マクロの保存に失敗しました</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Macro name cannot be empty (including spaces, carriage returns, line breaks, or other whitespace characters)</source>
        <translation>マクロ名は空にできません（スペース、改行などの空白文字のみも不可）</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+10"/>
        <source>Failed to modify macro name</source>
        <translation>マクロ名の変更に失敗しました</translation>
    </message>
    <message>
        <location line="+27"/>
        <location line="+14"/>
        <source>Failed to delete selected macro</source>
        <translation>選択したマクロの削除に失敗しました</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Remapping a blank macro is not supported</source>
        <translation>空のマクロは割り当てられません</translation>
    </message>
    <message>
        <location line="+40"/>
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
        <location line="+7"/>
        <source>Failed to import macro</source>
        <translation>マクロのインポートに失敗しました</translation>
    </message>
    <message>
        <location line="+3"/>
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
        <location filename="../../app/keyremap/MacroModel.cpp" line="+228"/>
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
        <location line="+69"/>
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
    <name>MacroSettingPanel</name>
    <message>
        <location filename="../../UI/Qml/KeyBoard/Remap/MacroSettingPanel.qml" line="+29"/>
        <source>New</source>
        <translation>新規</translation>
    </message>
    <message>
        <location line="+82"/>
        <source>Edit</source>
        <translation>編集</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>The keyboard has no macros yet. Add one and record it in the macro settings.</source>
        <translation>キーボードにはまだマクロがありません。追加してマクロ設定で記録してください。</translation>
    </message>
</context>
<context>
    <name>MacroSettingPopup</name>
    <message>
        <location filename="../../UI/Qml/Component/MacroSettingPopup.qml" line="+108"/>
        <source>Macro settings</source>
        <translation>マクロ設定</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>New</source>
        <translation>新規</translation>
    </message>
    <message>
        <location filename="../../UI/Qml/Controls/MacroFileButtons.qml" line="+44"/>
        <source>Export</source>
        <translation>エクスポート</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Deselect</source>
        <translation>選択解除</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Import</source>
        <translation>インポート</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Selected macro will be overwritten after import</source>
        <translation>インポートすると選択したマクロは上書きされます</translation>
    </message>
    <message>
        <location filename="../../UI/Qml/Component/MacroSettingPopup.qml" line="+113"/>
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
        <location line="+31"/>
        <source>Ignore delays</source>
        <translation>遅延を無視</translation>
    </message>
    <message>
        <location line="+24"/>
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
        <location filename="../../UI/Qml/MainView.qml" line="+59"/>
        <location line="+95"/>
        <location line="+581"/>
        <location line="+17"/>
        <source>Confirm</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Upload configuration</source>
        <translation type="vanished">プロファイルをアップロード</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation type="vanished">アップロード</translation>
    </message>
    <message>
        <location line="-460"/>
        <source>Add new configuration package</source>
        <translation>新しいプロファイルを追加</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>rename</source>
        <translation>名前を変更</translation>
    </message>
    <message>
        <location line="-131"/>
        <source>Delete keyboard configuration</source>
        <translation>キーボードのプロファイルを削除</translation>
    </message>
    <message>
        <location line="+136"/>
        <location line="+10"/>
        <source>Confirm deletion of this configuration file. It will need to be re-added and cannot be recovered</source>
        <translation>このプロファイルを削除しますか？
削除すると元に戻せず、再度追加が必要になります</translation>
    </message>
    <message>
        <location line="-146"/>
        <source>Delete mouse configuration</source>
        <translation>マウスのプロファイルを削除</translation>
    </message>
    <message>
        <location line="+141"/>
        <source>Cannot delete default configuration</source>
        <translation>デフォルトのプロファイルは削除できません</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Delete game/app configuration</source>
        <translation>ゲーム/アプリのプロファイルを削除</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>Log out of community account</source>
        <translation>コミュニティアカウントからログアウト</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Confirm logout from community account; re-login required.</source>
        <translation>コミュニティアカウントからログアウトしますか？再度ログインが必要になります。</translation>
    </message>
    <message>
        <location line="+96"/>
        <source>Input is empty</source>
        <translation>入力されていません</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Name cannot be empty</source>
        <translation>名前を入力してください</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Save zoom ratio</source>
        <translation>表示倍率を保存</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Whether to save the zoom ratio</source>
        <translation>現在の表示倍率を保存しますか？</translation>
    </message>
    <message>
        <location line="+106"/>
        <source>Delete cloud profile</source>
        <translation>クラウドプロファイルを削除</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Confirm deletion of this cloud profile. It will need to be re-added and cannot be restored.</source>
        <translation>このクラウドプロファイルを削除しますか？削除すると元に戻せず、再度追加が必要になります。</translation>
    </message>
    <message>
        <location line="+81"/>
        <location line="+14"/>
        <source>Prompt</source>
        <translation>お知らせ</translation>
    </message>
    <message>
        <location line="-13"/>
        <source>The system has detected multiple communication failures with the device. Please ensure the device is in 2.4G mode and awake.</source>
        <translation>デバイスとの通信に繰り返し失敗しました。
デバイスが 2.4G モードで、
スリープ状態でないことを確認してください。</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+14"/>
        <source>Confrim</source>
        <translation>OK</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Device initialization failed. Please try again later.</source>
        <translation>デバイスの初期化に失敗しました。
しばらくしてからもう一度お試しください。</translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+38"/>
        <source>Driver update log</source>
        <translation>ドライバーの更新履歴</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Add app</source>
        <translation>アプリを追加</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>The application already exists</source>
        <translation>このアプリは既に追加されています</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The device did not delete this configuration, so it stays in the list.</source>
        <translation>デバイスはこのプロファイルを削除しなかったため、一覧に残っています。</translation>
    </message>
    <message>
        <location line="+58"/>
        <location line="+3"/>
        <source>Software updates</source>
        <translation>ソフトウェアアップデート</translation>
    </message>
    <message>
        <source>A new version of the program is available. Update now?</source>
        <translation type="vanished">新しいバージョンがあります。今すぐ更新しますか？</translation>
    </message>
    <message>
        <source>Update</source>
        <translation type="vanished">更新</translation>
    </message>
    <message>
        <location line="-33"/>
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
        <location line="+21"/>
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
    <message>
        <location line="-701"/>
        <source>Firmware update log</source>
        <translation>ファームウェアの更新履歴</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Dongle update log</source>
        <translation>レシーバーの更新履歴</translation>
    </message>
</context>
<context>
    <name>MotionSyncPanel</name>
    <message>
        <location filename="../../UI/Qml/Mouse/Parameter/MotionSyncPanel.qml" line="+7"/>
        <source>Motion sync</source>
        <translation>モーションシンク</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The mouse movement trajectory undergoes algorithmic correction to enhance its smoothness and tracking stability</source>
        <translation>マウスの軌跡をアルゴリズムで補正し、滑らかさとトラッキングの安定性を高めます</translation>
    </message>
</context>
<context>
    <name>MsDpiPage</name>
    <message>
        <location filename="../../UI/Qml/Mouse/MsDpiPage.qml" line="+74"/>
        <source>Resolution in use</source>
        <translation>使用中の解像度</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Level %1 of %2</source>
        <translation>レベル %1 / %2</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>DPI levels</source>
        <translation>DPI レベル</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 of at most %2</source>
        <translation>%1 / 最大 %2</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Resolution of level %1</source>
        <translation>レベル %1 の解像度</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Separate X and Y</source>
        <translation>X と Y を個別に設定</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>The mouse takes %1 to %2 DPI. Drag the slider, pick a value under it, step with − and +, or type a value: it is set to the nearest one the mouse takes.</source>
        <translation>このマウスは %1～%2 DPI に対応しています。
スライダーをドラッグする、下の値を選ぶ、− と + で調整する、または値を入力すると、
マウスが対応する最も近い値に設定されます。</translation>
    </message>
</context>
<context>
    <name>MsFirmwarePanel</name>
    <message>
        <location filename="../../UI/Qml/Mouse/Setting/MsFirmwarePanel.qml" line="+37"/>
        <source>Current Version: </source>
        <translation>現在のバージョン：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unknown</source>
        <translation>不明</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Reading…</source>
        <translation>読み込み中…</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Update log</source>
        <translation>更新履歴</translation>
    </message>
</context>
<context>
    <name>MsLowBatteryPanel</name>
    <message>
        <location filename="../../UI/Qml/Mouse/Setting/MsLowBatteryPanel.qml" line="+12"/>
        <source>Low Battery Warning</source>
        <translation>バッテリー残量低下の警告</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The mouse lighting effects will flash frequently to indicate a low battery</source>
        <translation>バッテリー残量が少なくなると、マウスのライトが頻繁に点滅してお知らせします</translation>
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
        <translation>ソフトウェア設定</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>OLED settings</source>
        <translation>OLED 設定</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Remap</source>
        <translation>キー割り当て</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Parameter</source>
        <translation>パラメーター</translation>
    </message>
</context>
<context>
    <name>MsParameterManager</name>
    <message>
        <location filename="../../app/mouse/MsParameterManager.cpp" line="+71"/>
        <source>Failed to set Motion Sync</source>
        <translation>モーションシンクを設定できませんでした</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Failed to set Linear Correction</source>
        <translation>直線補正を設定できませんでした</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Failed to set Ripple Correction</source>
        <translation>リップル補正を設定できませんでした</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Failed to set Glass Over</source>
        <translation>ガラス面トラッキングを設定できませんでした</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Failed to set Sensor Angle</source>
        <translation>センサーの角度を設定できませんでした</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Failed to set Silent Height</source>
        <translation>リフトオフディスタンスを設定できませんでした</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Failed to set BtnPress Delay</source>
        <translation>押下時のチャタリング防止遅延を設定できませんでした</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Failed to set BtnLift Delay</source>
        <translation>解放時のチャタリング防止遅延を設定できませんでした</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Failed to set Wireless8KSwitch</source>
        <translation>ワイヤレス 8K のスイッチを設定できませんでした</translation>
    </message>
    <message>
        <location line="+92"/>
        <source>Failed to obtain parameter list information</source>
        <translation>パラメーター一覧の情報を取得できませんでした</translation>
    </message>
    <message>
        <location line="+119"/>
        <source>Failed to set wired rate of return</source>
        <translation>有線のポーリングレートを設定できませんでした</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Failed to set wireless rate of return</source>
        <translation>ワイヤレスのポーリングレートを設定できませんでした</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Failed to get Return Rate</source>
        <translation>ポーリングレートを取得できませんでした</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Failed to set DC Switch</source>
        <translation>DC スイッチを設定できませんでした</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Failed to set the pointer speed</source>
        <translation>ポインターの速度を設定できませんでした</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Failed to set the scroll speed</source>
        <translation>スクロールの速度を設定できませんでした</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Failed to set the scroll mode</source>
        <translation>スクロールのモードを設定できませんでした</translation>
    </message>
</context>
<context>
    <name>MsParameterPage</name>
    <message>
        <source>No parameters to set</source>
        <translation type="vanished">設定できるパラメーターはありません</translation>
    </message>
    <message>
        <source>This mouse has no sensor or button parameters that can be set here.</source>
        <translation type="vanished">このマウスには、ここで設定できるセンサーやボタンのパラメーターはありません。</translation>
    </message>
    <message>
        <location filename="../../UI/Qml/Mouse/MsParameterPage.qml" line="+100"/>
        <source>Not set on this page</source>
        <translation>このページでは設定しません</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This mouse&apos;s sensor and button parameters are not changed here. The device overview lists their current values.</source>
        <translation>このマウスのセンサーとボタンのパラメーターはここでは変更しません。現在の値はデバイスの概要に表示されます。</translation>
    </message>
</context>
<context>
    <name>MsPerformanceTestPage</name>
    <message>
        <location filename="../../UI/Qml/Mouse/MsPerformanceTestPage.qml" line="+17"/>
        <source>Office</source>
        <translation>オフィス</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Balance</source>
        <translation>バランス</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Fire</source>
        <translation>ファイア</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Hyper core</source>
        <translation>ハイパーコア</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gaming hyper core</source>
        <translation>ゲーミングハイパーコア</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Fury gaming</source>
        <translation>フューリーゲーミング</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Sensor mode at each polling rate</source>
        <translation>各ポーリングレートでのセンサーモード</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>As the mouse reported them.</source>
        <translation>マウスから報告された値です。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The mouse did not report its sensor modes.</source>
        <translation>マウスからセンサーモードが報告されませんでした。</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Mode %1</source>
        <translation>モード %1</translation>
    </message>
</context>
<context>
    <name>MsProductColorPanel</name>
    <message>
        <location filename="../../UI/Qml/Mouse/Setting/MsProductColorPanel.qml" line="+13"/>
        <source>Product color display</source>
        <translation>製品カラーの表示</translation>
    </message>
</context>
<context>
    <name>MsRfStrengthPanel</name>
    <message>
        <location filename="../../UI/Qml/Mouse/Setting/MsRfStrengthPanel.qml" line="+11"/>
        <source>RF strategy</source>
        <translation>RF 設定</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Maximum RF keeps the link steady in a crowded radio environment at some cost in battery life.</source>
        <translation>最大 RF は電波が混み合う環境でも接続を安定させますが、
バッテリー持続時間が少し短くなります。</translation>
    </message>
</context>
<context>
    <name>MsSettingPage</name>
    <message>
        <location filename="../../UI/Qml/Mouse/MsSettingPage.qml" line="+87"/>
        <source>Firmware Update</source>
        <translation>ファームウェアアップデート</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Dongle Firmware Update</source>
        <translation>レシーバーのファームウェアアップデート</translation>
    </message>
    <message>
        <location line="+36"/>
        <location line="+19"/>
        <source>Factory reset</source>
        <translation>工場出荷時の状態に戻す</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All personalized settings will be deleted. Are you sure you want to factory reset?</source>
        <translation>カスタマイズした設定はすべて削除されます。
工場出荷時の状態に戻しますか？</translation>
    </message>
</context>
<context>
    <name>MsSleepTimePanel</name>
    <message>
        <location filename="../../UI/Qml/Mouse/Setting/MsSleepTimePanel.qml" line="+24"/>
        <source>Wireless Sleep Time</source>
        <translation>ワイヤレスのスリープ時間</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The mouse will enter sleep mode if not used within the specified time</source>
        <translation>指定した時間使わないと、マウスはスリープします</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Ultra Performance Mode uses high power for full-speed scanning. Keep standby time under 15 minutes to save battery.</source>
        <translation>ウルトラパフォーマンスモードは高い電力でフルスピードのスキャンを行います。バッテリーを節約するため、待機時間は 15 分未満にしてください。</translation>
    </message>
    <message>
        <location line="+20"/>
        <location line="+58"/>
        <location line="+11"/>
        <source>min</source>
        <translation>分</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>After turning off, the mouse will no longer automatically enter sleep mode</source>
        <translation>オフにすると、マウスは自動でスリープしなくなります</translation>
    </message>
</context>
<context>
    <name>OverviewBusy</name>
    <message>
        <location filename="../../UI/Qml/Overview/OverviewBusy.qml" line="+15"/>
        <source>Reading the device…</source>
        <translation>デバイスを読み込み中…</translation>
    </message>
</context>
<context>
    <name>OverviewManager</name>
    <message>
        <location filename="../../app/overview/OverviewBasics.cpp" line="+16"/>
        <source>Wireless</source>
        <translation>ワイヤレス</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wired</source>
        <translation>有線</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Factory Config</source>
        <translation>工場出荷時プロファイル</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>User Config</source>
        <translation>ユーザープロファイル</translation>
    </message>
    <message>
        <location line="+98"/>
        <location line="+33"/>
        <source>Model</source>
        <translation>モデル</translation>
    </message>
    <message>
        <location line="-32"/>
        <location line="+33"/>
        <source>Configuration</source>
        <translation>プロファイル</translation>
    </message>
    <message>
        <location line="-32"/>
        <location line="+33"/>
        <source>Connection type</source>
        <translation>接続方式</translation>
    </message>
    <message>
        <location line="-32"/>
        <source>Mouse firmware version</source>
        <translation>マウスのファームウェアバージョン</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+32"/>
        <source>Dongle firmware version</source>
        <translation>レシーバーのファームウェアバージョン</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Keyboard firmware version</source>
        <translation>キーボードのファームウェアバージョン</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Win lock</source>
        <translation>Win キーロック</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../../app/overview/OverviewParameters.cpp" line="+49"/>
        <source>On</source>
        <translation>オン</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../../app/overview/OverviewParameters.cpp" line="+0"/>
        <source>Off</source>
        <translation>オフ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Wireless sleep time</source>
        <translation>ワイヤレスのスリープ時間</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../app/overview/OverviewParameters.cpp" line="+179"/>
        <source>Polling rate</source>
        <translation>ポーリングレート</translation>
    </message>
    <message>
        <location filename="../../app/overview/OverviewRemap.cpp" line="+66"/>
        <source>Custom Key</source>
        <translation>カスタムキー</translation>
    </message>
    <message>
        <location line="+105"/>
        <source>(macro)</source>
        <translation>（マクロ）</translation>
    </message>
    <message>
        <location filename="../../app/overview/OverviewLighting.cpp" line="+79"/>
        <source>Lighting effect</source>
        <translation>ライティング効果</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+69"/>
        <source>Brightness</source>
        <translation>明るさ</translation>
    </message>
    <message>
        <location line="-68"/>
        <source>Speed</source>
        <translation>速さ</translation>
    </message>
    <message>
        <location filename="../../app/overview/OverviewParameters.cpp" line="-134"/>
        <source>Number of gears</source>
        <translation>レベル数</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Current gear</source>
        <translation>現在のレベル</translation>
    </message>
    <message>
        <location line="+98"/>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <location line="-26"/>
        <source>Maximum RF</source>
        <translation>最大 RF</translation>
    </message>
    <message>
        <location line="-129"/>
        <source>Efficient protocol turbo</source>
        <translation>高効率プロトコル（ターボ）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Initial protocol</source>
        <translation>初期プロトコル</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Office</source>
        <translation>オフィス</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Balance</source>
        <translation>バランス</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fire</source>
        <translation>ファイア</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Hyper core</source>
        <translation>ハイパーコア</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gaming hyper core</source>
        <translation>ゲーミングハイパーコア</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Fury gaming</source>
        <translation>フューリーゲーミング</translation>
    </message>
    <message>
        <location line="+123"/>
        <source>Adaptive</source>
        <translation>アダプティブ</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>Mode</source>
        <translation>モード</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Communication
protocol</source>
        <translation>通信プロトコル</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Key scan rate</source>
        <translation>キースキャンレート</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>RF strategy</source>
        <translation>RF 設定</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Motion sync</source>
        <translation>モーションシンク</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Linear correction</source>
        <translation>直線補正</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ripple correction</source>
        <translation>リップル補正</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lift-off distance(mm)</source>
        <translation>リフトオフディスタンス（mm）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Buttons press debounce delay</source>
        <translation>ボタン押下時のチャタリング防止遅延</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Buttons lift debounce delay</source>
        <translation>ボタン解放時のチャタリング防止遅延</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Glass track technology</source>
        <translation>ガラス面トラッキング</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sensor angle</source>
        <translation>センサーの角度</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+25"/>
        <source>Pointer speed</source>
        <translation>ポインターの速度</translation>
    </message>
    <message>
        <location line="-24"/>
        <location line="+25"/>
        <source>Roller speed</source>
        <translation>ホイールの速度</translation>
    </message>
    <message>
        <location line="-24"/>
        <source>Sleep time</source>
        <translation>スリープ時間</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Scroll one page</source>
        <translation>1 ページずつスクロール</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Scroll </source>
        <translation>一度に </translation>
    </message>
    <message>
        <location line="+0"/>
        <source> lines</source>
        <translation> 行スクロール</translation>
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
        <translation>現在のバージョン</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Window mode</source>
        <translation>ウィンドウモード</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Automatic startup</source>
        <translation>自動起動</translation>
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
        <translation>マウス</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Station</source>
        <translation>ステーション</translation>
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
    <name>PollingRatePanel</name>
    <message>
        <location filename="../../UI/Qml/Mouse/Performance/PollingRatePanel.qml" line="+15"/>
        <source>Polling rate</source>
        <translation>ポーリングレート</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>How often the mouse reports its movement to the computer. Higher rates feel smoother and use more battery.</source>
        <translation>マウスが動きをコンピューターに報告する頻度です。高いほど滑らかになり、バッテリーの消費も増えます。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Reading…</source>
        <translation>読み込み中…</translation>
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
        <translation>OTA 8000Hz のポーリングレートを有効にすると、コンピューターの構成や CPU の使用状況によりマウスが正常に動作しないことがあります。慎重にお使いください（この機能はワイヤレス 4K チップを 8K に高速化します）</translation>
    </message>
</context>
<context>
    <name>ProfileSettingPanel</name>
    <message>
        <location filename="../../UI/Qml/KeyBoard/Remap/ProfileSettingPanel.qml" line="+16"/>
        <source>Previous profile</source>
        <translation>前のプロファイル</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Next profile</source>
        <translation>次のプロファイル</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>You can complete the standard key remapping by either clicking the virtual key above then selecting a configuration from the right, or by dragging a character from the right to the virtual key above</source>
        <translation>上の仮想キーをクリックして右側からプロファイルを選ぶか、
右側の文字を上の仮想キーにドラッグすると、
キーの割り当てができます</translation>
    </message>
    <message>
        <location line="+78"/>
        <source>It is recommended to set shortcut keys with the same function in multiple configurations at the same time to avoid using shortcut keys to switch from configuration A to configuration B and being unable to use shortcut keys to switch back.</source>
        <translation>ショートカットでプロファイル A から B に切り替えた後に戻れなくならないよう、同じ機能のショートカットを複数のプロファイルに設定することをおすすめします。</translation>
    </message>
</context>
<context>
    <name>ProgramEnd</name>
    <message>
        <location filename="../../app/shell/ProgramEnd.cpp" line="+41"/>
        <source>A profile is being written to the device. The program closes when the profile write is done.</source>
        <translation>デバイスにプロファイルを書き込んでいます。書き込みが終わるとプログラムは終了します。</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Close the program</source>
        <translation>プログラムを終了</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A profile is still being written to the device. Stop it and close the program now? The device will hold part of the profile.</source>
        <translation>まだデバイスにプロファイルを書き込んでいます。今すぐ中止してプログラムを終了しますか？デバイスにはプロファイルの一部だけが残ります。</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The program was closed before the profile write was done</source>
        <translation>プロファイルの書き込みが終わる前にプログラムが終了されました</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Profile write</source>
        <translation>プロファイルの書き込み</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The last profile write was cut when the program ended: %1 of %2 parts written to %3; the device holds part of the profile; write it again.</source>
        <translation>前回プログラムの終了時にプロファイルの書き込みが中断されました：%3 に %2 件中 %1 件を書き込みました。デバイスにはプロファイルの一部だけが残っています。もう一度書き込んでください。</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The last profile write to %1 ended short as the program closed. %2</source>
        <translation>プログラムの終了時、前回の %1 へのプロファイルの書き込みは完了しませんでした。%2</translation>
    </message>
</context>
<context>
    <name>ProgressDialog</name>
    <message>
        <location filename="../../UI/Qml/Controls/ProgressDialog.qml" line="+14"/>
        <source>Syncing configuration</source>
        <translation>プロファイルを同期中</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>Keep the device connected until the configuration has been transferred.</source>
        <translation>プロファイルの転送が完了するまで、デバイスを接続したままにしてください。</translation>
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
        <translation>了解</translation>
    </message>
</context>
<context>
    <name>RSSettingPanel</name>
    <message>
        <location filename="../../UI/Qml/KeyBoard/Remap/RSSettingPanel.qml" line="+39"/>
        <source>Add two keys to bind from the preview above</source>
        <translation>上のプレビューから割り当てる 2 つのキーを追加してください</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Set the actuation points for the two bound keys. When both keys reach the actuation height, the RS function activates. The key closer to bottoming out triggers first, while the other is released. Upon full bottoming out, both keys trigger simultaneously.</source>
        <translation>割り当てた 2 つのキーのアクチュエーションポイントを設定します。
両方のキーが作動の深さに達すると RS 機能が働き、
より深く押されたキーが先に入力され、もう一方は解除されます。
両方を底まで押すと同時に入力されます。</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>Quick trigger</source>
        <translation>クイックトリガー</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Once enabled, it will take effect along with the RT function; you can go to &quot;Travel&quot; page to adjust the sensitivity of the RT function</source>
        <translation>オンにすると RT 機能とあわせて働きます。RT の感度は「ストローク」ページで調整できます</translation>
    </message>
</context>
<context>
    <name>ReadDataHandler</name>
    <message>
        <location filename="../../app/dataengine/KeyboardReaders.cpp" line="+156"/>
        <source>The device did not enter demo mode.</source>
        <translation>デバイスがデモモードに入りませんでした。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The device did not leave demo mode.</source>
        <translation>デバイスがデモモードを終了しませんでした。</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>The device did not take the WASD shake setting.</source>
        <translation>デバイスが WASD の揺れ設定を受け付けませんでした。</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>The device did not switch to the profile.</source>
        <translation>デバイスがプロファイルを切り替えませんでした。</translation>
    </message>
    <message>
        <location line="-134"/>
        <source>Failed to read macros</source>
        <translation>マクロの読み込みに失敗しました</translation>
    </message>
    <message>
        <location filename="../../app/dataengine/ProfileRuns.cpp" line="+39"/>
        <source>The device has no settings to read.</source>
        <translation>このデバイスには読み込める設定がありません。</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The profile holds no settings this device takes.</source>
        <translation>このプロファイルには、このデバイスに適用できる設定がありません。</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The device switched to another configuration while the profile was written; that configuration got none of it</source>
        <translation>プロファイルの書き込み中にデバイスが別の設定に切り替わりました。その設定には何も書き込まれていません</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The device switched to another configuration while the profile was read; nothing was saved or uploaded</source>
        <translation>プロファイルの読み取り中にデバイスが別の設定に切り替わりました。何も保存もアップロードもされていません</translation>
    </message>
    <message>
        <location line="+8"/>
        <location filename="../../app/dataengine/ReadDataHandler.cpp" line="+1056"/>
        <source>No device is connected.</source>
        <translation>デバイスが接続されていません。</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Another profile transfer is in progress.</source>
        <translation>別のプロファイルを転送中です。</translation>
    </message>
    <message>
        <location line="+142"/>
        <source>The profile was written whole; the device then switched to another configuration.</source>
        <translation>プロファイルはすべて書き込まれました。その後、デバイスが別の設定に切り替わりました。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Write failed</source>
        <translation>書き込み失敗</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1: %2 of %3 parts written; the device holds part of the profile;</source>
        <translation>%1：%3 件中 %2 件の項目を書き込みました。デバイスにはプロファイルの一部が保存されています。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1: %2 of %3 parts written; the device may hold part of the profile;</source>
        <translation>%1：%3 件中 %2 件の項目を書き込みました。デバイスにプロファイルの一部が保存されている可能性があります。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 write it again when it is back.</source>
        <translation>%1デバイスが戻ったら、もう一度書き込んでください。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 write the profile again.</source>
        <translation>%1プロファイルをもう一度書き込んでください。</translation>
    </message>
    <message>
        <location filename="../../app/dataengine/ReadDataHandler.cpp" line="-865"/>
        <source>The program is closing.</source>
        <translation>プログラムを終了しています。</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The program ended before the profile transfer was done</source>
        <translation>プロファイルの転送が終わる前にプログラムが終了しました</translation>
    </message>
    <message>
        <location line="+110"/>
        <location line="+279"/>
        <location line="+86"/>
        <source>The device changed before the request was served.</source>
        <translation>要求が処理される前にデバイスが切り替わりました。</translation>
    </message>
    <message>
        <location line="-277"/>
        <source>The device is being upgraded or paired; the profile was not written.</source>
        <translation>デバイスはアップグレード中またはペアリング中です。プロファイルは書き込まれませんでした。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The device is being upgraded or paired; the profile was not read.</source>
        <translation>デバイスはアップグレード中またはペアリング中です。プロファイルは読み込まれませんでした。</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>The device was disconnected.</source>
        <translation>デバイスの接続が切断されました。</translation>
    </message>
    <message>
        <source>The device switched to another configuration while the profile was written</source>
        <translation type="vanished">プロファイルの書き込み中にデバイスが別の設定に切り替わりました</translation>
    </message>
    <message>
        <location line="+519"/>
        <source>A profile is still being written to the device; the new one was not written. Try again when it is done.</source>
        <translation>デバイスにはまだプロファイルを書き込み中です。新しいプロファイルは書き込まれていません。完了してからもう一度お試しください。</translation>
    </message>
</context>
<context>
    <name>ReportRatePanel</name>
    <message>
        <location filename="../../UI/Qml/Mouse/Parameter/Controls/ReportRatePanel.qml" line="+13"/>
        <source>Polling rate</source>
        <translation>ポーリングレート</translation>
    </message>
</context>
<context>
    <name>RfStrategyControl</name>
    <message>
        <location filename="../../UI/Qml/Mouse/Performance/Controls/RfStrategyControl.qml" line="+12"/>
        <source>Adaptive</source>
        <translation>アダプティブ</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Maximum RF</source>
        <translation>最大 RF</translation>
    </message>
</context>
<context>
    <name>RippleCorrectionPanel</name>
    <message>
        <location filename="../../UI/Qml/Mouse/Parameter/RippleCorrectionPanel.qml" line="+7"/>
        <source>Ripple correction</source>
        <translation>リップル補正</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Adjust the jitter of the mouse under high DPI to smoothly control the movement speed</source>
        <translation>高 DPI でのマウスのぶれを抑え、移動速度を滑らかに制御します</translation>
    </message>
</context>
<context>
    <name>SOCDSettingPanel</name>
    <message>
        <location filename="../../UI/Qml/KeyBoard/Remap/SOCDSettingPanel.qml" line="+15"/>
        <source>Subsequently overwrite</source>
        <translation>後押し優先</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The key pressed later triggers first, while the key pressed earlier is released. The key pressed earlier must be fully released and pressed again to trigger anew.</source>
        <translation>後から押したキーが優先して入力され、先に押したキーは解除されます。先に押したキーを再度入力するには、完全に離してから押し直す必要があります。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Absolute priority trigger</source>
        <translation>絶対優先</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>One of the keys can be selected for absolute priority triggering. Regardless of the state of the unselected key, the selected key will always trigger first when pressed</source>
        <translation>どちらか一方のキーを絶対優先に設定できます。もう一方のキーの状態にかかわらず、選んだキーは押すと常に優先して入力されます</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Conflict</source>
        <translation>相殺</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>When both keys are pressed simultaneously, neither will trigger. Once one key is fully released, the other key will trigger.</source>
        <translation>両方のキーを同時に押すと、どちらも入力されません。一方を完全に離すと、もう一方が入力されます。</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Add two keys to bind from the preview above</source>
        <translation>上のプレビューから割り当てる 2 つのキーを追加してください</translation>
    </message>
    <message>
        <location line="+105"/>
        <source>Quick trigger</source>
        <translation>クイックトリガー</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Once enabled, it will take effect along with the RT function; you can go to &quot;Travel&quot; page to adjust the sensitivity of the RT function</source>
        <translation>オンにすると RT 機能とあわせて働きます。RT の感度は「ストローク」ページで調整できます</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Both keys trigger simultaneously when fully bottomed out</source>
        <translation>両方のキーを底まで押すと同時に入力されます</translation>
    </message>
</context>
<context>
    <name>SensorAnglePanel</name>
    <message>
        <location filename="../../UI/Qml/Mouse/Parameter/SensorAnglePanel.qml" line="+20"/>
        <source>Sensor angle</source>
        <translation>センサーの角度</translation>
    </message>
</context>
<context>
    <name>SensorModePanel</name>
    <message>
        <location filename="../../UI/Qml/Mouse/Performance/SensorModePanel.qml" line="+15"/>
        <source>Fury gaming</source>
        <translation>フューリーゲーミング</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gaming hyper core</source>
        <translation>ゲーミングハイパーコア</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hyper core</source>
        <translation>ハイパーコア</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fire</source>
        <translation>ファイア</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Balance</source>
        <translation>バランス</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Office</source>
        <translation>オフィス</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Low Power</source>
        <translation>省電力</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>High Performance</source>
        <translation>ハイパフォーマンス</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Corded Gaming</source>
        <translation>有線ゲーミング</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sensor mode</source>
        <translation>センサーモード</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Each mode works at the polling rates it suits; the others are greyed out.</source>
        <translation>各モードは対応するポーリングレートでのみ使え、それ以外はグレー表示になります。</translation>
    </message>
</context>
<context>
    <name>SettingsPageManager</name>
    <message>
        <source>Failed to read this profile&apos;s settings</source>
        <translation type="vanished">このプロファイルの設定を読み込めませんでした</translation>
    </message>
</context>
<context>
    <name>ShownValues</name>
    <message>
        <location filename="../../app/keyboard/KBPerformanceManager.cpp" line="-181"/>
        <source>Failed to read this profile&apos;s performance mode</source>
        <translation>このプロファイルのパフォーマンスモードを読み込めませんでした</translation>
    </message>
    <message>
        <location filename="../../app/shell/SettingsPageManager.cpp" line="+21"/>
        <source>Failed to read this profile&apos;s settings</source>
        <translation>このプロファイルの設定を読み込めませんでした</translation>
    </message>
</context>
<context>
    <name>SideLightingEffectsPanel</name>
    <message>
        <location filename="../../UI/Qml/KeyBoard/Lighting/SideLightingEffectsPanel.qml" line="+20"/>
        <source>Lighting Effects</source>
        <translation>ライティング効果</translation>
    </message>
    <message>
        <location line="+81"/>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>SoftwareUpdatePopup</name>
    <message>
        <location filename="../../UI/Qml/Controls/SoftwareUpdatePopup.qml" line="+13"/>
        <source>New version detected!</source>
        <translation>新しいバージョンがあります！</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Hi, would you like to update the Orvel driver software now? This update mainly includes the following features:</source>
        <translation>Orvel ドライバーソフトウェアを今すぐアップデートしますか？今回のアップデートの主な内容は次のとおりです：</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Latest version: </source>
        <translation>最新バージョン：</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Maybe later</source>
        <translation>後で</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Update now</source>
        <translation>今すぐ更新</translation>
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
        <translation>ワイヤレス</translation>
    </message>
    <message>
        <location line="+123"/>
        <source>Model</source>
        <translation>モデル</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Connection type</source>
        <translation>接続方式</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Station firmware version</source>
        <translation>ステーションのファームウェアバージョン</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Speed</source>
        <translation>速さ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Brightness</source>
        <translation>明るさ</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Lighting</source>
        <translation>ライティング</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>ON</source>
        <translation>オン</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>OFF</source>
        <translation>オフ</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+14"/>
        <source>Lighting effect</source>
        <translation>ライティング効果</translation>
    </message>
    <message>
        <location line="-12"/>
        <source>Charging status</source>
        <translation>充電状態</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Atmosphere light</source>
        <translation>アンビエントライト</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Charging light</source>
        <translation>充電ライト</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Screen brightness</source>
        <translation>画面の明るさ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Number of images</source>
        <translation>画像の数</translation>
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
        <translation>ライトバー</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Nameplate light</source>
        <translation>ネームプレートライト</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Screen</source>
        <translation>スクリーン</translation>
    </message>
</context>
<context>
    <name>SwitchView</name>
    <message>
        <source>No device connected</source>
        <translation type="vanished">デバイスが接続されていません</translation>
    </message>
    <message>
        <source>Connect a device with its cable or through its receiver. It shows here as soon as it is found.</source>
        <translation type="vanished">ケーブルまたはレシーバーでデバイスを接続してください。検出されるとすぐにここに表示されます。</translation>
    </message>
    <message>
        <location filename="../../UI/Qml/Component/SwitchView.qml" line="+186"/>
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
        <location filename="../../app/shell/SystemTrayIcon.cpp" line="+31"/>
        <source>Factory Config</source>
        <translation>工場出荷時プロファイル</translation>
    </message>
</context>
<context>
    <name>TGLSettingPanel</name>
    <message>
        <location filename="../../UI/Qml/KeyBoard/Remap/TGLSettingPanel.qml" line="+37"/>
        <source>Single-click the key to toggle continuous trigger on/off, while a long press triggers continuously until the key is released</source>
        <translation>クリックで連続入力のオン/オフを切り替え、
長押しするとキーを離すまで連続入力します</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Apply</source>
        <translation>適用</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Toggle switch/Continuous trigger</source>
        <translation>トグル/連続入力</translation>
    </message>
</context>
<context>
    <name>ThemePage</name>
    <message>
        <location filename="../../UI/Qml/SoftwareSettings/ThemePage.qml" line="+17"/>
        <source>Theme</source>
        <translation>テーマ</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Light</source>
        <translation>ライト</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Dark</source>
        <translation>ダーク</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Use system theme</source>
        <translation>システムのテーマを使用</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>(Adjust window display size)</source>
        <translation>（ウィンドウの表示サイズを調整）</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Window size</source>
        <translation>ウィンドウサイズ</translation>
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
        <translation>OK</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Homepage Advertisement Display</source>
        <translation>ホームの広告表示</translation>
    </message>
</context>
<context>
    <name>TravelDistancePage</name>
    <message>
        <location filename="../../UI/Qml/KeyBoard/TravelDistance/TravelDistancePage.qml" line="+171"/>
        <source>When the initial trigger value is less than 0.15mm,false triggering and automatic triggering may occur.Please set it carefully; it is recommended to be greater than 0.15mm.</source>
        <translation>初期アクチュエーションポイントを 0.15mm 未満にすると、誤入力や意図しない入力が起こることがあります。0.15mm より大きく設定することをおすすめします。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>When the RT value is less than 0.1mm, your finger may vibrate slightly causing continuous failure to trigger. Please set it carefully; it is recommended to be greater than 0.1mm.</source>
        <translation>RT の値を 0.1mm 未満にすると、指のわずかな震えで入力されない状態が続くことがあります。0.1mm より大きく設定することをおすすめします。</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Calibration</source>
        <translation>キャリブレーション</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>Set trigger stroke</source>
        <translation>アクチュエーションポイントの設定</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Initial trigger stroke</source>
        <translation>初期アクチュエーションポイント</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>RT mode</source>
        <translation>RT モード</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Dynamically adjust trigger and reset travel based on the intent of pressing or releasing the key</source>
        <translation>キーを押す・離す動きに応じて、
入力とリセットのストロークを動的に調整します</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Bottom dead zone</source>
        <translation>ボトムデッドゾーン</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Automatically limit the bottom lift reset stroke to enhance stability and prevent disconnection.</source>
        <translation>底付近での
リセットストロークを
自動で制限し、安定性を
高めて入力の途切れを
防ぎます。</translation>
    </message>
    <message>
        <location line="+67"/>
        <source>RT trigger sensitivity</source>
        <translation>RT トリガー感度</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Keys actuate at set sensitivity and can be re-actuated at reset points.</source>
        <translation>キーは設定した感度で入力され、リセットポイントで再び入力できます。</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>RT reset sensitivity</source>
        <translation>RT リセット感度</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reset the key at the set sensitivity.</source>
        <translation>設定した感度でキーをリセットします。</translation>
    </message>
    <message>
        <location line="+107"/>
        <source>Allows RT sensitivity and trigger distance of less than 0.1mm</source>
        <translation>RT 感度とアクチュエーションポイントを 0.1mm 未満にできます</translation>
    </message>
    <message>
        <location line="+92"/>
        <source>RT toggle key</source>
        <translation>RT 切り替えキー</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Customize</source>
        <translation>カスタマイズ</translation>
    </message>
</context>
<context>
    <name>TrayIconMenu</name>
    <message>
        <location filename="../../UI/Qml/TrayIconMenu.qml" line="+52"/>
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
    <name>UltraFastScanningPage</name>
    <message>
        <location filename="../../UI/Qml/KeyBoard/Performance/UltraFastScanningPage.qml" line="+22"/>
        <source>Hyper Core</source>
        <translation>ハイパーコア</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ultra-high frequency power, extreme performance release</source>
        <translation>超高周波のパワーで、性能を最大限に発揮</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Fire</source>
        <translation>ファイア</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>High-frequency power, unleashing top-tier gaming performance</source>
        <translation>高周波のパワーで、最高水準のゲーム性能を発揮</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Standard</source>
        <translation>スタンダード</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Balanced power, efficient performance</source>
        <translation>バランスの取れた電力で効率的な性能</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>*Performance mode adjusts the keyboard response speed, more &apos;S&apos; means lower delay.</source>
        <translation>※パフォーマンスモードはキーボードの応答速度を調整します。「S」が多いほど遅延が少なくなります。</translation>
    </message>
    <message>
        <location line="+98"/>
        <source>WASD performance: </source>
        <translation>WASD の性能：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Other keys&apos; performance: </source>
        <translation>その他のキーの性能：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Maximum battery life with light off: </source>
        <translation>ライトオフ時の最大バッテリー持続時間：</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Auto-on for wired or charging</source>
        <translation>有線接続または充電中は自動でオン</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>In wireless mode, after connecting the power cable, there is an automatic mode switch with ~5 seconds delay.</source>
        <translation>ワイヤレスモードで電源ケーブルを接続すると、約 5 秒後に自動でモードが切り替わります。</translation>
    </message>
</context>
<context>
    <name>UpdateLogPopup</name>
    <message>
        <location filename="../../UI/Qml/Controls/UpdateLogPopup.qml" line="+30"/>
        <source>New version</source>
        <translation>新しいバージョン</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Latest version</source>
        <translation>最新バージョン</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Loading the update log…</source>
        <translation>更新履歴を読み込み中…</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Update now</source>
        <translation>今すぐ更新</translation>
    </message>
</context>
<context>
    <name>UpdatePassword</name>
    <message>
        <location filename="../../UI/Qml/Account/UpdatePassword.qml" line="+31"/>
        <source>update password</source>
        <translation>パスワードの変更</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Please enter the original password</source>
        <translation>現在のパスワードを入力してください</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Please enter the newPassword</source>
        <translation>新しいパスワードを入力してください</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Please confirm the newPassword</source>
        <translation>新しいパスワードをもう一度入力してください</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>confirm</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>UploadConfigPopup</name>
    <message>
        <location filename="../../UI/Qml/Configure/UploadConfigPopup.qml" line="+29"/>
        <source>Upload the current profile</source>
        <translation>現在のプロファイルをアップロード</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Device model</source>
        <translation>デバイスのモデル</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Profile name</source>
        <translation>プロファイル名</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Confirm upload</source>
        <translation>アップロード</translation>
    </message>
</context>
<context>
    <name>UserCenter</name>
    <message>
        <location filename="../../UI/Qml/UserCenter.qml" line="+101"/>
        <source>:）Cloud Backup, Easily Manage Your Configuration Files</source>
        <translation>:）クラウドにバックアップして、プロファイルを簡単に管理</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Register</source>
        <translation>登録</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Account login</source>
        <translation>アカウントでログイン</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Account registration</source>
        <translation>アカウント登録</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Scan code</source>
        <translation>スキャン</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>Use WeChat scan to log in and bind</source>
        <translation>WeChat でスキャンしてログインし連携</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Account login/Email login</source>
        <translation>アカウント/メールでログイン</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+26"/>
        <source>password</source>
        <translation>パスワード</translation>
    </message>
    <message>
        <location line="-10"/>
        <source>Account</source>
        <translation>アカウント</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Confirm password</source>
        <translation>パスワードの確認</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>email</source>
        <translation>メールアドレス</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Login</source>
        <translation>ログイン</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+20"/>
        <source>Register Now</source>
        <translation>今すぐ登録</translation>
    </message>
    <message>
        <location line="-7"/>
        <source>forgot password</source>
        <translation>パスワードを忘れた場合</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Return to login</source>
        <translation>ログインに戻る</translation>
    </message>
</context>
<context>
    <name>UserConfigure</name>
    <message>
        <location filename="../../UI/Qml/UserConfigure.qml" line="+33"/>
        <source>Bluetooth mode does not support this feature</source>
        <translation>Bluetooth モードではこの機能は使えません</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The device supports this feature in wired mode only</source>
        <translation>このデバイスでは有線モードでのみこの機能を使えます</translation>
    </message>
    <message>
        <location line="+74"/>
        <source>My profile</source>
        <translation>マイプロファイル</translation>
    </message>
    <message>
        <location line="+111"/>
        <source>Log in to upload backups</source>
        <translation>ログインするとバックアップをアップロードできます</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Log in to download backups</source>
        <translation>ログインするとバックアップをダウンロードできます</translation>
    </message>
    <message>
        <location line="+83"/>
        <source>Default</source>
        <translation>デフォルト</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Adding…</source>
        <translation>追加中…</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Games and Apps</source>
        <translation>ゲームとアプリ</translation>
    </message>
</context>
<context>
    <name>UserMenuPopup</name>
    <message>
        <source>Change password</source>
        <translation type="vanished">パスワードを変更</translation>
    </message>
    <message>
        <source>Bind account</source>
        <translation type="vanished">アカウントを連携</translation>
    </message>
    <message>
        <source>Bind WeChat</source>
        <translation type="vanished">WeChat を連携</translation>
    </message>
</context>
<context>
    <name>UserPopup</name>
    <message>
        <location filename="../../UI/Qml/Controls/UserPopup.qml" line="+66"/>
        <source>Nickname:</source>
        <translation>ニックネーム：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Account:</source>
        <translation>アカウント：</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Email:</source>
        <translation>メールアドレス：</translation>
    </message>
    <message>
        <location line="-39"/>
        <source>Bind Original Account</source>
        <translation>元のアカウントを連携</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Bind WeChat</source>
        <translation>WeChat を連携</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Change Password</source>
        <translation>パスワードの変更</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Change password (requires account binding)</source>
        <translation>パスワードの変更（アカウントの連携が必要）</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Log Out</source>
        <translation>ログアウト</translation>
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
    <name>WelcomePage</name>
    <message>
        <location filename="../../UI/Qml/WelcomePage.qml" line="+68"/>
        <source>Experience now</source>
        <translation>今すぐ体験</translation>
    </message>
</context>
<context>
    <name>WindowTitleBar</name>
    <message>
        <location filename="../../UI/Qml/Component/WindowTitleBar.qml" line="+64"/>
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
        <location line="+60"/>
        <source>AI assistant</source>
        <translation>AI アシスタント</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>Double-click the button to download and try it out~</source>
        <translation>ボタンをダブルクリックしてダウンロードし、お試しください</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>New version</source>
        <translation>新しいバージョン</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>user</source>
        <translation>ユーザー</translation>
    </message>
    <message>
        <location line="+52"/>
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
