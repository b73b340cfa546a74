// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

namespace tonavik {

// The lesson texts, one entry per line as the memos show them (UTF-8).
const std::vector<std::string>& InstructionLines(); // under the strings
const std::vector<std::string>& IntroductionLines();
const std::vector<std::string>& Exercise1Lines();
const std::vector<std::string>& Exercise2Lines();

} // namespace tonavik
