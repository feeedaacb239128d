import QtQuick
import Velmora

ShopRow { iconSize: 240 }
