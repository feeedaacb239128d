import QtQuick
import Velmora

CommonReceiveDialogFrame {}
