<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>AboutTheDriverPage</name>
    <message>
        <location filename="../../UI/Qml/SoftwareSettings/AboutTheDriverPage.qml" line="+17"/>
        <source>Driver software update</source>
        <translation>드라이버 소프트웨어 업데이트</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Update</source>
        <translation>업데이트</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Update log</source>
        <translation>업데이트 내역</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Current version V</source>
        <translation>현재 버전 V</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Start automatically at boot</source>
        <translation>부팅 시 자동 시작</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Silent background since startup</source>
        <translation>시작 시 백그라운드에서 조용히 실행</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Notification</source>
        <translation>알림</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Use an Orvel pop-up</source>
        <translation>Orvel 팝업 사용</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Use a system notification</source>
        <translation>시스템 알림 사용</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Minimize to system tray on close</source>
        <translation>닫을 때 시스템 트레이로 최소화</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>System tray battery icon color</source>
        <translation>시스템 트레이 배터리 아이콘 색상</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Black</source>
        <translation>검정</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>White</source>
        <translation>흰색</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Contact us</source>
        <translation>문의하기</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>All rights reserved</source>
        <translation>저작권</translation>
    </message>
</context>
<context>
    <name>ActuationSlider</name>
    <message>
        <location filename="../../UI/Qml/KeyBoard/Remap/ActuationSlider.qml" line="+28"/>
        <source>Actuation point settings</source>
        <translation>작동 지점 설정</translation>
    </message>
</context>
<context>
    <name>AddConfigure</name>
    <message>
        <location filename="../../UI/Qml/Controls/AddConfigure.qml" line="+14"/>
        <source>Confirm</source>
        <translation>확인</translation>
    </message>
    <message>
        <location line="+83"/>
        <source>Please enter configuration name</source>
        <translation>프로필 이름을 입력하세요</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>The name was cut to fit: up to 16 letters or 5 Chinese characters</source>
        <translation>이름이 너무 길어 잘랐습니다: 영문 16자 또는 한자 5자까지</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>AddLightModePopup</name>
    <message>
        <location filename="../../UI/Qml/KeyBoard/Lighting/AddLightModePopup.qml" line="+24"/>
        <source>Add custom Lighting Effect</source>
        <translation>사용자 지정 조명 효과 추가</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Please enter the name</source>
        <translation>이름을 입력하세요</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Up to 4 Chinese characters or 12 English letters/numbers</source>
        <translation>한자 4자 또는 영문/숫자 12자까지</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Solid</source>
        <translation>단색</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Gradient</source>
        <translation>그라데이션</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>OK</source>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>AiAssistantManager</name>
    <message>
        <location filename="../../app/account/AiAssistantManager.cpp" line="+108"/>
        <source>Failed to open AI assistant</source>
        <translation>AI 어시스턴트를 열지 못했습니다</translation>
    </message>
    <message>
        <location line="+81"/>
        <source>Failed to download AI assistant</source>
        <translation>AI 어시스턴트를 다운로드하지 못했습니다</translation>
    </message>
</context>
<context>
    <name>AppDetailsPopup</name>
    <message>
        <location filename="../../UI/Qml/Controls/AppDetailsPopup.qml" line="+20"/>
        <source>App details</source>
        <translation>앱 세부 정보</translation>
    </message>
</context>
<context>
    <name>AppInfo</name>
    <message>
        <location filename="../../UI/Qml/Controls/AppInfo.qml" line="+29"/>
        <source>Add your games and apps</source>
        <translation>게임과 앱 추가</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>No application found</source>
        <translation>앱을 찾을 수 없습니다</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Confirm</source>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>BatteryLifeCalculatorControl</name>
    <message>
        <location filename="../../UI/Qml/Mouse/Performance/Controls/BatteryLifeCalculatorControl.qml" line="+11"/>
        <source>Battery life</source>
        <translation>배터리 사용 시간</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>An estimate for a full charge with the settings above.</source>
        <translation>위 설정으로 완전히 충전했을 때의 예상 시간입니다.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>No estimate is known for this mouse with these settings.</source>
        <translation>이 설정에서 이 마우스의 예상 시간은 알 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>BindOriginalAccount</name>
    <message>
        <location filename="../../UI/Qml/Account/BindOriginalAccount.qml" line="+31"/>
        <source>Bind original account</source>
        <translation>기존 계정 연동</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Account</source>
        <translation>계정</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Password</source>
        <translation>비밀번호</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>confirm</source>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>BindWeixinImage</name>
    <message>
        <location filename="../../UI/Qml/Account/BindWeixinImage.qml" line="+15"/>
        <source>Bind WeChat account</source>
        <translation>WeChat 계정 연동</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Scan to log in and bind</source>
        <translation>스캔하여 로그인 및 연동</translation>
    </message>
</context>
<context>
    <name>CalibrationPage</name>
    <message>
        <location filename="../../UI/Qml/KeyBoard/TravelDistance/CalibrationPage.qml" line="+45"/>
        <source>Return Travel Distance</source>
        <translation>키 스트로크로 돌아가기</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Press the key from all sides for more accurate calibration.</source>
        <translation>키를 여러 방향에서 누르면 더 정확하게 보정됩니다.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Switch Calibration</source>
        <translation>스위치 보정</translation>
    </message>
    <message>
        <location line="+13"/>
        <source> first click the [Start Calibration] button</source>
        <translation> 먼저 [보정 시작] 버튼을 클릭하고</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> and fully press the keys that need calibration.</source>
        <translation> 보정할 키를 끝까지 누르세요.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> When the key turns</source>
        <translation> 키가 </translation>
    </message>
    <message>
        <location line="+1"/>
        <source> green</source>
        <translation>녹색</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>, it indicates that the key has been</source>
        <translation>으로 바뀌면 키가</translation>
    </message>
    <message>
        <location line="+1"/>
        <source> successfully calibrated</source>
        <translation> 보정된 것입니다</translation>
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
        <translation> 보정이 끝나면 [보정 저장] 버튼을 클릭하세요</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Save calibration</source>
        <translation>보정 저장</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Start calibration</source>
        <translation>보정 시작</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Adaptive calibration</source>
        <translation>적응형 보정</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Adaptively correct errors based on the usage environment and habits to ensure stability</source>
        <translation>사용 환경과 습관에 맞춰 오차를 자동으로 보정하여 안정성을 유지합니다</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Turning it off may increase the risk of key chattering and accidental activation.</source>
        <translation>끄면 키 채터링과 오작동 위험이 커질 수 있습니다.</translation>
    </message>
</context>
<context>
    <name>CharacterPanel</name>
    <message>
        <location filename="../../UI/Qml/KeyBoard/Remap/CharacterPanel.qml" line="+60"/>
        <source>You can drag key characters from the character arrangement panel and add them to the function panel on the left</source>
        <translation>문자 배열 패널에서 키 문자를 끌어 왼쪽 기능 패널에 추가할 수 있습니다</translation>
    </message>
</context>
<context>
    <name>ComBoxPairYz</name>
    <message>
        <location filename="../../UI/Qml/SoftwareSettings/ComBoxPairYz.qml" line="+17"/>
        <location line="+12"/>
        <source>Device ID</source>
        <translation>장치 ID</translation>
    </message>
    <message>
        <location line="-11"/>
        <source>Paired</source>
        <translation>페어링됨</translation>
    </message>
</context>
<context>
    <name>CommonSettingPanel</name>
    <message>
        <location filename="../../UI/Qml/KeyBoard/Remap/CommonSettingPanel.qml" line="+33"/>
        <source>You can complete the standard key remapping by either clicking the virtual key above then selecting a character from the right, or by dragging a character from the right to the virtual key above</source>
        <translation>위의 가상 키를 클릭한 뒤 오른쪽에서 문자를 선택하거나, 오른쪽 문자를 위의 가상 키로 끌어 놓으면 기본 키 매핑이 완료됩니다</translation>
    </message>
</context>
<context>
    <name>ConfigSetManager</name>
    <message>
        <location filename="../../app/settings/ConfigSetManager.cpp" line="+327"/>
        <source>The program could not be set to start at login.</source>
        <translation>로그인 시 시작하도록 설정하지 못했습니다.</translation>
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
        <translation>테마</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Language</source>
        <translation>언어</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Receiver pairing</source>
        <translation>리시버 페어링</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>About the driver</source>
        <translation>드라이버 정보</translation>
    </message>
    <message>
        <location filename="../../app/settings/AboutTexts.cpp" line="+9"/>
        <source>These translations were just completed by the Tavix community.</source>
        <translation>이 번역은 Tavix 커뮤니티가 완성했습니다.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>These translations were just completed by the Corvane community</source>
        <translation>이 번역은 Corvane 커뮤니티가 완성했습니다</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>If you have any suggestions or questions about hardware products and driver software, you can contact us; we will continue to optimize and make tavix’s user experience more user-friendly.</source>
        <translation>하드웨어 제품과 드라이버 소프트웨어에 대한 제안이나 질문이 있으면 문의해 주세요. tavix의 사용자 경험을 더 편리하게 만들기 위해 계속 개선하겠습니다.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>If you have any suggestions or questions about hardware products and driver software, you can contact us; we will continue to optimize and make corvane’s user experience more user-friendly.</source>
        <translation>하드웨어 제품과 드라이버 소프트웨어에 대한 제안이나 질문이 있으면 문의해 주세요. corvane의 사용자 경험을 더 편리하게 만들기 위해 계속 개선하겠습니다.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Scan the official WeChat account of tavix to update tavix brand news from time to time!</source>
        <translation>tavix 공식 WeChat 계정을 스캔하고 tavix 브랜드 소식을 수시로 받아 보세요!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Scan the official WeChat account of corvane to update corvane brand news from time to time!</source>
        <translation>corvane 공식 WeChat 계정을 스캔하고 corvane 브랜드 소식을 수시로 받아 보세요!</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Copyright © 2026 Tavix. All rights reserved.</source>
        <translation>Copyright © 2026 Tavix. 모든 권리 보유.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copyright © 2026 Corvane. All rights reserved.</source>
        <translation>Copyright © 2026 Corvane. 모든 권리 보유.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open source license</source>
        <translation>오픈 소스 라이선스</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>tavix official website</source>
        <translation>tavix 공식 웹사이트</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>corvane official website</source>
        <translation>corvane 공식 웹사이트</translation>
    </message>
</context>
<context>
    <name>ConfigSetting</name>
    <message>
        <location filename="../../UI/Qml/ConfigSetting.qml" line="+45"/>
        <source>Setting</source>
        <translation>설정</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>Open error log</source>
        <translation>오류 로그 열기</translation>
    </message>
</context>
<context>
    <name>ConfigureManager</name>
    <message>
        <location filename="../../app/settings/ConfigureManager.cpp" line="+38"/>
        <source>Factory Config</source>
        <translation>공장 기본 프로필</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>User Config</source>
        <translation>사용자 프로필</translation>
    </message>
    <message>
        <location line="+106"/>
        <source>Succeed to write the profile of device</source>
        <translation>프로필을 장치에 기록했습니다</translation>
    </message>
    <message>
        <location line="+230"/>
        <source>Failed to get the current configuration</source>
        <translation>현재 프로필을 가져오지 못했습니다</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+18"/>
        <location line="+119"/>
        <location line="+44"/>
        <location line="+120"/>
        <location line="+128"/>
        <source>Failed to set the current configuration</source>
        <translation>현재 프로필을 설정하지 못했습니다</translation>
    </message>
    <message>
        <location line="-318"/>
        <location line="+11"/>
        <source>Failed to set the default configuration</source>
        <translation>기본 프로필을 설정하지 못했습니다</translation>
    </message>
    <message>
        <location line="+114"/>
        <location line="+16"/>
        <source>Number of custom configurations reached the limit</source>
        <translation>사용자 지정 프로필 수가 한도에 도달했습니다</translation>
    </message>
    <message>
        <location line="-4"/>
        <location line="+74"/>
        <source>Failed to add configuration</source>
        <translation>프로필을 추가하지 못했습니다</translation>
    </message>
    <message>
        <location filename="../../app/settings/ConfigureCloud.cpp" line="+26"/>
        <source>Choose a keyboard or mouse first</source>
        <translation>먼저 키보드나 마우스를 선택하세요</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The profile name cannot contain a slash, &quot;..&quot; or a control character</source>
        <translation>프로필 이름에는 슬래시, &quot;..&quot; 또는 제어 문자를 사용할 수 없습니다</translation>
    </message>
    <message>
        <location line="+48"/>
        <location line="+11"/>
        <source>Failed to upload the profile</source>
        <translation>프로필을 업로드하지 못했습니다</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Failed to upload the cloud profile path</source>
        <translation>클라우드 프로필 경로를 업로드하지 못했습니다</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Succeed to upload the cloud profile path</source>
        <translation>클라우드 프로필 경로를 업로드했습니다</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Failed to get the list of cloud profiles</source>
        <translation>클라우드 프로필 목록을 가져오지 못했습니다</translation>
    </message>
    <message>
        <location line="+16"/>
        <location line="+14"/>
        <source>Failed to download the profile</source>
        <translation>프로필을 다운로드하지 못했습니다</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Failed to save the downloaded profile</source>
        <translation>다운로드한 프로필을 저장하지 못했습니다</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The downloaded profile holds no settings of this device</source>
        <translation>다운로드한 프로필에 이 장치의 설정이 없습니다</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Failed to delete the profile</source>
        <translation>프로필을 삭제하지 못했습니다</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Succeed to delete the profile</source>
        <translation>프로필을 삭제했습니다</translation>
    </message>
    <message>
        <location line="+16"/>
        <location filename="../../app/settings/ConfigureManager.cpp" line="+37"/>
        <location line="+14"/>
        <source>Failed to rename the profile</source>
        <translation>프로필 이름을 바꾸지 못했습니다</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Succeed to rename the profile</source>
        <translation>프로필 이름을 바꿨습니다</translation>
    </message>
    <message>
        <location filename="../../device/core/DeviceMessages.h" line="+67"/>
        <source>获取版本信息失败！</source>
        <translation>버전 정보를 가져오지 못했습니다</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>获版本信息失败！</source>
        <translation>버전 정보를 가져오지 못했습니다</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>获版本信息超时！</source>
        <translation>버전 정보를 가져오는 중 시간이 초과되었습니다</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>获取固件版本信息失败！</source>
        <translation>펌웨어 버전 정보를 가져오지 못했습니다</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>获取固件版本信息超时！</source>
        <translation>펌웨어 버전 정보를 가져오는 중 시간이 초과되었습니다</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>获取dongle版本信息失败！</source>
        <translation>리시버 버전 정보를 가져오지 못했습니다</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>获取dongle版本信息超时！</source>
        <translation>리시버 버전 정보를 가져오는 중 시간이 초과되었습니다</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>获取接收器版本信息失败！</source>
        <translation>리시버 버전 정보를 가져오지 못했습니다</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>获取接收器版本信息超时！</source>
        <translation>리시버 버전 정보를 가져오는 중 시간이 초과되었습니다</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>获取休眠信息失败！</source>
        <translation>절전 시간을 가져오지 못했습니다</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>获取性能模式信息失败！</source>
        <translation>성능 모드를 가져오지 못했습니다</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>获取汇报率信息失败！</source>
        <translation>폴링 레이트를 가져오지 못했습니다</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>获取回报率信息失败！</source>
        <translation>폴링 레이트를 가져오지 못했습니다</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>获取当前灯效模式失败！</source>
        <translation>현재 조명 효과를 가져오지 못했습니다</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>获取动态灯效模式信息失败！</source>
        <translation>동적 조명 효과를 가져오지 못했습니다</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>获取自定义灯效模式信息失败！</source>
        <translation>사용자 지정 조명 효과를 가져오지 못했습니다</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>获取灯效模式详细信息失败！</source>
        <translation>조명 효과의 세부 정보를 가져오지 못했습니다</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>获取getBacklight失败！</source>
        <translation>백라이트 스위치를 가져오지 못했습니다</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>获取其它灯效信息失败！</source>
        <translation>기타 조명 효과를 가져오지 못했습니다</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>获取侧边灯当前灯效模式失败！</source>
        <translation>측면 조명의 현재 효과를 가져오지 못했습니다</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>获取充电灯效模式信息失败！</source>
        <translation>충전 조명 효과를 가져오지 못했습니다</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>获取氛围灯效模式信息失败！</source>
        <translation>분위기 조명 효과를 가져오지 못했습니다</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>获取侧边灯效模式信息失败！</source>
        <translation>측면 조명 효과를 가져오지 못했습니다</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>获取全局RT配置ID失败！</source>
        <translation>전역 RT 설정 ID를 가져오지 못했습니다</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>获取触发参数信息失败！</source>
        <translation>트리거 설정을 가져오지 못했습니다</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>获取宏信息失败！</source>
        <translation>매크로 정보를 가져오지 못했습니다</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>获取宏的详细信息失败！</source>
        <translation>매크로의 세부 정보를 가져오지 못했습니다</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>获取的宏信息不存在！</source>
        <translation>매크로가 존재하지 않습니다</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>获取DPI信息失败！</source>
        <translation>DPI 정보를 가져오지 못했습니다</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>获取参数列表信息错误！</source>
        <translation>매개변수 목록을 가져오지 못했습니다</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>获取矩阵键值信息失败！</source>
        <translation>키 할당을 가져오지 못했습니다</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>获取RF强化开关失败！</source>
        <translation>RF 강화 스위치를 가져오지 못했습니다</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>获取低电提示开关失败！</source>
        <translation>배터리 부족 경고 스위치를 가져오지 못했습니다</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>获取当前灯光模式错误！</source>
        <translation>현재 조명 모드를 가져오지 못했습니다</translation>
    </message>
    <message>
        <location filename="../../app/dataengine/ReadFailureText.cpp" line="+16"/>
        <source>读取固件版本失败</source>
        <translation>펌웨어 버전을 읽지 못했습니다</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>读取接收器固件版本失败</source>
        <translation>리시버 펌웨어 버전을 읽지 못했습니다</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>读取休眠时间失败</source>
        <translation>절전 시간을 읽지 못했습니다</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>读取性能模式失败</source>
        <translation>성능 모드를 읽지 못했습니다</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>读取回报率失败</source>
        <translation>폴링 레이트를 읽지 못했습니다</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>读取当前灯效模式失败</source>
        <translation>현재 조명 효과를 읽지 못했습니다</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>读取动态灯效模式信息失败</source>
        <translation>동적 조명 효과를 읽지 못했습니다</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>读取自定义灯效模式详细信息失败</source>
        <translation>사용자 지정 조명 효과의 세부 정보를 읽지 못했습니다</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>读取背光灯开关失败</source>
        <translation>백라이트 스위치를 읽지 못했습니다</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>读取其他灯效开关信息（充电灯、氛围灯、侧灯）失败</source>
        <translation>기타 조명(충전 조명, 분위기 조명, 측면 조명) 스위치를 읽지 못했습니다</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>读取侧边灯当前灯效模式失败</source>
        <translation>측면 조명의 현재 효과를 읽지 못했습니다</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>读取充电灯效模式信息失败</source>
        <translation>충전 조명 효과를 읽지 못했습니다</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>读取氛围灯效模式信息失败</source>
        <translation>분위기 조명 효과를 읽지 못했습니다</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>读取侧灯模式信息失败</source>
        <translation>측면 조명 효과를 읽지 못했습니다</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>读取按键功能失败</source>
        <translation>키 기능을 읽지 못했습니다</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>读取全局RT配置ID失败</source>
        <translation>전역 RT 설정 ID를 읽지 못했습니다</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>读取触发参数列表失败</source>
        <translation>트리거 설정을 읽지 못했습니다</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>读取宏失败</source>
        <translation>매크로를 읽지 못했습니다</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>读取DPI失败</source>
        <translation>DPI 설정을 읽지 못했습니다</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>读取参数列表信息失败</source>
        <translation>매개변수 목록을 읽지 못했습니다</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>读取宏信息失败</source>
        <translation>매크로 정보를 읽지 못했습니다</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>读取按键信息失败</source>
        <translation>키 할당을 읽지 못했습니다</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>读取回报率和模式的映射列表失败</source>
        <translation>폴링 레이트별 모드 목록을 읽지 못했습니다</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>读取rf强化开关状态失败</source>
        <translation>RF 강화 스위치를 읽지 못했습니다</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>读取省电模式开关标志失败</source>
        <translation>절전 모드 스위치를 읽지 못했습니다</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>读取鼠标灯光信息失败</source>
        <translation>마우스 조명을 읽지 못했습니다</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>读取无线8K开关标志失败</source>
        <translation>무선 8K 스위치를 읽지 못했습니다</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>读取按键扫码率失败</source>
        <translation>키 스캔율을 읽지 못했습니다</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>读取RF发包类型失败</source>
        <translation>RF 패킷 유형을 읽지 못했습니다</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No device is connected.</source>
        <translation>연결된 장치가 없습니다.</translation>
    </message>
