import QtQuick
import QtQuick.Layouts
import Velmora

// Laid out to the height that the dialog gives it: every figure takes 56 and 12 below it, each section its heading,
// its padding and 7 between them, and the three sections 25 between them, so that the figures enabled by default come
// to 2674.
ColumnLayout {
    property real rowHeight: -1

    objectName: "statusSheet"
    implicitWidth: 860
    spacing: 25
    Layout.preferredHeight: rowHeight

    Section {
        spacing: 7
        Layout.fillWidth: true

        Heading { key: "[STATUS_CURRENCY]" }
        GridLayout {
            columns: 1
            columnSpacing: 12
            rowSpacing: 12
            Layout.fillWidth: true

            StatusFigure { valueName: "totalOrbText"; icon: "IconImage/Currency/1"; key: "[STATUS_TOTAL_ORB]" }
            StatusFigure { valueName: "paidOrbText"; icon: "IconImage/Currency/2"; key: "[STATUS_PAID_ORB]" }
            StatusFigure { valueName: "freeOrbText"; icon: "IconImage/Currency/3"; key: "[STATUS_FREE_ORB]" }
            StatusFigure { valueName: "coinText"; icon: "IconImage/Property/1" }
            StatusFigure { valueName: "heartText"; button: "heartButton"; icon: "IconImage/Heart/4"; key: "[STATUS_HEART]" }
        }
    }

    Section {
        spacing: 7
        Layout.fillWidth: true

        Heading { key: "[STATUS_ITEMS]" }
        GridLayout {
            columns: 1
            columnSpacing: 12
            rowSpacing: 12
            Layout.fillWidth: true

            StatusFigure { valueName: "cloverText"; button: "cloverButton"; icon: "IconImage/Property/5" }
            StatusFigure { valueName: "moonText"; button: "moonButton"; icon: "IconImage/Property/49" }
            StatusFigure { valueName: "silverScrollText"; button: "silverScrollButton"; icon: "IconImage/Property/40" }
            StatusFigure { valueName: "goldScrollText"; button: "goldScrollButton"; icon: "IconImage/Property/41" }
            StatusFigure { valueName: "gachaTicketPlusText"; button: "gachaTicketPlusButton"; icon: "IconImage/Property/48" }
            StatusFigure { valueName: "gachaTicketText"; button: "gachaTicketButton"; icon: "IconImage/GachaTicket/1"; key: "[GACHA_TICKET]" }
            StatusFigure { valueName: "greenDropText"; button: "greenDropButton"; icon: "IconImage/Property/10" }
            StatusFigure { valueName: "yellowDropText"; button: "yellowDropButton"; icon: "IconImage/Property/13" }
            StatusFigure { valueName: "redDropText"; button: "redDropButton"; icon: "IconImage/Property/16" }
            StatusFigure { valueName: "blueDropText"; button: "blueDropButton"; icon: "IconImage/Property/19" }
            StatusFigure { valueName: "lightDropText"; button: "lightDropButton"; icon: "IconImage/Property/32" }
            StatusFigure { valueName: "greenPipiaText"; button: "greenPipiaButton"; icon: "IconImage/Property/35" }
            StatusFigure { valueName: "yellowPipiaText"; button: "yellowPipiaButton"; icon: "IconImage/Property/36" }
            StatusFigure { valueName: "redPipiaText"; button: "redPipiaButton"; icon: "IconImage/Property/37" }
            StatusFigure { valueName: "bluePipiaText"; button: "bluePipiaButton"; icon: "IconImage/Property/38" }
            StatusFigure { valueName: "rainbowText"; button: "rainbowButton"; icon: "IconImage/Property/9" }
            StatusFigure { valueName: "buildingMaterialText"; button: "buildingMaterialButton"; icon: "IconImage/Property/25" }
            StatusFigure { valueName: "boostTicketText"; button: "boostTicketButton"; icon: "IconImage/Property/26" }
            StatusFigure { valueName: "matchingCardText"; button: "matchingCardButton"; icon: "IconImage/Property/24" }
            StatusFigure { valueName: "spMatchingCardText"; button: "spMatchingCardButton"; icon: "IconImage/Property/54" }
            StatusFigure { valueName: "matchingBoostTicketText"; button: "matchingBoostTicketButton"; icon: "IconImage/Property/55" }
            StatusFigure { objectName: "messageReadCheckTicketRow"; valueName: "messageReadCheckTicketText"; button: "messageReadCheckTicketButton"; icon: "IconImage/Property/56" }
            StatusFigure { valueName: "coinBoxText"; button: "coinBoxButton"; icon: "IconImage/Property/57" }
            StatusFigure { objectName: "gachaRevivalRow"; valueName: "gachaRevivalText"; button: "gachaRevivalItemButton"; icon: "IconImage/Property/67" }
            StatusFigure { objectName: "oshamasBoostTicket1Row"; valueName: "oshamasBoostTicket1Text"; button: "oshamasBoostTicket1Button"; icon: "IconImage/Property/68" }
            StatusFigure { objectName: "oshamasBoostTicket2Row"; valueName: "oshamasBoostTicket2Text"; button: "oshamasBoostTicket2Button"; icon: "IconImage/Property/69" }
            StatusFigure { objectName: "oshamasBoostTicket3Row"; valueName: "oshamasBoostTicket3Text"; button: "oshamasBoostTicket3Button"; icon: "IconImage/Property/70" }
            StatusFigure { objectName: "royalToken2Row"; valueName: "royalToken2Text"; button: "royalToken2Button"; icon: "IconImage/Property/71" }
            StatusFigure { objectName: "royalToken3Row"; valueName: "royalToken3Text"; button: "royalToken3Button"; icon: "IconImage/Property/72" }
            StatusFigure { valueName: "expText"; icon: "IconImage/Property/4" }
            StatusFigure { valueName: "petTokenText"; button: "petTokenButton"; icon: "IconImage/Property/47" }
        }
    }

    Section {
        spacing: 7
        Layout.fillWidth: true

        Heading { key: "[STATUS_PLAYER]" }
        GridLayout {
            columns: 1
            columnSpacing: 12
            rowSpacing: 12
            Layout.fillWidth: true

            StatusFigure { valueName: "playerIdText"; icon: "Icon/anonymous"; key: "[PLAYER_ID]" }
            StatusFigure { valueName: "birthdayText"; icon: "Icon/clock"; key: "[BIRTHDAY]" }
            StatusFigure { valueName: "userLevelText"; icon: "Icon/star"; key: "[STATUS_LEVEL]" }
            StatusFigure { valueName: "vipRankText"; icon: "Icon/crown"; key: "[VIP_RANK]" }
            StatusFigure { valueName: "emblemText"; icon: "Icon/badge"; key: "[STATUS_EMBLEM]" }
        }
    }
}
