#include "DfuImageLoader.h"

#include "NearLinkLog.h"

#include <QDir>
#include <QFile>
#include <QtEndian>

#include <cstdio>
#include <limits>

namespace {

constexpr char StandardInput[] = "-";
constexpr qint64 StdinBlock = 65536;
// Reads happen in pieces of at most this many bytes.
constexpr qint64 ReadPiece = 0x7FFFF000;
constexpr qint64 MaxImageSize = std::numeric_limits<int>::max() - 64;
constexpr qint64 SuffixSize = 16;
constexpr qint64 MinPrefixFile = 8;
constexpr int FirstPrefixLength = 8;
constexpr int SecondPrefixLength = 16;

void reset(dfu_file& file)
{
    const QByteArray name = file.name;
    file = dfu_file();
    file.name = name;
}

QByteArray readStandardInput()
{
    QFile input;
    QByteArray bytes;
    if (!input.open(stdin, QIODevice::ReadOnly))
        return bytes;
    for (;;) {
        const QByteArray block = input.read(StdinBlock);
        bytes += block;
        if (block.size() < StdinBlock)
            return bytes;
    }
}

// Reads size bytes from the file's current position; false when fewer came.
bool readFully(QFile& input, QByteArray& bytes, qint64 size)
{
    bytes = QByteArray(int(size), '\0');
    qint64 done = 0;
    while (done < size) {
        const qint64 got = input.read(bytes.data() + done, qMin(size - done, ReadPiece));
        if (got <= 0)
            break;
        done += got;
    }
    return done == size;
}

int failRead(dfu_file& file, qint64 read, qint64 asked, const QString& name)
{
    qCCritical(lcNearLink).noquote()
        << QStringLiteral("Could only read %1 of %2 bytes from %3").arg(read).arg(asked).arg(name);
    file.firmware.clear();
    return DfuImageLoader::ShortRead;
}

} // namespace

int DfuImageLoader::LoadFile(const QString& path, unsigned int offset, unsigned int length)
{
    m_image.name = path.toUtf8();
    return DfuLoadFile(m_image, SuffixOptional, PrefixOptional, offset, length);
}

int DfuImageLoader::DfuLoadFile(dfu_file& file, SuffixReq suffixReq, PrefixReq prefixReq, unsigned int offset,
                                unsigned int length) const
{
    reset(file);
    if (file.name == StandardInput) {
        file.firmware = readStandardInput();
        file.totalSize = file.firmware.size();
        return DfuLoadFileSub(file, SuffixOptional, prefixReq);
    }
    const QString name = QDir::cleanPath(QString::fromUtf8(file.name));
    if (name.isEmpty())
        return EmptyName;
    QFile input(name);
    if (!input.open(QIODevice::ReadOnly)) {
        qCCritical(lcNearLink).noquote() << QStringLiteral("Could not open file %1 for reading").arg(name);
        return CannotOpen;
    }
    const qint64 size = length ? qint64(length) : input.size();
    // A range past the end is refused before anything is allocated.
    const qint64 available = qMax<qint64>(0, input.size() - offset);
    if (size > available)
        return failRead(file, available, size, name);
    if (size > MaxImageSize) {
        qCCritical(lcNearLink) << "Could not allocate firmware buffer";
        return CannotAllocate;
    }
    if ((offset && !input.seek(offset)) || !readFully(input, file.firmware, size))
        return failRead(file, 0, size, name);
    file.totalSize = size;
    return DfuLoadFileSub(file, suffixReq, prefixReq);
}

int DfuImageLoader::DfuLoadFileSub(dfu_file& file, const SuffixReq& suffixReq, const PrefixReq& prefixReq) const
{
    if (file.totalSize >= SuffixSize) {
        if (suffixReq == SuffixAbsent)
            qCDebug(lcNearLink) << "Please remove existing DFU suffix before adding a new one.";
    } else if (suffixReq == SuffixOptional) {
        qCDebug(lcNearLink) << "A valid DFU suffix will be required in a future dfu-util release";
    } else if (suffixReq == SuffixNeeded) {
        qCDebug(lcNearLink) << "Vaild DFU suffix needed";
    }
    const bool found = ProbePrefix(file) == 0 && file.prefixType != 0;
    if (!found && prefixReq == PrefixNeeded)
        qCDebug(lcNearLink) << "Valid DFU prefix needed";
    else if (found && prefixReq == PrefixAbsent)
        qCDebug(lcNearLink) << "A prefix already exists, please delete it first";
    return Loaded;
}

int DfuImageLoader::ProbePrefix(dfu_file& file) const
{
    file.prefixLength = 0;
    file.prefixType = 0;
    file.loadAddress = 0;
    if (file.totalSize < MinPrefixFile || file.firmware.size() < MinPrefixFile)
        return 1;
    const auto* bytes = reinterpret_cast<const unsigned char*>(file.firmware.constData());
    const qint64 payload = file.totalSize - FirstPrefixLength - file.suffixLength;
    if (bytes[0] == 0x01 && bytes[1] == 0x00 && qFromLittleEndian<quint32>(bytes + 4) == payload) {
        file.prefixLength = FirstPrefixLength;
        file.prefixType = 1;
        file.loadAddress = 1024u * (bytes[2] + 256u * bytes[3]);
    } else if ((bytes[0] & 0x3F) == 0x1A && (bytes[1] & 0x3F) == 0x3F) {
        file.prefixLength = SecondPrefixLength;
        file.prefixType = 2;
    }
    if (file.prefixLength + file.suffixLength > file.totalSize) {
        file.prefixLength = 0;
        file.prefixType = 0;
        return 1;
    }
    return 0;
}