</context>
<context>
    <name>CustomPopup</name>
    <message>
        <location filename="../../UI/Qml/Controls/CustomPopup.qml" line="+10"/>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Confirm</source>
        <translation>확인</translation>
    </message>
    <message>
        <location line="+55"/>
        <source>Do not remind again</source>
        <translation>다시 알리지 않음</translation>
    </message>
</context>
<context>
    <name>CustomProgressBarPopup</name>
    <message>
        <location filename="../../UI/Qml/Configure/CustomProgressBarPopup.qml" line="+20"/>
        <source>Uploading the current configuration file of the current product</source>
        <translation>현재 제품의 현재 프로필을 업로드하는 중</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Downloading the current configuration file of the current product</source>
        <translation>현재 제품의 현재 프로필을 다운로드하는 중</translation>
    </message>
</context>
<context>
    <name>CustomRGBPanel</name>
    <message>
        <location filename="../../UI/Qml/KeyBoard/Lighting/CustomRGBPanel.qml" line="+376"/>
        <source>Current</source>
        <translation>현재</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Rainbow</source>
        <translation>레인보우</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Select Color from the Left</source>
        <translation>왼쪽에서 색상을 선택하세요</translation>
    </message>
</context>
<context>
    <name>DKSSettingPanel</name>
    <message>
        <location filename="../../UI/Qml/KeyBoard/Remap/DKSSettingPanel.qml" line="+201"/>
        <source>Apply</source>
        <translation>적용</translation>
    </message>
    <message>
        <location line="+122"/>
        <source>A key can achieve up to 4 functions based on press and release levels</source>
        <translation>누르고 떼는 깊이에 따라 키 하나에 최대 4가지 기능을 지정할 수 있습니다</translation>
    </message>
</context>
<context>
    <name>DebounceDelayPanel</name>
    <message>
        <location filename="../../UI/Qml/Mouse/Parameter/Controls/DebounceDelayPanel.qml" line="+35"/>
        <source>Button debounce delay(ms)</source>
        <translation>버튼 디바운스 지연(ms)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Press debounce delay</source>
        <translation>누름 디바운스 지연</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lift debounce delay</source>
        <translation>뗌 디바운스 지연</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Low anti-shake delay may bring the risk of automatic triggering</source>
        <translation>디바운스 지연이 너무 낮으면 자동 입력이 발생할 수 있습니다</translation>
    </message>
</context>
<context>
    <name>DeleteInfo</name>
    <message>
        <location filename="../../UI/Qml/Controls/DeleteInfo.qml" line="+12"/>
        <source>Confirm</source>
        <translation>확인</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>DeviceList</name>
    <message>
        <location filename="../../UI/Qml/DeviceList.qml" line="+195"/>
        <source>No device connected</source>
        <translation>연결된 장치가 없습니다</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Connect a device with its cable or through its receiver. It shows here as soon as it is found.</source>
        <translation>케이블 또는 리시버로 장치를 연결하세요. 장치가 감지되면 바로 여기에 표시됩니다.</translation>
    </message>
    <message>
        <location line="+57"/>
        <location line="+222"/>
        <source>Overview</source>
        <translation>개요</translation>
    </message>
    <message>
        <location line="-193"/>
        <source>Settings</source>
        <translation>설정</translation>
    </message>
    <message>
        <location line="+134"/>
        <source>New version</source>
        <translation>새 버전</translation>
    </message>
    <message>
        <location line="+137"/>
        <source>Failed to obtain device information</source>
        <translation>장치 정보를 가져오지 못했습니다</translation>
    </message>
</context>
<context>
    <name>DeviceListManager</name>
    <message>
        <source>The program ended before the profile transfer was done</source>
        <translation type="vanished">프로필 전송이 끝나기 전에 프로그램이 종료되었습니다</translation>
    </message>
</context>
<context>
    <name>DeviceManager</name>
    <message>
        <location filename="../../UI/Qml/DeviceManager.qml" line="+66"/>
        <source>Settings</source>
        <translation>설정</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>This setting is not available here</source>
        <translation>이 설정은 여기에서 사용할 수 없습니다</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This version of the program cannot show this page for the device.</source>
        <translation>이 버전의 프로그램에서는 이 장치의 이 페이지를 표시할 수 없습니다.</translation>
    </message>
    <message>
        <location filename="../../app/devices/InteractiveManager.cpp" line="+27"/>
        <source>Lighting</source>
        <translation>조명</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+7"/>
        <source>Performance</source>
        <translation>성능</translation>
    </message>
    <message>
        <location line="-6"/>
        <location line="+5"/>
        <source>Remap</source>
        <translation>키 매핑</translation>
    </message>
    <message>
        <location line="-4"/>
        <source>Screen</source>
        <translation>화면</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Keyboard settings</source>
        <translation>키보드 설정</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Travel</source>
        <translation>키 스트로크</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DPI</source>
        <translation>DPI</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Parameter</source>
        <translation>매개변수</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mouse settings</source>
        <translation>마우스 설정</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Screen devices</source>
        <translation>화면 장치</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Screen playShow</source>
        <translation>화면 재생</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Screen Lights</source>
        <translation>화면 조명</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Station setting</source>
        <translation>스테이션 설정</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Audio</source>
        <translation>오디오</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Surround</source>
        <translation>서라운드</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Microphone</source>
        <translation>마이크</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Headphone settings</source>
        <translation>헤드폰 설정</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sound effects</source>
        <translation>사운드 효과</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cross-device</source>
        <translation>장치 간 연동</translation>
    </message>
    <message numerus="yes">
        <location filename="../../app/devices/DeviceManager.cpp" line="+100"/>
        <source>%n key assignment(s) this device cannot hold were left out.</source>
        <translation>
            <numerusform>이 장치에 저장할 수 없는 키 지정 %n개를 제외했습니다.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DeviceProfileTexts</name>
    <message>
        <location filename="../../app/devices/DeviceProfileTexts.cpp" line="+13"/>
        <source>Off</source>
        <translation>끔</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Static</source>
        <translation>스태틱</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Breathing</source>
        <translation>브리딩</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Spectrum</source>
        <translation>스펙트럼</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wave</source>
        <translation>웨이브</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ripple</source>
        <translation>리플</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reactive</source>
        <translation>리액티브</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Flow</source>
        <translation>플로우</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Original</source>
        <translation>원음</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Music</source>
        <translation>음악</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Movie</source>
        <translation>영화</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Voice</source>
        <translation>음성</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Footsteps</source>
        <translation>발소리</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gunshots</source>
        <translation>총소리</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vehicles</source>
        <translation>차량 소리</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Black</source>
        <translation>검정</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>White</source>
        <translation>흰색</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mist Blue</source>
        <translation>미스트 블루</translation>
    </message>
    <message>
        <location filename="../../app/keyboard/KBLightModes.cpp" line="+51"/>
        <source>LetterV</source>
        <translation>V 글자</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>BlueSky</source>
        <translation>푸른 하늘</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>CAR</source>
        <translation>레이싱</translation>
    </message>
</context>
<context>
    <name>DiffersNote</name>
    <message>
        <location filename="../../UI/Qml/KeyBoard/TravelDistance/DiffersNote.qml" line="+8"/>
        <source>Differs</source>
        <translation>다름</translation>
    </message>
</context>
<context>
    <name>DongleFirmwareUpdatePanel</name>
    <message>
        <location filename="../../UI/Qml/KeyBoard/Version/DongleFirmwareUpdatePanel.qml" line="+11"/>
        <source>Dongle Firmware Update</source>
        <translation>리시버 펌웨어 업데이트</translation>
    </message>
</context>
<context>
    <name>DownloadConfigPopup</name>
    <message>
        <location filename="../../UI/Qml/Configure/DownloadConfigPopup.qml" line="+36"/>
        <source>Download selected profile</source>
        <translation>선택한 프로필 다운로드</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>No cloud profile of this device yet</source>
        <translation>이 장치의 클라우드 프로필이 아직 없습니다</translation>
    </message>
    <message>
        <location line="+139"/>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Confirm download</source>
        <translation>다운로드 확인</translation>
    </message>
</context>
<context>
    <name>DpiLevelGrid</name>
    <message>
        <location filename="../../UI/Qml/Mouse/Dpi/DpiLevelGrid.qml" line="+65"/>
        <source>Add level</source>
        <translation>단계 추가</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Level %1</source>
        <translation>%1단계</translation>
    </message>
</context>
<context>
    <name>FirmwareStartUp</name>
    <message>
        <location filename="../../UI/Qml/Firmware/FirmwareStartUp.qml" line="+24"/>
        <source>Firmware update</source>
        <translation>펌웨어 업데이트</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Upgrade failed, please close the window and try again.</source>
        <translation>업그레이드에 실패했습니다. 창을 닫고 다시 시도하세요.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please wait while upgrading, currently </source>
        <translation>업그레이드 중입니다. 잠시 기다려 주세요. 현재 </translation>
    </message>
    <message>
        <location line="+26"/>
        <source>The keyboard may restart during the upgrade process. This is normal and should be ignored.</source>
        <translation>업그레이드 중에 키보드가 다시 시작될 수 있습니다. 정상이므로 무시하세요.</translation>
    </message>
</context>
<context>
    <name>FirmwareUpdateFlow</name>
    <message>
        <location filename="../../app/shell/firmware/FirmwareUpdateFlow.cpp" line="+236"/>
        <source>Important reminder: The receiver firmware needs to be upgraded first!</source>
        <translation>중요: 리시버 펌웨어를 먼저 업그레이드해야 합니다!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>To ensure the wireless function remains operational after the upgrade, please ensure to upgrade the receiver firmware to the latest version before proceeding with the mouse firmware upgrade.</source>
        <translation>업그레이드 후에도 무선 기능이 정상 작동하도록 마우스 펌웨어보다 먼저 리시버 펌웨어를 최신 버전으로 업그레이드하세요.</translation>
    </message>
    <message>
        <location line="+80"/>
        <source>prompt</source>
        <translation>알림</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Q41 and Q21 firmware updates are currently not supported on MAC</source>
        <translation>Q41 및 Q21 펌웨어 업데이트는 현재 Mac에서 지원되지 않습니다</translation>
    </message>
</context>
<context>
    <name>FirmwareUpdatePanel</name>
    <message>
        <location filename="../../UI/Qml/KeyBoard/Version/FirmwareUpdatePanel.qml" line="+21"/>
        <source>Firmware Update</source>
        <translation>펌웨어 업데이트</translation>
    </message>
</context>
<context>
    <name>FirmwareUpgradeDialog</name>
    <message>
        <source>New firmware is available for the keyboard. Upgrading brings new features and fixes.</source>
        <translation type="vanished">키보드의 새 펌웨어가 있습니다. 업그레이드하면 새로운 기능과 수정 사항이 적용됩니다.</translation>
    </message>
    <message>
        <source>New firmware is available for the mouse. Upgrading brings new features and fixes.</source>
        <translation type="vanished">마우스의 새 펌웨어가 있습니다. 업그레이드하면 새로운 기능과 수정 사항이 적용됩니다.</translation>
    </message>
    <message>
        <location filename="../../UI/Qml/Controls/FirmwareUpgradeDialog.qml" line="+33"/>
        <source>New firmware is available for the headset. Upgrading brings new features and fixes.</source>
        <translation>헤드셋의 새 펌웨어가 있습니다. 업그레이드하면 새로운 기능과 수정 사항이 적용됩니다.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New firmware is available for the station. Upgrading brings new features and fixes.</source>
        <translation>스테이션의 새 펌웨어가 있습니다. 업그레이드하면 새로운 기능과 수정 사항이 적용됩니다.</translation>
    </message>
    <message>
        <source>New firmware is available for the keyboard&apos;s receiver. Upgrading brings new features and fixes.</source>
        <translation type="vanished">키보드 리시버의 새 펌웨어가 있습니다. 업그레이드하면 새로운 기능과 수정 사항이 적용됩니다.</translation>
    </message>
    <message>
        <source>New firmware is available for the mouse&apos;s receiver. Upgrading brings new features and fixes.</source>
        <translation type="vanished">마우스 리시버의 새 펌웨어가 있습니다. 업그레이드하면 새로운 기능과 수정 사항이 적용됩니다.</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>Do not disconnect the keyboard or close the software during the upgrade. Once the update is complete, please reconnect the keyboard.</source>
        <translation>업그레이드 중에는 키보드 연결을 끊거나 소프트웨어를 닫지 마세요. 업데이트가 끝나면 키보드를 다시 연결하세요.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Do not disconnect the mouse or close the software during the upgrade. Once the update is complete, please reconnect the mouse.</source>
        <translation>업그레이드 중에는 마우스 연결을 끊거나 소프트웨어를 닫지 마세요. 업데이트가 끝나면 마우스를 다시 연결하세요.</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+1"/>
        <source>Do not unplug the dongle or close the software during the update.</source>
        <translation>업데이트 중에는 리시버를 뽑거나 소프트웨어를 닫지 마세요.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New firmware has been detected. Upgrading can enable new drivers and more features. For details, see the Mouse Settings Changelog.</source>
        <translation>새 펌웨어가 감지되었습니다. 업그레이드하면 새 드라이버와 더 많은 기능을 사용할 수 있습니다. 자세한 내용은 마우스 설정의 업데이트 내역을 참조하세요.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New firmware is available for the headset&apos;s receiver. Upgrading brings new features and fixes.</source>
        <translation>헤드셋 리시버의 새 펌웨어가 있습니다. 업그레이드하면 새로운 기능과 수정 사항이 적용됩니다.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New firmware is available for the station&apos;s receiver. Upgrading brings new features and fixes.</source>
        <translation>스테이션 리시버의 새 펌웨어가 있습니다. 업그레이드하면 새로운 기능과 수정 사항이 적용됩니다.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Firmware update</source>
        <translation>펌웨어 업데이트</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Dongle update</source>
        <translation>리시버 업데이트</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Last Version: </source>
        <translation>최신 버전: </translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Last version: </source>
        <translation>최신 버전: </translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Update now</source>
        <translation>지금 업데이트</translation>
    </message>
    <message>
        <source>Later</source>
        <translation type="vanished">나중에</translation>
    </message>
    <message>
        <source>Upgrade</source>
        <translation type="vanished">업그레이드</translation>
    </message>
</context>
<context>
    <name>ForgetPassword</name>
    <message>
        <location filename="../../UI/Qml/Account/ForgetPassword.qml" line="+47"/>
        <source>forget password</source>
        <translation>비밀번호 찾기</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Please enter your email address</source>
        <translation>이메일 주소를 입력하세요</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Send Code</source>
        <translation>코드 보내기</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Resend(</source>
        <translation>재전송(</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>s)</source>
        <translation>초)</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Please enter the verification code</source>
        <translation>인증 코드를 입력하세요</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Please enter the new password</source>
        <translation>새 비밀번호를 입력하세요</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>confirm</source>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>GeneralProtocalSettings</name>
    <message>
        <location filename="../../UI/Qml/Mouse/Performance/Controls/GeneralProtocalSettings.qml" line="+16"/>
        <source>Communication protocol</source>
        <translation>통신 프로토콜</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Efficient protocol turbo</source>
        <translation>고효율 프로토콜 터보</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Initial protocol</source>
        <translation>기본 프로토콜</translation>
    </message>
</context>
<context>
    <name>GlassTrackingTechnologyPanel</name>
    <message>
        <location filename="../../UI/Qml/Mouse/Parameter/GlassTrackingTechnologyPanel.qml" line="+14"/>
        <source>Glass tracking technology</source>
        <translation>유리 트래킹 기술</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enhance stability of mouse with PAW3955 sensor on glass surface</source>
        <translation>PAW3955 센서 마우스의 유리 표면 안정성을 높입니다</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Enhance stability of mouse with PAW3950 sensor on glass surface</source>
        <translation>PAW3950 센서 마우스의 유리 표면 안정성을 높입니다</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>It is recommended to disable it on non-glass surface</source>
        <translation>유리가 아닌 표면에서는 끄는 것이 좋습니다</translation>
    </message>
