import QtQuick
import QtQuick.Layouts
import Velmora

Section {
    implicitWidth: 860
    spacing: Theme.gap

    SettingSwitch { name: "farmHarvestNotificationToggle"; key: "[FARM_HARVEST_NOTICE]" }
    SettingSwitch { name: "minePickNotificationToggle"; key: "[MINE_PICK_NOTICE]" }
    SettingSwitch { name: "pairOfferNotificationToggle"; key: "[PAIR_OFFER_NOTICE]" }
    SettingSwitch { name: "timelineSendNotificationToggle"; key: "[TIMELINE_SEND_NOTICE]" }
    SettingSwitch { name: "presentSendNotificationToggle"; key: "[PRESENT_SEND_NOTICE]" }
    SettingSwitch { name: "midnightNotificationToggle"; key: "[MIDNIGHT_NOTICE]" }
    Note { key: "[MIDNIGHT_NOTICE_GUIDE]" }
}
