#pragma once

#include "core/TavixDeviceGlobal.h"

#include <QByteArray>
#include <QString>

// One loaded image, as a DFU download tool holds it.
struct dfu_file
{
    // UTF-8 of the file name, or "-" for standard input.
    QByteArray name;
    QByteArray firmware;
    qint64 totalSize = 0;
    // 0, or 8 or 16 for a recognised prefix; the prefix stays in firmware.
    int prefixLength = 0;
    // No suffix is parsed: the whole loaded range is sent.
    int suffixLength = 0;
    // From a prefix of the first kind.
    quint32 loadAddress = 0;
    // 0 none, 1 first kind, 2 second kind.
    quint32 prefixType = 0;
    quint32 suffixCrc = 0;
    quint16 bcdDFU = 0;
    quint16 idVendor = 0xFFFF;
    quint16 idProduct = 0xFFFF;
    quint16 bcdDevice = 0xFFFF;
};

// How strictly a DFU suffix or prefix is asked for.
enum SuffixReq { SuffixAbsent = 0, SuffixNeeded = 1, SuffixOptional = 2 };
enum PrefixReq { PrefixAbsent = 0, PrefixNeeded = 1, PrefixOptional = 2 };

// Loads one image's byte range from a firmware package for the HID-DFU
// burner, recognising the two known DFU prefixes. Suffix and prefix
// findings are only logged; they never fail a load.
class TAVIX_DEVICE_EXPORT DfuImageLoader
{
public:
    enum Result {
        Loaded = 0,
        CannotOpen = 66,
        EmptyName = 70,
        CannotAllocate = 71,
        ShortRead = 74,
    };

    // Loads length bytes of the file at offset into image(), replacing what
    // it held; the whole file when length is 0. A failed load leaves no bytes.
    int LoadFile(const QString& path, unsigned int offset, unsigned int length);
    int DfuLoadFile(dfu_file& file, SuffixReq suffixReq, PrefixReq prefixReq, unsigned int offset,
                    unsigned int length) const;
    // The suffix and prefix checks after a load.
    int DfuLoadFileSub(dfu_file& file, const SuffixReq& suffixReq, const PrefixReq& prefixReq) const;
    // Recognises a prefix in the loaded bytes; 1 when the file is too short
    // for one, or for the prefix found, else 0.
    int ProbePrefix(dfu_file& file) const;

    const dfu_file& image() const { return m_image; }

private:
    dfu_file m_image;
};
