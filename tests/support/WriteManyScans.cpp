// Writes the picture of ManyScanJpeg to a file: write_many_scans PATH WIDTH HEIGHT REPEATS.

#include <iostream>
#include <string>

#include <QFile>

#include "support/JpegBytes.h"

int main(int argc, char** argv) {
    if (argc != 5) {
        std::cerr << "usage: write_many_scans PATH WIDTH HEIGHT REPEATS\n";
        return 2;
    }
    const QByteArray jpeg =
        vorda::test::ManyScanJpeg({std::stoi(argv[2]), std::stoi(argv[3])}, std::stoi(argv[4]));
    QFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::WriteOnly) || file.write(jpeg) != jpeg.size()) {
        std::cerr << "write_many_scans: " << file.errorString().toStdString() << '\n';
        return 1;
    }
    return 0;
}
