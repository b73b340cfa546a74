// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace tonavik {

// The lesson texts in Danish (UTF-8), one line of the memo per line of the text. Each is also the
// source of its translations, looked up in the window's context "TForm1".
const char* InstructionText(); // under the strings
const char* IntroductionText();
const char* Exercise1Text();
const char* Exercise2Text();

} // namespace tonavik
