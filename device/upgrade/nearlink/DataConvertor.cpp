#include "DataConvertor.h"

#include "AESUtils.h"
#include "Global.h"
#include "NearLinkLog.h"
#include "UKeyUtils.h"
#include "upgrade/Checksums.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include <algorithm>
#include <climits>

Q_LOGGING_CATEGORY(lcNearLink, "tavix.upgrade.nearlink")

namespace {

// Header and image entry of the two package layouts. Both headers start
// with the magic, the CRC-16 of everything from the count to the end of the
// table, the image count and four bytes the reader does not interpret.
struct PackageLayout
{
    int headerSize;
    int entrySize;
    // The name field; its last byte always counts as NUL.
    int nameSize;
    QString (*name)(const char* text, int size);
};

constexpr quint32 ClassicMagic = 0xEFBEADDF;
// 0xEFBEADD0 to 0xEFBEADDE: the low digit is not interpreted.
constexpr quint32 NewMagicBase = 0xEFBEADD0;
constexpr int MagicOffset = 0;
constexpr int CrcOffset = 4;
constexpr int CountOffset = 6;
constexpr int HeaderStart = 12;
constexpr int PackageNameSize = 260;
constexpr quint16 NotAPackage = 0xFFFF;
constexpr quint32 MaxImages = 255;
constexpr int LoaderType = 0;
constexpr int DroppedType = 16;
constexpr int TooManyLoaders = 3;
constexpr qint64 MaxPackageSize = 0xFFFFFFFFLL - 1;
constexpr int KeySize = 256;
const QLatin1String KeyFileMark("produce.ciphertext");
const QLatin1String RawEraseSize("0x200000");

const PackageLayout Classic {HeaderStart, 52, 32, QString::fromLocal8Bit};
const PackageLayout New {HeaderStart + PackageNameSize, 280, 260, QString::fromUtf8};

enum class Parse { NotPackage, Parsed, Refused };

quint32 le32(const QByteArray& bytes, int offset)
{
    return qFromLittleEndian<quint32>(bytes.constData() + offset);
}

quint16 le16(const QByteArray& bytes, int offset)
{
    return qFromLittleEndian<quint16>(bytes.constData() + offset);
}

const PackageLayout* layoutOf(const QByteArray& head)
{
    if (head.size() < HeaderStart || le16(head, CountOffset) == NotAPackage)
        return nullptr;
    const quint32 magic = le32(head, MagicOffset);
    if (magic == ClassicMagic)
        return &Classic;
    return (magic & ~0xFu) == NewMagicBase ? &New : nullptr;
}

// Header and table together; the count is at most 0xFFFE.
qint64 tableEnd(const PackageLayout& layout, quint32 count)
{
    return layout.headerSize + qint64(layout.entrySize) * count;
}

QString hexText(quint32 value)
{
    return QLatin1String(IDS_STRING_33091) + QString::number(value, 16);
}

QString textOf(const PackageLayout& layout, const char* field)
{
    return layout.name(field, int(qstrnlen(field, uint(layout.nameSize - 1))));
}

BIN_INFO imageOf(const PackageLayout& layout, const char* entry, const QString& path)
{
    const char* value = entry + layout.nameSize;
    BIN_INFO image;
    image.filePath = path;
    image.imageName = textOf(layout, entry);
    image.fileIndex = hexText(qFromLittleEndian<quint32>(value));
    image.fileSize = hexText(qFromLittleEndian<quint32>(value + 4));
    image.burnAddr = hexText(qFromLittleEndian<quint32>(value + 8));
    image.eraseSize = hexText(qFromLittleEndian<quint32>(value + 12));
    image.type = qFromLittleEndian<qint32>(value + 16);
    return image;
}

// Checks the header and table in head and appends the images; the table
// must lie within head and within a file of fileLength bytes.
bool parseTable(const PackageLayout& layout, const QByteArray& head, quint32 fileLength, const QString& path,
                QCArray<BIN_INFO, BIN_INFO&>& images)
{
    const quint32 count = le16(head, CountOffset);
    const qint64 end = tableEnd(layout, count);
    if (count > MaxImages || end > fileLength || end > head.size()) {
        qCCritical(lcNearLink) << IDS_STRING_33093;
        return false;
    }
    const auto* bytes = reinterpret_cast<const unsigned char*>(head.constData());
    if (Checksums::crc16Xmodem(bytes + CountOffset, size_t(end - CountOffset)) != le16(head, CrcOffset)) {
        qCCritical(lcNearLink) << IDS_STRING_33094;
        return false;
    }
    for (quint32 index = 0; index < count; ++index) {
        const BIN_INFO image = imageOf(layout, head.constData() + layout.headerSize + index * layout.entrySize, path);
        if (image.type == DroppedType)
            continue;
        if (image.type == LoaderType)
            images.prepend(image);
        else
            images.append(image);
    }
    return true;
}

Parse parsePackage(const QByteArray& head, quint32 fileLength, const QString& path,
                   QCArray<BIN_INFO, BIN_INFO&>& images, QString& packageName)
{
    const PackageLayout* layout = layoutOf(head);
    if (!layout)
        return Parse::NotPackage;
    const bool parsed = layout == &Classic ? DataConvertor::ParseNormalFwpkg(head, fileLength, path, images)
                                           : DataConvertor::ParseNewFwpkg(head, fileLength, packageName, path, images);
    return parsed ? Parse::Parsed : Parse::Refused;
}

// Only the header and its table are read, never more than the file holds.
QByteArray readHead(QFile& file)
{
    QByteArray head = file.read(HeaderStart);
    const PackageLayout* layout = layoutOf(head);
    const quint32 count = layout ? le16(head, CountOffset) : 0;
    if (layout && count <= MaxImages)
        head += file.read(tableEnd(*layout, count) - HeaderStart);
    return head;
}

void warnOfLoaders(const QCArray<BIN_INFO, BIN_INFO&>& images)
{
    const auto loaders =
        std::count_if(images.cbegin(), images.cend(), [](const BIN_INFO& image) { return image.type == LoaderType; });
    if (loaders >= TooManyLoaders)
        qCCritical(lcNearLink) << IDS_STRING_33107;
}

// Wipes the key's bytes however the attempt ends.
class KeyGuard
{
public:
    explicit KeyGuard(QByteArray& key)
        : m_key(key)
    {
    }
    ~KeyGuard() { secureClear(m_key); }
    KeyGuard(const KeyGuard&) = delete;
    KeyGuard& operator=(const KeyGuard&) = delete;

private:
    QByteArray& m_key;
};

} // namespace

