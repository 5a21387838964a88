#include "BIN_INFO.h"

#include "NearLinkDefine.h"

unsigned int BIN_INFO::Str2U32DecHex(const QString& text)
{
    bool ok = false;
    const QLatin1String hexPrefix(IDS_STRING_33091);
    const unsigned int value =
        text.startsWith(hexPrefix) ? text.mid(hexPrefix.size()).toUInt(&ok, 16) : text.toUInt(&ok, 10);
    return ok ? value : 0;
}
