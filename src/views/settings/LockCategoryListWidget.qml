import QtQuick
import Velmora

// The hidden-category dialog of one kind: a check per offered category; OK stores the
// checked ids.
CheckListWidget {
    objectName: "lockCategoryListWidget"
}
