#pragma once
// Answers the program's modal windows as a user would and records what each showed. A hook runs
// while the outermost window is open, before it is answered: the world goes on meanwhile (the
// stage's timer keeps firing while a message box waits for the user).

#include <QString>
#include <functional>
#include <vector>

class QWidget;

namespace lexova::programtest {

struct SeenModal {
    QString title;
    QString text;  // a message box's text, or the report window's text
    bool critical = false;
};

class ModalAnswers {
  public:
    // Message boxes are answered with their default button (No for the delete question), other
    // modal windows are closed.
    ModalAnswers();
    ~ModalAnswers();
    ModalAnswers(const ModalAnswers&) = delete;
    ModalAnswers& operator=(const ModalAnswers&) = delete;

    std::vector<SeenModal> seen;
    std::function<void(QWidget* modal)> whileOpen;
    // How many modal windows were open at once at most.
    int deepest = 0;

  private:
    int open_ = 0;
};

}  // namespace lexova::programtest
