#include "NameField.h"

#include <QTextCodec>

namespace NameField {

namespace {

constexpr unsigned char Erased = 0xFF;

bool isContinuationByte(char byte)
{
    return (quint8(byte) & 0xC0) == 0x80;
}

} // namespace

QByteArray encode(const QString& name)
{
    QByteArray bytes = name.toUtf8();
    if (bytes.size() > Length) {
        int cut = Length;
        while (cut > 0 && isContinuationByte(bytes[cut]))
            --cut;
        bytes.truncate(cut);
    }
    return bytes.leftJustified(Length, '\0');
}

QString decode(const QByteArray& field)
{
    if (field.size() >= 2 && (quint8(field[0]) == Erased || quint8(field[1]) == Erased))
        return QString();
    const int end = field.indexOf('\0');
    const QByteArray text = end < 0 ? field : field.left(end);
    QTextCodec::ConverterState state;
    const QString utf8 = QTextCodec::codecForName("UTF-8")->toUnicode(text.constData(), text.size(), &state);
    const bool valid = state.invalidChars == 0 && state.remainingChars == 0;
    return (valid ? utf8 : QString::fromLatin1(text)).trimmed();
}

} // namespace NameField
