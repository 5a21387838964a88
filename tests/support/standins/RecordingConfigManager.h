#pragma once

#include "profiles/KbConfigManager.h"

#include <QList>
#include <QPair>

// The keyboard translator that also keeps every setting a page stored, in
// order, each store being one save of the device's file:
//
//     auto* config = new RecordingConfigManager("Morvi HE87");
//     PointerCenter::instance().setConfigManager(config);
//     ... edit on the page ...
//     QCOMPARE(config->storedUnder("TriggerTravel").size(), 2);
class RecordingConfigManager : public KbConfigManager
{
public:
    explicit RecordingConfigManager(const QString& deviceName, QObject* parent = nullptr);

    void setDeviceContext(const QString& key, const QVariantMap& value) override;

    QList<QPair<QString, QVariantMap>> stores() const { return m_stores; }
    // The maps stored under key, oldest first.
    QList<QVariantMap> storedUnder(const QString& key) const;
    void clearStores() { m_stores.clear(); }

private:
    QList<QPair<QString, QVariantMap>> m_stores;
};
