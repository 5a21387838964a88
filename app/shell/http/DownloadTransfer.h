#pragma once

#include <QNetworkRequest>
#include <QObject>
#include <QPointer>

#include <memory>

class QNetworkReply;
class QSaveFile;
class WebAccess;

// One GET streamed into a file that appears under its final name only when
// the whole answer arrived with a 2xx status. Until then the bytes go to a
// temporary file beside it; a failed or cancelled transfer removes that and
// leaves whatever was at the final name untouched.
class DownloadTransfer : public QObject
{
    Q_OBJECT
public:
    enum Outcome { Saved, Failed, Cancelled };
    Q_ENUM(Outcome)

    explicit DownloadTransfer(QObject* parent = nullptr);
    ~DownloadTransfer() override;

    // False, with nothing sent, when the temporary file cannot be created
    // (the folder of filePath must exist).
    bool start(WebAccess& access, QNetworkRequest request, const QString& filePath);
    // Ends with finished(Cancelled).
    void cancel();
    // Ends at once and quietly: no signal, no file.
    void abandon();
    bool isRunning() const { return !m_reply.isNull(); }
    QString filePath() const { return m_filePath; }

signals:
    void progress(qint64 received, qint64 total);
    void finished(DownloadTransfer::Outcome outcome);

private:
    void onReadyRead();
    void onFinished();
    Outcome conclude(QNetworkReply* reply);

    QPointer<QNetworkReply> m_reply;
    std::unique_ptr<QSaveFile> m_file;
    QString m_filePath;
    bool m_cancelled = false;
};
