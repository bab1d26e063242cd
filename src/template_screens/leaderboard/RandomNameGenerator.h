#pragma once

#include <string>

#include "template/Prelude.h"

/// Plausible names of players, drawn from the app's one source of randomness.
namespace Kandrel::RandomNameGenerator {

/// `style`, from 1 to 7, picks the kind of name: a first name, one with digits, a nickname and so on. Any other
/// number is taken modulo 7.
std::string Generate(int style);

} // namespace Kandrel::RandomNameGenerator
