#pragma once

#include "RecordListModel.h"

namespace ModelRows {
// One sound effect of a headset.
struct SoundEffect
{
    int id = -1;
    QString name;
};
} // namespace ModelRows

// A headset's sound effects.
class SoundEffectModel : public RecordListModel<ModelRows::SoundEffect>
{
    Q_OBJECT
public:
    using SoundEffect = ModelRows::SoundEffect;

    explicit SoundEffectModel(QObject* parent = nullptr);

    Q_INVOKABLE void append(int id, const QString& name) { appendRow({id, name}); }
    Q_INVOKABLE void clear() { clearRows(ClearNotice::Reset); }
};
