#pragma once

#include <QDir>
#include <QString>

namespace vorda {

/// A picture is written under a hidden name of this form until it is whole. Where the file
/// system can keep a file with no name, it has none at all.
QString UnfinishedFileTemplate(const QDir& folder);

/// Marks the open unfinished file as being written, for as long as it stays open.
void HoldUnfinished(int fd);

/// Removes the unfinished files that a program ended mid-write left in the folder. One that
/// another program is writing, or that changed within the last minute, stays.
void RemoveLeftovers(const QDir& folder);

}  // namespace vorda
