<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
<context>
    <name>AddConfigure</name>
    <message>
        <location filename="../../UI/Qml/Controls/AddConfigure.qml" line="+11"/>
        <source>Confirm</source>
        <translation>확인</translation>
    </message>
    <message>
        <location line="+53"/>
        <source>Please enter configuration name</source>
        <translation>프로필 이름을 입력하세요</translation>
    </message>
    <message>
        <location line="+28"/>
        <source>Cancel</source>
        <translation>취소</translation>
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
        <location filename="../../UI/Qml/DeviceList.qml" line="+242"/>
        <source>New version</source>
        <translation>새 버전</translation>
    </message>
</context>
<context>
    <name>DeviceManager</name>
    <message>
        <location filename="../../UI/Qml/DeviceManager.qml" line="+55"/>
        <source>Settings</source>
        <translation>설정</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>This setting is not available here</source>
        <translation>이 설정은 여기에서 사용할 수 없습니다</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>This version of the program cannot show this page for the device.</source>
        <translation>이 버전의 프로그램에서는 이 장치의 이 페이지를 표시할 수 없습니다.</translation>
    </message>
    <message>
        <location filename="../../app/devices/InteractiveManager.cpp" line="+25"/>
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
        <translation type="unfinished">DPI</translation>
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
</context>
<context>
    <name>FirmwareUpgradeDialog</name>
    <message>
        <location filename="../../UI/Qml/Controls/FirmwareUpgradeDialog.qml" line="+26"/>
        <source>New firmware is available for the keyboard. Upgrading brings new features and fixes.</source>
        <translation>키보드의 새 펌웨어가 있습니다. 업그레이드하면 새로운 기능과 수정 사항이 적용됩니다.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New firmware is available for the mouse. Upgrading brings new features and fixes.</source>
        <translation>마우스의 새 펌웨어가 있습니다. 업그레이드하면 새로운 기능과 수정 사항이 적용됩니다.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New firmware is available for the headset. Upgrading brings new features and fixes.</source>
        <translation>헤드셋의 새 펌웨어가 있습니다. 업그레이드하면 새로운 기능과 수정 사항이 적용됩니다.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New firmware is available for the station. Upgrading brings new features and fixes.</source>
        <translation>스테이션의 새 펌웨어가 있습니다. 업그레이드하면 새로운 기능과 수정 사항이 적용됩니다.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>New firmware is available for the keyboard&apos;s receiver. Upgrading brings new features and fixes.</source>
        <translation>키보드 리시버의 새 펌웨어가 있습니다. 업그레이드하면 새로운 기능과 수정 사항이 적용됩니다.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>New firmware is available for the mouse&apos;s receiver. Upgrading brings new features and fixes.</source>
        <translation>마우스 리시버의 새 펌웨어가 있습니다. 업그레이드하면 새로운 기능과 수정 사항이 적용됩니다.</translation>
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
        <location line="+33"/>
        <source>Later</source>
        <translation>나중에</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Upgrade</source>
        <translation>업그레이드</translation>
    </message>
</context>
<context>
    <name>KBServiceManager</name>
    <message>
        <location filename="../../app/keyremap/KBServiceManager.cpp" line="+221"/>
        <source>Right-click to deselect</source>
        <translation>마우스 오른쪽 버튼으로 선택 해제</translation>
    </message>
