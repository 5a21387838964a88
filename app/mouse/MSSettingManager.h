#pragma once

#include "shell/SettingsPageManager.h"

#include <QVariant>

// The mouse settings page, with its firmware update.
// A stand-in until the page is built: what it adds does nothing yet.
class MSSettingManager : public SettingsPageManager
{
    Q_OBJECT
public:
    MSSettingManager(MQuickView* view, DeviceHandler* handler, BaseDevice* device, PromptManager* prompt,
                     LanguageManager* language, QObject* parent = nullptr);

    Q_INVOKABLE void getRemoteFWVersion();

public slots:
    void onMsSetInfo(const QVariantMap& map);

signals:
    void emitGetMsSetInfoList();
};
