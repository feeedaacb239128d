import QtQuick
import QtQuick.Layouts
import Velmora

// The chat with one partner: the messages, the line to write in, and below it the menu or the stamps.
WindowFrame {
    id: window

    // As ChatUtil::InputPanelType: 0 closed, 1 menu, 2 stamps.
    property int panelType: 0
    property bool isExpandedMenu: false
    property bool animated: false
    // The menu's actions are made the first time it opens: most visits to a chat only read and write.
    property bool hasMenu: false
    // Where the list's bottom stands above the bottom of the window, and the height of the panel below it, as
    // ChatUtil gives them for the panel type; the list moves as the panel grows but on a steeper curve.
    property real listBottomOffset: 290
    property real panelHeight: 150
    Behavior on listBottomOffset {
        enabled: window.animated
        NumberAnimation { duration: 300; easing.type: Easing.InOutExpo }
    }
    // The menu button's sign, which changes half-way through its fade.
    property bool showsMinus: false
    onIsExpandedMenuChanged: if (!animated) showsMinus = isExpandedMenu
    onPanelTypeChanged: if (animated) menuSignFade.restart()

    SequentialAnimation {
        id: menuSignFade
        NumberAnimation { target: menuButton; property: "opacity"; to: 0.5; duration: 150 }
        ScriptAction { script: window.showsMinus = window.isExpandedMenu }
        NumberAnimation { target: menuButton; property: "opacity"; to: 1; duration: 150 }
    }

    tone: "coral"
    topInset: 0
    spacing: Theme.smallGap

    ColumnLayout {
        objectName: "offerPanelRoot"
        spacing: Theme.smallGap
        Layout.fillWidth: true
        Layout.fillHeight: false
    }
    Item {
        Layout.fillWidth: true
        Layout.fillHeight: true

        Scroller {
            objectName: "scroller"
            anchors.fill: parent
            // The list's bottom follows the panel below on a curve of its own, overlapping the panel's top meanwhile.
            anchors.bottomMargin: window.listBottomOffset - window.bodyBottomMargin - inputBase.height - window.spacing

            // A list that stood at its newest line stays there while the panels below grow or shrink.
            property bool keepsBottom: true
            onContentYChanged: keepsBottom = contentY >= contentHeight - height - 4
            onHeightChanged: if (keepsBottom) contentY = Math.max(0, contentHeight - height)
        }
    }
    Panel {
        id: inputBase
        objectName: "inputBase"

        Layout.fillWidth: true
        Layout.preferredHeight: window.panelHeight
        Behavior on Layout.preferredHeight {
            enabled: window.animated
            NumberAnimation { duration: 300; easing.type: Easing.InOutSine }
        }
        clip: true
        radius: Theme.radius
        color: Theme.cream
        borderColor: Theme.outline
        borderWidth: Theme.line

        RowLayout {
            id: messageInputPanel
            x: Theme.smallGap
            y: 24
            width: parent.width - 2 * x
            height: 102
            spacing: Theme.smallGap
            // Each group fades in or out, and stays only when it has faded in.
            readonly property bool shown: window.panelType !== 2
            visible: shown || opacity > 0
            opacity: shown ? 1 : 0
            Behavior on opacity { enabled: window.animated; NumberAnimation { duration: 300 } }

            IconButton { id: menuButton; objectName: "menuButton"; icon: window.showsMinus ? "Icon/minus" : "Icon/plus"; size: 90 }
            Field { objectName: "inputField"; placeholderKey: "[CHAT_INPUT_PLACEHOLDER]"; Layout.fillWidth: true }
            IconButton { objectName: "stampButton"; icon: "Icon/stamp"; size: 90 }
            Button { objectName: "sendButton"; key: "[SEND]"; tone: "coral"; small: true }
        }
        // The menu stands still where it ends up while the panel grows over it, so that a tap during the opening
        // lands on the action under the finger: the growing panel uncovers it from below.
        Item {
            x: Theme.smallGap
            y: 150
            width: parent.width - 2 * x
            height: Math.max(0, parent.height - y - 10)
            readonly property bool shown: window.panelType === 1
            visible: shown || opacity > 0
            opacity: shown ? 1 : 0
            Behavior on opacity { enabled: window.animated; NumberAnimation { duration: 300 } }
            clip: true

            Flickable {
                id: menuPanel
                objectName: "menuStrip"
                y: parent.height - height
                width: parent.width
                height: 290
                flickableDirection: Flickable.HorizontalFlick
                contentWidth: menuLoader.width
                contentHeight: height

                Loader {
                    id: menuLoader
                    active: window.hasMenu
                    sourceComponent: GridLayout {
                        rows: 2
                        flow: GridLayout.TopToBottom
                        rowSpacing: 8
                        columnSpacing: Theme.smallGap

                        MenuItem { objectName: "coupleOfferBase"; buttonName: "coupleOfferButton"; grayOutName: "coupleOfferGrayOut"; lockName: "coupleOfferLock"; icon: "Icon/ring"; key: "[CHAT_MENU_COUPLE_OFFER]" }
                        MenuItem { objectName: "buddyOfferBase"; buttonName: "buddyOfferButton"; grayOutName: "buddyOfferGrayOut"; lockName: "buddyOfferLock"; icon: "Icon/pair"; key: "[CHAT_MENU_BUDDY_OFFER]" }
                        MenuItem { objectName: "replayCoupleEffectBase"; buttonName: "replayCoupleEffectButton"; grayOutName: "replayCoupleEffectGrayOut"; icon: "Icon/medal"; key: "[CHAT_MENU_REPLAY]" }
                        MenuItem { buttonName: "presentButton"; grayOutName: "presentGrayOut"; icon: "Icon/present"; key: "[CHAT_MENU_PRESENT]" }
                        MenuItem { buttonName: "coaxSendButton"; grayOutName: "coaxSendGrayOut"; icon: "Icon/mail"; key: "[CHAT_MENU_COAX_SEND]" }
                        MenuItem { buttonName: "coaxReceiveButton"; grayOutName: "coaxReceiveGrayOut"; icon: "Icon/gacha"; key: "[CHAT_MENU_COAX_RECEIVE]" }
                        MenuItem { buttonName: "profileButton"; grayOutName: "profileGrayOut"; icon: "Icon/profile"; key: "[CHAT_MENU_PROFILE]" }
                        MenuItem { buttonName: "privateQuestionButton"; grayOutName: "privateQuestionGrayOut"; icon: "Icon/question"; key: "[CHAT_MENU_PRIVATE_QUESTION]" }
                        MenuItem { buttonName: "fashionButton"; grayOutName: "fashionGrayOut"; icon: "Icon/dress_up"; key: "[CHAT_MENU_FASHION]" }
                        MenuItem { objectName: "readCheckTicketBase"; buttonName: "readCheckTicketButton"; grayOutName: "readCheckTicketGrayOut"; icon: "Icon/ticket"; key: "[CHAT_MENU_READ_CHECK]" }
                        MenuItem { buttonName: "gardenChangeButton"; grayOutName: "gardenChangeGrayOut"; icon: "Icon/garden"; key: "[CHAT_MENU_GARDEN]" }
                        MenuItem { buttonName: "fontButton"; grayOutName: "fontGrayOut"; icon: "Icon/document"; key: "[CHAT_MENU_FONT]" }
                        MenuItem { buttonName: "reportButton"; grayOutName: "reportGrayOut"; icon: "Icon/alert"; key: "[CONTACT_US]" }
                        MenuItem { buttonName: "withdrawButton"; grayOutName: "withdrawGrayOut"; icon: "Icon/close"; key: "[CHAT_MENU_WITHDRAW]" }
                    }
                }
            }
        }
        ColumnLayout {
            id: stampPanel
            x: Theme.smallGap
            y: Theme.smallGap
            width: parent.width - 2 * x
            height: parent.height - 2 * Theme.smallGap
            spacing: Theme.smallGap
            readonly property bool shown: window.panelType === 2
            visible: shown || opacity > 0
            opacity: shown ? 1 : 0
            Behavior on opacity { enabled: window.animated; NumberAnimation { duration: 300 } }

            RowLayout {
                spacing: Theme.smallGap
                Layout.fillWidth: true
                Layout.fillHeight: false
                Layout.preferredHeight: 130

                RecyclingList { objectName: "stampCategoryList"; horizontal: true; sideMargin: 4; Layout.preferredHeight: 124 }
                IconButton { objectName: "stampCloseButton"; icon: "Icon/close"; size: 90 }
            }
            RecyclingList { objectName: "stampGrid"; inlineItemCount: 5 }
        }
    }
}
