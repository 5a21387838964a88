#include "LanguageHandler.h"

#include "BuildConstants.h"
#include "ConfigEngine.h"

#include <QCoreApplication>
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QLocale>
#include <QTranslator>

namespace {

const QString kLanguageKey = QStringLiteral("Language");
const QString kSimplifiedChinese = QStringLiteral("zh_CN");
const QString kTraditionalChinese = QStringLiteral("zh_TW");
const QString kEnglish = QStringLiteral("en_US");

QString s_translationsFolder;

} // namespace

LanguageHandler::LanguageHandler(ConfigEngine* config, QObject* parent)
    : QObject(parent)
    , m_config(config)
{
    instanceConfig();
}

void LanguageHandler::setLanguage(const QString& code)
{
    m_config->setContext(kLanguageKey, code);

    // One translator: with several matching files the last that loads holds.
    QTranslator* translator = m_config->translator();
    QCoreApplication::removeTranslator(translator);
    for (const QFileInfo& file : findLangFile(code)) {
        if (translator->load(file.absoluteFilePath()))
            QCoreApplication::installTranslator(translator);
    }
    QLocale::setDefault(QLocale(code));
    emit languageChange(code);
}

QString LanguageHandler::language() const
{
    return m_config->context(kLanguageKey).toString();
}

QFileInfoList LanguageHandler::findLangFile(const QString& code) const
{
    const QStringList filter = {QStringLiteral("*") + code + QStringLiteral(".qm")};
    return QDir(translationsFolder()).entryInfoList(filter, QDir::Files, QDir::Unsorted);
}

// The system's language alone gives Simplified Chinese for every Chinese
// region; every other language starts in English.
void LanguageHandler::instanceConfig()
{
    if (!m_config->context(kLanguageKey, true).toString().isEmpty())
        return;
    const QString system = QLocale(QLocale::system().language()).name();
    if (system.contains(kSimplifiedChinese) || system.contains(kTraditionalChinese))
        setLanguage(system);
    else
        setLanguage(kEnglish);
}

void LanguageHandler::updateFont(const QString& code)
{
    QFont font(QLocale(code).language() == QLocale::Chinese ? QStringLiteral("PingFang SC") : QStringLiteral("Arial"));
    font.setStyleStrategy(QFont::PreferAntialias);
    font.setHintingPreference(QFont::PreferFullHinting);
    QGuiApplication::setFont(font);
}

QString LanguageHandler::translationsFolder()
{
    if (!s_translationsFolder.isEmpty())
        return s_translationsFolder;
    return ConfigEngine::appRunPath() + QLatin1Char('/') + AppLanguagePath;
}

void LanguageHandler::setTranslationsFolder(const QString& folder)
{
    s_translationsFolder = folder;
}
