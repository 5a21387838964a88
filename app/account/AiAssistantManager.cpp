#include "AiAssistantManager.h"

#include "AccountTiming.h"
#include "AppLauncher.h"
#include "shell/AssignIfChanged.h"
#include "shell/BuildConstants.h"
#include "shell/PointerCenter.h"
#include "shell/PromptManager.h"
#include "shell/SafeName.h"
#include "shell/http/HttpPolicy.h"
#include "shell/http/HttpServerSyncHandler.h"

#include <QDateTime>
#include <QDebug>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkRequest>
#include <QSysInfo>
#include <QTimer>
#include <QUrl>

namespace {

QString assistantServerOverride;
QString architectureOverride;

QString server()
{
    return assistantServerOverride.isEmpty() ? AISortwareUrl : assistantServerOverride;
}

QString architecture()
{
    return architectureOverride.isEmpty() ? QSysInfo::currentCpuArchitecture() : architectureOverride;
}

// The installer's name: the address's last path segment, decoded only
// once it was cut off, so an encoded "/" stays inside the name.
QString installerName(const QUrl& url)
{
    const QString path = url.path(QUrl::FullyEncoded);
    return QUrl::fromPercentEncoding(path.mid(path.lastIndexOf(QLatin1Char('/')) + 1).toUtf8());
}

struct ProcessorRow
{
    const char* architecture;
    const char* word;
};

constexpr int ToastMs = 3000;

constexpr ProcessorRow ProcessorWords[] = {
    {"x86_64", "x64"}, {"amd64", "x64"}, {"i386", "x86"}, {"i686", "x86"}, {"aarch64", "arm64"},
};

} // namespace

AiAssistantManager::AiAssistantManager(QObject* parent)
    : QObject(parent)
{
    connect(&m_downloader, &HttpDownload::sig_SaveProcess, this, &AiAssistantManager::slot_Progress);
    connect(&m_downloader, &HttpDownload::sig_SortFinished, this, &AiAssistantManager::slot_SortFinished);
    connect(&m_downloader, &HttpDownload::sig_DownloadError, this, &AiAssistantManager::failDownload);
    QTimer::singleShot(AccountTiming::current().assistantCheckDelayMs, this,
                       &AiAssistantManager::isAiAssistantInstalled);
}

void AiAssistantManager::setServerForTests(const QString& baseUrl)
{
    assistantServerOverride = baseUrl;
}

void AiAssistantManager::setArchitectureForTests(const QString& architecture)
{
    architectureOverride = architecture;
}

void AiAssistantManager::setInstalled(bool installed)
{
    if (assignIfChanged(m_installed, installed))
        emit installedChanged();
}

void AiAssistantManager::setProgressValue(int value)
{
    m_progressValue = value;
    emit progressValueChanged();
}

void AiAssistantManager::setProgressMaxValue(int value)
{
    m_progressMaxValue = value;
    emit progressMaxValueChanged();
}

void AiAssistantManager::isAiAssistantInstalled()
{
    AppLauncher::current().findSchemeHandler(QString::fromLatin1(Scheme), this,
                                             [this](bool found) { setInstalled(found); });
}

void AiAssistantManager::openAiAssistant()
{
    if (AppLauncher::current().openUrl(QUrl(QString::fromLatin1(OpenAddress))))
        return;
    if (PromptManager* prompt = PointerCenter::instance().getPromptManager())
        prompt->showPromptPopup(QStringLiteral("error"), tr("Failed to open AI assistant"), ToastMs);
}

QString AiAssistantManager::processorWord(const QString& architecture)
{
    for (const ProcessorRow& row : ProcessorWords) {
        if (architecture == QLatin1String(row.architecture))
            return QString::fromLatin1(row.word);
    }
    return architecture.startsWith(QLatin1String("arm")) ? QStringLiteral("arm64") : QString();
}

