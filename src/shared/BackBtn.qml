import QtQuick
import Velmora

// The round button with a white back arrow; runs the screen's back action.
CustomTextButton {
    icon: AppAssets.image("back.png")
    iconSize: 30
    iconColor: "white"
    Accessible.name: text !== "" ? text : "Back"
}
