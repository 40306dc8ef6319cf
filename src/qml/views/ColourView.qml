import QtQuick
import Vorda

Sheet {
}
