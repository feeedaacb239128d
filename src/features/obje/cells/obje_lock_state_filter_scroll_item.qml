import QtQuick
import Velmora

// One choice of three: every obje, the locked ones or the unlocked ones.
ListRow {
    id: row

    implicitHeight: 132

    FilterToggle { value: 1; group: row; text: Texts.get("[OBJE_FILTER_ALL]") }
    FilterToggle { value: 2; group: row; address: "Icon/lock"; text: Texts.get("[OBJE_FILTER_LOCKED]") }
    FilterToggle { value: 3; group: row; text: Texts.get("[OBJE_FILTER_UNLOCKED]") }
}
