/*
 * Runs the benchmark rows and tells by its exit code whether those that ran kept to their limits.
 * Names on the command line pick rows, none picks the whole table, and the table's order holds
 * either way. Report divides the two sides of a row's Ratio, and a row that throws counts as
 * failed.
 */
#include <algorithm>
#include <cstdio>
#include <exception>
#include <string_view>

#include <QApplication>

#include "Rows.h"
#include "qt/EditorWindow.h"

namespace {

using namespace vorda::bench;

struct Row {
    const char* name;
    // The highest ratio that still passes: 3 ms measured against 30 ms gives 0.1, which just holds
    // for drag.
    double limit;
    Ratio (*measure)();
};

// Memory comes first, while the heap has no room left over from another design.
constexpr Row kRows[] = {
    {"memory", 1.2, Memory},
    {"picture-memory", 1.5, PictureMemory},
    {"drag", 0.1, Drag},
    {"drag-growth", 1.5, DragGrowth},
    {"adjust", 0.2, Adjust},
    {"select", 0.5, Select},
    {"steps", 0.01, Steps},
    {"idle", 0.005, Idle},
    {"start", 1.6, Start},
    {"save", 0.6, Save},
    {"resample", 1.5, ResampleLargest},
    {"pick-frame", 10, PickFrame},
};

/// The row's line goes to standard output, and its two sides to standard error.
bool Report(const Row& row) {
    try {
        const Ratio sides = row.measure();
        const double ratio = sides.measured / sides.reference;
        std::fprintf(stderr, "# %.3f %s / %.3f %s\n", sides.measured, sides.unit, sides.reference,
                     sides.unit);
        std::printf("%-12s %7.4f %5g %s\n", row.name, ratio, row.limit,
                    ratio <= row.limit ? "ok" : "short");
        return ratio <= row.limit;
    } catch (const std::exception& fault) {
        std::printf("%-12s %7s %5g short (%s)\n", row.name, "-", row.limit, fault.what());
        return false;
    }
}

}  // namespace

int main(int argc, char** argv) {
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    const std::vector<std::string_view> wanted(argv + 1, argv + argc);
    for (const std::string_view name : wanted) {
        if (std::ranges::count(kRows, name, &Row::name) == 0) {
            std::fprintf(stderr, "No row is named %s.\n", std::string(name).c_str());
            return EXIT_FAILURE;
        }
    }
    // Has to be set before QApplication is made, which loads the platform plugin.
    qputenv("QT_QPA_PLATFORM", "xcb");
    // The file dialog of the picture row is a widget.
    const QApplication qt(argc, argv);
    // A Workbench takes its window with it when its row ends, and that must not quit the
    // application under the next rows.
    QApplication::setQuitOnLastWindowClosed(false);
    vorda::EditorWindow::ChooseBackend();

    bool allHold = true;
    for (const Row& row : kRows) {
        if (wanted.empty() || std::ranges::count(wanted, row.name) > 0) {
            // Report stands first, or && would skip the remaining rows after one failure.
            allHold = Report(row) && allHold;
        }
    }
    return allHold ? EXIT_SUCCESS : EXIT_FAILURE;
}
