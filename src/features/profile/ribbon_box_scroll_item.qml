import QtQuick
import Velmora

RibbonBoxRow {}
