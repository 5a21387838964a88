#pragma once

#include "keyremap/MacroPublication.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>

class BaseDevice;
class MacroManager;
class MQuickView;
class PromptManager;
class ReadDataHandler;

// The mouse button remap page: the button assignments and the macro list.
class MSRemapManager : public QObject
{
    Q_OBJECT
public:
    MSRemapManager(MQuickView* view, BaseDevice* device, PromptManager* prompt, ReadDataHandler* engine,
                   const QString& deviceName, QObject* parent = nullptr);

    // The page's macro editor, published as "ms_macro_manager".
    MacroManager* macroManager() const { return m_macros.manager(); }

public slots:
    void slot_KeyInfoListChanged(const QVariantMap& map);
    void slot_macroInfoListChanged(const QVariantMap& map);
    void onScaleFactorChanged(float scaleFactor);

signals:
    void sig_getKeyInfoList(QVariantList keyList, int layerId);
    void sig_getMacroInfoList();

private:
    const QPointer<MQuickView> m_view;
    const QPointer<BaseDevice> m_device;
    const QPointer<PromptManager> m_prompt;
    const QPointer<ReadDataHandler> m_engine;
    const QString m_deviceName;
    const MacroPublication m_macros;
};
