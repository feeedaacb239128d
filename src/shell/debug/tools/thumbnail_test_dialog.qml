import QtQuick
import QtQuick.Layouts
import Velmora

DialogFrame {
    title: "サムネイル生成テスト"
    tone: "water"
    closable: false
    buttons: Button { objectName: "closeButton"; text: "とじる"; tone: "cream" }

    Panel {
        radius: Theme.radius
        color: Theme.sky
        borderColor: Theme.outline
        borderWidth: Theme.thinLine
        Layout.alignment: Qt.AlignHCenter
        Layout.preferredWidth: 480
        Layout.preferredHeight: 860
        Picture { objectName: "thumbnailImage"; anchors { fill: parent; margins: 14 } fillMode: Picture.Fit }
    }
}
