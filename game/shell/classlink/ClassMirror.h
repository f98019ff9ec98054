#pragma once
// This computer's copy of the class folder (the mirror): when no change waits in the outbox, its
// player files are made the class folder's, file by file (only those whose ETag changed are read
// again). Only the player folders' own file names are taken from a listing; a class folder that
// is missing never empties the copy.

#include <QString>
#include <functional>

#include "classlink/ClassSender.h"

namespace lexova::classlink {

class ClassMirror {
  public:
    ClassMirror(DavClient& dav, ClassServer server, QString mirrorFolder);

    // Makes the copy's files the class folder's. False when a change was made here meanwhile
    // (`changedHere()` says so between two files; it is sent first, and the files are taken
    // after it). Throws a ServerError when the class folder cannot be read.
    bool takeClass(const std::function<bool()>& changedHere = [] { return false; });

  private:
    DavClient& dav_;
    ClassServer server_;
    QString folder_;
};

// The player folders of a mirror, made when missing; empty when they are there, else why not.
QString makeMirrorFolders(const QString& mirrorFolder);

}  // namespace lexova::classlink
