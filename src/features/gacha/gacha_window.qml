import QtQuick
import QtQuick.Layouts
import Velmora

// The gacha window: tabs, the chosen box's banner, pick-ups and draw buttons, the list of boxes, and the result of a
// draw, which covers all of it. The footer's tabs leave.
FullScreen {
    id: window

    component SideButton: TapArea {
        id: side

        property alias icon: sideIcon.address
        property alias key: sideLabel.key

        width: 150
        height: 132

        Face { anchors { fill: parent; bottomMargin: 36 } tone: "cream" }
        Icon { id: sideIcon; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 12 } size: 70 }
        Label {
            id: sideLabel
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
            width: Math.min(implicitWidth, side.width + 20)
            size: Theme.tinyText
        }
    }

    // What slides as the footer's tabs change.
    Item {
        objectName: "windowFrame"
        anchors.fill: parent

        // The garden's footer shows below, under the copy of its buttons.
        Picture { width: parent.width; height: 1752; address: "Backdrop/sky"; fillMode: Picture.Crop }
        // Anywhere outside the frame leaves for the garden.
        TapArea { objectName: "screenButton"; anchors.fill: parent }

        Item {
            objectName: "headerPanel"
            x: 20
            y: 124
            width: window.width - 40
            height: 96

            // Every tab is `tabWidth` wide, which the window sets by how many tabs are shown: three wider ones span
            // what four do, and the bar, sized to its tabs, stands in the middle of the header.
            Item {
                id: tabBarRT

                objectName: "tabBarRT"

                property real tabWidth: 245.5

                anchors.horizontalCenter: parent.horizontalCenter
                width: tabBar.fittedWidth
                height: 92

                TabBar {
                    id: tabBar

                    anchors.fill: parent

                    Tab {
                        objectName: "tab"
                        value: 0
                        isOn: true
                        key: "[GACHA_TAB_AVATAR]"
                        Layout.preferredWidth: tabBarRT.tabWidth

                        Badge { visible: false }
                    }
                    Tab {
                        objectName: "tab"
                        value: 1
                        key: "[GACHA_TAB_OBJE]"
                        Layout.preferredWidth: tabBarRT.tabWidth

                        Badge { visible: false }
                        Item { objectName: "objeTab"; property string tag: "gachaUIScriptObjeTab"; anchors.fill: parent; Lock {} }
                    }
                    Tab {
                        objectName: "tab"
                        value: 2
                        key: "[GACHA_TAB_VIP]"
                        Layout.preferredWidth: tabBarRT.tabWidth

                        Badge { visible: false }
                    }
                    Tab {
                        objectName: "tab"
                        value: 3
                        key: "[GACHA_TAB_REVIVAL]"
                        Layout.preferredWidth: tabBarRT.tabWidth

                        Badge { visible: false }
                    }
                }
            }
        }

        Item {
            objectName: "framePanel"
            x: 0
            y: 230
            width: window.width
            height: 1520

            // The chosen box, framed around its banner.
            Card {
                x: 20
                width: parent.width - 40
                height: mainBanner.height + 30

                Picture { id: mainBanner; objectName: "mainBannerImage"; anchors.horizontalCenter: parent.horizontalCenter; y: 12; implicitWidth: 1016; implicitHeight: 484 }
                Panel {
                    objectName: "gachaEmptyPanel"
                    anchors { fill: parent; margins: 12; bottomMargin: 18 }
                    radius: Theme.radius
                    color: Theme.cream
                    visible: false

                    Icon { anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 70 } address: "Icon/gacha"; size: 180 }
                    BoxedText {
                        objectName: "gachaEmptyText"
                        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 40 }
                        height: 160
                        centered: true
                        color: Theme.softInk
                    }
                }
                Chip {
                    objectName: "timeText"
                    anchors { left: parent.left; bottom: parent.bottom; margins: 24 }
                    width: Math.min(implicitWidth, parent.width - 48)
                    tone: "cream"
                    size: Theme.smallText
                }
            }

            // What the box holds, and the ways to see it.
            Row {
                x: 20
                y: 540
                spacing: 12

                Card {
                    width: 590
                    height: 200

                    Chip { objectName: "pickUpImage"; x: 16; y: 12; key: "[PICK_UP]"; tone: "coral" }
                    RecyclingList {
                        objectName: "pickUpItemInfiniteScroll"
                        x: 8
                        y: 56
                        width: parent.width - 16
                        height: 136
                        horizontal: true
                        sideMargin: 8
                        cell: ItemIcon { size: 124 }
                    }
                }
                Grid {
                    columns: 3
                    spacing: 6

                    SideButton { objectName: "catalogButton"; icon: "Icon/list"; key: "[GACHA_CATALOG]" }
                    SideButton {
                        objectName: "itemDetailButton"
                        icon: "Icon/info"
                        key: "[GACHA_RATES]"

                        GrayOut { objectName: "itemDetaiButtonGrayoutPanel"; visible: false }
                    }
                    SideButton { objectName: "externalLinkButton"; icon: "Icon/share"; key: "[GACHA_LINK]" }
                }
            }

            // Points or scrolls, and the currencies.
            Card {
                x: 20
                y: 756
                width: parent.width - 40
                height: 104

                RowLayout {
                    anchors { fill: parent; leftMargin: 24; rightMargin: 16 }
                    spacing: 18

                    Icon { address: "IconImage/Currency/1"; size: 56 }
                    Label { objectName: "freeCurrencyText"; size: Theme.bodyText; Layout.preferredWidth: 110 }
                    Chip { key: "[PAID]"; tone: "coral" }
                    Label { objectName: "paidCurrencyText"; size: Theme.bodyText; Layout.preferredWidth: 110 }
                    Item { Layout.fillWidth: true }
                    RowLayout {
                        objectName: "tradeListPanel"
                        spacing: 12

                        Label { key: "[GACHA_POINT]"; size: Theme.smallText; color: Theme.softInk }
                        Label { objectName: "pointText"; size: Theme.bodyText }
                        Button {
                            objectName: "tradeButton"
                            key: "[GACHA_TRADE]"
                            small: true
                            tone: "water"
                            implicitWidth: 190

                            GrayOut { objectName: "tradeButtonGrayoutPanel"; radius: height / 2; visible: false }
                        }
                    }
                    RowLayout {
                        objectName: "scrollListPanel"
                        spacing: 10
                        visible: false

                        Icon { address: "IconImage/Property/40"; size: 56 }
                        Label { objectName: "silverScrollText"; size: Theme.bodyText }
                        Icon { address: "IconImage/Property/41"; size: 56 }
                        Label { objectName: "goldScrollText"; size: Theme.bodyText }
                    }
                }
            }

            // One button for each way to draw.
            Row {
                objectName: "buttonBase"
                anchors.horizontalCenter: parent.horizontalCenter
                y: 880
                spacing: 16
            }

            // The boxes of the tab.
            RecyclingList {
                objectName: "bannerInfiniteScroll"
                x: 0
                y: 1080
                width: parent.width
                height: 216
                horizontal: true
                sideMargin: 20
            }

            // The tab's own extras.
            Row {
                x: 20
                y: 1310
                spacing: 16

                Item {
                    objectName: "loginBonusButtonPanel"
                    width: 330
                    height: 96

                    Button {
                        objectName: "loginBonusButton"
                        anchors.fill: parent
                        key: "[GACHA_SPOT_BONUS]"
                        icon: "Icon/present"
                        tone: "coral"
                        small: true

                        Badge { visible: false }
                        GrayOut { objectName: "loginBonusButtonGrayoutPanel"; radius: height / 2; visible: false }
                    }
                }
                Item {
                    objectName: "vipButtonPanel"
                    width: 330
                    height: 96
                    visible: false

                    Button { objectName: "vipButton"; anchors.fill: parent; key: "[GACHA_VIP]"; icon: "Icon/crown"; tone: "gold"; small: true }
                }
                Item {
                    objectName: "gachaRevivalButtonPanel"
                    width: 330
                    height: 96
                    visible: false

                    Button {
                        objectName: "gachaRevivalButton"
                        anchors.fill: parent
                        key: "[GACHA_REVIVAL]"
                        icon: "Icon/refresh_white"
                        tone: "water"
                        small: true
                    }
                }
            }
        }

        // The tree grows here, behind the rewards.
        Item { objectName: "animationFxBase"; anchors.fill: parent }

        // The result of a draw.
        Item {
            objectName: "rewardPanel"
            anchors.fill: parent
            visible: false

            TapArea { anchors.fill: parent }
            // The area of the result's screenshot.
            Item {
                objectName: "gachaResultScreenShotTargetBase"
                x: 0
                y: 300
                width: window.width
                height: 1200
            }
            Card {
                objectName: "rewardItemInfoPanel"
                anchors.horizontalCenter: parent.horizontalCenter
                y: 1380
                width: 860
                height: 100
                visible: false

                Label { objectName: "rewardItemInfoText"; anchors.centerIn: parent; width: Math.min(implicitWidth, parent.width - 40) }
            }
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 1560
            spacing: 30

            Button { objectName: "cancelButton"; key: "[BACK]"; tone: "cream"; visible: false }
            Item {
                objectName: "reExecuteButtonBase"
                width: 390
                height: 116
                visible: false

                Button {
                    objectName: "reExecuteButton"
                    anchors.fill: parent
                    key: "[GACHA_DRAW_AGAIN]"
                    visible: false

                    GrayOut { objectName: "reExecuteGrayoutPanel"; radius: height / 2; visible: false }
                }
            }
        }
        IconButton {
            objectName: "gachaResultScreenShotButton"
            x: window.width - 130
            y: 140
            icon: "Icon/camera"
            visible: false
        }

        // Over the garden's footer: the gacha tab itself, and the others, which leave.
        Item {
            objectName: "footerDummyButtonPanel"
            anchors.fill: parent

            Repeater {
                model: [1, 2, 3, 4]

                TapArea { required property int modelData; objectName: "footerDummyLeaveButton"; value: modelData; x: (modelData - 1) * 216; y: 1752; width: 216; height: 168 }
            }
            TapArea { objectName: "footerDummyButton"; x: 4 * 216; y: 1752; width: 216; height: 168 }
        }
    }
}
