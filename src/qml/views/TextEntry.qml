import QtQuick
import Vorda

View {
}
