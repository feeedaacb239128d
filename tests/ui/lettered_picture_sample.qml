import QtQuick
import Velmora

Item {
    width: 600
    height: 300

    Picture { objectName: "shipped"; property string key: "Title/[LANGUAGE_FOLDER_NAME]/logo" }
    Picture { objectName: "missing"; property string key: "Title/[LANGUAGE_FOLDER_NAME]/nothing" }
}
