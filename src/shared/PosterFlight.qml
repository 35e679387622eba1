pragma Singleton
import QtQuick

// A poster handed from the tile that opens a detail screen to the same poster on that screen:
// the tile departs with its tag, place and picture; the detail poster arrives with the same
// tag, and the main frame flies the picture from the one place to the other.
QtObject {
    // The tag, the place in the window and the picture of the poster in flight; empty tag: none.
    property string tag
    property rect from
    property string url
    signal arrived(Item target)

    function depart(tag: string, item: Item, url: string) {
        if (!item)
            return
        this.tag = tag
        from = item.mapToItem(null, 0, 0, item.width, item.height)
        this.url = url
    }
    // Only the poster with the departing tag lands; a detail screen opened another way shows
    // its poster at once.
    function arrive(tag: string, target: Item) {
        if (tag === "" || tag !== this.tag)
            return
        this.tag = ""
        arrived(target)
    }
}
