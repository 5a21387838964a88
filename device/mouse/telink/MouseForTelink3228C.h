#pragma once

#include "mouse/Mouse.h"

#include <functional>
#include <optional>

// The mouse on a Telink 3228C chip. It keeps nothing in device memory that
// this class knows: it only reports its battery, through three interrupt
// commands whose answers come as input reports with id 4 (work mode, the
// battery, normal mode). Its other operations are refused unsent: the
// setters answer false, the getters code "0".
class TAVIX_DEVICE_EXPORT MouseForTelink3228C : public Mouse
{
    Q_OBJECT

public:
    MouseForTelink3228C(QString name, QString connectType, QObject* parent = nullptr);

    // Work mode, the battery, then normal mode again whatever the battery
    // answered; emitBattreyChange and emitCustomChange on success.
    bool getElectricity() override;
    bool setWorkMode();
    bool setNormalWork();

    bool resDefaultSet() override;
    bool setDPIListInfo(QVariantMap map) override;
    bool setCurDPIGear(int level) override;
    bool setKey(QVariantMap map) override;
    QVariantMap getFWVersion() override;
    QVariantMap getSupportParaInfo() override;
    QVariantMap getSupportParameterInfo() override;
    QVariantMap getDPIListInfo() override;
    QVariantMap getCurDPIGear() override;
    QVariantMap getDPISupportInfo() override;
    QVariantMap getBleDPISupportInfo() override;
    QVariantMap getKeyInfoList(QVariantList keyIds, int layer) override;
    QVariantMap getKeySupportInfo() override;

private:
    // Sends one command with the reply hand-off armed for id 4 and waits for
    // the answer: the reply when its bytes 1 and 3 are command and check,
    // none otherwise; each outcome logged under name.
    std::optional<QByteArray> exchange(const char* name, unsigned char command, unsigned char check,
                                       const std::function<bool()>& send);
};
