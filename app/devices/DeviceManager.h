#pragma once

#include <QObject>
#include <QPointer>
#include <QStringList>

class LanguageManager;
class MQuickView;
class PromptManager;

// The device page ("device_manager_HL"): which page of the open device
// shows, and the notices the main window turns into dialogs.
class DeviceManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int pageIndex READ pageIndex WRITE setPageIndex NOTIFY pageIndexChanged)
public:
    // The page index while the home page shows.
    static constexpr int HomePage = -1;
    // The page managers an open device's page publishes under these names.
    static const QStringList PageManagerNames;

    DeviceManager(MQuickView* view, PromptManager* promptManager, LanguageManager* languageManager,
                  QObject* parent = nullptr);

    int pageIndex() const { return m_pageIndex; }
    void setPageIndex(int index);

signals:
    void pageIndexChanged();
    void scaleFactorChanged(float scaleFactor);
    // Percent of a whole-profile read or write; 100 at the end.
    void progressChanged(int progress);
    void emitFailNumber(int failNumber);
    void communicationFailure();
    void initFailed();

private:
    const QPointer<MQuickView> m_view;
    const QPointer<PromptManager> m_promptManager;
    const QPointer<LanguageManager> m_languageManager;
    int m_pageIndex = 0;
};
