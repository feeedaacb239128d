import QtQuick
import Velmora

CommonDialogFrame {}
