#include "ResourceFont.h"

#include <QCoreApplication>
#include <QFile>
#include <QFontDatabase>
#include <QHash>
#include <QQmlFile>
#include <QResource>
#include <QtQml/qqml.h>

namespace {

// Resources are stored uncompressed, so their bytes can be used where they
// lie for as long as the program runs; a compressed one is read out.
QByteArray fontBytes(const QString& resourcePath)
{
    const QResource resource(resourcePath);
    if (!resource.isValid() || !resource.data())
        return {};
    if (resource.compressionAlgorithm() == QResource::NoCompression)
        return QByteArray::fromRawData(reinterpret_cast<const char*>(resource.data()), int(resource.size()));
    QFile file(resourcePath);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void registerType()
{
    qmlRegisterType<ResourceFont>(ResourceFont::Module, 1, 0, "ResourceFont");
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(registerType)

QString ResourceFont::family(const QString& resourcePath)
{
    // Each font is registered once, however many views load the font list.
    static QHash<QString, QString> families;
    const auto known = families.constFind(resourcePath);
    if (known != families.constEnd())
        return *known;
    const QByteArray bytes = fontBytes(resourcePath);
    const int id = bytes.isEmpty() ? -1 : QFontDatabase::addApplicationFontFromData(bytes);
    const QString family = QFontDatabase::applicationFontFamilies(id).value(0);
    if (family.isEmpty())
        qCritical().noquote() << "Cannot load font:" << resourcePath;
    families.insert(resourcePath, family);
    return family;
}

void ResourceFont::setSource(const QUrl& source)
{
    if (source == m_source)
        return;
    m_source = source;
    emit sourceChanged();
    emit nameChanged();
}

QString ResourceFont::name() const
{
    return m_source.isEmpty() ? QString() : family(QQmlFile::urlToLocalFileOrQrc(m_source));
}
