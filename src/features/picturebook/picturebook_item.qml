import QtQuick
import Velmora

PicturebookTile {}
