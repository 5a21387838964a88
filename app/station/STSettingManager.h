#pragma once

#include "shell/SettingsPageManager.h"

#include <QVariant>

// The station settings page, with its firmware update.
// A stand-in until the page is built: what it adds does nothing yet.
class STSettingManager : public SettingsPageManager
{
    Q_OBJECT
public:
    STSettingManager(MQuickView* view, DeviceHandler* handler, BaseDevice* device, PromptManager* prompt,
                     LanguageManager* language, QObject* parent = nullptr);

public slots:
    void onStSetInfo(const QVariantMap& map);

signals:
    void emitGetStSetInfoList();
};
