import QtQuick 2.15
import Tavix.Fonts 1.0

// The program's typefaces, one loader per face. Pages set a text's family
// from a face's name, e.g. font.family: fontManager.oppoSansM.name; the
// weight and slant come with the face. Only the faces the pages draw with
// are listed: the engine looks up each source as it sets it, which maps the
// pages around the font even if nothing draws with it.
QtObject {
    property ResourceFont oppoSansR: ResourceFont { source: "qrc:/Font/Inter-Regular.otf" }
    property ResourceFont oppoSansM: ResourceFont { source: "qrc:/Font/Inter-Medium.otf" }
    property ResourceFont oppoSansB: ResourceFont { source: "qrc:/Font/Inter-Bold.otf" }
    property ResourceFont barlowMedium: ResourceFont { source: "qrc:/Font/InterDisplay-Medium.otf" }
}
