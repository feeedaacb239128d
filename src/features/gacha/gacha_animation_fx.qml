import QtQuick
import Velmora

// The trees of a draw, one of which grows, on the light of the best grade drawn.
Item {
    width: 1080
    height: 1920

    Panel { anchors.fill: parent; color: Theme.dim }

    Repeater {
        model: [Theme.water, Theme.gold, "#c58be0"]

        Item {
            required property var modelData

            objectName: "circleLightPanel"
            anchors.fill: parent
            visible: false

            Repeater {
                model: 4

                Panel {
                    required property int index

                    x: 540 - width / 2
                    y: 760 - height / 2
                    width: 980 - index * 200
                    height: width
                    radius: width / 2
                    color: Qt.alpha(parent.modelData, 0.14 + index * 0.08)
                }
            }
        }
    }
    Repeater {
        model: 4

        Item {
            objectName: "treePanel"
            anchors.fill: parent
            visible: false

            SpriteView { objectName: "spineTree"; x: 140; y: 360; width: 800; height: 800; visible: false }
        }
    }
}
