/*
 * Writes small routing tables into a temporary folder and checks whether RoutedNetwork, pointed at
 * that folder, calls the network reachable.
 */
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "qt/services/ReplaceFile.h"
#include "qt/services/RoutedNetwork.h"

namespace vorda {
namespace {

TEST(RoutedNetworkTest, OnlyAUsableDefaultRouteCounts) {
    const QByteArray heading = "Iface\tDestination\tGateway \tFlags\tRefCnt\tUse\tMetric\tMask\n";
    const QByteArray local = heading + "eth0\t0002A8C0\t00000000\t0001\t0\t0\t0\t00FFFFFF\t0\n";
    const auto version6 = [](const QByteArray& prefixLength, const QByteArray& flags) {
        const QByteArray any(32, '0');
        return QByteArrayList{any, prefixLength, any, "00", any, "400", "1", "0", flags, " eth0\n"}
            .join(' ');
    };
    // A zero destination alone is not enough. The fourth and sixth tables have one as well, but
    // with flags 0201 and 00200200 instead of 0003 and 00000003, and must give false.
    const std::tuple<const char*, QByteArray, bool> cases[] = {
        {"route", "", false},
        {"route", local, false},
        {"route", local + "eth0\t00000000\t0102A8C0\t0003\t0\t0\t0\t00000000\t0\n", true},
        {"route", local + "*\t00000000\t00000000\t0201\t0\t0\t0\t00000000\t0\n", false},
        {"ipv6_route", version6("00", "00000003"), true},
        {"ipv6_route", version6("40", "00000001") + version6("00", "00200200"), false},
    };
    for (const auto& [file, table, reachable] : cases) {
        // A new folder for each case holds just the one table, so a route in either file has to
        // count while the other file is absent.
        const QTemporaryDir folder;
        ASSERT_TRUE(ReplaceFile(folder.filePath(file), table));
        EXPECT_EQ(RoutedNetwork(folder.path()).IsReachable(), reachable) << table.toStdString();
    }
}

}  // namespace
}  // namespace vorda
