#pragma once

#include "shell/SettingsPageManager.h"

#include <QVariant>

// The station settings page, with its firmware update.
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
