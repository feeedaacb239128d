import QtQuick
import Velmora

WindowFrame {
    Scroller { objectName: "scroller" }
}
