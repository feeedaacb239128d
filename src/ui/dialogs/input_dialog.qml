import QtQuick
import Velmora

// Of a set height, with or without the reward's row: the field takes what the frame leaves.
InputDialogFrame { fieldLines: 3 }
