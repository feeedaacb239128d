import QtQuick
import Velmora

ObjeCard {}
