// The C-Media headset upgrader: the FOT file it loads, and the chip's
// reply frames (information lists, parameters, status notices) that drive
// its block transfer.

#include "FuzzTargets.h"

#include "SimCmediaChip.h"
#include "SimHidBackend.h"

#include "upgrade/FirmwareUpgradeCmedia.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

constexpr int ReadSize = 65;
constexpr int LargestFile = 16384;
const QString ChipPath = QStringLiteral("/dev/hidraw-fuzz-cmedia");

QString writtenFile(const QTemporaryDir& folder, const QByteArray& bytes)
{
    const QString path = folder.filePath(QStringLiteral("fw.fot"));
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
    return path;
}

} // namespace

namespace FuzzTargets {

// The bytes as a FOT file.
void cmediaFile(const QByteArray& bytes)
{
    QTemporaryDir folder;
    FirmwareUpgradeCmedia upgrader({}, QStringLiteral("wired"));
    const QVariantMap loaded = upgrader.loadOtaFile(writtenFile(folder, bytes));
    const bool accepted = loaded.value(QStringLiteral("code")).toString() == QLatin1String("1");
    Fuzz::check(accepted == (bytes.size() >= 52), "a FOT file loads exactly when it holds the GUID");
    Fuzz::check(upgrader.progress() == 0, "nothing is sent by loading");
}

// [file size, 16 bits] then reads of up to 65 bytes as the chip sends them:
// the upgrader, connected to a chip that answers nothing itself, handles
// each read as it arrives.
void cmediaReplies(const QByteArray& bytes)
{
    // The chip's interface takes every report and answers nothing itself.
    SimHidBackend backend;
    backend.plug(SimCmediaChip::identity(0, ChipPath));
    Fuzz::Input input(bytes);
    const int size = 52 + (input.byte() << 8 | input.byte()) % LargestFile;
    static const QByteArray pattern = [] {
        QByteArray bytes(52 + LargestFile, '\0');
        for (int i = 0; i < bytes.size(); ++i)
            bytes[i] = char(i * 13);
        return bytes;
    }();
    QTemporaryDir folder;
    FirmwareUpgradeCmedia upgrader({}, QStringLiteral("wired"));
    upgrader.loadOtaFile(writtenFile(folder, pattern.left(size)));
    upgrader.connectDevice();
    while (!input.atEnd()) {
        const QByteArray frame = FirmwareUpgradeCmedia::normalizedFrame(input.take(ReadSize));
        if (!frame.isEmpty())
            upgrader.handleIncomingReport(frame);
        Fuzz::check(upgrader.progress() >= 0 && upgrader.progress() <= 100, "progress stays within the file");
    }
}

} // namespace FuzzTargets
