#pragma once

#include <QDomDocument>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QObject>

// Stateless file loaders, called as static functions.
class Engine : public QObject
{
    Q_OBJECT
public:
    explicit Engine(QObject* parent = nullptr);

    // A null document when the file does not open (the error is then left
    // untouched) or does not parse (the error is filled when given).
    static QJsonDocument loadJsonConfig(const QString& path, QJsonParseError* error = nullptr);

    // An empty document when the file does not open or does not parse.
    static QDomDocument loadXmlConfig(const QString& path, QString* errorMessage);
};
