import QtQuick
import QtQuick.Layouts
import Velmora

DialogFrame {
    title: "GPS位置情報取得ライブラリのテスト"
    tone: "water"
    closable: false
    buttons: Button { objectName: "closeButton"; text: "とじる"; tone: "cream" }

    Label { objectName: "statusText"; Layout.fillWidth: true }
    Label { objectName: "latitudeText"; text: "緯度:"; Layout.fillWidth: true }
    Label { objectName: "longitudeText"; text: "経度:"; Layout.fillWidth: true }
    Label { objectName: "altitudeText"; text: "高度:"; Layout.fillWidth: true }
    Label { objectName: "horizontalAccuracyText"; text: "平面精度:"; Layout.fillWidth: true }
    Label { objectName: "verticalAccuracyText"; text: "高度精度:"; Layout.fillWidth: true }
    Label { objectName: "dateTimeText"; text: "更新時刻:"; Layout.fillWidth: true }
}
