import QtQuick
import Velmora

PicturebookDetail {}
