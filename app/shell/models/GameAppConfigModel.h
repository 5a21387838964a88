#pragma once

#include "RecordListModel.h"

namespace ModelRows {
// One application with the mouse and keyboard configuration bound to it.
struct GameAppConfigItem
{
    QString appName;
    QString appIcon;
    QString appPath;
    int mouseConfigId = -1;
    int keyboardConfigId = -1;
    QString keyboardName;
    bool configed = false; // a binding has been set
};
} // namespace ModelRows

// An application list with one mouse and one keyboard configuration each.
class GameAppConfigModel : public RecordListModel<ModelRows::GameAppConfigItem>
{
    Q_OBJECT
public:
    using GameAppConfigItem = ModelRows::GameAppConfigItem;

    explicit GameAppConfigModel(QObject* parent = nullptr);

    Q_INVOKABLE void addGameAppConfig(const QString& appName, const QString& appIcon, const QString& path,
                                      bool configed, int mouseConfigId, int keyboardConfigId,
                                      const QString& keyboardName);
    Q_INVOKABLE void removeGameAppConfig(int index) { removeRowAt(index); }
    Q_INVOKABLE void updateGameAppConfig(int index, bool configed, int mouseConfigId, int keyboardConfigId,
                                         const QString& keyboardName);
    Q_INVOKABLE void clear() { clearRows(ClearNotice::Reset); }
};
