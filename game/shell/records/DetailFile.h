#pragma once
// A player's detail file on disk, beside the progress file: one line per game, appended and
// never rewritten. The line rules are records/GameDetail.h's.

#include <QString>

#include "records/GameDetail.h"
#include "runtime/Files.h"

namespace lexova::records {

struct DetailRead {
    DetailContents contents;
    bool exists = false;
    rt::FileError error;
};

// The games of the detail file at path; a missing file holds none and is no error.
DetailRead readDetails(const QString& path);

// Appends the game's line, then flushes to disk. The file is created when missing; a failed
// append cuts the file back to what it held.
rt::FileError appendDetail(const QString& path, const GameDetail& detail);

}  // namespace lexova::records
