#pragma once

#include "shell/SettingsPageManager.h"

#include <QVariant>

// The keyboard settings page, with its firmware update.
class KBSetManager : public SettingsPageManager
{
    Q_OBJECT
public:
    KBSetManager(MQuickView* view, DeviceHandler* handler, BaseDevice* device, PromptManager* prompt,
                 LanguageManager* language, QObject* parent = nullptr);

public slots:
    void onKBSetInfo(const QVariantMap& map);

signals:
    void emitGetKBSetInfoList();
};
