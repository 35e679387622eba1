import QtQuick
import Velmora

// The no-signal picture over the whole player area.
Image {
    source: AppAssets.image("no_signal.png")
    fillMode: Image.Stretch
}
