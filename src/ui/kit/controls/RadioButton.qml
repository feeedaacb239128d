import QtQuick
import Velmora

// One choice among its siblings.
CheckBox {
    group: parent
}
