#include "AppModel.h"

namespace {

QVariant readConfig(const AppModel::App& app)
{
    return QVariant::fromValue(app.config.data());
}

const RoleTable<AppModel::App>& appRoles()
{
    static const RoleTable<AppModel::App> roles = {
        field<&AppModel::App::appName>("appName"), field<&AppModel::App::appIcon>("appIcon"),
        field<&AppModel::App::appPath>("appPath"), field<&AppModel::App::windowTitle>("windowTitle"),
        {"config", &readConfig, nullptr},
    };
    return roles;
}

} // namespace

AppModel::AppModel(QObject* parent)
    : RecordListModel(appRoles(), {RolesFromZero, true, Edit::Always}, parent)
{
    qRegisterMetaType<SubConfigModel*>();
}

AppModel::~AppModel()
{
    for (const App& app : rows())
        delete app.config.data();
}

void AppModel::append(const QString& appName, const QString& appIcon, const QString& appPath,
                      const QString& windowTitle, QPointer<SubConfigModel> config)
{
    if (config)
        config->setParent(this);
    appendRow({appName, appIcon, appPath, windowTitle, config});
}

// The row goes first, so no view reads a freed model while it is removed.
void AppModel::removeAtIndex(int index)
{
    if (!isRow(index)) {
        logInvalidIndex("removeAtIndex", index);
        return;
    }
    const QPointer<SubConfigModel> config = rows().at(index).config;
    removeRowAt(index);
    delete config.data();
}

// The dropped models may still be on the caller's stack or shown by a page
// in this turn of the event loop, so they go once control returns there.
void AppModel::clear()
{
    const QVector<App> dropped = rows();
    if (!clearRows(ClearNotice::Reset))
        return;
    for (const App& app : dropped) {
        if (app.config)
            app.config->deleteLater();
    }
}

SubConfigModel* AppModel::subConfigModelAtIndex(int index) const
{
    return isRow(index) ? rows().at(index).config.data() : nullptr;
}
