#pragma once

#include "FuzzSupport.h"

// The entries of the fuzz targets, by the parser they feed.
namespace FuzzTargets {

void mouseKeyRecord(const QByteArray& bytes);
void keyboardKeyRecord(const QByteArray& bytes);
void mouseDpiRecord(const QByteArray& bytes);
void macroImage(const QByteArray& bytes);
void triggerAndName(const QByteArray& bytes);

// The unsolicited reports of one device class (its registry key).
void reports(const char* deviceClass, const QByteArray& bytes);

void deviceReplies(const QByteArray& bytes);
// The device-memory readers without a target of their own above.
void sensorDiagnostics(const QByteArray& bytes);
void customLightKeys(const QByteArray& bytes);
void dpiKeyList(const QByteArray& bytes);
void multiMacros(const QByteArray& bytes);
void keyLevel(const QByteArray& bytes);
void deviceMatrix(const QByteArray& bytes);
void frameReplies(const QByteArray& bytes);

void bleNotifications(const QByteArray& bytes);
void slipFrames(const QByteArray& bytes);
void smpLines(const QByteArray& bytes);
void smpAnswers(const QByteArray& bytes);
void mcubootImage(const QByteArray& bytes);

void settingsFile(const QByteArray& bytes);
void configurationFile(const QByteArray& bytes);
void macroFile(const QByteArray& bytes);
void deviceProfile(const QByteArray& bytes);
void firmwareArchive(const QByteArray& bytes);
void nearlinkPackage(const QByteArray& bytes);
void cmediaFile(const QByteArray& bytes);
void cmediaReplies(const QByteArray& bytes);
void telinkOtaImage(const QByteArray& bytes);
void ch585HexImage(const QByteArray& bytes);
void aiToolList(const QByteArray& bytes);
void bindingFile(const QByteArray& bytes);

void advertisementList(const QByteArray& bytes);
void accountReply(const QByteArray& bytes);
void wechatPage(const QByteArray& bytes);
void desktopEntry(const QByteArray& bytes);
void versionFile(const QByteArray& bytes);
void updateLog(const QByteArray& bytes);
void softwareUpdateAnswer(const QByteArray& bytes);
void softwareUpdateLog(const QByteArray& bytes);
void maintenanceToolOutput(const QByteArray& bytes);
void cloudProfileList(const QByteArray& bytes);

void secureDfuAnswers(const QByteArray& bytes);
void cfuPackage(const QByteArray& bytes);
void payloadRecords(const QByteArray& bytes);

void factoryStationText(const QByteArray& bytes);

} // namespace FuzzTargets