</context>
<context>
    <name>IndicatorLightPanel</name>
    <message>
        <location filename="../../UI/Qml/KeyBoard/Lighting/IndicatorLightPanel.qml" line="+26"/>
        <source>Decorative light status</source>
        <translation>장식 조명 상태</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Charging status</source>
        <translation>충전 상태</translation>
    </message>
</context>
<context>
    <name>InteractiveManager</name>
    <message>
        <location filename="../../app/devices/InteractiveManager.cpp" line="+7"/>
        <source>Common</source>
        <translation>일반</translation>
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
        <translation>매크로</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Profile</source>
        <translation>프로필</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Combination</source>
        <translation>조합 키</translation>
    </message>
    <message>
        <location line="+181"/>
        <source>Basic</source>
        <translation>기본</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Extended</source>
        <translation>확장</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Keyboard</source>
        <translation>키보드</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>AI shortcut key</source>
        <translation>AI 단축키</translation>
    </message>
</context>
<context>
    <name>IntervalSlider</name>
    <message>
        <location filename="../../UI/Qml/KeyBoard/Remap/IntervalSlider.qml" line="+20"/>
        <source>Long press duration</source>
        <translation>길게 누르기 시간</translation>
    </message>
</context>
<context>
    <name>KBKeySettingsPanel</name>
    <message>
        <location filename="../../UI/Qml/KeyBoard/Setting/KBKeySettingsPanel.qml" line="+33"/>
        <source>Swap WASD</source>
        <translation>WASD 전환</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>When Swap WASD is enabled, the WASD keys and arrow keys will be switched</source>
        <translation>WASD 전환을 켜면 WASD 키와 방향키가 서로 바뀝니다</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Switch to 6-Key Rollover</source>
        <translation>6키 롤오버로 전환</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>When enabled, it will switch from N-Key Rollover to 6-Key Rollover to accommodate specific scenarios</source>
        <translation>켜면 특정 상황에 맞춰 N키 롤오버에서 6키 롤오버로 전환됩니다</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Win Key Lock</source>
        <translation>Win 키 잠금</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>When enabled, the Win key will be locked and disabled to prevent accidental presses during gameplay</source>
        <translation>켜면 Win 키가 잠겨 게임 중 실수로 누르는 것을 막습니다</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Travel measurement mode</source>
        <translation>키 스트로크 측정 모드</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Some test methods have slow steps and are easily corrected by the algorithm, resulting in inaccurate test results. This mode can solve such problems and is only recommended to be turned on during testing.</source>
        <translation>일부 측정 방법은 단계가 느려 알고리즘에 의해 보정되기 쉬워 결과가 부정확해집니다. 이 모드는 이런 문제를 해결하며 측정할 때만 켜는 것이 좋습니다.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>filter</source>
        <translation>필터</translation>
    </message>
</context>
<context>
    <name>KBLightingManager</name>
    <message>
        <location filename="../../app/keyboard/KBCustomLightModes.cpp" line="+198"/>
        <source>Failed to update dynamic lighting effect</source>
        <translation>동적 조명 효과를 업데이트하지 못했습니다</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Failed to update static lighting effect</source>
        <translation>정적 조명 효과를 업데이트하지 못했습니다</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Please select any key on the keyboard</source>
        <translation>키보드에서 키를 선택하세요</translation>
    </message>
    <message>
        <location line="+106"/>
        <source>Failed to set lighting for the selected keys</source>
        <translation>선택한 키의 조명을 설정하지 못했습니다</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Setting a blank name is not supported</source>
        <translation>빈 이름은 설정할 수 없습니다</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>Number of custom lighting effects reached the limit</source>
        <translation>사용자 지정 조명 효과 수가 한도에 도달했습니다</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Failed to add custom lighting effect</source>
        <translation>사용자 지정 조명 효과를 추가하지 못했습니다</translation>
    </message>
    <message>
        <location line="+27"/>
        <location line="+7"/>
        <source>Failed to delete custom lighting effect</source>
        <translation>사용자 지정 조명 효과를 삭제하지 못했습니다</translation>
    </message>
    <message>
        <location filename="../../app/keyboard/KBLightingManager.cpp" line="+40"/>
        <source>Key lighting</source>
        <translation>키 조명</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Keyboard lighting</source>
        <translation>키보드 조명</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Side lights</source>
        <translation>측면 조명</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Status lighting</source>
        <translation>상태 조명</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+1"/>
        <source>Indicator light</source>
        <translation>표시등</translation>
    </message>
    <message>
        <location line="+355"/>
        <source>Reading this profile&apos;s lighting</source>
        <translation>이 프로필의 조명을 읽는 중입니다</translation>
    </message>
    <message>
        <location filename="../../app/keyboard/KBLightModes.cpp" line="+104"/>
        <source>Failed to get dynamic lighting effects</source>
        <translation>동적 조명 효과를 가져오지 못했습니다</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Failed to get static lighting effects</source>
        <translation>정적 조명 효과를 가져오지 못했습니다</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Failed to get current lighting effect</source>
        <translation>현재 조명 효과를 가져오지 못했습니다</translation>
    </message>
    <message>
        <location line="+196"/>
        <source>Failed to switch lighting effect</source>
        <translation>조명 효과를 전환하지 못했습니다</translation>
    </message>
    <message>
        <location line="+19"/>
        <location line="+60"/>
        <source>Failed to retrieve lighting for each key</source>
        <translation>각 키의 조명을 가져오지 못했습니다</translation>
    </message>
    <message>
        <location filename="../../app/keyboard/KBSideLights.cpp" line="+48"/>
        <source>Failed to get chargelighting effects</source>
        <translation>충전 조명 효과를 가져오지 못했습니다</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Failed to update charge lighting effect</source>
        <translation>충전 조명 효과를 업데이트하지 못했습니다</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Failed to get Atmospherelighting effects</source>
        <translation>분위기 조명 효과를 가져오지 못했습니다</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Failed to update atmosphere lighting effect</source>
        <translation>분위기 조명 효과를 업데이트하지 못했습니다</translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+23"/>
        <source>Failed to get dynamic sidelighting effects</source>
        <translation>측면 조명의 동적 효과를 가져오지 못했습니다</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Failed to get current Sidelighting effect</source>
        <translation>현재 측면 조명 효과를 가져오지 못했습니다</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Failed to get SidelightSwitch state</source>
        <translation>측면 조명 스위치 상태를 가져오지 못했습니다</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>Failed to update Sidelighting effect</source>
        <translation>측면 조명 효과를 업데이트하지 못했습니다</translation>
    </message>
    <message>
        <location line="+69"/>
        <source>The indicator light picked is still being read; the change was not written.</source>
        <translation>선택한 표시등을 읽는 중이어서 변경 사항이 기록되지 않았습니다.</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>Failed to set backlight switch</source>
        <translation>백라이트 스위치를 설정하지 못했습니다</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Failed to get backlight switch</source>
        <translation>백라이트 스위치를 가져오지 못했습니다</translation>
    </message>
</context>
<context>
    <name>KBLightingPage</name>
    <message>
        <location filename="../../UI/Qml/KeyBoard/KBLightingPage.qml" line="+148"/>
        <source>Select All Keys</source>
        <translation>모든 키 선택</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Deselect All Keys</source>
        <translation>모든 키 선택 해제</translation>
    </message>
    <message>
        <location line="+149"/>
        <source>Delete Custom Lighting Effect</source>
        <translation>사용자 지정 조명 효과 삭제</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Confirm deletion of this lighting effect. Once deleted, it must be re-added and cannot be recovered.</source>
        <translation>이 조명 효과를 삭제하시겠습니까? 삭제하면 복구할 수 없으며 다시 추가해야 합니다.</translation>
    </message>
</context>
<context>
    <name>KBPerformanceManager</name>
    <message>
        <location filename="../../app/keyboard/KBPerformanceManager.cpp" line="+107"/>
        <source>Failed to get performance mode</source>
        <translation>성능 모드를 가져오지 못했습니다</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>Failed to set the performance mode</source>
        <translation>성능 모드를 설정하지 못했습니다</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Failed to set &apos;Auto-on for wired or charging&apos;</source>
        <translation>&apos;유선 연결 또는 충전 시 자동 켜기&apos;를 설정하지 못했습니다</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Failed to set &apos;Connect the power cable to turn on&apos;</source>
        <translation>&apos;전원 케이블 연결 시 켜기&apos;를 설정하지 못했습니다</translation>
    </message>
</context>
<context>
    <name>KBRemapManager</name>
    <message>
        <location filename="../../app/keyremap/KBRemapCharacters.cpp" line="+174"/>
        <location line="+15"/>
        <source>Right-click to deselect</source>
        <translation>마우스 오른쪽 버튼으로 선택 해제</translation>
    </message>
    <message>
        <location filename="../../app/keyremap/KBRemapKeyClicks.cpp" line="+109"/>
        <source>The Fn key cannot be modified</source>
        <translation>Fn 키는 변경할 수 없습니다</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The function keys in the factory configuration cannot be modified</source>
        <translation>공장 기본 프로필의 기능 키는 변경할 수 없습니다</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Please disable the RS function for the </source>
        <translation>다시 매핑하기 전에 </translation>
    </message>
    <message>
        <location line="+0"/>
        <source> key before remapping it.(RS)</source>
        <translation> 키의 RS 기능을 끄세요.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Please disable the SOCD function for the </source>
        <translation>다시 매핑하기 전에 </translation>
    </message>
    <message>
        <location line="+0"/>
        <source> key before remapping it.(SOCD)</source>
        <translation> 키의 SOCD 기능을 끄세요.</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>No more than 4 keys can be set as Fn keys.</source>
        <translation>Fn 키로는 최대 4개까지 설정할 수 있습니다.</translation>
    </message>
    <message>
        <location filename="../../app/keyremap/KBRemapKeyReading.cpp" line="+188"/>
        <source>Failed to get key information</source>
        <translation>키 정보를 가져오지 못했습니다</translation>
    </message>
    <message>
        <location filename="../../app/keyremap/KBRemapKeyWriting.cpp" line="+239"/>
        <source>Please select any key on the keyboard, then choose the macro function you want to map</source>
        <translation>키보드에서 키를 선택한 뒤 매핑할 매크로를 고르세요</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Please choose a function for every slot first</source>
        <translation>먼저 모든 칸에 기능을 선택하세요</translation>
    </message>
    <message>
        <location line="+69"/>
        <location filename="../../app/keyremap/KBRemapPairs.cpp" line="+164"/>
        <source>Failed to set key</source>
        <translation>키를 설정하지 못했습니다</translation>
    </message>
    <message>
        <location filename="../../app/keyremap/KBRemapKnobs.cpp" line="+38"/>
        <source>►►|</source>
        <translation>다음 곡</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>|◄◄</source>
        <translation>이전 곡</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>►||</source>
        <translation>재생/일시 정지</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>📢✕</source>
        <translation>음소거</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>📢➕</source>
        <translation>볼륨+</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>📢➖</source>
        <translation>볼륨-</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>📱</source>
        <translation>계산기</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>✉</source>
        <translation>메일</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>🏠</source>
        <translation>홈페이지</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Left Click</source>
        <translation>왼쪽 클릭</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Right Click</source>
        <translation>오른쪽 클릭</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Middle Click</source>
        <translation>가운데 클릭</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Forward Button</source>
        <translation>앞으로 버튼</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Back Button</source>
        <translation>뒤로 버튼</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Double Click</source>
        <translation>더블 클릭</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Scroll Up</source>
        <translation>위로 스크롤</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Scroll Down</source>
        <translation>아래로 스크롤</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Scroll Left</source>
        <translation>왼쪽으로 스크롤</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Scroll Right</source>
        <translation>오른쪽으로 스크롤</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Zoom In</source>
        <translation>확대</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zoom out</source>
        <translation>축소</translation>
    </message>
    <message>
        <location line="+73"/>
        <source>Failed to get Rollerkey information</source>
        <translation>노브 키 정보를 가져오지 못했습니다</translation>
    </message>
    <message>
        <location line="+88"/>
        <source>Failed to set Roller key</source>
        <translation>노브 키를 설정하지 못했습니다</translation>
    </message>
    <message>
        <location filename="../../app/keyremap/KBRemapManager.cpp" line="+24"/>
        <source>Factory Config</source>
        <translation>공장 기본 프로필</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>User Config</source>
        <translation>사용자 설정</translation>
    </message>
    <message>
        <location line="+67"/>
        <source>Basic</source>
        <translation>기본</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Extended</source>
        <translation>확장</translation>
    </message>
    <message>
        <location line="+151"/>
        <source>Failed to get device parameters</source>
        <translation>장치 매개변수를 가져오지 못했습니다</translation>
    </message>
    <message>
        <location filename="../../UI/Qml/KeyBoard/KBRemapPage.qml" line="+21"/>
        <source>Win Default</source>
        <translation>Win 기본</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Win Fn</source>
        <translation>Win Fn</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Mac Default</source>
        <translation>Mac 기본</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mac Fn</source>
        <translation>Mac Fn</translation>
    </message>
    <message>
        <location filename="../../UI/Qml/KeyBoard/Remap/KnobPanel.qml" line="+24"/>
        <source>Rotate Left/</source>
        <translation>왼쪽 회전/</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rotate Right/</source>
        <translation>오른쪽 회전/</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Scroll Forward/</source>
        <translation>앞으로 스크롤/</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Scroll Backward/</source>
        <translation>뒤로 스크롤/</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Click/</source>
        <translation>클릭/</translation>
    </message>
</context>
<context>
    <name>KBServiceManager</name>
    <message>
        <location filename="../../app/keyremap/KBServiceManager.cpp" line="+224"/>
        <source>Right-click to deselect</source>
        <translation>마우스 오른쪽 버튼으로 선택 해제</translation>
    </message>
</context>
<context>
    <name>KBSetManager</name>
    <message>
        <location filename="../../app/keyboard/KBSetManager.cpp" line="+182"/>
        <source>Fail to set wireless sleep time</source>
        <translation>무선 절전 시간을 설정하지 못했습니다</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Fail to set the key filter level</source>
        <translation>키 필터 수준을 설정하지 못했습니다</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Fail to set travel measurement mode</source>
        <translation>키 스트로크 측정 모드를 설정하지 못했습니다</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Fail to set USB report rate</source>
        <translation>USB 보고율을 설정하지 못했습니다</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Factory reset failed</source>
        <translation>초기화에 실패했습니다</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Factory reset successful</source>
        <translation>초기화되었습니다</translation>
    </message>
</context>
<context>
    <name>KBSettingPage</name>
    <message>
        <location filename="../../UI/Qml/KeyBoard/KBSettingPage.qml" line="+119"/>
        <source>The keyboard will enter sleep mode if not used within the specified time</source>
        <translation>지정한 시간 동안 사용하지 않으면 키보드가 절전 모드로 전환됩니다</translation>
    </message>
    <message>
        <location line="+12"/>
        <location line="+23"/>
        <source>Factory reset</source>
        <translation>공장 초기화</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All personalized settings will be deleted. Are you sure you want to factory reset?</source>
        <translation>모든 개인 설정이 삭제됩니다. 공장 초기화하시겠습니까?</translation>
    </message>
</context>
<context>
    <name>KBTravelDistanceManager</name>
    <message>
        <location filename="../../app/keyboard/KBTravelCalibration.cpp" line="+74"/>
        <source>Failed to start calibration</source>
        <translation>보정을 시작하지 못했습니다</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Failed to save calibration</source>
        <translation>보정을 저장하지 못했습니다</translation>
    </message>
    <message>
        <location filename="../../app/keyboard/KBTravelDistanceManager.cpp" line="+327"/>
        <source>Failed to get device parameters</source>
        <translation>장치 매개변수를 가져오지 못했습니다</translation>
    </message>
    <message>
        <location line="+68"/>
        <source>Failed to exit calibration</source>
        <translation>보정을 종료하지 못했습니다</translation>
    </message>
    <message>
        <location line="+140"/>
        <source>Failed to get travel information</source>
        <translation>키 스트로크 정보를 가져오지 못했습니다</translation>
    </message>
    <message>
        <location filename="../../app/keyboard/KBTravelEdits.cpp" line="+63"/>
        <source>Failed to set trigger stroke</source>
        <translation>작동 지점을 설정하지 못했습니다</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Failed to set actuation sensitivity and reset sensitivity</source>
        <translation>작동 감도와 리셋 감도를 설정하지 못했습니다</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Failed to activate RT mode switch</source>
        <translation>RT 모드를 켜지 못했습니다</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Failed to deactivate RT mode switch</source>
        <translation>RT 모드를 끄지 못했습니다</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Failed to set DeadZone</source>
        <translation>데드존을 설정하지 못했습니다</translation>
    </message>
    <message>
        <location filename="../../app/keyboard/KBTravelPresets.cpp" line="+30"/>
        <source>Failed to load global RT config ID.</source>
        <translation>전역 RT 설정 ID를 불러오지 못했습니다.</translation>
    </message>
    <message>
        <location filename="../../app/keyboard/KBTravelEdits.cpp" line="+228"/>
        <source>Failed to write global RT config info.</source>
        <translation>전역 RT 설정 정보를 기록하지 못했습니다.</translation>
    </message>
</context>
<context>
    <name>KBTravelDistancePage</name>
    <message>
        <location filename="../../UI/Qml/KeyBoard/KBTravelDistancePage.qml" line="+115"/>
        <source>Select All Keys</source>
        <translation>모든 키 선택</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Deselect All Keys</source>
        <translation>모든 키 선택 해제</translation>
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
        <translation>USB 보고</translation>
    </message>
</context>
<context>
    <name>KbOverviewPanel</name>
    <message>
        <location filename="../../UI/Qml/Overview/KbOverviewPanel.qml" line="+37"/>
        <source>Basic</source>
        <translation>기본</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Under-switch Light</source>
        <translation>스위치 하단 조명</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Decorative light</source>
        <translation>장식 조명</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Software settings</source>
        <translation>소프트웨어 설정</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Side Light</source>
        <translation>측면 조명</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Charging light</source>
        <translation>충전 표시등</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Remap</source>
        <translation>키 매핑</translation>
    </message>
