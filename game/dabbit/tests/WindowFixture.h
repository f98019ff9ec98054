#pragma once
// A program folder of its own for each window test: the whole-program tests' program directory
// with pupils/names.txt holding one player, number 1, and the modal windows answered at once.

#include <gtest/gtest.h>

#include <QDialog>

#include "ProgramDirectory.h"
#include "runtime/Messages.h"

namespace lexova::dabbit::testing {

class ProgramFolder : public programtest::ProgramDirectory {
  public:
    ProgramFolder() {
        EXPECT_TRUE(writeRoster(programtest::kDabbitFiles, QStringLiteral("Sam"), 1));
        rt::setModalObserver([](QWidget* modal) {
            if (auto* dialog = qobject_cast<QDialog*>(modal)) dialog->done(0);
        });
    }
    ~ProgramFolder() { rt::setModalObserver({}); }
};

}  // namespace lexova::dabbit::testing
