#include "TouchedParts.h"

#include "TaskType.h"

#include <algorithm>
#include <iterator>

namespace {

struct EngineWrite
{
    int taskType;
    bool every;
    const char* keys[2];
};

// The engine's own writes. One without a row changes every part.
constexpr EngineWrite EngineWrites[] = {
    // Modes and a setting no profile holds.
    {TaskType::InDemoMode, false, {}},
    {TaskType::ExitDemoMode, false, {}},
    {TaskType::SetWASDShake, false, {}},
    {TaskType::SetCurConfig, true, {}},
    // The preset selected, and the trigger values it brings.
    {TaskType::SetGlobalRTConfigID, false, {"globalRTConfigID", "triggerInfoList"}},
};

} // namespace

TouchedParts TouchedParts::of(int taskType, bool deviceWrite)
{
    if (taskType == TaskType::DeviceRequest)
        return {deviceWrite, {}};
    if (!TaskType::isKnown(taskType) || TaskType::Rules[taskType].kind != TaskType::Kind::Write)
        return {};
    const auto row = std::find_if(std::cbegin(EngineWrites), std::cend(EngineWrites),
                                  [taskType](const EngineWrite& write) { return write.taskType == taskType; });
    if (row == std::cend(EngineWrites))
        return {true, {}};
    TouchedParts parts {row->every, {}};
    for (const char* key : row->keys) {
        if (key)
            parts.keys.append(QLatin1String(key));
    }
    return parts;
}