</context>
<context>
    <name>KeyFunctionTexts</name>
    <message>
        <location filename="../../app/keyremap/KeyFunctionTexts.cpp" line="+13"/>
        <source>Left shift</source>
        <translation>왼쪽 Shift</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right shift</source>
        <translation>오른쪽 Shift</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left control</source>
        <translation>왼쪽 Control</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left command</source>
        <translation>왼쪽 Command</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left option</source>
        <translation>왼쪽 Option</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right option</source>
        <translation>오른쪽 Option</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right command</source>
        <translation>오른쪽 Command</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right control</source>
        <translation>오른쪽 Control</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Next track</source>
        <translation>다음 곡</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>►►|</source>
        <translation>►►|</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Prev track</source>
        <translation>이전 곡</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>|◄◄</source>
        <translation>|◄◄</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Previous track</source>
        <translation>이전 곡</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Stop</source>
        <translation>정지</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Play/Pause</source>
        <translation>재생/일시 정지</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>►||</source>
        <translation>►||</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mute</source>
        <translation>음소거</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>📢✕</source>
        <translation>📢✕</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Volume+</source>
        <translation>볼륨+</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>📢➕</source>
        <translation>📢➕</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Volume-</source>
        <translation>볼륨-</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>📢➖</source>
        <translation>📢➖</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Calculator</source>
        <translation>계산기</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>📱</source>
        <translation>📱</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mail</source>
        <translation>메일</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>✉</source>
        <translation>✉</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Homepage</source>
        <translation>홈</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>🏠</source>
        <translation>🏠</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Home page</source>
        <translation>홈페이지</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Back</source>
        <translation>뒤로</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Previous page (browser)</source>
        <translation>이전 페이지(브라우저)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Forward</source>
        <translation>앞으로</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Next page (browser)</source>
        <translation>다음 페이지(브라우저)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Refresh</source>
        <translation>새로 고침</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Refresh (browser)</source>
        <translation>새로 고침(브라우저)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Browser stop</source>
        <translation>브라우저 중지</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Search</source>
        <translation>검색</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Favorites</source>
        <translation>즐겨찾기</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Favorites (browser)</source>
        <translation>즐겨찾기(브라우저)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>My computer</source>
        <translation>내 컴퓨터</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>PC</source>
        <translation>PC</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Media</source>
        <translation>미디어</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Music</source>
        <translation>음악</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Media player</source>
        <translation>미디어 플레이어</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bright +</source>
        <translation>밝기 +</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Brightness +</source>
        <translation>밝기 +</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bright -</source>
        <translation>밝기 -</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Brightness -</source>
        <translation>밝기 -</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Desktop</source>
        <translation>바탕 화면</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dtop</source>
        <translation>바탕</translation>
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
        <translation>전원</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sleep</source>
        <translation>절전</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wake up</source>
        <translation>깨우기</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left</source>
        <translation>왼쪽 버튼</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mouse left</source>
        <translation>마우스 왼쪽</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Right</source>
        <translation>오른쪽 버튼</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mouse right</source>
        <translation>마우스 오른쪽</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Middle</source>
        <translation>가운데 버튼</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mouse middle</source>
        <translation>마우스 가운데</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mouse back</source>
        <translation>마우스 뒤로</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Mouse forward</source>
        <translation>마우스 앞으로</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Roller forward</source>
        <translation>휠 위로</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Roller back</source>
        <translation>휠 아래로</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Roller left</source>
        <translation>휠 왼쪽</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Roller right</source>
        <translation>휠 오른쪽</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move top</source>
        <translation>위로 이동</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move bottom</source>
        <translation>아래로 이동</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move left</source>
        <translation>왼쪽으로 이동</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Move right</source>
        <translation>오른쪽으로 이동</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fn</source>
        <translation>Fn</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fn key</source>
        <translation>Fn 키</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LED
Mode+</source>
        <translation>LED
모드+</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LED mode forward</source>
        <translation>LED 모드 다음</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LED_Mode-</source>
        <translation>LED 모드-</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LED
Mode-</source>
        <translation>LED
모드-</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LED mode retreat</source>
        <translation>LED 모드 이전</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LED_Mode</source>
        <translation>LED 모드</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LED
Mode</source>
        <translation>LED
모드</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LED mode circulate</source>
        <translation>LED 모드 순환</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LED_increase</source>
        <translation>LED 밝기+</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LED+</source>
        <translation>LED+</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Increase backlight brightness</source>
        <translation>백라이트 밝기 높이기</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LED_decrease</source>
        <translation>LED 밝기-</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LED-</source>
        <translation>LED-</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Decrease backlight brightness</source>
        <translation>백라이트 밝기 낮추기</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LED
Circulate</source>
        <translation>LED
순환</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Backlight brightness circulate</source>
        <translation>백라이트 밝기 순환</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LED_Speed+</source>
        <translation>LED 속도+</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LED
Speed+</source>
        <translation>LED
속도+</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LED speed increase</source>
        <translation>LED 속도 높이기</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LED_Speed-</source>
        <translation>LED 속도-</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LED
Speed-</source>
        <translation>LED
속도-</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LED speed decrease</source>
        <translation>LED 속도 낮추기</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LED_SC</source>
        <translation>LED 속도 순환</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LED
SC</source>
        <translation>LED
속도 순환</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LED speed circulate</source>
        <translation>LED 속도 순환</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LED_LR</source>
        <translation>LED 좌우</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LED
LR</source>
        <translation>LED
좌우</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LED left and right directions switching</source>
        <translation>LED 좌우 방향 전환</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LED_UD</source>
        <translation>LED 상하</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LED
UD</source>
        <translation>LED
상하</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LED up and down direction switching</source>
        <translation>LED 상하 방향 전환</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LED_Color+</source>
        <translation>LED 색상+</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LED
Color+</source>
        <translation>LED
색상+</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select LED color</source>
        <translation>LED 색상 선택</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LED_Color-</source>
        <translation>LED 색상-</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LED
Color-</source>
        <translation>LED
색상-</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LED_Color</source>
        <translation>LED 색상</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LED
Color</source>
        <translation>LED
색상</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LED_RD</source>
        <translation>LED 초기화</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LED
RD</source>
        <translation>LED
초기화</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Restore default lighting effects</source>
        <translation>기본 조명 효과로 복원</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>TOG_LED</source>
        <translation>LED 켜기/끄기</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>TOG
LED</source>
        <translation>LED
켜기/끄기</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Toggle LED</source>
        <translation>LED 켜기/끄기</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Toggle_MAC</source>
        <translation>Mac 전환</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Toggle
MAC</source>
        <translation>Mac
전환</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Toggle MAC OS</source>
        <translation>macOS로 전환</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Toggle_WIN</source>
        <translation>Win 전환</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Toggle
WIN</source>
        <translation>Win
전환</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Toggle WIN OS</source>
        <translation>Windows로 전환</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>WIN_Lock</source>
        <translation>Win 잠금</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>WIN
Lock</source>
        <translation>Win
잠금</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>WIN Lock</source>
        <translation>Win 잠금</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reset</source>
        <translation>초기화</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Restore factory settings</source>
        <translation>공장 초기화</translation>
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
        <translation>배터리
잔량
표시</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Toggle_Axle</source>
        <translation>축 전환</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Toggle
Axle</source>
        <translation>축
전환</translation>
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
        <translation>사이드 라이트
모드</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Side light mode switching</source>
        <translation>사이드 라이트 모드 전환</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SideLED_Color</source>
        <translation>사이드 라이트 색상</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>SideLED
Color</source>
        <translation>사이드 라이트
색상</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Side light color switching</source>
        <translation>사이드 라이트 색상 전환</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ChargLED_Switch</source>
        <translation>충전 표시등 켜기/끄기</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>ChargLED
Switch</source>
        <translation>충전 표시등
켜기/끄기</translation>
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
        <translation>사용자 지정</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DPI cycle+</source>
        <translation>DPI 순환+</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DPI cycle-</source>
        <translation>DPI 순환-</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Config cycle</source>
        <translation>프로필 순환 전환</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Dongle cycle</source>
        <translation>리시버 순환 전환</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fire button</source>
        <translation>연사 버튼</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sniper button</source>
        <translation>스나이퍼 버튼</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Macro switch</source>
        <translation>매크로 전환</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Close window</source>
        <translation>창 닫기</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lock computer</source>
        <translation>컴퓨터 잠금</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Run</source>
        <translation>실행</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show desktop</source>
        <translation>바탕 화면 보기</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zoom in</source>
        <translation>확대</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zoom out</source>
        <translation>축소</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Copy</source>
        <translation>복사</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Paste</source>
        <translation>붙여넣기</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cut</source>
        <translation>잘라내기</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Select all</source>
        <translation>모두 선택</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Disable key</source>
        <translation>버튼 비활성화</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Show Battery Level</source>
        <translation>배터리 잔량 표시</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Light mode switch</source>
        <translation>조명 모드 전환</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>AI Quick Access Window</source>
        <translation>AI 빠른 실행 창</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tavix AI assistant</source>
        <translation>Tavix AI 어시스턴트</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Speech recognition</source>
        <translation>음성 인식</translation>
    </message>
</context>
<context>
    <name>KeyLevelGauge</name>
    <message>
        <location filename="../../UI/Qml/KeyBoard/TravelDistance/KeyLevelGauge.qml" line="+45"/>
        <source>Key Level Indication</source>
        <translation>키 깊이 표시</translation>
    </message>
    <message>
        <location line="+107"/>
        <source>Illustration is not displayed correctly,is for reference only</source>
        <translation>그림은 실제와 다를 수 있으며 참고용입니다</translation>
    </message>
</context>
<context>
    <name>KeyScanRatePanel</name>
    <message>
        <location filename="../../UI/Qml/Mouse/Parameter/KeyScanRatePanel.qml" line="+12"/>
        <source>Key scan rate</source>
        <translation>키 스캔율</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>How often the mouse checks its buttons. A higher rate answers clicks sooner and uses more battery.</source>
        <translation>마우스가 버튼을 확인하는 빈도입니다. 높을수록 클릭에 빨리 반응하고 배터리를 더 씁니다.</translation>
    </message>
</context>
<context>
    <name>KeyboardKeyControl</name>
    <message>
        <location filename="../../UI/Qml/Controls/KeyboardKeyControl.qml" line="+125"/>
        <location filename="../../UI/Qml/Controls/KeyPopup.qml" line="+58"/>
        <source>Click:</source>
        <translation>클릭:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Key:</source>
        <translation>키:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Original Key:</source>
        <translation>원래 키:</translation>
    </message>
    <message>
        <location filename="../../UI/Qml/Controls/KeyPopup.qml" line="+15"/>
        <source>Restore</source>
        <translation>복원</translation>
    </message>
    <message>
        <location line="-5"/>
        <source>Long Press:</source>
        <translation>길게 누르기:</translation>
    </message>
</context>
<context>
    <name>LanguagePage</name>
    <message>
        <location filename="../../UI/Qml/SoftwareSettings/LanguagePage.qml" line="+27"/>
        <source>If you want to help us improve the localized translation of your native language, or find an error, or your native language is not here. You can help too with just a few simple steps. Learn more.</source>
        <translation>모국어 번역 개선에 도움을 주고 싶거나, 오류를 발견했거나, 모국어가 목록에 없다면 몇 가지 간단한 단계로 참여할 수 있습니다. 자세히 알아보기.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Language</source>
        <translation>언어</translation>
    </message>
</context>
<context>
    <name>LiftOffDistancePanel</name>
    <message>
        <location filename="../../UI/Qml/Mouse/Parameter/LiftOffDistancePanel.qml" line="+26"/>
        <source>Lift-off distance(mm)</source>
        <translation>리프트 오프 거리(mm)</translation>
    </message>
</context>
<context>
    <name>LiftOffDistancePanel_NETBAR</name>
    <message>
        <location filename="../../UI/Qml/Mouse/Parameter/LiftOffDistancePanel_NETBAR.qml" line="+10"/>
        <source>Lift-off distance(mm)</source>
        <translation>리프트 오프 거리(mm)</translation>
    </message>
</context>
<context>
    <name>LiftOffDistancePanel_XQOLD</name>
    <message>
        <location filename="../../UI/Qml/Mouse/Parameter/LiftOffDistancePanel_XQOLD.qml" line="+11"/>
        <source>Lift-off distance(mm)</source>
        <translation>리프트 오프 거리(mm)</translation>
    </message>
</context>
<context>
    <name>LightDirectionPanel</name>
    <message>
        <location filename="../../UI/Qml/KeyBoard/Lighting/LightDirectionPanel.qml" line="+33"/>
        <source>Light Direction</source>
        <translation>조명 방향</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Up/Down</source>
        <translation>위/아래</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Left/Right</source>
        <translation>왼쪽/오른쪽</translation>
    </message>
</context>
<context>
    <name>LightModeGrid</name>
    <message>
        <location filename="../../UI/Qml/KeyBoard/Lighting/LightModeGrid.qml" line="+43"/>
        <source>Lighting Effects</source>
        <translation>조명 효과</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Backlight</source>
        <translation>백라이트</translation>
    </message>
</context>
<context>
    <name>LightValuePanel</name>
    <message>
        <location filename="../../UI/Qml/KeyBoard/Lighting/LightValuePanel.qml" line="+25"/>
        <source>Light Speed</source>
        <translation>조명 속도</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Light Brightness</source>
        <translation>조명 밝기</translation>
    </message>
</context>
<context>
    <name>LinearCorrectionPanel</name>
    <message>
        <location filename="../../UI/Qml/Mouse/Parameter/LinearCorrectionPanel.qml" line="+7"/>
        <source>Linear correction</source>
        <translation>직선 보정</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Adjust the track deviation and eliminate offset jitter during linear mouse movement</source>
        <translation>마우스를 직선으로 움직일 때 궤적 편차를 보정하고 흔들림을 없앱니다</translation>
    </message>
</context>
<context>
    <name>LoginManager</name>
    <message>
        <location filename="../../app/account/AccountMessages.cpp" line="+33"/>
        <location line="+121"/>
        <source>User does not exist</source>
        <translation>사용자가 존재하지 않습니다</translation>
    </message>
    <message>
        <location line="-120"/>
        <location line="+122"/>
        <source>Incorrect username or password</source>
        <translation>사용자 이름 또는 비밀번호가 올바르지 않습니다</translation>
    </message>
    <message>
        <location line="-121"/>
        <location line="+12"/>
        <location line="+97"/>
        <source>This account is already in use</source>
        <translation>이미 사용 중인 계정입니다</translation>
    </message>
    <message>
        <location line="-108"/>
        <location line="+13"/>
        <location line="+27"/>
        <source>Invalid email format</source>
        <translation>이메일 형식이 올바르지 않습니다</translation>
    </message>
    <message>
        <location line="-39"/>
        <source>Account is frozen or has been deactivated</source>
        <translation>계정이 동결되었거나 비활성화되었습니다</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Invalid user group parameter</source>
        <translation>사용자 그룹 매개변수가 올바르지 않습니다</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Registration failed</source>
        <translation>가입에 실패했습니다</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Passwords do not match</source>
        <translation>비밀번호가 일치하지 않습니다</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+109"/>
        <source>Username cannot be empty</source>
        <translation>사용자 이름을 입력하세요</translation>
    </message>
    <message>
        <location line="-108"/>
        <location line="+106"/>
        <source>Password cannot be empty</source>
        <translation>비밀번호를 입력하세요</translation>
    </message>
    <message>
        <location line="-105"/>
        <source>Phone number length cannot exceed 20 characters</source>
        <translation>전화번호는 20자를 넘을 수 없습니다</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+21"/>
        <source>Email length cannot exceed 50 characters</source>
        <translation>이메일은 50자를 넘을 수 없습니다</translation>
    </message>
    <message>
        <location line="-20"/>
        <source>Nickname length cannot exceed 50 characters</source>
        <translation>닉네임은 50자를 넘을 수 없습니다</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Username length cannot exceed 50 characters</source>
        <translation>사용자 이름은 50자를 넘을 수 없습니다</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Password length cannot exceed 20 characters</source>
        <translation>비밀번호는 20자를 넘을 수 없습니다</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Invalid platform parameter</source>
        <translation>플랫폼 매개변수가 올바르지 않습니다</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+35"/>
        <location line="+16"/>
        <source>Verification code cannot be empty</source>
        <translation>인증 코드를 입력하세요</translation>
    </message>
    <message>
        <location line="-50"/>
        <location line="+32"/>
        <location line="+4"/>
        <source>Invalid phone or email format</source>
        <translation>전화번호 또는 이메일 형식이 올바르지 않습니다</translation>
    </message>
    <message>
        <location line="-35"/>
        <source>Phone number already in use</source>
        <translation>이미 사용 중인 전화번호입니다</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Username too long</source>
        <translation>사용자 이름이 너무 깁니다</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nickname contains sensitive words</source>
        <translation>닉네임에 사용할 수 없는 단어가 포함되어 있습니다</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This username is already in use</source>
        <translation>이미 사용 중인 사용자 이름입니다</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Verification code sent successfully</source>
        <translation>인증 코드를 보냈습니다</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+18"/>
        <source>Email cannot be empty</source>
        <translation>이메일을 입력하세요</translation>
    </message>
    <message>
        <location line="-17"/>
        <source>Verification code attempts exceeded (5 times)</source>
        <translation>인증 코드 시도 횟수(5회)를 초과했습니다</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Too many attempts, please try again later</source>
        <translation>시도 횟수가 너무 많습니다. 잠시 후 다시 시도하세요</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>System error, please retry</source>
        <translation>시스템 오류입니다. 다시 시도하세요</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This email is not linked to an account</source>
        <translation>이 이메일에 연결된 계정이 없습니다</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This phone number is not linked to an account</source>
        <translation>이 전화번호에 연결된 계정이 없습니다</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Exceeded verification code sending limit</source>
        <translation>인증 코드 발송 한도를 초과했습니다</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Verification successful</source>
        <translation>인증되었습니다</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>validation failed</source>
        <translation>인증에 실패했습니다</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+16"/>
        <source>Incorrect verification code</source>
        <translation>인증 코드가 올바르지 않습니다</translation>
    </message>
    <message>
        <location line="-14"/>
        <source>Account temporarily locked due to excessive attempts</source>
        <translation>시도 횟수가 너무 많아 계정이 일시적으로 잠겼습니다</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Already verified, no need to repeat</source>
        <translation>이미 인증되었습니다</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+15"/>
        <source>Update successful</source>
        <translation>업데이트되었습니다</translation>
    </message>
    <message>
        <location line="-14"/>
        <location line="+15"/>
        <source>Update failed</source>
        <translation>업데이트에 실패했습니다</translation>
    </message>
    <message>
        <location line="-14"/>
        <location line="+16"/>
        <source>You are not a member, please register first</source>
        <translation>회원이 아닙니다. 먼저 가입하세요</translation>
    </message>
    <message>
        <location line="-15"/>
        <source>Expired</source>
        <translation>만료되었습니다</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Incorrect verification code: Please enter the correct code you previously verified</source>
        <translation>인증 코드가 올바르지 않습니다: 이전에 인증한 올바른 코드를 입력하세요</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>New password is the same as the old one</source>
        <translation>새 비밀번호가 이전 비밀번호와 같습니다</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The passwords you entered do not match</source>
        <translation>입력한 비밀번호가 일치하지 않습니다</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>User login timeout</source>
        <translation>로그인 시간이 초과되었습니다</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Incorrect original password</source>
        <translation>기존 비밀번호가 올바르지 않습니다</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Not scanned</source>
        <translation>아직 스캔하지 않았습니다</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+24"/>
        <source>WeChat authorization expired</source>
        <translation>WeChat 인증이 만료되었습니다</translation>
    </message>
    <message>
        <location line="-23"/>
        <location line="+11"/>
        <location line="+14"/>
        <source>Failed to fetch WeChat user info</source>
        <translation>WeChat 사용자 정보를 가져오지 못했습니다</translation>
    </message>
    <message>
        <location line="-17"/>
        <source>User ID cannot be empty</source>
        <translation>사용자 ID를 입력하세요</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>User is frozen or deactivated</source>
        <translation>사용자가 동결되었거나 비활성화되었습니다</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Invalid user</source>
        <translation>올바르지 않은 사용자입니다</translation>
    </message>
    <message>
        <location filename="../../app/account/LoginManager.cpp" line="+229"/>
        <location line="+30"/>
        <location line="+247"/>
        <location line="+295"/>
        <source>Data parsing failed</source>
        <translation>데이터를 분석하지 못했습니다</translation>
    </message>
    <message>
        <location line="-447"/>
        <source>Failed to log out</source>
        <translation>로그아웃하지 못했습니다</translation>
    </message>
    <message>
        <location line="+90"/>
        <location line="+1"/>
        <source>ReceiveCode network error</source>
        <translation>인증 코드 수신 중 네트워크 오류</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>VerificationCode post network error</source>
        <translation>인증 코드 전송 중 네트워크 오류</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>VerificationCode get network error</source>
        <translation>인증 코드 조회 중 네트워크 오류</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>FindPassword post network error</source>
        <translation>비밀번호 찾기 전송 중 네트워크 오류</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>FindPassword get network error</source>
        <translation>비밀번호 찾기 조회 중 네트워크 오류</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>UpdatePassword Network Error:</source>
        <translation>비밀번호 변경 네트워크 오류:</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>UpdatePassword response Error:</source>
        <translation>비밀번호 변경 응답 오류:</translation>
    </message>
    <message>
        <location line="+281"/>
        <source>WeChat login network error</source>
        <translation>WeChat 로그인 네트워크 오류</translation>
    </message>
    <message>
        <location line="+76"/>
        <source>Network connection failed</source>
        <translation>네트워크에 연결하지 못했습니다</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Server data error</source>
        <translation>서버 데이터 오류</translation>
    </message>