</context>
<context>
    <name>KeyboardKeyControl</name>
    <message>
        <location filename="../../UI/Qml/Controls/KeyboardKeyControl.qml" line="+66"/>
        <location line="+239"/>
        <source>Click:</source>
        <translation>클릭:</translation>
    </message>
    <message>
        <location line="-237"/>
        <source>Key:</source>
        <translation>키:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Original Key:</source>
        <translation>원래 키:</translation>
    </message>
    <message>
        <location line="+190"/>
        <location line="+71"/>
        <source>Restore</source>
        <translation>복원</translation>
    </message>
    <message>
        <location line="-7"/>
        <source>Long Press:</source>
        <translation>길게 누르기:</translation>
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
    <name>MacroElementMenu</name>
    <message>
        <location filename="../../UI/Qml/Component/MacroElementMenu.qml" line="+26"/>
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
        <location filename="../../app/keyremap/MacroManager.cpp" line="+317"/>
        <source>Failed to read macro</source>
        <translation>매크로를 읽지 못했습니다</translation>
    </message>
    <message>
        <location line="+69"/>
        <source>Number of macros reached the limit</source>
        <translation>매크로 수가 한도에 도달했습니다</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Failed to add macro</source>
        <translation>매크로를 추가하지 못했습니다</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>Open the macro before saving it</source>
        <translation>저장하기 전에 매크로를 여세요</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Failed to save macro</source>
        <translation>매크로를 저장하지 못했습니다</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Macro name cannot be empty (including spaces, carriage returns, line breaks, or other whitespace characters)</source>
        <translation>매크로 이름은 비워 둘 수 없습니다(공백, 줄바꿈 등 공백 문자만으로도 불가)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Failed to modify macro name</source>
        <translation>매크로 이름을 바꾸지 못했습니다</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Failed to delete selected macro</source>
        <translation>선택한 매크로를 삭제하지 못했습니다</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Remapping a blank macro is not supported</source>
        <translation>빈 매크로는 할당할 수 없습니다</translation>
    </message>
    <message>
        <location line="+25"/>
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
        <source>Failed to import macro</source>
        <translation>매크로를 가져오지 못했습니다</translation>
    </message>
    <message>
        <location line="+4"/>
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
        <location filename="../../app/keyremap/MacroModel.cpp" line="+221"/>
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
        <location line="+60"/>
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
    <name>MacroSettingPopup</name>
    <message>
        <location filename="../../UI/Qml/Component/MacroSettingPopup.qml" line="+117"/>
        <source>Macro settings</source>
        <translation>매크로 설정</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>New</source>
        <translation>새로 만들기</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Export</source>
        <translation>내보내기</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Deselect</source>
        <translation>선택 해제</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Import</source>
        <translation>가져오기</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Selected macro will be overwritten after import</source>
        <translation>가져오면 선택한 매크로를 덮어씁니다</translation>
    </message>
    <message>
        <location line="+109"/>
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
        <location line="+24"/>
        <source>Ignore delays</source>
        <translation>지연 무시</translation>
    </message>
    <message>
        <location line="+21"/>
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
        <location filename="../../UI/Qml/MainView.qml" line="+61"/>
        <location line="+53"/>
        <source>Confirm</source>
        <translation>확인</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Upload configuration</source>
        <translation>프로필 업로드</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Upload</source>
        <translation>업로드</translation>
    </message>
    <message>
        <location line="+89"/>
        <source>Add new configuration package</source>
        <translation>새 프로필 추가</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>rename</source>
        <translation>이름 변경</translation>
    </message>
    <message>
        <location line="+3"/>
        <location line="+11"/>
        <source>Delete keyboard configuration</source>
        <translation>키보드 프로필 삭제</translation>
    </message>
    <message>
        <location line="-10"/>
        <location line="+6"/>
        <location line="+9"/>
        <source>Confirm deletion of this configuration file. It will need to be re-added and cannot be recovered</source>
        <translation>이 프로필을 삭제하시겠습니까? 삭제하면 복구할 수 없으며 다시 추가해야 합니다</translation>
    </message>
    <message>
        <location line="-10"/>
        <source>Delete mouse configuration</source>
        <translation>마우스 프로필 삭제</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Cannot delete default configuration</source>
        <translation>기본 프로필은 삭제할 수 없습니다</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Delete game/app configuration</source>
        <translation>게임/앱 프로필 삭제</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>Log out of community account</source>
        <translation>커뮤니티 계정 로그아웃</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Confirm logout from community account; re-login required.</source>
        <translation>커뮤니티 계정에서 로그아웃하시겠습니까? 다시 로그인해야 합니다.</translation>
    </message>
    <message>
        <location line="+80"/>
        <source>Input is empty</source>
        <translation>입력된 내용이 없습니다</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Name cannot be empty</source>
        <translation>이름을 입력하세요</translation>
    </message>
    <message>
        <location line="+26"/>
        <source>Save zoom ratio</source>
        <translation>배율 저장</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Whether to save the zoom ratio</source>
        <translation>현재 배율을 저장하시겠습니까?</translation>
    </message>
    <message>
        <location line="+85"/>
        <source>Delete cloud profile</source>
        <translation>클라우드 프로필 삭제</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Confirm deletion of this cloud profile. It will need to be re-added and cannot be restored.</source>
        <translation>이 클라우드 프로필을 삭제하시겠습니까? 삭제하면 복원할 수 없으며 다시 추가해야 합니다.</translation>
    </message>
    <message>
        <location line="+47"/>
        <location line="+13"/>
        <source>Prompt</source>
        <translation>알림</translation>
    </message>
    <message>
        <location line="-12"/>
        <source>The system has detected multiple communication failures with the device. Please ensure the device is in 2.4G mode and awake.</source>
        <translation>장치와의 통신에 여러 번 실패했습니다. 장치가 2.4G 모드이며 절전 상태가 아닌지 확인하세요.</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+13"/>
        <source>Confrim</source>
        <translation>확인</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Device initialization failed. Please try again later.</source>
        <translation>장치 초기화에 실패했습니다. 잠시 후 다시 시도하세요.</translation>
    </message>
    <message>
        <location line="+26"/>
        <location line="+65"/>
        <location line="+3"/>
        <source>Software updates</source>
        <translation>소프트웨어 업데이트</translation>
    </message>
    <message>
        <location line="-67"/>
        <source>A new version of the program is available. Update now?</source>
        <translation>새 버전이 있습니다. 지금 업데이트하시겠습니까?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Update</source>
        <translation>업데이트</translation>
    </message>
    <message>
        <location line="+33"/>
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
        <location line="+20"/>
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
    <name>ProgressDialog</name>
    <message>
        <location filename="../../UI/Qml/Controls/ProgressDialog.qml" line="+12"/>
        <source>Syncing configuration</source>
        <translation>프로필 동기화 중</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Keep the device connected until the configuration has been transferred.</source>
        <translation>프로필 전송이 완료될 때까지 장치 연결을 유지하세요.</translation>
    </message>
