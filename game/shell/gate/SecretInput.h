#pragma once
// A secret read from the command line: typed at a terminal without being shown, the prompt on the
// terminal; or one line of standard input when that is not a terminal (a script's pipe or file).

#include <QByteArray>
#include <QString>
#include <cstdio>
#include <optional>

namespace lexova::gate {

class SecretInput {
  public:
    explicit SecretInput(FILE* in = stdin, FILE* prompts = stderr);

    bool fromTerminal() const { return terminal_; }

    // One line without its line end, the prompt shown first at a terminal; nullopt at the end of
    // the input. Of a longer line only the first keptBytes + 1 bytes are kept, enough to tell
    // that it is too long. What is typed is not shown, unless it is no secret (a user name).
    enum class Typed { Unseen, Shown };
    std::optional<QByteArray> read(const QString& prompt, int keptBytes,
                                   Typed typed = Typed::Unseen);

  private:
    FILE* in_;
    FILE* prompts_;
    bool terminal_;
};

}  // namespace lexova::gate