</context>
<context>
    <name>LoginTipPopup</name>
    <message>
        <location filename="../../UI/Qml/Controls/LoginTipPopup.qml" line="+28"/>
        <source>Registration successful</source>
        <translation>가입되었습니다</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Login successful</source>
        <translation>로그인되었습니다</translation>
    </message>
</context>
<context>
    <name>MSDpiManager</name>
    <message>
        <location filename="../../app/mouse/MSDpiManager.cpp" line="+406"/>
        <source>Failed to get DPI information</source>
        <translation>DPI 정보를 가져오지 못했습니다</translation>
    </message>
    <message>
        <location line="+101"/>
        <source>The DPI levels have not been read from the mouse; reopen the page to read them before changing them</source>
        <translation>마우스에서 DPI 단계를 아직 읽지 못했습니다. 변경하기 전에 페이지를 다시 열어 읽어 오세요</translation>
    </message>
    <message>
        <location line="+133"/>
        <source>Failed to set current DPI level</source>
        <translation>현재 DPI 단계를 설정하지 못했습니다</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Failed to add DPI level</source>
        <translation>DPI 단계를 추가하지 못했습니다</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Adding reaches the maximum limit</source>
        <translation>추가할 수 있는 한도에 도달했습니다</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Failed to delete DPI level</source>
        <translation>DPI 단계를 삭제하지 못했습니다</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Keep at least one DPI level</source>
        <translation>DPI 단계를 하나 이상 남겨 두세요</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Failed to set DPI value</source>
        <translation>DPI 값을 설정하지 못했습니다</translation>
    </message>
    <message>
        <location line="-708"/>
        <source>The DPI level was deleted; the value typed was not written.</source>
        <translation>DPI 단계가 삭제되어 입력한 값을 쓰지 않았습니다.</translation>
    </message>
    <message>
        <location line="+815"/>
        <source>The mouse changed profile; the value typed was not written.</source>
        <translation>마우스의 프로필이 바뀌어 입력한 값을 쓰지 않았습니다.</translation>
    </message>
    <message>
        <location line="-813"/>
        <source>The mouse changed DPI level; the value typed was not written.</source>
        <translation>마우스의 DPI 단계가 바뀌어 입력한 값을 쓰지 않았습니다.</translation>
    </message>
    <message>
        <location line="+811"/>
        <source>The DPI levels could not be read; the value typed was not written.</source>
        <translation>DPI 단계를 읽지 못해 입력한 값을 쓰지 않았습니다.</translation>
    </message>
    <message>
        <location line="-254"/>
        <source>The mouse changed profile; the DPI level was not deleted.</source>
        <translation>마우스의 프로필이 바뀌어 DPI 단계를 삭제하지 않았습니다.</translation>
    </message>
    <message>
        <location line="-555"/>
        <source>You chose another DPI level; the value typed was not written.</source>
        <translation>다른 DPI 단계를 선택하여 입력한 값을 쓰지 않았습니다.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You deleted another DPI level; the value typed was not written.</source>
        <translation>다른 DPI 단계를 삭제하여 입력한 값을 쓰지 않았습니다.</translation>
    </message>
    <message>
        <location line="+79"/>
        <source>The DPI levels were written, but choosing the DPI level failed.</source>
        <translation>DPI 단계는 썼지만 DPI 단계를 선택하지 못했습니다.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The mouse took the X values of the DPI levels but refused their Y values; the page shows what it holds.</source>
        <translation>마우스가 DPI 단계의 X 값은 받았지만 Y 값은 거부했습니다. 페이지에는 마우스가 가진 값을 표시합니다.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The mouse changed profile while the DPI levels were written; the page shows what it holds.</source>
        <translation>DPI 단계를 쓰는 동안 마우스가 프로필을 바꿨습니다. 페이지에는 마우스가 가진 값을 표시합니다.</translation>
    </message>
    <message>
        <location line="+791"/>
        <source>Failed to independently set DPI for X and Y axes</source>
        <translation>X축과 Y축 DPI를 따로 설정하지 못했습니다</translation>
    </message>
    <message>
        <location line="+89"/>
        <source>Failed to get key information</source>
        <translation>키 정보를 가져오지 못했습니다</translation>
    </message>
</context>
<context>
    <name>MSPerformanceManager</name>
    <message>
        <location filename="../../app/mouse/MSPerformanceManager.cpp" line="+132"/>
        <source>Failed to get polling rate</source>
        <translation>폴링 레이트를 가져오지 못했습니다</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Failed to set wired rate of return</source>
        <translation>유선 폴링 레이트를 설정하지 못했습니다</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>Failed to get Return Rate</source>
        <translation>폴링 레이트를 가져오지 못했습니다</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>获取回报率与模式列表失败</source>
        <translation>폴링 레이트와 모드 목록을 가져오지 못했습니다</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>模式和回报率设置失败</source>
        <translation>모드와 폴링 레이트를 설정하지 못했습니다</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Failed to set RFStrengthSwitch</source>
        <translation>RF 강도를 설정하지 못했습니다</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Failed to set key scan rate</source>
        <translation>키 스캔율을 설정하지 못했습니다</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Setup failed</source>
        <translation>설정하지 못했습니다</translation>
    </message>
</context>
<context>
    <name>MSRemapManager</name>
    <message>
        <location filename="../../UI/Qml/Component/MsMacroDefinitionPanel.qml" line="+29"/>
        <source>Select a key on the mouse, then bind one of its macros to it</source>
        <translation>마우스의 버튼을 선택한 뒤 매크로를 지정하세요</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Macro settings</source>
        <translation>매크로 설정</translation>
    </message>
    <message>
        <location line="+49"/>
        <source>Bind</source>
        <translation>지정</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>The mouse has no macros yet. Record one in the macro settings.</source>
        <translation>마우스에 아직 매크로가 없습니다. 매크로 설정에서 녹화하세요.</translation>
    </message>
    <message>
        <location filename="../../UI/Qml/Controls/KeysPanel.qml" line="+25"/>
        <source>Disable key</source>
        <translation>버튼 비활성화</translation>
    </message>
    <message>
        <location filename="../../UI/Qml/Mouse/Remap/KeyCombinationPanel.qml" line="+27"/>
        <source>function key</source>
        <translation>기능 키</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Key</source>
        <translation>키</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>You can combine any characters from the right-side keyboard, with a maximum of 2 keys</source>
        <translation>오른쪽 키보드의 문자를 최대 2개까지 조합할 수 있습니다</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>You can combine any characters from the right-side keyboard, with a maximum of 3 keys</source>
        <translation>오른쪽 키보드의 문자를 최대 3개까지 조합할 수 있습니다</translation>
    </message>
    <message>
        <location line="+100"/>
        <source>Apply</source>
        <translation>적용</translation>
    </message>
    <message>
        <location filename="../../app/mouse/CombinationKeys.cpp" line="+34"/>
        <source>Cannot add more function keys.</source>
        <translation>기능 키를 더 추가할 수 없습니다.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cannot add more standard keyboard keys.</source>
        <translation>일반 키보드 키를 더 추가할 수 없습니다.</translation>
    </message>
    <message>
        <location filename="../../app/mouse/MouseKeyFunctions.cpp" line="+19"/>
        <source>Only the roller supports roller-related functions</source>
        <translation>휠 관련 기능은 휠에만 지정할 수 있습니다</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The roller doesn&apos;t supports macro functions</source>
        <translation>휠에는 매크로를 지정할 수 없습니다</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The roller can&apos;t be set as DPI-related functions</source>
        <translation>휠에는 DPI 관련 기능을 지정할 수 없습니다</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The roller can&apos;t be set as Sniper button</source>
        <translation>휠은 스나이퍼 버튼으로 설정할 수 없습니다</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The roller can&apos;t be set as Fire button</source>
        <translation>휠은 연사 버튼으로 설정할 수 없습니다</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The roller doesn&apos;t supports DIY function</source>
        <translation>휠에는 사용자 지정 기능을 지정할 수 없습니다</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The roller doesn&apos;t supports Config cycle</source>
        <translation>휠에는 프로필 순환 전환을 지정할 수 없습니다</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The roller doesn&apos;t supports Dongle cycle</source>
        <translation>휠에는 리시버 순환 전환을 지정할 수 없습니다</translation>
    </message>
    <message>
        <location filename="../../app/mouse/MSRemapManager.cpp" line="+242"/>
        <location line="+38"/>
        <source>Failed to get key information</source>
        <translation>키 정보를 가져오지 못했습니다</translation>
    </message>
    <message>
        <location line="+146"/>
        <source>Please retain at least one key as the &quot;Mouse left&quot; function</source>
        <translation>최소 한 버튼은 &quot;마우스 왼쪽&quot; 기능으로 남겨 두세요</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The combination keys need to be set completely before they can take effect</source>
        <translation>조합 키는 모두 설정해야 적용됩니다</translation>
    </message>
    <message>
        <location line="+28"/>
        <location line="+25"/>
        <source>Failed to set key</source>
        <translation>키를 설정하지 못했습니다</translation>
    </message>
</context>
<context>
    <name>MSSettingManager</name>
    <message>
        <location filename="../../app/mouse/MSSettingManager.cpp" line="+192"/>
        <source>Fail to set wireless sleep time</source>
        <translation>무선 절전 시간을 설정하지 못했습니다</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Failed to set the low battery warning</source>
        <translation>배터리 부족 경고를 설정하지 못했습니다</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Factory reset failed</source>
        <translation>초기화에 실패했습니다</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Factory reset successful</source>
        <translation>초기화되었습니다</translation>
    </message>
</context>
<context>
    <name>MTSettingPanel</name>
    <message>
        <location filename="../../UI/Qml/KeyBoard/Remap/MTSettingPanel.qml" line="+47"/>
        <source>Single-click for one key function, long press for another key function</source>
        <translation>클릭하면 한 기능, 길게 누르면 다른 기능이 실행됩니다</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Apply</source>
        <translation>적용</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Click</source>
        <translation>클릭</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Long press</source>
        <translation>길게 누르기</translation>
    </message>
</context>
<context>
    <name>MacMouseMoveSpeedSettingPanel</name>
    <message>
        <location filename="../../UI/Qml/Mouse/Parameter/MacMouseMoveSpeedSettingPanel.qml" line="+16"/>
        <source>mac mousemove speed setting</source>
        <translation>Mac 포인터 속도 설정</translation>
    </message>
</context>
<context>
    <name>MacMouseScrollSpeedSettingPanel</name>
    <message>
        <location filename="../../UI/Qml/Mouse/Parameter/MacMouseScrollSpeedSettingPanel.qml" line="+13"/>
        <source>mac scroll speed setting</source>
        <translation>Mac 스크롤 속도 설정</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Scroll the entire line</source>
        <translation>한 줄씩 스크롤</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Change by the set number of rows per scroll</source>
        <translation>한 번 스크롤할 때 설정한 줄 수만큼 이동합니다</translation>
    </message>
</context>
<context>
    <name>MacroElementMenu</name>
    <message>
        <location filename="../../UI/Qml/Component/MacroElementMenu.qml" line="+27"/>
        <source>Modify</source>
        <translation>수정</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Add</source>
        <translation>추가</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Key</source>
        <translation>키</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Delay</source>
        <translation>지연</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Coordinate</source>
        <translation>좌표</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Delete</source>
        <translation>삭제</translation>
    </message>
</context>
<context>
    <name>MacroManager</name>
    <message>
        <location filename="../../app/keyremap/MacroManager.cpp" line="+315"/>
        <source>Failed to read macro</source>
        <translation>매크로를 읽지 못했습니다</translation>
    </message>
    <message>
        <location line="+84"/>
        <source>Number of macros reached the limit</source>
        <translation>매크로 수가 한도에 도달했습니다</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Failed to add macro</source>
        <translation>매크로를 추가하지 못했습니다</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Open the macro before saving it</source>
        <translation>저장하기 전에 매크로를 여세요</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Failed to save macro</source>
        <translation>매크로를 저장하지 못했습니다</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Macro name cannot be empty (including spaces, carriage returns, line breaks, or other whitespace characters)</source>
        <translation>매크로 이름은 비워 둘 수 없습니다(공백, 줄바꿈 등 공백 문자만으로도 불가)</translation>
    </message>
    <message>
        <location line="+8"/>
        <location line="+10"/>
        <source>Failed to modify macro name</source>
        <translation>매크로 이름을 바꾸지 못했습니다</translation>
    </message>
    <message>
        <location line="+27"/>
        <location line="+14"/>
        <source>Failed to delete selected macro</source>
        <translation>선택한 매크로를 삭제하지 못했습니다</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Remapping a blank macro is not supported</source>
        <translation>빈 매크로는 할당할 수 없습니다</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Select export path</source>
        <translation>내보낼 경로 선택</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Succeed to export macros</source>
        <translation>매크로를 내보냈습니다</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Failed to export macro &quot;</source>
        <translation>매크로를 내보내지 못했습니다: &quot;</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>&quot;</source>
        <translation>&quot;</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Select import JSON file</source>
        <translation>가져올 JSON 파일 선택</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>JSON file (*.json)</source>
        <translation>JSON 파일 (*.json)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Failed to read selected JSON file</source>
        <translation>선택한 JSON 파일을 읽지 못했습니다</translation>
    </message>
    <message>
        <location line="+11"/>
        <location line="+7"/>
        <source>Failed to import macro</source>
        <translation>매크로를 가져오지 못했습니다</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Succeed to import macro</source>
        <translation>매크로를 가져왔습니다</translation>
    </message>
    <message>
        <location filename="../../app/keyremap/MacroFile.cpp" line="+133"/>
        <source>Invalid JSON format and cannot be parsed</source>
        <translation>JSON 형식이 잘못되어 분석할 수 없습니다</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>This JSON file is not exported from Orvel</source>
        <translation>이 JSON 파일은 Orvel에서 내보낸 파일이 아닙니다</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>&quot;Macro&quot; key is not included</source>
        <translation>&quot;Macro&quot; 키가 없습니다</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>&quot;%1&quot; key is not included in &quot;Macro&quot; object</source>
        <translation>&quot;Macro&quot; 개체에 &quot;%1&quot; 키가 없습니다</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The macro in the file has no name</source>
        <translation>파일의 매크로에 이름이 없습니다</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The macro in the file has an invalid playback mode</source>
        <translation>파일의 매크로 재생 모드가 잘못되었습니다</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The macro in the file has an invalid number of cycles</source>
        <translation>파일의 매크로 반복 횟수가 잘못되었습니다</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The macro in the file has an invalid element</source>
        <translation>파일의 매크로에 잘못된 요소가 있습니다</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The macro in the file is too long for this device</source>
        <translation>파일의 매크로가 이 장치에 비해 너무 깁니다</translation>
    </message>
</context>
<context>
    <name>MacroModel</name>
    <message>
        <location filename="../../app/keyremap/MacroModel.cpp" line="+228"/>
        <source>Recording reaches the maximum length</source>
        <translation>녹화가 최대 길이에 도달했습니다</translation>
    </message>
    <message>
        <location line="+276"/>
        <source>Recording reaches the maximum length, please delete elements</source>
        <translation>녹화가 최대 길이에 도달했습니다. 요소를 삭제하세요</translation>
    </message>