bool DataConvertor::AnalysMultifBin(QString path, QCArray<BIN_INFO, BIN_INFO&>& images, QString& packageName,
                                    bool& encrypted, ENCRYPT_BUFFER& buffer)
{
    path = QDir::cleanPath(path);
    if (path.isEmpty())
        return false;
    QFile file(path);
    if (!Global::OpenForReading(file))
        return false;
    return AnalysMultifBinSub(file, path, images, packageName, encrypted, buffer);
}

bool DataConvertor::AnalysMultifBinSub(QFile& file, const QString& path, QCArray<BIN_INFO, BIN_INFO&>& images,
                                       QString& packageName, bool& encrypted, ENCRYPT_BUFFER& buffer)
{
    const qint64 length = file.size();
    if (length > MaxPackageSize)
        return false;
    bool usable = true;
    switch (parsePackage(readHead(file), quint32(length), path, images, packageName)) {
    case Parse::Parsed:
        break;
    case Parse::Refused:
        usable = false;
        break;
    case Parse::NotPackage:
        if (FindKeyFile(path).isEmpty()) {
            AnalysMultifBinSubAdd(path, length, images);
        } else if (DecryptAESKeyAndWriteFile(path, images, packageName, buffer)) {
            encrypted = true;
        } else {
            // Its ciphertext must never be burned as a raw image.
            qCCritical(lcNearLink).noquote() << "Encrypted package cannot be decrypted:" << path;
            usable = false;
        }
        break;
    }
    warnOfLoaders(images);
    return usable;
}

