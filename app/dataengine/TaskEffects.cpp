#include "TaskEffects.h"

#include "TaskType.h"

RequestEffect TaskEffects::of(int taskType)
{
    const TaskType::Rule& rule = TaskType::Rules[taskType];
    switch (rule.effect) {
    case TaskType::Effect::ReadDevice:
        return RequestEffect::readDevice();
    case TaskType::Effect::ReadConfiguration:
        return RequestEffect::readConfiguration();
    case TaskType::Effect::ChangeEvery:
        return RequestEffect::changeEvery();
    case TaskType::Effect::Switch:
        return RequestEffect::switchConfiguration();
    case TaskType::Effect::Change:
        break;
    }
    QStringList parts;
    for (const QString* part : rule.parts) {
        if (part)
            parts.append(*part);
    }
    return RequestEffect::change(parts);
}
