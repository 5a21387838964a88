#pragma once

#include <QPointer>
#include <QString>

class BaseDevice;
class MacroManager;
class MQuickView;
class PromptManager;
class QObject;
class ReadDataHandler;

// The macro editor of a remap page: made with the page's manager as its
// parent, wired to the data engine and published under name while the page
// manager lives. The QML reads null once it is gone.
class MacroPublication
{
public:
    MacroPublication(const QString& name, MQuickView* view, BaseDevice* device, PromptManager* prompt,
                     ReadDataHandler* engine, QObject* owner);
    ~MacroPublication();
    MacroPublication(const MacroPublication&) = delete;
    MacroPublication& operator=(const MacroPublication&) = delete;

    MacroManager* manager() const;

private:
    const QString m_name;
    const QPointer<MQuickView> m_view;
    const QPointer<MacroManager> m_manager;
};
