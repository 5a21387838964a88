#pragma once

#include "shell/SettingsPageManager.h"

#include <QVariant>

// The keyboard settings page, with its firmware update.
// A stand-in until the page is built: what it adds does nothing yet.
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
