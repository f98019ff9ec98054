#pragma once
// A program directory of its own for a test: a temporary folder (or one another process
// prepared) with both games' player folders, made the program directory. On request it gets a
// roster of one player, and the control library, pictures, sounds and help texts of a built
// program directory linked in, with the control registered in a private registry file so that
// the host finds exactly that build of it.

#include <QString>
#include <QTemporaryDir>
#include <initializer_list>

#include "GameFiles.h"

namespace lexova::programtest {

class ProgramDirectory {
  public:
    // In a temporary folder, or in `root` when given.
    explicit ProgramDirectory(const QString& root = {});
    ProgramDirectory(const ProgramDirectory&) = delete;
    ProgramDirectory& operator=(const ProgramDirectory&) = delete;

    const QString& root() const { return root_; }
    QString path(const QString& relative = {}) const { return root_ + relative; }

    // Writes the game's names file with one player, `name` with number `number`.
    bool writeRoster(const GameFiles& game, const QString& name, int number) const;

    // Links each of `names` (paths relative to a program directory) from `builtDir` unless the
    // link is there. Returns what is missing among the `required` ones (optional ones are left
    // out when missing); an empty text when everything is linked.
    QString linkBuilt(const QString& builtDir, std::initializer_list<const char*> required,
                      std::initializer_list<const char*> optional = {}) const;
    // Points the host at a registry file of this folder's own (XDG_DATA_HOME).
    void useOwnRegistry();
    // Registers the linked control in the registry the host reads; what went wrong, or empty.
    QString registerControl() const;

    // The three above: a private registry, the links, and the control registered in it.
    QString useBuiltProgram(const QString& builtDir, std::initializer_list<const char*> required,
                            std::initializer_list<const char*> optional = {});

  private:
    QTemporaryDir dir_;
    QString root_;
    QTemporaryDir registryHome_;
};

}  // namespace lexova::programtest
