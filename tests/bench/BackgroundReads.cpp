#include "BackgroundReads.h"

#include "BenchWindow.h"
#include "StallProbe.h"

#include "dataengine/ReadDataHandler.h"
#include "devices/DeviceManager.h"
#include "shell/ConfigManager.h"
#include "shell/PointerCenter.h"

#include <functional>

namespace {

// Exchanges the worker has made when a read counts as under way.
constexpr int UnderWay = 2;
constexpr int StartTimeoutMs = 5000;

bool underWay(BenchWindow& window, int device, StallProbe& probe, const std::function<void()>& start)
{
    const int before = window.workerExchanges(device);
    start();
    return probe.until([&] { return window.workerExchanges(device) >= before + UnderWay; }, StartTimeoutMs);
}

} // namespace

bool BackgroundReads::profile(BenchWindow& window, int device, StallProbe& probe)
{
    ConfigManager* translator = PointerCenter::instance().getConfigManager();
    return translator && underWay(window, device, probe, [translator] { translator->readDeviceData(QString()); });
}

bool BackgroundReads::macroList(BenchWindow& window, int device, StallProbe& probe)
{
    ReadDataHandler* engine = window.page()->dataHandler();
    return engine && underWay(window, device, probe, [engine] { engine->setReadTypeToMacroInfo(); });
}
