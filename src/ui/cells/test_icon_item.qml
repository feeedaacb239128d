import QtQuick
import Velmora

ItemIcon {
    Chip { objectName: "indexText"; tone: "water" }
}
