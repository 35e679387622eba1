import QtQuick
import Velmora

// The round button with a white back arrow; runs the screen's back action. The arrow points
// to the start edge: right in right-to-left languages.
CustomTextButton {
    icon: AppAssets.image("back.png")
    mirrorIcon: LayoutMirroring.enabled
    iconSize: 30
    iconColor: "white"
    Accessible.name: text !== "" ? text : "Back"
}