QString AiAssistantManager::getAiAssistantUrl()
{
    const QString word = processorWord(architecture());
    if (word.isEmpty())
        return QString();
    QNetworkRequest request(QUrl(server() + QStringLiteral("v1/update/latestAiOffice/") + QLatin1String(Platform)
                                 + QLatin1Char('/') + word + QStringLiteral("?t=")
                                 + QString::number(QDateTime::currentMSecsSinceEpoch())));
    request.setRawHeader("lang", "zh");
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json;charset=UTF-8"));
    qDebug().noquote() << "Final verify URL:" << HttpPolicy::loggable(request.url());
    const QPointer<AiAssistantManager> alive(this);
    const HttpServerSyncHandler::Result result =
        HttpServerSyncHandler::get(request, AccountTiming::current().requestTimeoutMs);
    if (!alive)
        return QString();
    if (!result.first) {
        qCritical().noquote() << "Failed to get AiAssistantUrl. Error:" << QString::fromUtf8(result.second);
        return QString();
    }
    QJsonParseError error;
    const QJsonObject reply = QJsonDocument::fromJson(result.second, &error).object();
    if (error.error != QJsonParseError::NoError) {
        qCritical().noquote() << "JSON parse error:" << error.errorString();
        return QString();
    }
    const int code = reply.value(QStringLiteral("code")).toInt();
    if (code != 200) {
        qCritical().noquote() << "Failed to get AiAssistantUrl. code: " << code
                              << " msg: " << reply.value(QStringLiteral("msg")).toString();
        return QString();
    }
    qDebug().noquote() << "Successed to get AiAssitantUrl.";
    return reply.value(QStringLiteral("data")).toString();
}

bool AiAssistantManager::isAcceptedInstaller(const QString& address) const
{
    const QUrl url = QUrl::fromUserInput(address);
    // The server sends no digest: the checked connection is all that
    // vouches for the program the desktop is asked to open.
    if (url.scheme() != QLatin1String("https")) {
        qCritical().noquote() << "AiAssistantManager: refused an installer address that is not https:"
                              << HttpPolicy::loggable(url);
        return false;
    }
    if (url.host() != QUrl(server()).host()) {
        qCritical().noquote() << "AiAssistantManager: refused an installer that is not from the assistant server:"
                              << HttpPolicy::loggable(url);
        return false;
    }
    if (!isSafePathName(installerName(url))) {
        qCritical().noquote() << "AiAssistantManager: refused the installer's file name" << installerName(url);
        return false;
    }
    return true;
}

void AiAssistantManager::downloadAiAssistant()
{
    const QString address = getAiAssistantUrl();
    if (address.isEmpty() || !isAcceptedInstaller(address) || !m_downloader.downloadFile(address, AISortwarePath))
        failDownload();
}

void AiAssistantManager::failDownload()
{
    emit downloadError();
    if (PromptManager* prompt = PointerCenter::instance().getPromptManager())
        prompt->showPromptPopup(QStringLiteral("error"), tr("Failed to download AI assistant"), ToastMs);
}

void AiAssistantManager::cancelDownloadAiAssistant()
{
    m_downloader.cancelDownload();
}

void AiAssistantManager::slot_Progress(qlonglong bytesRead, qlonglong totalBytes)
{
    setProgressValue(static_cast<int>(bytesRead));
    setProgressMaxValue(static_cast<int>(totalBytes));
    qDebug().noquote() << "m_progressValue: " << m_progressValue << " m_progressMaxValue: " << m_progressMaxValue;
}

void AiAssistantManager::slot_SortFinished()
{
    // A failed download reports its own error; a cancelled one ends the
    // same way, so the control leaves its progress page.
    if (m_downloader.lastOutcome() != DownloadTransfer::Saved) {
        if (m_downloader.lastOutcome() == DownloadTransfer::Cancelled)
            emit downloadError();
        return;
    }
    emit downloadSuccessed();
    setInstalled(true);
    const QString installer = m_downloader.localFilePath();
    if (!AppLauncher::current().openFile(installer))
        qCritical().noquote() << "Start program error (macOS):" << installer;
}
