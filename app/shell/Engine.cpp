#include "Engine.h"

#include <QFile>

Engine::Engine(QObject* parent)
    : QObject(parent)
{
}

QJsonDocument Engine::loadJsonConfig(const QString& path, QJsonParseError* error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll(), error);
}

QDomDocument Engine::loadXmlConfig(const QString& path, QString* errorMessage)
{
    QDomDocument document;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return document;
    if (!document.setContent(&file, false, errorMessage))
        return QDomDocument();
    return document;
}
