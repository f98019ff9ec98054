// The roster in Frame4: Combo1 holds it, the names file keeps it.
#include <QComboBox>
#include <QLabel>

#include "frame/GameWindow.h"
#include "roster/Roster.h"
#include "runtime/Text.h"

namespace lexova {

void GameWindow::loadlist() {
    lastid = 0;
    if (isfile(namesfile)) {
        rt::FileError error;
        const auto lines = rt::readLines(namesfile, error);
        if (!lines) {
            reportFileFailure(error, namesfile, rt::FileAction::Read);
        } else {
            const std::vector<QString> entries = roster::parseNamesFile(*lines);
            for (size_t i = 0; i < entries.size(); ++i) {
                const double id = rt::Val(roster::numberPart(entries[i]));
                if (id > lastid) lastid = id;
                const int index = static_cast<int>(i);
                if (index < Combo1->count())
                    Combo1->setItemText(index, entries[i]);
                else
                    Combo1->addItem(entries[i]);
            }
        }
    } else {
        // A first start: one player "?" with number 1, so that the first games are recorded.
        Combo1->clear();
        Combo1->addItem(roster::placeholderEntry());
        Combo1->setCurrentIndex(0);
        lastid = 1;
        savelist();
    }
    plabel->setText(Combo1->currentText());
}

bool GameWindow::savelist() {
    std::vector<QString> entries;
    for (int i = 0; i < Combo1->count(); ++i) entries.push_back(Combo1->itemText(i));
    const rt::FileError error = rt::writeLines(namesfile, roster::namesFileLines(entries));
    if (error.failed()) reportFileFailure(error, namesfile, rt::FileAction::Save);
    return !error.failed();
}

void GameWindow::getplname() {
    const QString entry = Combo1->currentText();
    playername = roster::namePart(entry);
    playerid = roster::numberPart(entry);
}

void GameWindow::Combo1_Click() { plabel->setText(Combo1->currentText()); }

void GameWindow::Command1_Click() {
    if (editmode != 0) return;
    editmode = 1;
    Combo2->setEditText(QString());
    Combo2->show();
    Combo2->setFocus();
}

void GameWindow::Command3_Click() {
    if (editmode != 0) return;
    editmode = 3;
    const QString entry = Combo1->currentText();
    altername = roster::namePart(entry);
    alterid = roster::numberPart(entry);
    Combo2->setEditText(altername);
    Combo2->show();
    Combo2->setFocus();
}

void GameWindow::Combo2_KeyDown(int KeyCode, int /*Shift*/) {
    if (KeyCode != 13) return;
    const QString name = rt::Trim(Combo2->currentText());
    if (!name.isEmpty() && (editmode == 1 || editmode == 3)) {
        if (editmode == 1) {
            lastid += 1;
            const int index = Combo1->count();
            Combo1->addItem(roster::makeEntry(name, rt::Str(static_cast<long long>(lastid))));
            Combo1->setCurrentIndex(index);
        } else {
            Combo1->setItemText(Combo1->currentIndex(), roster::makeEntry(name, alterid));
        }
        // When the names file cannot be written the roster stays as edited in memory.
        if (savelist()) loadlist();
        plabel->setText(Combo1->currentText());
    }
    editmode = 0;
    Combo2->hide();
}

void GameWindow::Combo2_LostFocus() {
    Combo2->hide();
    editmode = 0;
}

void GameWindow::Command2_Click() {
    if (editmode != 0) return;
    if (!mess(QStringLiteral(
            "Are you sure you want to delete this player's name and progress report?")))
        return;
    editmode = 2;
    const int index = Combo1->currentIndex();
    const QString id = roster::numberPart(Combo1->currentText());
    if (Combo1->count() < 2) {
        Combo1->setItemText(0, roster::placeholderEntry());
        lastid = 1;
    } else {
        Combo1->removeItem(index);
        Combo1->setCurrentIndex(0);
    }
    const bool saved = savelist();
    if (saved) loadlist();
    plabel->setText(Combo1->currentText());
    // The history goes only once the roster without the player is safely on disk.
    if (saved && roster::isPlayerNumber(id) && isfile(pupilprefix + id)) {
        const rt::FileError error = rt::Kill(pupilprefix + id);
        if (error.failed()) reportFileFailure(error, pupilprefix + id, rt::FileAction::Delete);
    }
    Combo2->hide();
    editmode = 0;
}

}  // namespace lexova
