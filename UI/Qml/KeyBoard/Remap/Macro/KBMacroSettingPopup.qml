import QtQuick 2.15
import "qrc:/Component"

// The keyboard's macro editor: the shared editor over the keyboard's macro
// manager, which the remap page opens from its macro panel.
MacroSettingPopup {
    manager: typeof kb_macro_manager !== "undefined" ? kb_macro_manager : null
    objectName: "macroEditor"
    mousePage: false
}