</context>
<context>
    <name>MacroRecordedContent</name>
    <message>
        <location filename="../../UI/Qml/Component/MacroRecordedContent.qml" line="+22"/>
        <source>Wheel forward</source>
        <translation>휠 위로</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Wheel back</source>
        <translation>휠 아래로</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wheel left</source>
        <translation>휠 왼쪽</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Wheel right</source>
        <translation>휠 오른쪽</translation>
    </message>
    <message>
        <location line="+79"/>
        <source>Delay (ms)</source>
        <translation>지연(ms)</translation>
    </message>
    <message>
        <location line="+69"/>
        <source>Press the keys to record</source>
        <translation>녹화할 키를 누르세요</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>No recorded content</source>
        <translation>녹화된 내용이 없습니다</translation>
    </message>
</context>
<context>
    <name>MacroSettingPanel</name>
    <message>
        <location filename="../../UI/Qml/KeyBoard/Remap/MacroSettingPanel.qml" line="+29"/>
        <source>New</source>
        <translation>새로 만들기</translation>
    </message>
    <message>
        <location line="+82"/>
        <source>Edit</source>
        <translation>편집</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>The keyboard has no macros yet. Add one and record it in the macro settings.</source>
        <translation>키보드에 아직 매크로가 없습니다. 하나를 추가하고 매크로 설정에서 녹화하세요.</translation>
    </message>
</context>
<context>
    <name>MacroSettingPopup</name>
    <message>
        <location filename="../../UI/Qml/Component/MacroSettingPopup.qml" line="+108"/>
        <source>Macro settings</source>
        <translation>매크로 설정</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>New</source>
        <translation>새로 만들기</translation>
    </message>
    <message>
        <location filename="../../UI/Qml/Controls/MacroFileButtons.qml" line="+44"/>
        <source>Export</source>
        <translation>내보내기</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Deselect</source>
        <translation>선택 해제</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Import</source>
        <translation>가져오기</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Selected macro will be overwritten after import</source>
        <translation>가져오면 선택한 매크로를 덮어씁니다</translation>
    </message>
    <message>
        <location filename="../../UI/Qml/Component/MacroSettingPopup.qml" line="+113"/>
        <source>Times of cycle</source>
        <translation>반복 횟수</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Use the assigned key to switch playback on / off</source>
        <translation>할당한 키로 재생 켜기/끄기</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Play when pressed</source>
        <translation>누르고 있는 동안 재생</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Ignore delays</source>
        <translation>지연 무시</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Stop recording</source>
        <translation>녹화 중지</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Start recording</source>
        <translation>녹화 시작</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Undo</source>
        <translation>실행 취소</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Delete macro file</source>
        <translation>매크로 파일 삭제</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The macro is deleted from the device.</source>
        <translation>매크로가 장치에서 삭제됩니다.</translation>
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
        <translation>확인</translation>
    </message>
    <message>
        <source>Upload configuration</source>
        <translation type="vanished">프로필 업로드</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation type="vanished">업로드</translation>
    </message>
    <message>
        <location line="-460"/>
        <source>Add new configuration package</source>
        <translation>새 프로필 추가</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>rename</source>
        <translation>이름 변경</translation>
    </message>
    <message>
        <location line="-131"/>
        <source>Delete keyboard configuration</source>
        <translation>키보드 프로필 삭제</translation>
    </message>
    <message>
        <location line="+136"/>
        <location line="+10"/>
        <source>Confirm deletion of this configuration file. It will need to be re-added and cannot be recovered</source>
        <translation>이 프로필을 삭제하시겠습니까? 삭제하면 복구할 수 없으며 다시 추가해야 합니다</translation>
    </message>
    <message>
        <location line="-146"/>
        <source>Delete mouse configuration</source>
        <translation>마우스 프로필 삭제</translation>
    </message>
    <message>
        <location line="+141"/>
        <source>Cannot delete default configuration</source>
        <translation>기본 프로필은 삭제할 수 없습니다</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Delete game/app configuration</source>
        <translation>게임/앱 프로필 삭제</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>Log out of community account</source>
        <translation>커뮤니티 계정 로그아웃</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Confirm logout from community account; re-login required.</source>
        <translation>커뮤니티 계정에서 로그아웃하시겠습니까? 다시 로그인해야 합니다.</translation>
    </message>
    <message>
        <location line="+96"/>
        <source>Input is empty</source>
        <translation>입력된 내용이 없습니다</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Name cannot be empty</source>
        <translation>이름을 입력하세요</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Save zoom ratio</source>
        <translation>배율 저장</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Whether to save the zoom ratio</source>
        <translation>현재 배율을 저장하시겠습니까?</translation>
    </message>
    <message>
        <location line="+106"/>
        <source>Delete cloud profile</source>
        <translation>클라우드 프로필 삭제</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Confirm deletion of this cloud profile. It will need to be re-added and cannot be restored.</source>
        <translation>이 클라우드 프로필을 삭제하시겠습니까? 삭제하면 복원할 수 없으며 다시 추가해야 합니다.</translation>
    </message>
    <message>
        <location line="+81"/>
        <location line="+14"/>
        <source>Prompt</source>
        <translation>알림</translation>
    </message>
    <message>
        <location line="-13"/>
        <source>The system has detected multiple communication failures with the device. Please ensure the device is in 2.4G mode and awake.</source>
        <translation>장치와의 통신에 여러 번 실패했습니다. 장치가 2.4G 모드이며 절전 상태가 아닌지 확인하세요.</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+14"/>
        <source>Confrim</source>
        <translation>확인</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Device initialization failed. Please try again later.</source>
        <translation>장치 초기화에 실패했습니다. 잠시 후 다시 시도하세요.</translation>
    </message>
    <message>
        <location line="+13"/>
        <location line="+38"/>
        <source>Driver update log</source>
        <translation>드라이버 업데이트 내역</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>Add app</source>
        <translation>앱 추가</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>The application already exists</source>
        <translation>이미 추가된 앱입니다</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The device did not delete this configuration, so it stays in the list.</source>
        <translation>장치가 이 프로필을 삭제하지 않아 목록에 그대로 남아 있습니다.</translation>
    </message>
    <message>
        <location line="+58"/>
        <location line="+3"/>
        <source>Software updates</source>
        <translation>소프트웨어 업데이트</translation>
    </message>
    <message>
        <source>A new version of the program is available. Update now?</source>
        <translation type="vanished">새 버전이 있습니다. 지금 업데이트하시겠습니까?</translation>
    </message>
    <message>
        <source>Update</source>
        <translation type="vanished">업데이트</translation>
    </message>
    <message>
        <location line="-33"/>
        <source>Device communication</source>
        <translation>장치 통신</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Device communication failed, please re-plug the device or re-code</source>
        <translation>장치 통신에 실패했습니다. 장치를 다시 연결하거나 다시 페어링하세요</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>No updates available</source>
        <translation>사용 가능한 업데이트가 없습니다</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Could not check for updates. Please check the network connection and try again.</source>
        <translation>업데이트를 확인할 수 없습니다. 네트워크 연결을 확인한 후 다시 시도하세요.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Button settings</source>
        <translation>버튼 설정</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Please click the button that needs to be set first</source>
        <translation>먼저 설정할 버튼을 클릭하세요</translation>
    </message>
    <message>
        <location line="+21"/>
        <location line="+6"/>
        <location line="+3"/>
        <source>Firmware update</source>
        <translation>펌웨어 업데이트</translation>
    </message>
    <message>
        <location line="-7"/>
        <source>New firmware has been detected. Upgrading can enable new drivers and more features. Please connect the mouse to the receiver cable, and click the mouse icon to upgrade after the wired connection. For details, see the update log.</source>
        <translation>새 펌웨어가 감지되었습니다. 업그레이드하면 새 드라이버와 더 많은 기능을 사용할 수 있습니다. 리시버 케이블로 마우스를 연결한 후 마우스 아이콘을 클릭하여 업그레이드하세요. 자세한 내용은 업데이트 내역을 참조하세요.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Please connect to wired mode when upgrading firmware</source>
        <translation>펌웨어 업그레이드 시 유선 모드로 연결하세요</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The current firmware is already the latest version</source>
        <translation>현재 펌웨어가 최신 버전입니다</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Could not check for new firmware. Please check the network connection and try again.</source>
        <translation>새 펌웨어를 확인할 수 없습니다. 네트워크 연결을 확인한 후 다시 시도하세요.</translation>
    </message>
    <message>
        <location line="-701"/>
        <source>Firmware update log</source>
        <translation>펌웨어 업데이트 내역</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Dongle update log</source>
        <translation>리시버 업데이트 내역</translation>
    </message>
</context>
<context>
    <name>MotionSyncPanel</name>
    <message>
        <location filename="../../UI/Qml/Mouse/Parameter/MotionSyncPanel.qml" line="+7"/>
        <source>Motion sync</source>
        <translation>모션 싱크</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The mouse movement trajectory undergoes algorithmic correction to enhance its smoothness and tracking stability</source>
        <translation>알고리즘으로 마우스 이동 궤적을 보정해 부드러움과 트래킹 안정성을 높입니다</translation>
    </message>
</context>
<context>
    <name>MsDpiPage</name>
    <message>
        <location filename="../../UI/Qml/Mouse/MsDpiPage.qml" line="+74"/>
        <source>Resolution in use</source>
        <translation>사용 중인 해상도</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Level %1 of %2</source>
        <translation>%2단계 중 %1단계</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>DPI levels</source>
        <translation>DPI 단계</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 of at most %2</source>
        <translation>%1개 / 최대 %2개</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Resolution of level %1</source>
        <translation>%1단계 해상도</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Separate X and Y</source>
        <translation>X/Y 따로 설정</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>The mouse takes %1 to %2 DPI. Drag the slider, pick a value under it, step with − and +, or type a value: it is set to the nearest one the mouse takes.</source>
        <translation>이 마우스는 %1~%2 DPI를 지원합니다. 슬라이더를 끌거나, 아래 값을 고르거나, − 와 +로 조정하거나, 값을 입력하세요. 마우스가 지원하는 가장 가까운 값으로 설정됩니다.</translation>
    </message>
</context>
<context>
    <name>MsFirmwarePanel</name>
    <message>
        <location filename="../../UI/Qml/Mouse/Setting/MsFirmwarePanel.qml" line="+37"/>
        <source>Current Version: </source>
        <translation>현재 버전: </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Unknown</source>
        <translation>알 수 없음</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Reading…</source>
        <translation>읽는 중…</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Update</source>
        <translation>업데이트</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Update log</source>
        <translation>업데이트 내역</translation>
    </message>
</context>
<context>
    <name>MsLowBatteryPanel</name>
    <message>
        <location filename="../../UI/Qml/Mouse/Setting/MsLowBatteryPanel.qml" line="+12"/>
        <source>Low Battery Warning</source>
        <translation>배터리 부족 경고</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The mouse lighting effects will flash frequently to indicate a low battery</source>
        <translation>배터리가 부족하면 마우스 조명이 자주 깜박여 알려 줍니다</translation>
    </message>
</context>
<context>
    <name>MsOverviewPanel</name>
    <message>
        <location filename="../../UI/Qml/Overview/MsOverviewPanel.qml" line="+42"/>
        <source>Basic</source>
        <translation>기본</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>DPI</source>
        <translation>DPI</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Software settings</source>
        <translation>소프트웨어 설정</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>OLED settings</source>
        <translation>OLED 설정</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Remap</source>
        <translation>키 매핑</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Parameter</source>
        <translation>매개변수</translation>
    </message>
</context>
<context>
    <name>MsParameterManager</name>
    <message>
        <location filename="../../app/mouse/MsParameterManager.cpp" line="+71"/>
        <source>Failed to set Motion Sync</source>
        <translation>모션 싱크를 설정하지 못했습니다</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Failed to set Linear Correction</source>
        <translation>직선 보정을 설정하지 못했습니다</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Failed to set Ripple Correction</source>
        <translation>리플 보정을 설정하지 못했습니다</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Failed to set Glass Over</source>
        <translation>유리 트래킹을 설정하지 못했습니다</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Failed to set Sensor Angle</source>
        <translation>센서 각도를 설정하지 못했습니다</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Failed to set Silent Height</source>
        <translation>리프트 오프 거리를 설정하지 못했습니다</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Failed to set BtnPress Delay</source>
        <translation>누름 디바운스 지연을 설정하지 못했습니다</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Failed to set BtnLift Delay</source>
        <translation>뗌 디바운스 지연을 설정하지 못했습니다</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Failed to set Wireless8KSwitch</source>
        <translation>무선 8K 스위치를 설정하지 못했습니다</translation>
    </message>
    <message>
        <location line="+92"/>
        <source>Failed to obtain parameter list information</source>
        <translation>매개변수 목록 정보를 가져오지 못했습니다</translation>
    </message>
    <message>
        <location line="+119"/>
        <source>Failed to set wired rate of return</source>
        <translation>유선 폴링 레이트를 설정하지 못했습니다</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Failed to set wireless rate of return</source>
        <translation>무선 폴링 레이트를 설정하지 못했습니다</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Failed to get Return Rate</source>
        <translation>폴링 레이트를 가져오지 못했습니다</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Failed to set DC Switch</source>
        <translation>DC 스위치를 설정하지 못했습니다</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>Failed to set the pointer speed</source>
        <translation>포인터 속도를 설정하지 못했습니다</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Failed to set the scroll speed</source>
        <translation>스크롤 속도를 설정하지 못했습니다</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Failed to set the scroll mode</source>
        <translation>스크롤 모드를 설정하지 못했습니다</translation>
    </message>
</context>
<context>
    <name>MsParameterPage</name>
    <message>
        <source>No parameters to set</source>
        <translation type="vanished">설정할 매개변수가 없습니다</translation>
    </message>
    <message>
        <source>This mouse has no sensor or button parameters that can be set here.</source>
        <translation type="vanished">이 마우스에는 여기에서 설정할 수 있는 센서나 버튼 매개변수가 없습니다.</translation>
    </message>
    <message>
        <location filename="../../UI/Qml/Mouse/MsParameterPage.qml" line="+100"/>
        <source>Not set on this page</source>
        <translation>이 페이지에서 설정하지 않습니다</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This mouse&apos;s sensor and button parameters are not changed here. The device overview lists their current values.</source>
        <translation>이 마우스의 센서 및 버튼 매개변수는 여기에서 변경하지 않습니다. 현재 값은 장치 개요에 표시됩니다.</translation>
    </message>
</context>
<context>
    <name>MsPerformanceTestPage</name>
    <message>
        <location filename="../../UI/Qml/Mouse/MsPerformanceTestPage.qml" line="+17"/>
        <source>Office</source>
        <translation>오피스</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Balance</source>
        <translation>밸런스</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Fire</source>
        <translation>파이어</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Hyper core</source>
        <translation>하이퍼 코어</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gaming hyper core</source>
        <translation>게이밍 하이퍼 코어</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Fury gaming</source>
        <translation>퓨리 게이밍</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>Sensor mode at each polling rate</source>
        <translation>폴링 레이트별 센서 모드</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>As the mouse reported them.</source>
        <translation>마우스가 보고한 값입니다.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The mouse did not report its sensor modes.</source>
        <translation>마우스가 센서 모드를 보고하지 않았습니다.</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Mode %1</source>
        <translation>모드 %1</translation>
    </message>
</context>
<context>
    <name>MsProductColorPanel</name>
    <message>
        <location filename="../../UI/Qml/Mouse/Setting/MsProductColorPanel.qml" line="+13"/>
        <source>Product color display</source>
        <translation>제품 색상 표시</translation>
    </message>
</context>
<context>
    <name>MsRfStrengthPanel</name>
    <message>
        <location filename="../../UI/Qml/Mouse/Setting/MsRfStrengthPanel.qml" line="+11"/>
        <source>RF strategy</source>
        <translation>RF 전략</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Maximum RF keeps the link steady in a crowded radio environment at some cost in battery life.</source>
        <translation>최대 RF는 전파가 혼잡한 환경에서도 연결을 안정적으로 유지하지만 배터리 사용 시간이 조금 줄어듭니다.</translation>
    </message>
</context>
<context>
    <name>MsSettingPage</name>
    <message>
        <location filename="../../UI/Qml/Mouse/MsSettingPage.qml" line="+87"/>
        <source>Firmware Update</source>
        <translation>펌웨어 업데이트</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Dongle Firmware Update</source>
        <translation>리시버 펌웨어 업데이트</translation>
    </message>
    <message>
        <location line="+36"/>
        <location line="+19"/>
        <source>Factory reset</source>
        <translation>공장 초기화</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>All personalized settings will be deleted. Are you sure you want to factory reset?</source>
        <translation>모든 개인 설정이 삭제됩니다. 공장 초기화하시겠습니까?</translation>
    </message>
</context>
<context>
    <name>MsSleepTimePanel</name>
    <message>
        <location filename="../../UI/Qml/Mouse/Setting/MsSleepTimePanel.qml" line="+24"/>
        <source>Wireless Sleep Time</source>
        <translation>무선 절전 시간</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The mouse will enter sleep mode if not used within the specified time</source>
        <translation>지정한 시간 동안 사용하지 않으면 마우스가 절전 모드로 전환됩니다</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Ultra Performance Mode uses high power for full-speed scanning. Keep standby time under 15 minutes to save battery.</source>
        <translation>울트라 퍼포먼스 모드는 높은 전력으로 최고 속도 스캔을 합니다. 배터리를 아끼려면 대기 시간을 15분 미만으로 두세요.</translation>
    </message>
    <message>
        <location line="+20"/>
        <location line="+58"/>
        <location line="+11"/>
        <source>min</source>
        <translation>분</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>After turning off, the mouse will no longer automatically enter sleep mode</source>
        <translation>끄면 마우스가 더 이상 자동으로 절전 모드로 전환되지 않습니다</translation>
    </message>
</context>
<context>
    <name>OverviewBusy</name>
    <message>
        <location filename="../../UI/Qml/Overview/OverviewBusy.qml" line="+15"/>
        <source>Reading the device…</source>
        <translation>장치를 읽는 중…</translation>
    </message>
