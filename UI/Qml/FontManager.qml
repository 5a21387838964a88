import QtQuick 2.15
import Tavix.Fonts 1.0

// The program's typefaces, one loader per face. Pages set a text's family
// from a face's name, e.g. font.family: fontManager.oppoSansM.name; the
// weight and slant come with the face.
QtObject {
    property ResourceFont oppoSansL: ResourceFont { source: "qrc:/Font/Inter-Light.otf" }
    property ResourceFont oppoSansR: ResourceFont { source: "qrc:/Font/Inter-Regular.otf" }
    property ResourceFont oppoSansM: ResourceFont { source: "qrc:/Font/Inter-Medium.otf" }
    property ResourceFont oppoSansB: ResourceFont { source: "qrc:/Font/Inter-Bold.otf" }
    property ResourceFont oppoSansH: ResourceFont { source: "qrc:/Font/Inter-Black.otf" }
    property ResourceFont barlowMedium: ResourceFont { source: "qrc:/Font/InterDisplay-Medium.otf" }
    property ResourceFont barlowBoldItalic: ResourceFont { source: "qrc:/Font/InterDisplay-BoldItalic.otf" }
    property ResourceFont barlowBlackItalic: ResourceFont { source: "qrc:/Font/InterDisplay-BlackItalic.otf" }
}
