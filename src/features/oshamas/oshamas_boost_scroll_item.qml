import QtQuick
import Velmora

// A boost ticket: its picture with the number held, what it does, and the way to use it.
// Its grey-out is only a look: the tap goes on, and the buy dialog tells of a shortage.
ItemRow { iconSize: 150; buttonTone: "gold"; buttonWidth: 230; grayOutClickable: true }
