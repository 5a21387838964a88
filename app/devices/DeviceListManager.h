#pragma once

#include "DeviceHandler.h"
#include "DeviceManager.h"
#include "DevicePairManager.h"
#include "settings/ConfigureManager.h"
#include "shell/models/DeviceModel.h"

#include <QObject>
#include <QPointer>
#include <QVariantMap>

class LanguageManager;
class MQuickView;
class PromptManager;

// The home page's controller ("device_list_HL"): the device list model that
// the home page and the tray show, and the page managers it publishes for
// the QML (the device page, the configurations page and receiver pairing).
// It forwards the notices the listed devices give of changes they made by
// themselves, and the main view's scale to the pages.
class DeviceListManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(DeviceModel* deviceModel READ deviceModel NOTIFY deviceModelChanged)
    Q_PROPERTY(int currentIndex READ currentIndex WRITE setCurrentIndex NOTIFY currentIndexChanged)
    Q_PROPERTY(QString productSeries READ productSeries WRITE setProductSeries NOTIFY productSeriesChanged)
    Q_PROPERTY(int configType READ configType WRITE setConfigType NOTIFY configTypeChanged)
public:
    DeviceListManager(MQuickView* view, PromptManager* promptManager, LanguageManager* languageManager,
                      QObject* parent = nullptr);
    ~DeviceListManager() override;

    // Null once the model is gone.
    DeviceModel* deviceModel() const { return m_deviceModel; }
    ConfigureManager* configureManager() const { return m_configureManager; }
    DeviceManager* deviceManager() const { return m_deviceManager; }
    DevicePairManager* pairManager() const { return m_pairManager; }
    DeviceHandler* deviceHandler() const { return m_deviceHandler; }

    int currentIndex() const { return m_currentIndex; }
    void setCurrentIndex(int index);
    QString productSeries() const { return m_productSeries; }
    void setProductSeries(const QString& series);
    int configType() const { return m_configType; }
    void setConfigType(int type);

    // From the model's device profile: {"productSeries": its edition word,
    // "configType": its configuration scheme}; empty when the profile cannot
    // be used.
    Q_INVOKABLE QVariantMap loadDeviceParams(const QString& deviceName) const;
    // The same for the row at currentIndex, into productSeries and
    // configType; a model without a usable profile is one of the ordinary
    // editions without a scheme. Outside the rows nothing happens.
    Q_INVOKABLE void loadDeviceParams();
    // The base name of the model's pictures; the model name itself when the
    // profile cannot be used, empty when it names no picture.
    Q_INVOKABLE QString getDeviceImg(const QString& deviceName) const;

    // Whether discovery lists a device connected several ways once (the
    // receiver pairing page wants every connection).
    Q_INVOKABLE void setIsFilterDevices(bool isFilterDevices) { m_deviceHandler->setIsFilterDevices(isFilterDevices); }
    // Writes each listed device's current configuration into its row; the
    // list holds devices once discovery runs.
    Q_INVOKABLE void initCurConfig() { }

signals:
    void deviceModelChanged();
    void deviceListChanged();
    void deviceDisconnection();
    void scaleFactorChanged(float scaleFactor);
    void currentIndexChanged();
    void trayDeviceInfo(DeviceDataInfo dataInfo);
    void productSeriesChanged();
    void configTypeChanged();
    // A device switched, by itself, its configuration, rapid-trigger
    // setting, DPI or report rate.
    void emitConfigChange(QVariantMap map);
    void rtChanged(QVariantMap map);
    void emitDpiChange(QVariantMap map);
    void emitReturnRateChange(QVariantMap map);

private:
    void publish();

    const QPointer<MQuickView> m_view;
    const QPointer<PromptManager> m_promptManager;
    const QPointer<LanguageManager> m_languageManager;
    QPointer<DeviceModel> m_deviceModel;
    QPointer<ConfigureManager> m_configureManager;
    QPointer<DeviceManager> m_deviceManager;
    QPointer<DevicePairManager> m_pairManager;
    DeviceHandler* m_deviceHandler = nullptr;
    int m_currentIndex = -1;
    QString m_productSeries;
    int m_configType = 0;
};