</context>
<context>
    <name>OverviewManager</name>
    <message>
        <location filename="../../app/overview/OverviewBasics.cpp" line="+16"/>
        <source>Wireless</source>
        <translation>무선</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wired</source>
        <translation>유선</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Factory Config</source>
        <translation>공장 기본 프로필</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>User Config</source>
        <translation>사용자 프로필</translation>
    </message>
    <message>
        <location line="+98"/>
        <location line="+33"/>
        <source>Model</source>
        <translation>모델</translation>
    </message>
    <message>
        <location line="-32"/>
        <location line="+33"/>
        <source>Configuration</source>
        <translation>프로필</translation>
    </message>
    <message>
        <location line="-32"/>
        <location line="+33"/>
        <source>Connection type</source>
        <translation>연결 방식</translation>
    </message>
    <message>
        <location line="-32"/>
        <source>Mouse firmware version</source>
        <translation>마우스 펌웨어 버전</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+32"/>
        <source>Dongle firmware version</source>
        <translation>리시버 펌웨어 버전</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Keyboard firmware version</source>
        <translation>키보드 펌웨어 버전</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Win lock</source>
        <translation>Win 키 잠금</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../../app/overview/OverviewParameters.cpp" line="+49"/>
        <source>On</source>
        <translation>켬</translation>
    </message>
    <message>
        <location line="+0"/>
        <location filename="../../app/overview/OverviewParameters.cpp" line="+0"/>
        <source>Off</source>
        <translation>끔</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Wireless sleep time</source>
        <translation>무선 절전 시간</translation>
    </message>
    <message>
        <location line="+2"/>
        <location filename="../../app/overview/OverviewParameters.cpp" line="+179"/>
        <source>Polling rate</source>
        <translation>폴링 레이트</translation>
    </message>
    <message>
        <location filename="../../app/overview/OverviewRemap.cpp" line="+66"/>
        <source>Custom Key</source>
        <translation>사용자 지정 키</translation>
    </message>
    <message>
        <location line="+105"/>
        <source>(macro)</source>
        <translation>(매크로)</translation>
    </message>
    <message>
        <location filename="../../app/overview/OverviewLighting.cpp" line="+79"/>
        <source>Lighting effect</source>
        <translation>조명 효과</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+69"/>
        <source>Brightness</source>
        <translation>밝기</translation>
    </message>
    <message>
        <location line="-68"/>
        <source>Speed</source>
        <translation>속도</translation>
    </message>
    <message>
        <location filename="../../app/overview/OverviewParameters.cpp" line="-134"/>
        <source>Number of gears</source>
        <translation>단계 수</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Current gear</source>
        <translation>현재 단계</translation>
    </message>
    <message>
        <location line="+98"/>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
    <message>
        <location line="-26"/>
        <source>Maximum RF</source>
        <translation>최대 RF</translation>
    </message>
    <message>
        <location line="-129"/>
        <source>Efficient protocol turbo</source>
        <translation>고효율 프로토콜 터보</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Initial protocol</source>
        <translation>기본 프로토콜</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Office</source>
        <translation>오피스</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Balance</source>
        <translation>밸런스</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fire</source>
        <translation>파이어</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Hyper core</source>
        <translation>하이퍼 코어</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gaming hyper core</source>
        <translation>게이밍 하이퍼 코어</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Fury gaming</source>
        <translation>퓨리 게이밍</translation>
    </message>
    <message>
        <location line="+123"/>
        <source>Adaptive</source>
        <translation>적응형</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>Mode</source>
        <translation>모드</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Communication
protocol</source>
        <translation>통신 프로토콜</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Key scan rate</source>
        <translation>키 스캔율</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>RF strategy</source>
        <translation>RF 전략</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Motion sync</source>
        <translation>모션 싱크</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Linear correction</source>
        <translation>직선 보정</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ripple correction</source>
        <translation>리플 보정</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lift-off distance(mm)</source>
        <translation>리프트 오프 거리(mm)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Buttons press debounce delay</source>
        <translation>버튼 누름 디바운스 지연</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Buttons lift debounce delay</source>
        <translation>버튼 뗌 디바운스 지연</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Glass track technology</source>
        <translation>유리 트래킹 기술</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sensor angle</source>
        <translation>센서 각도</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+25"/>
        <source>Pointer speed</source>
        <translation>포인터 속도</translation>
    </message>
    <message>
        <location line="-24"/>
        <location line="+25"/>
        <source>Roller speed</source>
        <translation>휠 속도</translation>
    </message>
    <message>
        <location line="-24"/>
        <source>Sleep time</source>
        <translation>절전 시간</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Scroll one page</source>
        <translation>한 페이지씩 스크롤</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Scroll </source>
        <translation>한 번에 </translation>
    </message>
    <message>
        <location line="+0"/>
        <source> lines</source>
        <translation>줄 스크롤</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Automatic</source>
        <translation>자동</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Manual</source>
        <translation>수동</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Current version</source>
        <translation>현재 버전</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Window mode</source>
        <translation>창 모드</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Automatic startup</source>
        <translation>자동 시작</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Notification</source>
        <translation>알림</translation>
    </message>
</context>
<context>
    <name>OverviewTabs</name>
    <message>
        <location filename="../../UI/Qml/Overview/OverviewTabs.qml" line="+15"/>
        <source>Mouse</source>
        <translation>마우스</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Station</source>
        <translation>스테이션</translation>
    </message>
</context>
<context>
    <name>PairInfo</name>
    <message>
        <location filename="../../UI/Qml/SoftwareSettings/PairInfo.qml" line="+13"/>
        <source>Make sure the keyboard is switched to 2.4g mode;</source>
        <translation>키보드가 2.4G 모드로 전환되었는지 확인하세요;</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>press and hold FN+4 according to the model</source>
        <translation>모델에 따라 FN+4를 길게 누르기</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>press and hold FN+R according to the model</source>
        <translation>모델에 따라 FN+R을 길게 누르기</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>3 seconds to enter pairing</source>
        <translation>3초 후 페어링 모드 진입</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Press the 3 mouse buttons [left, middle, right] simultaneously</source>
        <translation>마우스 버튼 3개[왼쪽, 가운데, 오른쪽]를 동시에 누르세요</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Pairing..</source>
        <translation>페어링 중..</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pairing successful!</source>
        <translation>페어링 성공!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pairing failed, please try again</source>
        <translation>페어링에 실패했습니다. 다시 시도하세요</translation>
    </message>
</context>
<context>
    <name>PairInfo_YZ</name>
    <message>
        <location filename="../../UI/Qml/SoftwareSettings/PairInfo_YZ.qml" line="+9"/>
        <source>Pairing successful!</source>
        <translation>페어링 성공!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Pairing failed, please try again</source>
        <translation>페어링에 실패했습니다. 다시 시도하세요</translation>
    </message>
</context>
<context>
    <name>PollingRatePanel</name>
    <message>
        <location filename="../../UI/Qml/Mouse/Performance/PollingRatePanel.qml" line="+15"/>
        <source>Polling rate</source>
        <translation>폴링 레이트</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>How often the mouse reports its movement to the computer. Higher rates feel smoother and use more battery.</source>
        <translation>마우스가 움직임을 컴퓨터에 보고하는 빈도입니다. 높을수록 부드럽고 배터리를 더 씁니다.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Reading…</source>
        <translation>읽는 중…</translation>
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
        <translation>OTA 8000Hz 폴링 레이트를 켜면 컴퓨터 사양과 CPU 사용량에 따라 마우스가 비정상적으로 작동할 수 있습니다. 신중하게 사용하세요(이 기능은 무선 4K 칩을 8K로 높입니다)</translation>
    </message>
</context>
<context>
    <name>ProfileSettingPanel</name>
    <message>
        <location filename="../../UI/Qml/KeyBoard/Remap/ProfileSettingPanel.qml" line="+16"/>
        <source>Previous profile</source>
        <translation>이전 프로필</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Next profile</source>
        <translation>다음 프로필</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>You can complete the standard key remapping by either clicking the virtual key above then selecting a configuration from the right, or by dragging a character from the right to the virtual key above</source>
        <translation>위의 가상 키를 클릭한 뒤 오른쪽에서 프로필을 선택하거나, 오른쪽 문자를 위의 가상 키로 끌어 놓으면 기본 키 매핑이 완료됩니다</translation>
    </message>
    <message>
        <location line="+78"/>
        <source>It is recommended to set shortcut keys with the same function in multiple configurations at the same time to avoid using shortcut keys to switch from configuration A to configuration B and being unable to use shortcut keys to switch back.</source>
        <translation>단축키로 프로필 A에서 B로 전환한 뒤 다시 돌아오지 못하는 일이 없도록, 같은 기능의 단축키를 여러 프로필에 함께 설정하는 것이 좋습니다.</translation>
    </message>
</context>
<context>
    <name>ProgramEnd</name>
    <message>
        <location filename="../../app/shell/ProgramEnd.cpp" line="+41"/>
        <source>A profile is being written to the device. The program closes when the profile write is done.</source>
        <translation>장치에 프로필을 쓰는 중입니다. 프로필 쓰기가 끝나면 프로그램이 종료됩니다.</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>Close the program</source>
        <translation>프로그램 종료</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>A profile is still being written to the device. Stop it and close the program now? The device will hold part of the profile.</source>
        <translation>아직 장치에 프로필을 쓰는 중입니다. 지금 중지하고 프로그램을 종료할까요? 장치에는 프로필의 일부만 남습니다.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>The program was closed before the profile write was done</source>
        <translation>프로필 쓰기가 끝나기 전에 프로그램이 종료되었습니다</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Profile write</source>
        <translation>프로필 쓰기</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The last profile write was cut when the program ended: %1 of %2 parts written to %3; the device holds part of the profile; write it again.</source>
        <translation>지난번 프로그램 종료 시 프로필 쓰기가 중단되었습니다: %3에 %2개 중 %1개를 썼습니다. 장치에는 프로필의 일부만 있습니다. 다시 써 주세요.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The last profile write to %1 ended short as the program closed. %2</source>
        <translation>프로그램이 닫힐 때 %1에 대한 지난번 프로필 쓰기가 끝까지 완료되지 않았습니다. %2</translation>
    </message>
</context>
<context>
    <name>ProgressDialog</name>
    <message>
        <location filename="../../UI/Qml/Controls/ProgressDialog.qml" line="+14"/>
        <source>Syncing configuration</source>
        <translation>프로필 동기화 중</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>Keep the device connected until the configuration has been transferred.</source>
        <translation>프로필 전송이 완료될 때까지 장치 연결을 유지하세요.</translation>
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
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>RSSettingPanel</name>
    <message>
        <location filename="../../UI/Qml/KeyBoard/Remap/RSSettingPanel.qml" line="+39"/>
        <source>Add two keys to bind from the preview above</source>
        <translation>위 미리보기에서 지정할 키 두 개를 추가하세요</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Set the actuation points for the two bound keys. When both keys reach the actuation height, the RS function activates. The key closer to bottoming out triggers first, while the other is released. Upon full bottoming out, both keys trigger simultaneously.</source>
        <translation>지정한 두 키의 작동 지점을 설정합니다. 두 키가 모두 작동 높이에 이르면 RS 기능이 작동하여 바닥에 더 가까운 키가 먼저 입력되고 다른 키는 해제됩니다. 둘 다 끝까지 누르면 동시에 입력됩니다.</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>Quick trigger</source>
        <translation>퀵 트리거</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Once enabled, it will take effect along with the RT function; you can go to &quot;Travel&quot; page to adjust the sensitivity of the RT function</source>
        <translation>켜면 RT 기능과 함께 작동합니다. RT 감도는 &quot;키 스트로크&quot; 페이지에서 조정할 수 있습니다</translation>
    </message>
</context>
<context>
    <name>ReadDataHandler</name>
    <message>
        <location filename="../../app/dataengine/KeyboardReaders.cpp" line="+156"/>
        <source>The device did not enter demo mode.</source>
        <translation>장치가 데모 모드로 전환되지 않았습니다.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The device did not leave demo mode.</source>
        <translation>장치가 데모 모드를 종료하지 않았습니다.</translation>
    </message>
    <message>
        <location line="+45"/>
        <source>The device did not take the WASD shake setting.</source>
        <translation>장치가 WASD 흔들림 설정을 받아들이지 않았습니다.</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>The device did not switch to the profile.</source>
        <translation>장치가 프로필을 전환하지 않았습니다.</translation>
    </message>
    <message>
        <location line="-134"/>
        <source>Failed to read macros</source>
        <translation>매크로를 읽지 못했습니다</translation>
    </message>
    <message>
        <location filename="../../app/dataengine/ProfileRuns.cpp" line="+39"/>
        <source>The device has no settings to read.</source>
        <translation>이 장치에는 읽을 설정이 없습니다.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>The profile holds no settings this device takes.</source>
        <translation>이 프로필에는 이 장치에 적용할 수 있는 설정이 없습니다.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>The device switched to another configuration while the profile was written; that configuration got none of it</source>
        <translation>프로필을 쓰는 동안 장치가 다른 설정으로 전환되었습니다. 그 설정에는 아무것도 쓰이지 않았습니다</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>The device switched to another configuration while the profile was read; nothing was saved or uploaded</source>
        <translation>프로필을 읽는 동안 장치가 다른 설정으로 전환되었습니다. 아무것도 저장하거나 업로드하지 않았습니다</translation>
    </message>
    <message>
        <location line="+8"/>
        <location filename="../../app/dataengine/ReadDataHandler.cpp" line="+1056"/>
        <source>No device is connected.</source>
        <translation>연결된 장치가 없습니다.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Another profile transfer is in progress.</source>
        <translation>다른 프로필을 전송하는 중입니다.</translation>
    </message>
    <message>
        <location line="+142"/>
        <source>The profile was written whole; the device then switched to another configuration.</source>
        <translation>프로필을 모두 썼습니다. 그 후 장치가 다른 설정으로 전환되었습니다.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Write failed</source>
        <translation>쓰기 실패</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1: %2 of %3 parts written; the device holds part of the profile;</source>
        <translation>%1: %3개 중 %2개 항목을 썼습니다. 장치에 프로필의 일부가 저장되어 있습니다.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1: %2 of %3 parts written; the device may hold part of the profile;</source>
        <translation>%1: %3개 중 %2개 항목을 썼습니다. 장치에 프로필의 일부가 저장되어 있을 수 있습니다.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 write it again when it is back.</source>
        <translation>%1 장치가 다시 연결되면 다시 쓰십시오.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 write the profile again.</source>
        <translation>%1 프로필을 다시 쓰십시오.</translation>
    </message>
    <message>
        <location filename="../../app/dataengine/ReadDataHandler.cpp" line="-865"/>
        <source>The program is closing.</source>
        <translation>프로그램을 종료하는 중입니다.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The program ended before the profile transfer was done</source>
        <translation>프로필 전송이 끝나기 전에 프로그램이 종료되었습니다</translation>
    </message>
    <message>
        <location line="+110"/>
        <location line="+279"/>
        <location line="+86"/>
        <source>The device changed before the request was served.</source>
        <translation>요청이 처리되기 전에 장치가 바뀌었습니다.</translation>
    </message>
    <message>
        <location line="-277"/>
        <source>The device is being upgraded or paired; the profile was not written.</source>
        <translation>장치가 업그레이드 또는 페어링 중입니다. 프로필을 쓰지 않았습니다.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The device is being upgraded or paired; the profile was not read.</source>
        <translation>장치가 업그레이드 또는 페어링 중입니다. 프로필을 읽지 않았습니다.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>The device was disconnected.</source>
        <translation>장치 연결이 끊어졌습니다.</translation>
    </message>
    <message>
        <source>The device switched to another configuration while the profile was written</source>
        <translation type="vanished">프로필을 쓰는 동안 장치가 다른 설정으로 전환되었습니다</translation>
    </message>
    <message>
        <location line="+519"/>
        <source>A profile is still being written to the device; the new one was not written. Try again when it is done.</source>
        <translation>장치에 아직 프로필을 쓰는 중입니다. 새 프로필은 쓰지 않았습니다. 완료된 후 다시 시도하십시오.</translation>
    </message>
</context>
<context>
    <name>ReportRatePanel</name>
    <message>
        <location filename="../../UI/Qml/Mouse/Parameter/Controls/ReportRatePanel.qml" line="+13"/>
        <source>Polling rate</source>
        <translation>폴링 레이트</translation>
    </message>
</context>
<context>
    <name>RfStrategyControl</name>
    <message>
        <location filename="../../UI/Qml/Mouse/Performance/Controls/RfStrategyControl.qml" line="+12"/>
        <source>Adaptive</source>
        <translation>적응형</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Maximum RF</source>
        <translation>최대 RF</translation>
    </message>
</context>
<context>
    <name>RippleCorrectionPanel</name>
    <message>
        <location filename="../../UI/Qml/Mouse/Parameter/RippleCorrectionPanel.qml" line="+7"/>
        <source>Ripple correction</source>
        <translation>리플 보정</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Adjust the jitter of the mouse under high DPI to smoothly control the movement speed</source>
        <translation>높은 DPI에서의 마우스 흔들림을 줄여 이동 속도를 부드럽게 제어합니다</translation>
    </message>
</context>
<context>
    <name>SOCDSettingPanel</name>
    <message>
        <location filename="../../UI/Qml/KeyBoard/Remap/SOCDSettingPanel.qml" line="+15"/>
        <source>Subsequently overwrite</source>
        <translation>나중 입력 우선</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The key pressed later triggers first, while the key pressed earlier is released. The key pressed earlier must be fully released and pressed again to trigger anew.</source>
        <translation>나중에 누른 키가 먼저 입력되고 먼저 누른 키는 해제됩니다. 먼저 누른 키를 다시 입력하려면 완전히 뗀 뒤 다시 눌러야 합니다.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Absolute priority trigger</source>
        <translation>절대 우선 입력</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>One of the keys can be selected for absolute priority triggering. Regardless of the state of the unselected key, the selected key will always trigger first when pressed</source>
        <translation>두 키 중 하나를 절대 우선으로 지정할 수 있습니다. 다른 키의 상태와 관계없이 선택한 키를 누르면 항상 먼저 입력됩니다</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Conflict</source>
        <translation>상쇄</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>When both keys are pressed simultaneously, neither will trigger. Once one key is fully released, the other key will trigger.</source>
        <translation>두 키를 동시에 누르면 둘 다 입력되지 않습니다. 한 키를 완전히 떼면 다른 키가 입력됩니다.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Add two keys to bind from the preview above</source>
        <translation>위 미리보기에서 지정할 키 두 개를 추가하세요</translation>
    </message>
    <message>
        <location line="+105"/>
        <source>Quick trigger</source>
        <translation>퀵 트리거</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Once enabled, it will take effect along with the RT function; you can go to &quot;Travel&quot; page to adjust the sensitivity of the RT function</source>
        <translation>켜면 RT 기능과 함께 작동합니다. RT 감도는 &quot;키 스트로크&quot; 페이지에서 조정할 수 있습니다</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Both keys trigger simultaneously when fully bottomed out</source>
        <translation>두 키를 끝까지 누르면 동시에 입력됩니다</translation>
    </message>