bool DataConvertor::AnalysMultifBin(QString path, QCArray<BIN_INFO, BIN_INFO&>& images, QString& packageName,
                                    const ENCRYPT_BUFFER& buffer)
{
    const QByteArray bytes = buffer.data.left(int(qMin<quint32>(buffer.length, INT_MAX)));
    const Parse parse = parsePackage(bytes, quint32(bytes.size()), path, images, packageName);
    if (parse == Parse::NotPackage)
        AnalysMultifBinSubAdd(path, bytes.size(), images);
    warnOfLoaders(images);
    return parse != Parse::Refused;
}

bool DataConvertor::ParseNormalFwpkg(const QByteArray& head, const unsigned int& fileLength, const QString& path,
                                     QCArray<BIN_INFO, BIN_INFO&>& images)
{
    return parseTable(Classic, head, fileLength, path, images);
}

bool DataConvertor::ParseNewFwpkg(const QByteArray& head, const unsigned int& fileLength, QString& packageName,
                                  const QString& path, QCArray<BIN_INFO, BIN_INFO&>& images)
{
    if (!parseTable(New, head, fileLength, path, images))
        return false;
    const char* name = head.constData() + HeaderStart;
    packageName = QString::fromLocal8Bit(name, int(qstrnlen(name, PackageNameSize)));
    return true;
}

void DataConvertor::AnalysMultifBinSubAdd(const QString& path, const long long& length,
                                          QCArray<BIN_INFO, BIN_INFO&>& images)
{
    BIN_INFO image;
    image.filePath = path;
    image.fileIndex = QStringLiteral("0");
    image.fileSize = QString::number(length);
    image.burnAddr = QStringLiteral("0");
    image.eraseSize = RawEraseSize;
    images.append(image);
}

bool DataConvertor::CheckLoader(const BIN_INFO& image, int chipCode)
{
    constexpr int HeadSize = 28;
    constexpr int InfoOffset = 24;
    constexpr int InfoSize = 48;
    constexpr int ChipOffset = 44;
    QFile file(image.filePath);
    if (image.type != LoaderType || !Global::OpenForReading(file) || !file.seek(image.GetFileIndex()))
        return false;
    const QByteArray head = file.read(HeadSize);
    if (head.size() != HeadSize)
        return false;
    const quint32 info = le32(head, InfoOffset);
    if (info == 0)
        return chipCode == 0 || chipCode == 66;
    if (!file.seek(qint64(image.GetFileIndex()) + info))
        return false;
    const QByteArray block = file.read(InfoSize);
    return block.size() == InfoSize && quint8(block.at(ChipOffset)) == chipCode;
}

QStringList DataConvertor::GetValidPackageSize3X()
{
    return {QStringLiteral("4096"), QStringLiteral("20480")};
}

QString DataConvertor::FindKeyFile(const QString& packagePath)
{
    const QDir folder = QFileInfo(packagePath).absoluteDir();
    for (const QFileInfo& file : folder.entryInfoList(QDir::Files | QDir::NoSymLinks | QDir::Hidden, QDir::Name)) {
        if (file.completeSuffix().contains(KeyFileMark))
            return file.filePath();
    }
    return QString();
}

bool DataConvertor::DecryptAESKeyAndWriteFile(const QString& packagePath, QCArray<BIN_INFO, BIN_INFO&>& images,
                                              QString& packageName, ENCRYPT_BUFFER& buffer)
{
    const QString keyFile = FindKeyFile(packagePath);
    if (keyFile.isEmpty())
        return false;
    QByteArray key;
    KeyGuard wipe(key);
    unsigned int length = 0;
    if (Global::ReadFileData(keyFile, key, length) == Global::ReadFailed || length - 1 < KeySize)
        return false;
    // The RSA block is stored in reverse byte order; what follows it is unused.
    auto* block = reinterpret_cast<unsigned char*>(key.data());
    Global::EndianSwap(block, KeySize);
    unsigned long keyLength = KeySize;
    if (!UKeyUtils().DecryptAESKey(block, keyLength))
        return false;
    return DecryptAndWriteFile(QByteArray::fromRawData(key.constData(), int(keyLength)), packagePath, images,
                               packageName, buffer);
}

