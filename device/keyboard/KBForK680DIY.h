#pragma once

#include "KeyBoard.h"

// A keyboard that answers its capability, lighting, key-list and macro reads
// with fixed data and accepts the lighting, key, macro and calibration writes
// without touching the device. No catalogue row or factory rule creates it;
// it is built directly.
class TAVIX_DEVICE_EXPORT KBForK680DIY : public KeyBoard
{
    Q_OBJECT

public:
    // The current-mode block at its own address until the profile is read.
    KBForK680DIY(QString name, QString connectType, QObject* parent = nullptr);

    QVariantMap getSupportParameterInfo() override;
    QVariantMap getCurLightModel() override;
    bool changeCurLightModel(int mode) override;
    QVariantMap getTrendLightModelInfo() override;
    bool updateTrendLightModeInfo(QVariantMap map) override;
    QVariantMap getCustomLightModelInfo() override;
    bool addCustomLightModeInfo(QVariantMap map) override;
    bool updateCustomLightModeInfo(QVariantMap map) override;
    using KeyBoard::getCustomLightModel;
    // One fixed colour per listed key, whatever the slot.
    QVariantMap getCustomLightModel(int slot, QVariantList keys) override;
    bool updateCustomLightMode(QVariantMap map) override;
    bool deleteCustomLighMode(int index) override;
    // Layers 0-3; the last key of layer 0 is a four-position key.
    QVariantMap getKeyInfoList(QVariantList keyIds, int layerID) override;
    bool setKey(QVariantMap request) override;
    bool inCalibration(int mode, bool start, bool save) override;
    bool inMaxDeltaCalib() override;
    bool saveMaxDeltaCalib(QSet<int> keys) override;
    bool inAtiCalib(QVariantMap map) override;
    bool saveAtiCalib(QSet<int> keys) override;
    QVariantMap getMacroInfo() override;
    // The macro map itself, without "code".
    QVariantMap getMacro(int id) override;
    bool setMacro(QVariantMap macro) override;
    bool setMacroName(int id, QString name) override;
    bool deleteMacro(int id) override;

    // The whole current-mode block: "ModelID", "Brightness", "Speed",
    // "Direction", "ColorFlag", "R", "G", "B", each as its low byte.
    virtual bool updateCurLightModel(QVariantMap map);
};
