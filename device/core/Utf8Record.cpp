#include "Utf8Record.h"

namespace {

bool isContinuation(char byte)
{
    return (quint8(byte) & 0xC0) == 0x80;
}

} // namespace

QByteArray Utf8Record::fit(const QString& text, int size)
{
    QByteArray bytes = text.toUtf8();
    if (bytes.size() > size) {
        int cut = size;
        while (cut > 0 && isContinuation(bytes[cut]))
            --cut;
        bytes.truncate(cut);
    }
    return bytes.leftJustified(size, '\0');
}
