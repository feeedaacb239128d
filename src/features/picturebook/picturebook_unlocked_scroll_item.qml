import QtQuick
import Velmora

PicturebookUnlockedDetail {}
