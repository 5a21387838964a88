#pragma once

class DeviceManager;
class ReadDataHandler;

// The connections between a device page's managers, the data engine and the
// device page itself: each page read is a pair, the manager's request to an
// engine setter and the engine's result back to the manager. Managers are
// found through the page's slots; a missing one is skipped.
class PageWiring
{
public:
    // One table per set of page managers, made in table order.
    enum Table {
        Keyboard,
        Mouse,
        // The settings page of the headsets with their own audio pages.
        HeadsetSettings,
        // The station lighting of the headset that has one besides them.
        HeadsetLighting,
        OtherHeadset,
        Station,
        ScreenStation,
    };

    static void connect(Table table, DeviceManager& page, ReadDataHandler* engine);
    // Removes what a page leaves behind when it is left; the rapid-trigger
    // configuration, backlight and keyboard settings pairs and a station's
    // single light-mode pair stay until their managers go.
    static void unbind(DeviceManager& page, ReadDataHandler* engine);
};
