#pragma once

#include "controller/Entities.h"

/// The remembered login on disk: one line, "nick#password#social#remember". The password is sealed under a random key,
/// which lies in a file of its own that only the owner may read.
namespace LoginFile {

/// A login too long for the line is not remembered, and neither is the one before it.
void save(const RememberedLogin& login);
/// A password that does not open is empty.
RememberedLogin read();

}  // namespace LoginFile
