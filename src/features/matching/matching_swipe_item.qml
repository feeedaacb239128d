import QtQuick
import Velmora

// A card that follows the finger. Its parent lays it in the middle.
MatchingCard {
    anchors.centerIn: parent
    draggable: true
}