</context>
<context>
    <name>SensorAnglePanel</name>
    <message>
        <location filename="../../UI/Qml/Mouse/Parameter/SensorAnglePanel.qml" line="+20"/>
        <source>Sensor angle</source>
        <translation>센서 각도</translation>
    </message>
</context>
<context>
    <name>SensorModePanel</name>
    <message>
        <location filename="../../UI/Qml/Mouse/Performance/SensorModePanel.qml" line="+15"/>
        <source>Fury gaming</source>
        <translation>퓨리 게이밍</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gaming hyper core</source>
        <translation>게이밍 하이퍼 코어</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hyper core</source>
        <translation>하이퍼 코어</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fire</source>
        <translation>파이어</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Balance</source>
        <translation>밸런스</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Office</source>
        <translation>오피스</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Low Power</source>
        <translation>저전력</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>High Performance</source>
        <translation>고성능</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Corded Gaming</source>
        <translation>유선 게이밍</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sensor mode</source>
        <translation>센서 모드</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Each mode works at the polling rates it suits; the others are greyed out.</source>
        <translation>각 모드는 맞는 폴링 레이트에서만 사용할 수 있으며 나머지는 회색으로 표시됩니다.</translation>
    </message>
</context>
<context>
    <name>SettingsPageManager</name>
    <message>
        <source>Failed to read this profile&apos;s settings</source>
        <translation type="vanished">이 프로필의 설정을 읽지 못했습니다</translation>
    </message>
</context>
<context>
    <name>ShownValues</name>
    <message>
        <location filename="../../app/keyboard/KBPerformanceManager.cpp" line="-181"/>
        <source>Failed to read this profile&apos;s performance mode</source>
        <translation>이 프로필의 성능 모드를 읽지 못했습니다</translation>
    </message>
    <message>
        <location filename="../../app/shell/SettingsPageManager.cpp" line="+21"/>
        <source>Failed to read this profile&apos;s settings</source>
        <translation>이 프로필의 설정을 읽지 못했습니다</translation>
    </message>
</context>
<context>
    <name>SideLightingEffectsPanel</name>
    <message>
        <location filename="../../UI/Qml/KeyBoard/Lighting/SideLightingEffectsPanel.qml" line="+20"/>
        <source>Lighting Effects</source>
        <translation>조명 효과</translation>
    </message>
    <message>
        <location line="+81"/>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
</context>
<context>
    <name>SoftwareUpdatePopup</name>
    <message>
        <location filename="../../UI/Qml/Controls/SoftwareUpdatePopup.qml" line="+13"/>
        <source>New version detected!</source>
        <translation>새 버전이 있습니다!</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Hi, would you like to update the Orvel driver software now? This update mainly includes the following features:</source>
        <translation>Orvel 드라이버 소프트웨어를 지금 업데이트하시겠습니까? 이번 업데이트의 주요 내용은 다음과 같습니다:</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Latest version: </source>
        <translation>최신 버전: </translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Maybe later</source>
        <translation>나중에</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Update now</source>
        <translation>지금 업데이트</translation>
    </message>
</context>
<context>
    <name>StationOverviewManager</name>
    <message>
        <location filename="../../app/overview/StationOverviewManager.cpp" line="+26"/>
        <source>Wired</source>
        <translation>유선</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wireless</source>
        <translation>무선</translation>
    </message>
    <message>
        <location line="+123"/>
        <source>Model</source>
        <translation>모델</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Connection type</source>
        <translation>연결 방식</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Station firmware version</source>
        <translation>스테이션 펌웨어 버전</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Speed</source>
        <translation>속도</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Brightness</source>
        <translation>밝기</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Lighting</source>
        <translation>조명</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>ON</source>
        <translation>켬</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>OFF</source>
        <translation>끔</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+14"/>
        <source>Lighting effect</source>
        <translation>조명 효과</translation>
    </message>
    <message>
        <location line="-12"/>
        <source>Charging status</source>
        <translation>충전 상태</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Atmosphere light</source>
        <translation>분위기 조명</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Charging light</source>
        <translation>충전 표시등</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Screen brightness</source>
        <translation>화면 밝기</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Number of images</source>
        <translation>이미지 수</translation>
    </message>
</context>
<context>
    <name>StationOverviewPanel</name>
    <message>
        <location filename="../../UI/Qml/Overview/StationOverviewPanel.qml" line="+34"/>
        <source>Basic</source>
        <translation>기본</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Light strip</source>
        <translation>라이트 스트립</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Nameplate light</source>
        <translation>네임플레이트 조명</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Screen</source>
        <translation>화면</translation>
    </message>
</context>
<context>
    <name>SwitchView</name>
    <message>
        <source>No device connected</source>
        <translation type="vanished">연결된 장치가 없습니다</translation>
    </message>
    <message>
        <source>Connect a device with its cable or through its receiver. It shows here as soon as it is found.</source>
        <translation type="vanished">케이블 또는 리시버로 장치를 연결하세요. 장치가 감지되면 바로 여기에 표시됩니다.</translation>
    </message>
    <message>
        <location filename="../../UI/Qml/Component/SwitchView.qml" line="+186"/>
        <source>This device cannot be set up here</source>
        <translation>이 장치는 여기에서 설정할 수 없습니다</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This version of the program has no settings page for the device.</source>
        <translation>이 버전의 프로그램에는 이 장치의 설정 페이지가 없습니다.</translation>
    </message>
</context>
<context>
    <name>SystemTrayIcon</name>
    <message>
        <location filename="../../app/shell/SystemTrayIcon.cpp" line="+31"/>
        <source>Factory Config</source>
        <translation>공장 기본 프로필</translation>
    </message>
</context>
<context>
    <name>TGLSettingPanel</name>
    <message>
        <location filename="../../UI/Qml/KeyBoard/Remap/TGLSettingPanel.qml" line="+37"/>
        <source>Single-click the key to toggle continuous trigger on/off, while a long press triggers continuously until the key is released</source>
        <translation>키를 클릭하면 연속 입력을 켜고 끄며, 길게 누르면 키를 뗄 때까지 연속 입력합니다</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Apply</source>
        <translation>적용</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Toggle switch/Continuous trigger</source>
        <translation>토글/연속 입력</translation>
    </message>
</context>
<context>
    <name>ThemePage</name>
    <message>
        <location filename="../../UI/Qml/SoftwareSettings/ThemePage.qml" line="+17"/>
        <source>Theme</source>
        <translation>테마</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Light</source>
        <translation>라이트</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Dark</source>
        <translation>다크</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Use system theme</source>
        <translation>시스템 테마 사용</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>(Adjust window display size)</source>
        <translation>(창 표시 크기 조정)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Window size</source>
        <translation>창 크기</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Automatic</source>
        <translation>자동</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Manual</source>
        <translation>수동</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>Confirm</source>
        <translation>확인</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Homepage Advertisement Display</source>
        <translation>홈 광고 표시</translation>
    </message>
</context>
<context>
    <name>TravelDistancePage</name>
    <message>
        <location filename="../../UI/Qml/KeyBoard/TravelDistance/TravelDistancePage.qml" line="+171"/>
        <source>When the initial trigger value is less than 0.15mm,false triggering and automatic triggering may occur.Please set it carefully; it is recommended to be greater than 0.15mm.</source>
        <translation>초기 작동 값이 0.15mm보다 작으면 오입력이나 자동 입력이 생길 수 있습니다. 0.15mm보다 크게 설정하는 것이 좋습니다.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>When the RT value is less than 0.1mm, your finger may vibrate slightly causing continuous failure to trigger. Please set it carefully; it is recommended to be greater than 0.1mm.</source>
        <translation>RT 값이 0.1mm보다 작으면 손가락의 미세한 떨림 때문에 계속 입력되지 않을 수 있습니다. 0.1mm보다 크게 설정하는 것이 좋습니다.</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>Calibration</source>
        <translation>보정</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>Set trigger stroke</source>
        <translation>작동 지점 설정</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Initial trigger stroke</source>
        <translation>초기 작동 지점</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>RT mode</source>
        <translation>RT 모드</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Dynamically adjust trigger and reset travel based on the intent of pressing or releasing the key</source>
        <translation>키를 누르거나 떼는 의도에 따라 작동 및 리셋 스트로크를 동적으로 조정합니다</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Bottom dead zone</source>
        <translation>하단 데드존</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Automatically limit the bottom lift reset stroke to enhance stability and prevent disconnection.</source>
        <translation>바닥 부근의 리셋 스트로크를 자동으로 제한해 안정성을 높이고 입력 끊김을 막습니다.</translation>
    </message>
    <message>
        <location line="+67"/>
        <source>RT trigger sensitivity</source>
        <translation>RT 트리거 감도</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Keys actuate at set sensitivity and can be re-actuated at reset points.</source>
        <translation>키는 설정한 감도로 작동하며 리셋 지점에서 다시 작동할 수 있습니다.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>RT reset sensitivity</source>
        <translation>RT 리셋 감도</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reset the key at the set sensitivity.</source>
        <translation>설정한 감도로 키를 리셋합니다.</translation>
    </message>
    <message>
        <location line="+107"/>
        <source>Allows RT sensitivity and trigger distance of less than 0.1mm</source>
        <translation>RT 감도와 작동 거리를 0.1mm 미만으로 설정할 수 있습니다</translation>
    </message>
    <message>
        <location line="+92"/>
        <source>RT toggle key</source>
        <translation>RT 전환 키</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Customize</source>
        <translation>사용자 지정</translation>
    </message>
</context>
<context>
    <name>TrayIconMenu</name>
    <message>
        <location filename="../../UI/Qml/TrayIconMenu.qml" line="+52"/>
        <source>Open Orvel</source>
        <translation>Orvel 열기</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Reset window size</source>
        <translation>창 크기 초기화</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Minimized</source>
        <translation>최소화</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Quit</source>
        <translation>종료</translation>
    </message>
</context>
<context>
    <name>UltraFastScanningPage</name>
    <message>
        <location filename="../../UI/Qml/KeyBoard/Performance/UltraFastScanningPage.qml" line="+22"/>
        <source>Hyper Core</source>
        <translation>하이퍼 코어</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ultra-high frequency power, extreme performance release</source>
        <translation>초고주파 파워로 성능을 극한까지</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Fire</source>
        <translation>파이어</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>High-frequency power, unleashing top-tier gaming performance</source>
        <translation>고주파 파워로 최상급 게임 성능 발휘</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Standard</source>
        <translation>스탠다드</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Balanced power, efficient performance</source>
        <translation>균형 잡힌 전력, 효율적인 성능</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>*Performance mode adjusts the keyboard response speed, more &apos;S&apos; means lower delay.</source>
        <translation>*성능 모드는 키보드 응답 속도를 조정합니다. &apos;S&apos;가 많을수록 지연이 적습니다.</translation>
    </message>
    <message>
        <location line="+98"/>
        <source>WASD performance: </source>
        <translation>WASD 성능: </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Other keys&apos; performance: </source>
        <translation>기타 키 성능: </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Maximum battery life with light off: </source>
        <translation>조명을 끈 최대 배터리 사용 시간: </translation>
    </message>
    <message>
        <location line="+34"/>
        <source>Auto-on for wired or charging</source>
        <translation>유선 연결 또는 충전 시 자동 켜기</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>In wireless mode, after connecting the power cable, there is an automatic mode switch with ~5 seconds delay.</source>
        <translation>무선 모드에서 전원 케이블을 연결하면 약 5초 뒤 자동으로 모드가 전환됩니다.</translation>
    </message>
</context>
<context>
    <name>UpdateLogPopup</name>
    <message>
        <location filename="../../UI/Qml/Controls/UpdateLogPopup.qml" line="+30"/>
        <source>New version</source>
        <translation>새 버전</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Latest version</source>
        <translation>최신 버전</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Loading the update log…</source>
        <translation>업데이트 내역을 불러오는 중…</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Update now</source>
        <translation>지금 업데이트</translation>
    </message>
</context>
<context>
    <name>UpdatePassword</name>
    <message>
        <location filename="../../UI/Qml/Account/UpdatePassword.qml" line="+31"/>
        <source>update password</source>
        <translation>비밀번호 변경</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Please enter the original password</source>
        <translation>기존 비밀번호를 입력하세요</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Please enter the newPassword</source>
        <translation>새 비밀번호를 입력하세요</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Please confirm the newPassword</source>
        <translation>새 비밀번호를 다시 입력하세요</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>confirm</source>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>UploadConfigPopup</name>
    <message>
        <location filename="../../UI/Qml/Configure/UploadConfigPopup.qml" line="+29"/>
        <source>Upload the current profile</source>
        <translation>현재 프로필 업로드</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Device model</source>
        <translation>장치 모델</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Profile name</source>
        <translation>프로필 이름</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Confirm upload</source>
        <translation>업로드 확인</translation>
    </message>
</context>
<context>
    <name>UserCenter</name>
    <message>
        <location filename="../../UI/Qml/UserCenter.qml" line="+101"/>
        <source>:）Cloud Backup, Easily Manage Your Configuration Files</source>
        <translation>:) 클라우드 백업으로 프로필을 쉽게 관리하세요</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Register</source>
        <translation>가입</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Account login</source>
        <translation>계정 로그인</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Account registration</source>
        <translation>계정 가입</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Scan code</source>
        <translation>코드 스캔</translation>
    </message>
    <message>
        <location line="+54"/>
        <source>Use WeChat scan to log in and bind</source>
        <translation>WeChat으로 스캔하여 로그인 및 연동</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Account login/Email login</source>
        <translation>계정/이메일 로그인</translation>
    </message>
    <message>
        <location line="+9"/>
        <location line="+26"/>
        <source>password</source>
        <translation>비밀번호</translation>
    </message>
    <message>
        <location line="-10"/>
        <source>Account</source>
        <translation>계정</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Confirm password</source>
        <translation>비밀번호 확인</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>email</source>
        <translation>이메일</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Login</source>
        <translation>로그인</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+20"/>
        <source>Register Now</source>
        <translation>지금 가입</translation>
    </message>
    <message>
        <location line="-7"/>
        <source>forgot password</source>
        <translation>비밀번호 찾기</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Return to login</source>
        <translation>로그인으로 돌아가기</translation>
    </message>
</context>
<context>
    <name>UserConfigure</name>
    <message>
        <location filename="../../UI/Qml/UserConfigure.qml" line="+33"/>
        <source>Bluetooth mode does not support this feature</source>
        <translation>블루투스 모드에서는 이 기능을 사용할 수 없습니다</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The device supports this feature in wired mode only</source>
        <translation>이 장치는 유선 모드에서만 이 기능을 지원합니다</translation>
    </message>
    <message>
        <location line="+74"/>
        <source>My profile</source>
        <translation>내 프로필</translation>
    </message>
    <message>
        <location line="+111"/>
        <source>Log in to upload backups</source>
        <translation>로그인하면 백업을 업로드할 수 있습니다</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Log in to download backups</source>
        <translation>로그인하면 백업을 다운로드할 수 있습니다</translation>
    </message>
    <message>
        <location line="+83"/>
        <source>Default</source>
        <translation>기본</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Adding…</source>
        <translation>추가 중…</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Games and Apps</source>
        <translation>게임 및 앱</translation>
    </message>
</context>
<context>
    <name>UserMenuPopup</name>
    <message>
        <source>Change password</source>
        <translation type="vanished">비밀번호 변경</translation>
    </message>
    <message>
        <source>Bind account</source>
        <translation type="vanished">계정 연동</translation>
    </message>
    <message>
        <source>Bind WeChat</source>
        <translation type="vanished">WeChat 연동</translation>
    </message>
</context>
<context>
    <name>UserPopup</name>
    <message>
        <location filename="../../UI/Qml/Controls/UserPopup.qml" line="+66"/>
        <source>Nickname:</source>
        <translation>닉네임:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Account:</source>
        <translation>계정:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Email:</source>
        <translation>이메일:</translation>
    </message>
    <message>
        <location line="-39"/>
        <source>Bind Original Account</source>
        <translation>기존 계정 연동</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Bind WeChat</source>
        <translation>WeChat 연동</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Change Password</source>
        <translation>비밀번호 변경</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Change password (requires account binding)</source>
        <translation>비밀번호 변경(계정 연동 필요)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Log Out</source>
        <translation>로그아웃</translation>
    </message>
</context>
<context>
    <name>ViewHandler</name>
    <message>
        <location filename="../../app/shell/DeviceNotice.cpp" line="+24"/>
        <source>Custom Value</source>
        <translation>사용자 지정 값</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>OFF</source>
        <translation>끔</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Switch configuration successful</source>
        <translation>프로필이 전환되었습니다</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Current configuration</source>
        <translation>현재 프로필</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Switch RT successfully</source>
        <translation>RT가 전환되었습니다</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>RT trigger sensitivity</source>
        <translation>RT 트리거 감도</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Switch DPI successfully</source>
        <translation>DPI가 전환되었습니다</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>DPI</source>
        <translation>DPI</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Switching return rate successfully</source>
        <translation>폴링 레이트가 전환되었습니다</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rate of return</source>
        <translation>폴링 레이트</translation>
    </message>
</context>
<context>
    <name>WelcomePage</name>
    <message>
        <location filename="../../UI/Qml/WelcomePage.qml" line="+68"/>
        <source>Experience now</source>
        <translation>지금 체험하기</translation>
    </message>
</context>
<context>
    <name>WindowTitleBar</name>
    <message>
        <location filename="../../UI/Qml/Component/WindowTitleBar.qml" line="+64"/>
        <source>Homepage</source>
        <translation>홈</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>My profile: </source>
        <translation>내 프로필: </translation>
    </message>
    <message>
        <location line="+1"/>
        <source>My profile</source>
        <translation>내 프로필</translation>
    </message>
    <message>
        <location line="+60"/>
        <source>AI assistant</source>
        <translation>AI 어시스턴트</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>Double-click the button to download and try it out~</source>
        <translation>버튼을 두 번 클릭해 다운로드하고 사용해 보세요~</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>New version</source>
        <translation>새 버전</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>user</source>
        <translation>사용자</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>Light</source>
        <translation>라이트</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Dark</source>
        <translation>다크</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Setting</source>
        <translation>설정</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Minimize</source>
        <translation>최소화</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Close</source>
        <translation>닫기</translation>
    </message>
</context>
</TS>
