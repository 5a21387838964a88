#pragma once

#include "keyremap/MacroPublication.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>

class BaseDevice;
class MacroManager;
class KBServiceManager;
class MQuickView;
class PromptManager;
class ReadDataHandler;

// The keyboard remap page: the key assignments of the open keyboard, its
// roller keys, macros and layered configurations, shown on the on-screen
// keyboard of the service.
class KBRemapManager : public QObject
{
    Q_OBJECT
public:
    KBRemapManager(MQuickView* view, KBServiceManager* service, BaseDevice* device, PromptManager* prompt,
                   ReadDataHandler* engine, const QString& deviceName, QObject* parent = nullptr);

    // The page's macro editor, published as "kb_macro_manager".
    MacroManager* macroManager() const { return m_macros.manager(); }

public slots:
    void onKeyInfoList(const QVariantMap& map);
    void onKeyRollerInfoList(const QVariantMap& map);
    void onMacroInfoList(const QVariantMap& map);
    void onConfigInfoList(const QVariantMap& map);
    void onScaleFactorChanged(float scaleFactor);
    void onEmitCustomChange(const QVariantMap& map);

signals:
    void emitGetKeyInfoList(QVariantList keyList, int layerId);
    void emitGetKeyRollerInfoList();
    void emitGetMacroInfoList();
    void emitGetConfigInfoList();

private:
    const QPointer<MQuickView> m_view;
    const QPointer<KBServiceManager> m_service;
    const QPointer<BaseDevice> m_device;
    const QPointer<PromptManager> m_prompt;
    const QPointer<ReadDataHandler> m_engine;
    const QString m_deviceName;
    const MacroPublication m_macros;
};
