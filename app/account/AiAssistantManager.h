#pragma once

#include "shell/http/HttpDownload.h"

#include <QObject>
#include <QString>

// The assistant launcher ("ai_assistant_manager"), owned by the device list:
// whether the separate assistant application is installed (the desktop has
// a handler for its URL scheme), opening it, and downloading its installer
// from the assistant server, which the desktop then opens. The installer is
// never run by the program itself.
class AiAssistantManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool installed READ installed WRITE setInstalled NOTIFY installedChanged)
    Q_PROPERTY(int progressValue READ progressValue WRITE setProgressValue NOTIFY progressValueChanged)
    Q_PROPERTY(int progressMaxValue READ progressMaxValue WRITE setProgressMaxValue NOTIFY progressMaxValueChanged)
public:
    static constexpr const char* AppName = "AI助手";
    static constexpr const char* Scheme = "tavix-ai-assistant";
    static constexpr const char* OpenAddress = "tavix-ai-assistant://open";
    // The platform word of the installer request.
    static constexpr const char* Platform = "macos";

    explicit AiAssistantManager(QObject* parent = nullptr);

    bool installed() const { return m_installed; }
    void setInstalled(bool installed);
    int progressValue() const { return m_progressValue; }
    void setProgressValue(int value);
    int progressMaxValue() const { return m_progressMaxValue; }
    void setProgressMaxValue(int value);

    // Asks the desktop; installed follows when it answered.
    void isAiAssistantInstalled();
    // The installer's address for this processor, empty when there is none.
    QString getAiAssistantUrl();
    Q_INVOKABLE void openAiAssistant();
    Q_INVOKABLE void downloadAiAssistant();
    Q_INVOKABLE void cancelDownloadAiAssistant();

    // The processor word of an architecture name, empty when it has none.
    static QString processorWord(const QString& architecture);
    // The assistant server and the processor; the real ones unless a test
    // chose others (empty restores them).
    static void setServerForTests(const QString& baseUrl);
    static void setArchitectureForTests(const QString& architecture);

signals:
    void installedChanged();
    void progressValueChanged();
    void progressMaxValueChanged();
    void downloadError();
    void downloadSuccessed();

public slots:
    void slot_Progress(qlonglong bytesRead, qlonglong totalBytes);
    void slot_SortFinished();

private:
    // An installer address the launcher fetches: https from the assistant
    // server's host, with a safe file name.
    bool isAcceptedInstaller(const QString& address) const;
    // A download that cannot start or that broke off: the title bar leaves
    // its progress, and a toast says so.
    void failDownload();

    HttpDownload m_downloader;
    bool m_installed = false;
    int m_progressValue = 0;
    int m_progressMaxValue = 0;
};
