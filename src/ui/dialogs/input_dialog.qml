import QtQuick
import Velmora

InputDialogFrame {}
