#pragma once

#include "mouse/FactoryConfigMouse.h"

// Mice on a Realtek chip: the mouse base's memory map and version, one
// factory configuration that cannot be edited, and single-bank macros.
class TAVIX_DEVICE_EXPORT MouseForRealtek : public FactoryConfigMouse
{
    Q_OBJECT

public:
    MouseForRealtek(QString name, QString connectType, QObject* parent = nullptr);

    bool addConfigInfo(QVariantMap map) override;
    bool setConfigName(int index, QString name) override;
    bool deleteConfigInfo(int index) override;
    // A few models have three silent heights in place of eleven.
    QVariantMap getSupportParameterInfo() override;

private:
    // Decided by the whole name given at construction.
    const bool m_threeSilentHeights;
};
