import QtQuick
import Velmora

ShopRow {}
