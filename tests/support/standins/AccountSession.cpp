#include "AccountSession.h"

#include "shell/BuildConstants.h"

#include <QJsonDocument>

void AccountSession::openSession(const AccountTiming& timing)
{
    AccountTiming::setForTest(timing);
    env = std::make_unique<TestAppEnvironment>();
    view = std::make_unique<MQuickView>(20, 3);
    keyring = std::make_unique<FakeKeyring>();
    server = std::make_unique<LocalHttpServer>();
    LoginManager::setServerForTests(server->baseUrl());
    startWith({});
}

void AccountSession::closeSession()
{
    login.reset();
    LoginManager::setServerForTests({});
    server.reset();
    keyring.reset();
    view.reset();
    config.reset();
    env.reset();
    AccountTiming::setForTest({});
}

void AccountSession::startWith(const QJsonObject& stored)
{
    login.reset();
    env->writeConfig(QJsonDocument(stored).toJson());
    config = std::make_unique<ConfigEngine>();
    config->setAppInfo(appInfoConstants());
    view->setConfig(config.get());
    login = std::make_unique<LoginManager>(view.get());
}

QString AccountSession::stored(const QString& key) const
{
    return QJsonDocument::fromJson(env->readConfig()).object().value(key).toString();
}
