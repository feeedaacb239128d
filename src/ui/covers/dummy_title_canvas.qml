import QtQuick
import Velmora

TapArea {
    width: 1080
    height: 1920

    Picture { anchors.fill: parent; address: "Title/scenery"; fillMode: Picture.Stretch }
    Column {
        objectName: "titleImage"
        anchors.horizontalCenter: parent.horizontalCenter
        y: 300

        Picture { objectName: "logo"; property string key: "Title/[LANGUAGE_FOLDER_NAME]/logo" }
        OutlinedLabel {
            anchors.horizontalCenter: parent.horizontalCenter
            key: "[TITLE_TAGLINE]"
            size: Theme.titleText
            outline: Theme.pine
            thickness: 6
        }
    }
    // The story of what the app is about, made when it is told: most starts never tell it.
    Item { objectName: "storyBase"; anchors.fill: parent }
    Item { objectName: "startButtonBase"; anchors.fill: parent }
    TapArea { objectName: "screenButton"; anchors.fill: parent; visible: false }
}
