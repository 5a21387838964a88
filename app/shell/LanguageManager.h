#pragma once

#include "models/LanguageModel.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class ConfigEngine;
class LanguageHandler;
class QQuickView;

// The user-interface languages for the QML ("lang_HL"): the list with its
// check mark, the chosen language's display name, and the switch, after
// which the main view's QML is translated again at once. A language whose
// letters the program's faces lack brings its packaged face, registered as
// its translation loads or the list is read, not before.
class LanguageManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(LanguageModel* langModel READ langModel WRITE setLangModel NOTIFY langModelChanged)
    Q_PROPERTY(QString optLanguageName READ optLanguageName NOTIFY optLanguageNameChanged)
public:
    LanguageManager(QQuickView* view, ConfigEngine* config, QObject* parent = nullptr);

    LanguageModel* langModel() const;
    void setLangModel(LanguageModel* model);

    // An index outside the list changes nothing.
    Q_INVOKABLE void setOptLanguageIndex(int index);
    // The checked row, or 0 when none is checked.
    Q_INVOKABLE int optLanguageIndex() const;
    // The checked row's display name, or empty when none is checked.
    Q_INVOKABLE QString optLanguageName() const;

    // Registers the packaged faces the language's texts fall back on.
    static void registerFacesOf(const QString& code);

    void loadLanguage();
    void reloadModel();
    void exitService() { }

signals:
    void langModelChanged();
    void languageChange(QString langName);
    void optLanguageNameChanged();

private:
    void checkRows(const std::function<bool(int row, const QString& code)>& checked);

    QPointer<QQuickView> m_view;
    QPointer<LanguageModel> m_langModel;
    LanguageHandler* m_handler;
};
