import QtQuick
import Velmora

// A secret obje of the secret obje box: its card alone.
Item {
    implicitWidth: card.implicitWidth
    implicitHeight: card.implicitHeight

    ObjeCard { id: card; objectName: "objeIconItem" }
}
