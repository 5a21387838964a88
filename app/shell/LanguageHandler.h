#pragma once

#include <QFileInfoList>
#include <QObject>
#include <QString>

class ConfigEngine;

// Stores the chosen language under "Language", loads its translation files
// from the "translations" folder beside the program into the settings store's
// translator, and makes its locale the default.
class LanguageHandler : public QObject
{
    Q_OBJECT
public:
    explicit LanguageHandler(ConfigEngine* config, QObject* parent = nullptr);

    void setLanguage(const QString& code);
    // The stored code, without falling back to the default settings.
    QString language() const;
    QFileInfoList findLangFile(const QString& code) const;
    // On first start, picks the language from the system's.
    void instanceConfig();
    void updateFont(const QString& code);

    // The folder the translation files are read from: "translations" beside
    // the program unless set otherwise (tests point it at a fixture).
    static QString translationsFolder();
    static void setTranslationsFolder(const QString& folder);

signals:
    void languageChange(QString langName);

private:
    ConfigEngine* m_config;
};