bool DataConvertor::DecryptAndWriteFile(const QByteArray& aesKey, const QString& packagePath,
                                        QCArray<BIN_INFO, BIN_INFO&>& images, QString& packageName,
                                        ENCRYPT_BUFFER& buffer)
{
    QByteArray input;
    unsigned int length = 0;
    if (Global::ReadFileData(packagePath, input, length) == Global::ReadFailed)
        return false;
    QByteArray output(input.size(), '\0');
    const quint32 decrypted = AESUtils().DecryptTLVData(reinterpret_cast<const unsigned char*>(aesKey.constData()),
                                                        reinterpret_cast<const unsigned char*>(input.constData()),
                                                        length, reinterpret_cast<unsigned char*>(output.data()));
    if (decrypted > 0
        && parsePackage(output, length, QDir::cleanPath(packagePath), images, packageName) == Parse::Parsed) {
        buffer.length = length;
        buffer.data = output;
        return true;
    }
    buffer = ENCRYPT_BUFFER();
    return false;
}

unsigned short DataConvertor::SopCrc16(const unsigned char* data, unsigned int length)
{
    return Checksums::crc16Xmodem(data, length);
}

unsigned int DataConvertor::Crc32Byte(unsigned int crc, unsigned char byte)
{
    return Checksums::crc32Step(crc, byte);
}

unsigned int DataConvertor::Str2U32(const QString& text, int base)
{
    bool ok = false;
    const unsigned int value = text.toUInt(&ok, base);
    return ok ? value : 0;
}

unsigned int DataConvertor::ByteStr2Buf(const QString& text, unsigned char* out, unsigned int& length)
{
    constexpr int MaxDigits = 65538;
    QString digits = text;
    DeleteSpace(digits);
    const int count = digits.size();
    if (count < 1 || !out || count > MaxDigits)
        return ConversionFailed;
    length = unsigned(count + 1) / 2;
    if (length > MaxFrameBytes)
        return ConversionFailed;
    int next = 0;
    unsigned char* byte = out;
    if (count % 2)
        *byte++ = Char2Figure(digits.at(next++));
    for (; next < count; next += 2) {
        const QChar high = digits.at(next);
        const QChar low = digits.at(next + 1);
        if (!IsHexNumChar(high) || !IsHexNumChar(low))
            return ConversionFailed;
        *byte++ = DbChar2Figure(high, low);
    }
    return 0;
}

int DataConvertor::Buf2ByteStr(const unsigned char* data, unsigned int length, QString& text)
{
    if (!data || length == 0)
        return -1;
    for (unsigned int i = 0; i < length; ++i) {
        char32_t high = 0;
        char32_t low = 0;
        Figure2DbChar(data[i], high, low);
        if (i > 0)
            text += QLatin1Char(' ');
        text += QChar(high);
        text += QChar(low);
    }
    return 0;
}

void DataConvertor::DeleteSpace(QString& text)
{
    constexpr int MaxLength = 0x10000000;
    if (!text.isEmpty() && text.size() <= MaxLength)
        text.remove(QLatin1Char(' '));
}

bool DataConvertor::IsHexNumChar(QChar c)
{
    return IsDecNumChar(c) || (c >= QLatin1Char('A') && c <= QLatin1Char('F'))
        || (c >= QLatin1Char('a') && c <= QLatin1Char('f'));
}

bool DataConvertor::IsDecNumChar(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

unsigned char DataConvertor::Char2Figure(QChar c)
{
    if (IsDecNumChar(c))
        return static_cast<unsigned char>(c.unicode() - '0');
    if (!IsHexNumChar(c))
        return 0;
    return static_cast<unsigned char>(c.toUpper().unicode() - 'A' + 10);
}

unsigned char DataConvertor::DbChar2Figure(QChar high, QChar low)
{
    return static_cast<unsigned char>(16 * Char2Figure(high) + Char2Figure(low));
}

QChar DataConvertor::Figure2Char(unsigned char value)
{
    static const char Digits[] = "0123456789ABCDEF";
    return value < 16 ? QLatin1Char(Digits[value]) : QChar(0);
}

void DataConvertor::Figure2DbChar(unsigned char value, char32_t& high, char32_t& low)
{
    high = Figure2Char(value >> 4).unicode();
    low = Figure2Char(value & 0xF).unicode();
}
