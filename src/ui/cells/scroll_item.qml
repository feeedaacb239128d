import QtQuick
import Velmora

ItemRow {}
