#pragma once
// The teacher's sign-in to the class folder, asked for when the server wants a login: a user
// name and a password, kept in this computer's keyring when the teacher wishes (never in a
// settings file), else only until the program ends.

#include <QWidget>

#include "classlink/ClassLink.h"

namespace lexova {

// Shows the dialog over parent; on OK gives the login to the link and tries again at once.
void signInToClassFolder(QWidget* parent, classlink::ClassLink& link);

}  // namespace lexova