</context>
<context>
    <name>ReadDataHandler</name>
    <message>
        <location filename="../../app/dataengine/KeyboardReaders.cpp" line="+139"/>
        <source>The device did not enter demo mode.</source>
        <translation>장치가 데모 모드로 전환되지 않았습니다.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>The device did not leave demo mode.</source>
        <translation>장치가 데모 모드를 종료하지 않았습니다.</translation>
    </message>
    <message>
        <location line="+46"/>
        <source>The device did not take the WASD shake setting.</source>
        <translation>장치가 WASD 흔들림 설정을 받아들이지 않았습니다.</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>The device did not switch to the profile.</source>
        <translation>장치가 프로필을 전환하지 않았습니다.</translation>
    </message>
    <message>
        <location line="-140"/>
        <source>Failed to read macros</source>
        <translation>매크로를 읽지 못했습니다</translation>
    </message>
    <message>
        <location filename="../../app/dataengine/ProfileRuns.cpp" line="+36"/>
        <source>The device has no settings to read.</source>
        <translation>이 장치에는 읽을 설정이 없습니다.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>The profile holds no settings this device takes.</source>
        <translation>이 프로필에는 이 장치에 적용할 수 있는 설정이 없습니다.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>No device is connected.</source>
        <translation>연결된 장치가 없습니다.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Another profile transfer is in progress.</source>
        <translation>다른 프로필을 전송하는 중입니다.</translation>
    </message>
    <message>
        <location filename="../../app/dataengine/ReadDataHandler.cpp" line="+170"/>
        <location line="+134"/>
        <source>The device changed before the request was served.</source>
        <translation>요청이 처리되기 전에 장치가 바뀌었습니다.</translation>
    </message>
    <message>
        <location line="-117"/>
        <source>The device was disconnected.</source>
        <translation>장치 연결이 끊어졌습니다.</translation>
    </message>
</context>
<context>
    <name>SwitchView</name>
    <message>
        <location filename="../../UI/Qml/Component/SwitchView.qml" line="+128"/>
        <source>No device connected</source>
        <translation>연결된 장치가 없습니다</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Connect a device with its cable or through its receiver. It shows here as soon as it is found.</source>
        <translation>케이블 또는 리시버로 장치를 연결하세요. 장치가 감지되면 바로 여기에 표시됩니다.</translation>
    </message>
    <message>
        <location line="+10"/>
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
        <location filename="../../app/shell/SystemTrayIcon.cpp" line="+30"/>
        <source>Factory Config</source>
        <translation>공장 기본 프로필</translation>
    </message>
</context>
<context>
    <name>TrayIconMenu</name>
    <message>
        <location filename="../../UI/Qml/TrayIconMenu.qml" line="+47"/>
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
    <name>UpdateLogPopup</name>
    <message>
        <location filename="../../UI/Qml/Controls/UpdateLogPopup.qml" line="+21"/>
        <source>New version</source>
        <translation>새 버전</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Loading the update log…</source>
        <translation>업데이트 내역을 불러오는 중…</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Update now</source>
        <translation>지금 업데이트</translation>
    </message>
</context>
<context>
    <name>UserMenuPopup</name>
    <message>
        <location filename="../../UI/Qml/Controls/UserMenuPopup.qml" line="+37"/>
        <source>Change password</source>
        <translation>비밀번호 변경</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bind account</source>
        <translation>계정 연동</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bind WeChat</source>
        <translation>WeChat 연동</translation>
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
    <name>WindowTitleBar</name>
    <message>
        <location filename="../../UI/Qml/Component/WindowTitleBar.qml" line="+63"/>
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
        <location line="+22"/>
        <source>New version</source>
        <translation>새 버전</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>user</source>
        <translation>사용자</translation>
    </message>
    <message>
        <location line="+37"/>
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
