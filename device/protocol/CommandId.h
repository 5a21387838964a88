#pragma once

// The ids of the commands in a connection's command table (MessageManager).
// 1000s address the receiver itself, 2000s the device behind it, 4000s base
// stations and their receivers, 5000s headset lighting, 6000s the
// interrupt-mode chips.
namespace CommandId {

constexpr unsigned short ReceiverMode = 1001;
constexpr unsigned short PairingState = 1002;
constexpr unsigned short WorkMode = 1003;
constexpr unsigned short ReadReceiverMemory = 1004;
constexpr unsigned short WriteReceiverMemory = 1005;
constexpr unsigned short CurrentMode = 1008;
constexpr unsigned short ResetReceiver = 1009;
constexpr unsigned short ReceiverFactoryReset = 1010;
constexpr unsigned short ReceiverVersion = 1011;
constexpr unsigned short ReceiverBootLoad = 1012;
constexpr unsigned short ReceiverProductId = 1013;

constexpr unsigned short DeviceWorkMode = 2001;
constexpr unsigned short DeviceVersion = 2003;
constexpr unsigned short ReadDeviceMemory = 2004;
constexpr unsigned short WriteDeviceMemory = 2005;
constexpr unsigned short ResetDevice = 2007;
constexpr unsigned short DeviceBootLoad = 2008;
constexpr unsigned short Battery = 2010;
constexpr unsigned short FactoryReset = 2011;
constexpr unsigned short LightControllerInfo = 2013;
constexpr unsigned short EnterLightController = 2014;
constexpr unsigned short DeleteProfile = 2015;
constexpr unsigned short AddProfile = 2016;
constexpr unsigned short DeleteCustomLight = 2017;
constexpr unsigned short SwitchPairReceiver = 2018;
constexpr unsigned short SetMatrix = 2019;
constexpr unsigned short GetMatrix = 2020;
constexpr unsigned short ClearMatrix = 2021;
constexpr unsigned short ReadRadioMemory = 2022;
constexpr unsigned short WriteRadioMemory = 2023;
constexpr unsigned short EnterAdminMode = 2024;
constexpr unsigned short ExitAdminMode = 2025;
constexpr unsigned short EnterCalibration = 2051;
constexpr unsigned short ExitCalibration = 2052;
constexpr unsigned short EnterMaxDeltaCalibration = 2053;
constexpr unsigned short SaveMaxDeltaCalibration = 2054;
constexpr unsigned short EnterAtiCalibration = 2055;
constexpr unsigned short SaveAtiCalibration = 2056;
constexpr unsigned short EnterDemoMode = 2057;
constexpr unsigned short ExitDemoMode = 2058;
constexpr unsigned short KeyRelease = 2059;
constexpr unsigned short KeyPress = 2060;
constexpr unsigned short SaveKeyCalibration = 2061;
constexpr unsigned short KeyLevel = 2062;
constexpr unsigned short TestMode = 2070;
constexpr unsigned short LightColor = 2071;
constexpr unsigned short RestoreAdminSettings = 2072;

constexpr unsigned short SerialNumber = 3001;

constexpr unsigned short UpdateLightMode = 4001;
constexpr unsigned short LightModeInfo = 4002;
constexpr unsigned short ChangeLightMode = 4003;
constexpr unsigned short CurrentLightMode = 4004;
constexpr unsigned short ScreenData = 4005;
constexpr unsigned short SingleLightModeInfo = 4006;
constexpr unsigned short UpdateSingleLightMode = 4007;
constexpr unsigned short StationVersion = 4008;
constexpr unsigned short StationFactoryReset = 4009;
constexpr unsigned short StationConfig = 4010;
constexpr unsigned short UpdateLogoLightMode = 4011;
constexpr unsigned short LogoLightModeInfo = 4012;
constexpr unsigned short ChangeLogoLightMode = 4013;
constexpr unsigned short CurrentLogoLightMode = 4014;
constexpr unsigned short ChargeLightMode = 4015;
constexpr unsigned short LightModeOnOff = 4016;
constexpr unsigned short SetStationChannel = 4017;
constexpr unsigned short StationChannel = 4018;

constexpr unsigned short SetHeadsetLight = 5001;
constexpr unsigned short HeadsetLight = 5002;

constexpr unsigned short WorkModeInterrupt = 6001;
constexpr unsigned short NormalModeInterrupt = 6002;
constexpr unsigned short FactoryResetInterrupt = 6009;
constexpr unsigned short BatteryInterrupt = 6013;
constexpr unsigned short MouseProductIdInterrupt = 6015;
constexpr unsigned short ReceiverProductIdInterrupt = 6016;
constexpr unsigned short PairingModeInterrupt = 6017;

} // namespace CommandId
