#include "TaskEffects.h"

#include "TaskType.h"

#include <algorithm>
#include <iterator>

namespace {

enum class Shape { Parts, Every, Switch };

struct EngineWrite
{
    int taskType;
    Shape shape;
    const char* parts[2];
};

// The engine's own writes; every other task reads, a whole-profile write
// aside.
constexpr EngineWrite EngineWrites[] = {
    // Modes and a setting no profile holds.
    {TaskType::InDemoMode, Shape::Parts, {}},
    {TaskType::ExitDemoMode, Shape::Parts, {}},
    {TaskType::SetWASDShake, Shape::Parts, {}},
    {TaskType::SetCurConfig, Shape::Switch, {}},
    // The preset selected, and the trigger values it brings.
    {TaskType::SetGlobalRTConfigID, Shape::Parts, {"globalRTConfigID", "triggerInfoList"}},
    {TaskType::WriteCloudConfig, Shape::Every, {}},
    {TaskType::WriteLocalConfig, Shape::Every, {}},
};

RequestEffect effectOf(const EngineWrite& write)
{
    switch (write.shape) {
    case Shape::Every:
        return RequestEffect::changeEvery();
    case Shape::Switch:
        return RequestEffect::switchConfiguration();
    case Shape::Parts:
        break;
    }
    QStringList parts;
    for (const char* part : write.parts) {
        if (part)
            parts.append(QLatin1String(part));
    }
    return RequestEffect::change(parts);
}

} // namespace

RequestEffect TaskEffects::of(int taskType)
{
    const auto row = std::find_if(std::cbegin(EngineWrites), std::cend(EngineWrites),
                                  [taskType](const EngineWrite& write) { return write.taskType == taskType; });
    return row == std::cend(EngineWrites) ? RequestEffect::read() : effectOf(*row);
}
