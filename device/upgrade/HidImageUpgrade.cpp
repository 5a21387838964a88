#include "HidImageUpgrade.h"

#include "core/DeviceLog.h"
#include "protocol/BaseProtocol.h"
#include "transport/UHid.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutexLocker>

#include <algorithm>
#include <iterator>
#include <utility>

namespace {

// The longest sleep between two looks at running.
constexpr int PauseStepMs = 20;
// Between the write of a command and the read of its answer.
constexpr int AnswerDelayUs = 2000;

} // namespace

HidImageUpgrade::HidImageUpgrade(QVariantMap deviceInfo, QString connectType, ExchangeErrors errors, QObject* parent)
    : FirmwareUpgrade(std::move(deviceInfo), connectType, parent)
    , m_errors(errors)
{
    // The protocol made later frames its commands by it.
    this->deviceInfo.insert(QStringLiteral("ConnectType"), connectType);
}

HidImageUpgrade::~HidImageUpgrade()
{
    cleanDevice();
}

QByteArray HidImageUpgrade::padded(QByteArray report, int size)
{
    if (report.size() < size)
        report.append(QByteArray(size - report.size(), '\0'));
    return report;
}

bool HidImageUpgrade::initFirmwareUpgrade()
{
    return false;
}

bool HidImageUpgrade::fileTransfer()
{
    return false;
}

QByteArray HidImageUpgrade::readImageFile(const QStringList& suffixes, QString* suffix) const
{
    const QDir folder(imagePaths.value(QStringLiteral("binPath")));
    const QStringList files = folder.exists() ? folder.entryList(QDir::Files | QDir::NoSymLinks) : QStringList();
    QStringList images;
    std::copy_if(files.begin(), files.end(), std::back_inserter(images),
                 [&](const QString& name) { return suffixes.contains(QFileInfo(name).suffix().toUpper()); });
    if (images.size() != 1) {
        qCInfo(lcDevice) << "No single firmware image in" << folder.path();
        return QByteArray();
    }
    QFile file(folder.filePath(images.first()));
    if (!file.open(QIODevice::ReadOnly)) {
        qCInfo(lcDevice) << "文件路径不对或者文件不存在" << file.fileName();
        return QByteArray();
    }
    if (suffix)
        *suffix = QFileInfo(file).suffix().toUpper();
    return file.readAll();
}

bool HidImageUpgrade::hasImage()
{
    if (!image.isEmpty())
        return true;
    fail(1001, QStringLiteral("File error!"));
    return false;
}

bool HidImageUpgrade::pause(int ms)
{
    for (int left = ms; running && left > 0; left -= PauseStepMs)
        msleep(unsigned(std::min(left, PauseStepMs)));
    return running;
}

QVariantMap HidImageUpgrade::findOne(const std::function<QList<QVariant>()>& list, int looks, int pauseMs,
                                     const char* logLine)
{
    for (int look = 1; running; ++look) {
        const QList<QVariant> found = list();
        if (found.size() == 1)
            return found.first().toMap();
        if (look >= looks) {
            qCInfo(lcDevice) << logLine;
            fail(1002, QStringLiteral("getDeviceList error!"));
            break;
        }
        pause(pauseMs);
    }
    return QVariantMap();
}

UHid* HidImageUpgrade::transport()
{
    if (!hid)
        hid = new UHid(nullptr, nullptr, nullptr);
    return hid;
}

bool HidImageUpgrade::open(const QString& path)
{
    devicePath = path;
    if (transport()->openSingleDevice(path))
        return true;
    qCInfo(lcDevice) << "获取沁恒升级设备失败!";
    fail(2004, QStringLiteral("Open WCH Device FAil!"));
    return false;
}

bool HidImageUpgrade::exchange(const QByteArray& report, int replySize)
{
    if (!running)
        return false;
    QByteArray sent = report;
    int written;
    {
        const QMutexLocker locker(&m_hidMutex);
        written = transport()->writeDeviceData(reinterpret_cast<unsigned char*>(sent.data()),
                                               static_cast<unsigned short>(sent.size()));
    }
    if (written < 0) {
        fail(m_errors.writeCode, QLatin1String(m_errors.writeMessage));
        return false;
    }
    if (replySize == 0)
        return true;
    delayMicroseconds(AnswerDelayUs);
    QByteArray answer(replySize, '\0');
    int read;
    {
        const QMutexLocker locker(&m_hidMutex);
        read = hid->readDeviceData(reinterpret_cast<unsigned char*>(answer.data()),
                                   static_cast<unsigned short>(replySize));
    }
    if (read <= 0) {
        fail(m_errors.readCode, QLatin1String(m_errors.readMessage));
        return false;
    }
    replyBuffer = answer;
    return true;
}

void HidImageUpgrade::fail(int code, const QString& message)
{
    qCCritical(lcDevice) << "Firmware upgrade failed:" << code << message;
    running = false;
    m_failed = true;
    emit updateError(code, message);
}

void HidImageUpgrade::progress(qint64 done, qint64 total, double scale, int offset)
{
    emit emitSendUpdateProgress(int(double(done) * 100.0 / double(total) * scale + offset));
}

bool HidImageUpgrade::sendInChunks(int chunkSize, double scale, int progressOffset,
                                   const std::function<bool(int offset, const QByteArray& chunk)>& send)
{
    for (int offset = 0; offset < image.size(); offset += chunkSize) {
        const QByteArray chunk = image.mid(offset, chunkSize);
        if (!send(offset, chunk))
            return false;
        progress(offset + chunk.size(), image.size(), scale, progressOffset);
    }
    return true;
}

void HidImageUpgrade::cleanDevice()
{
    if (hid)
        hid->closeWCHDevice();
    delete std::exchange(protocol, nullptr);
    delete std::exchange(hid, nullptr);
}

void HidImageUpgrade::finish()
{
    cleanDevice();
    running = false;
    emit emitUpdateFinished();
}
