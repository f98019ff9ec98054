// The class exports' rules are the player files' library's (report/ClassCsv.h), which the
// browser build writes its exports with too.
#include "report/ClassCsv.h"

#include "ClassData.h"
#include "ClassReader.h"

namespace lexova::classview {

using figures::csvPlayers;

QByteArray exportCsv(const ClassRoster& trekkan, const ClassRoster& dabbit) {
    return QByteArray::fromStdString(report::classCsv(csvPlayers(trekkan), csvPlayers(dabbit)));
}

QByteArray exportChoicesCsv(const ClassRoster& trekkan, const ClassRoster& dabbit) {
    return QByteArray::fromStdString(report::choicesCsv(csvPlayers(trekkan), csvPlayers(dabbit)));
}

}  // namespace lexova::classview
