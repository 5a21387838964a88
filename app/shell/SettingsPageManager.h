#pragma once

#include "shell/firmware/FirmwareUpdateFlow.h"
#include "shell/firmware/FirmwareUpdatePage.h"

#include <QJsonObject>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QVariantMap>

#include <functional>
#include <vector>

class BaseDevice;
class DeviceHandler;
class LanguageManager;
class MQuickView;
class ProductColorModel;
class PromptManager;

// What the settings page of every device kind stands on: the view, the
// discovery thread, the device, toasts and the language, and the firmware
// update flow those pages share. A page that offers the update implements
// FirmwareUpdatePage (its server folders, versions and connection) and
// hands itself to holdUpdateFlow(); the operations and signals below are
// the flow's, for the page's QML, and do nothing on a page without it.
class SettingsPageManager : public QObject
{
    Q_OBJECT
    // Whether the page shows the settings its device holds per
    // configuration: only once every one it shows was read in the
    // configuration the device object is in, none shown while one is not.
    Q_PROPERTY(bool showsValues READ showsValues NOTIFY showsValuesChanged)
    // While the settings do not show: the word of the read that left one
    // unread, in English, marked in the context of ShownValues.qml, which
    // translates it as it shows it and so follows a language change; empty
    // while they are being read.
    Q_PROPERTY(QString hiddenValuesNote READ hiddenValuesNote NOTIFY hiddenValuesNoteChanged)
public:
    SettingsPageManager(MQuickView* view, DeviceHandler* handler, BaseDevice* device, PromptManager* prompt,
                        LanguageManager* language, QObject* parent = nullptr);

    FirmwareUpdateFlow* updateFlow() const { return m_updateFlow; }
    // A firmware download or upgrade runs.
    bool updating() const { return m_updateFlow && m_updateFlow->busy(); }

    // "Update" on the firmware panel, and the device list for a forced
    // upgrade.
    Q_INVOKABLE void getRemoteFWVersion();
    // "Update" on the receiver panel.
    Q_INVOKABLE void getRemoteDongleVersion();
    // "Update now" in either update dialog.
    Q_INVOKABLE void downloadFWUpgradeFile();
    Q_INVOKABLE void downloadDongleUpgradeFile();
    Q_INVOKABLE void openFirmwareUpdateLogPopup();
    Q_INVOKABLE void openDongleUpdateLogPopup();
    Q_INVOKABLE void noUpdatingPop();

    bool showsValues() const { return m_showsValues; }
    QString hiddenValuesNote() const { return m_hiddenValuesNote; }
    // The window names the configuration the device object is in: the
    // settings held, read in another one, show no more until its own are
    // read.
    Q_INVOKABLE void configurationShown();

signals:
    void firmwareUpdateLogCleared();
    void firmwareUpdateLogPopupOpened();
    void firmwareUpdateLogAppended(QString str);
    void dongleUpdateLogCleared();
    void dongleUpdateLogPopupOpened();
    void dongleUpdateLogAppended(QString str);
    void lowFwVersionTip();
    void needWiredTip();
    void lastFwVersionTip();
    void noFwVersionTip();
    void updateError();
    void progressNum(int num);
    void showsValuesChanged();
    void hiddenValuesNoteChanged();

protected:
    // Once, from the page's constructor.
    void holdUpdateFlow(FirmwareUpdatePage* page,
                        const FirmwareUpdateFlow::Options& options = FirmwareUpdateFlow::Options());

    // The model's profile among the resources; false when it cannot be
    // read.
    static bool readDeviceProfile(const QString& deviceName, QJsonObject& profile);
    // Replaces the rows of model with the product colours of the model's
    // profile; false, and the rows kept, when the profile cannot be read.
    bool loadProductColors(ProductColorModel* model, const QString& deviceName) const;
    // The product colour kept in the settings for the model; the first
    // colour, which the pictures show until one is chosen, when none is
    // kept. 0 without settings.
    int storedProdColorType(const QString& deviceName) const;
    void storeProdColorType(const QString& deviceName, int colorType) const;
    // A setting the page takes from the data engine's answer, under its key:
    // whether the page offers it, and how it shows.
    struct ReadSetting
    {
        QString key;
        bool offered;
        std::function<void(int value)> show;
    };
    // The data engine answered the settings of the configuration the device
    // object is in (it drops an answer read where the object is no more),
    // those it could read: each setting the answer holds shows, and the page
    // shows its settings once each one it offers was read there, by this
    // answer or an earlier one.
    void configurationValuesRead(const QVariantMap& answer, const std::vector<ReadSetting>& settings);

    const QPointer<MQuickView> m_view;
    const QPointer<DeviceHandler> m_handler;
    const QPointer<BaseDevice> m_device;
    const QPointer<PromptManager> m_prompt;
    const QPointer<LanguageManager> m_language;

private:
    void setShowsValues(bool shows, const char* note);

    FirmwareUpdateFlow* m_updateFlow = nullptr;
    // The device object's entry count where the settings held were read;
    // 0: none read.
    quint64 m_valuesEntry = 0;
    // The keys of the settings read there.
    QSet<QString> m_valuesRead;
    bool m_showsValues = true;
    QString m_hiddenValuesNote;
};
