import QtQuick
import QtQuick.Layouts
import Velmora

DialogFrame {
    title: "画像テスト"
    tone: "water"
    closable: false
    buttons: [
        Button { objectName: "shareButton"; text: "シェア"; icon: "Icon/share" },
        Button { objectName: "closeButton"; text: "とじる"; tone: "cream" }
    ]

    Panel {
        radius: Theme.radius
        color: Theme.sky
        borderColor: Theme.outline
        borderWidth: Theme.thinLine
        Layout.alignment: Qt.AlignHCenter
        Layout.preferredWidth: 800
        Layout.preferredHeight: 1000
        Picture { objectName: "image"; anchors { fill: parent; margins: 14 } fillMode: Picture.Fit }
    }
}
