import QtQuick 2.15

// The mouse's macro editor: the shared editor over the mouse page's macro
// manager, keeping the open row in the manager.
MacroSettingPopup {
    manager: typeof ms_macro_manager !== "undefined" ? ms_macro_manager : null
    objectName: "macroEditor"
    mousePage: true
}
