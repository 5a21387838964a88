#pragma once

#include "shell/SettingsPageManager.h"

#include <QVariant>

// The headset settings page, with its firmware update.
// A stand-in until the page is built: what it adds does nothing yet.
class HpSettingsManager : public SettingsPageManager
{
    Q_OBJECT
public:
    HpSettingsManager(MQuickView* view, DeviceHandler* handler, BaseDevice* device, LanguageManager* language,
                      PromptManager* prompt, QObject* parent = nullptr);

public slots:
    void onHpSetInfo(const QVariantMap& map);

signals:
    void emitGetHpSetInfoList();
};
