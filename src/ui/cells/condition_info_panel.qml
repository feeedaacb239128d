import QtQuick
import Velmora

ConditionInfoPanel {}
