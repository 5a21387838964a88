#pragma once

#include "RecordListModel.h"

namespace ModelRows {
// One configuration stored on the current device.
struct ConfigItem
{
    int id = -1;
    QString name;        // a translation source text for the built-in ones
    int configType = -1; // decides what selecting the tile does
};

// A mouse and a keyboard configuration kept together.
struct MixedConfigItem
{
    int mouseConfigId = -1;
    int keyboardConfigId = -1;
};
} // namespace ModelRows

// The grid of configuration tiles of the configurations page.
class ConfigureModel : public RecordListModel<ModelRows::ConfigItem>
{
    Q_OBJECT
public:
    using ConfigItem = ModelRows::ConfigItem;
    using MixedConfigItem = ModelRows::MixedConfigItem;

    explicit ConfigureModel(QObject* parent = nullptr);

    using RecordListModel::isRow;
    using RecordListModel::rows;
    // The first row of configuration id; -1 when none.
    int rowOfId(int id) const;

    Q_INVOKABLE void addItem(int id, const QString& name, int configType) { appendRow({id, name, configType}); }
    // Before row index; at the end for the row count.
    void insertItem(int index, int id, const QString& name, int configType)
    {
        insertRowAt(index, {id, name, configType});
    }
    // The pairs are no rows of the model, so views are told nothing.
    Q_INVOKABLE void addMixedConfig(int mouseConfigId, int keyboardConfigId);
    Q_INVOKABLE void removeItem(int index) { removeRowAt(index); }
    Q_INVOKABLE void updateItem(int index, int id, const QString& name);
    // Empties the configurations; the pairs stay.
    Q_INVOKABLE void clear() { clearRows(ClearNotice::Reset); }

    QVector<MixedConfigItem> mixedConfigs() const { return m_mixedConfigs; }

private:
    QVector<MixedConfigItem> m_mixedConfigs;
};
