#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <cstddef>

// A table of texts that a data file keeps in English and the pages show
// translated, in one translation context.
namespace MarkedTexts {

// text in the chosen language; text itself when the context lacks it.
inline QString shown(const char* context, const QString& text)
{
    return QCoreApplication::translate(context, text.toUtf8().constData());
}

// Every text of the table, in its order.
template<std::size_t N>
QStringList all(const char* const (&texts)[N])
{
    QStringList list;
    for (const char* text : texts)
        list << QString::fromUtf8(text);
    return list;
}

} // namespace MarkedTexts
