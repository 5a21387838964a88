#include "NameField.h"

#include "Utf8Record.h"

#include <QTextCodec>

namespace NameField {

namespace {

constexpr unsigned char Erased = 0xFF;

} // namespace

QByteArray encode(const QString& name)
{
    return Utf8Record::fit(name, Length);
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
