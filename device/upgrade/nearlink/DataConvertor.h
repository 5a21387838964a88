#pragma once

#include "BIN_INFO.h"
#include "NearLinkDefine.h"
#include "core/TavixDeviceGlobal.h"

#include <QString>
#include <QStringList>

class QFile;

// Reads NearLink firmware packages into image records, and converts between
// bytes and the hexadecimal text the burner keeps its command frames in. A
// package is a header with an image table, in a classic and a new layout; a
// file that is neither becomes one raw image of the whole file, unless a key
// file beside it marks it as an encrypted package.
class TAVIX_DEVICE_EXPORT DataConvertor
{
public:
    // A burner frame holds at most this many bytes.
    static constexpr unsigned int MaxFrameBytes = 2048;
    // Failure of ByteStr2Buf.
    static constexpr unsigned int ConversionFailed = 0xFFFFFFFF;

    virtual ~DataConvertor() = default;

    // Appends the images of the file at path to images: a package's (loaders
    // in front), or one raw image. Sets packageName for a package of the new
    // layout, and encrypted and buffer for a decrypted one. False when the
    // file could not be used: unreadable, a link, a damaged header or table,
    // or an encrypted package that cannot be decrypted; nothing is appended
    // then. Failures are logged.
    static bool AnalysMultifBin(QString path, QCArray<BIN_INFO, BIN_INFO&>& images, QString& packageName,
                                bool& encrypted, ENCRYPT_BUFFER& buffer);
    // The same for bytes already held in buffer (a decrypted package); bytes
    // without a package header become one raw image of the buffer's length.
    static bool AnalysMultifBin(QString path, QCArray<BIN_INFO, BIN_INFO&>& images, QString& packageName,
                                const ENCRYPT_BUFFER& buffer);
    // Check one header and its table, given the header and table bytes and
    // the length of the whole file, and append its images.
    static bool ParseNormalFwpkg(const QByteArray& head, const unsigned int& fileLength, const QString& path,
                                 QCArray<BIN_INFO, BIN_INFO&>& images);
    static bool ParseNewFwpkg(const QByteArray& head, const unsigned int& fileLength, QString& packageName,
                              const QString& path, QCArray<BIN_INFO, BIN_INFO&>& images);
    // Appends one raw image: the whole file, burned at address 0.
    static void AnalysMultifBinSubAdd(const QString& path, const long long& length,
                                      QCArray<BIN_INFO, BIN_INFO&>& images);
    // Whether a loader image fits the chip.
    static bool CheckLoader(const BIN_INFO& image, int chipCode);
    // The package sizes of the 3X family.
    static QStringList GetValidPackageSize3X();

    // The key file of an encrypted package: the first regular file (by name)
    // in the package's folder whose complete suffix contains
    // "produce.ciphertext"; empty when there is none.
    static QString FindKeyFile(const QString& packagePath);
    // Opens the package's AES key with the keychain, decrypts the package
    // into buffer and appends its images. False when any step fails.
    static bool DecryptAESKeyAndWriteFile(const QString& packagePath, QCArray<BIN_INFO, BIN_INFO&>& images,
                                          QString& packageName, ENCRYPT_BUFFER& buffer);
    static bool DecryptAndWriteFile(const QByteArray& aesKey, const QString& packagePath,
                                    QCArray<BIN_INFO, BIN_INFO&>& images, QString& packageName, ENCRYPT_BUFFER& buffer);

    // CRC-16/XMODEM of packages and frames; 0 for no data.
    static unsigned short SopCrc16(const unsigned char* data, unsigned int length);
    // One step of CRC-32/ISO-HDLC.
    static unsigned int Crc32Byte(unsigned int crc, unsigned char byte);

    static unsigned int Str2U32DecHex(const QString& text) { return BIN_INFO::Str2U32DecHex(text); }
    // The text in the base; 0 when it is not a number.
    static unsigned int Str2U32(const QString& text, int base);
    // Hexadecimal text (spaces ignored, an odd first digit alone) into out,
    // which holds MaxFrameBytes; length becomes the byte count. 0, or
    // ConversionFailed for text that is empty, too long or not hexadecimal.
    static unsigned int ByteStr2Buf(const QString& text, unsigned char* out, unsigned int& length);
    // Appends the bytes as upper-case pairs separated by single spaces; 0, or
    // -1 when there is nothing to write.
    static int Buf2ByteStr(const unsigned char* data, unsigned int length, QString& text);

    static void DeleteSpace(QString& text);
    static bool IsFigureChar(QChar c) { return IsHexNumChar(c); }
    static bool IsHexNumChar(QChar c);
    static bool IsDecNumChar(QChar c);
    // 0-15, or 0 for a character that is not a hexadecimal digit.
    static unsigned char Char2Figure(QChar c);
    static unsigned char DbChar2Figure(QChar high, QChar low);
    // The upper-case digit of 0-15, the character 0 for larger values.
    static QChar Figure2Char(unsigned char value);
    static void Figure2DbChar(unsigned char value, char32_t& high, char32_t& low);

private:
    static bool AnalysMultifBinSub(QFile& file, const QString& path, QCArray<BIN_INFO, BIN_INFO&>& images,
                                   QString& packageName, bool& encrypted, ENCRYPT_BUFFER& buffer);
};
