import QtQuick
import Velmora

ItemIcon {}
