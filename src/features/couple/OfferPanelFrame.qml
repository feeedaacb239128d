import QtQuick
import QtQuick.Layouts
import Velmora

// The panel over the chat while an offer is pending: the two users, the arrow from the one who asked, and what can be
// answered.
Item {
    id: root

    default property alias extras: column.data
    property alias buttons: answers.data

    width: 1000
    height: panel.height

    Panel {
        id: panel
        objectName: "panelRect"
        width: parent.width
        height: 470
        radius: Theme.largeRadius
        color: Theme.cream
        borderColor: Theme.outline
        borderWidth: 5

        IconButton { objectName: "infoButton"; anchors { top: parent.top; right: parent.right; margins: 16 } icon: "Icon/question"; size: 72 }
        ColumnLayout {
            id: column
            anchors { fill: parent; margins: 28 }
            spacing: 14

            RowLayout {
                Layout.alignment: Qt.AlignHCenter
                // Room for the names that hang below the faces.
                Layout.bottomMargin: 36
                spacing: 30

                Thumbnail { objectName: "myThumbnailIcon"; size: 150 }
                Item {
                    id: arrow
                    objectName: "arrowImage"

                    property bool flipped: false

                    Layout.preferredWidth: 140
                    Layout.preferredHeight: 80

                    Icon {
                        anchors.centerIn: parent
                        address: "Icon/arrow_right"
                        size: 80
                        transform: Scale { xScale: arrow.flipped ? -1 : 1; origin.x: 40 }
                    }
                }
                Thumbnail { objectName: "shareUserThumbnailIcon"; size: 150 }
            }
            Paragraph { objectName: "messageText" }
            RowLayout { id: answers; Layout.alignment: Qt.AlignHCenter; spacing: 30 }
        }
    }
}
