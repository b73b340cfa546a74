// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <thread>

// Reads the system's font configuration and font lists on a second thread. Started before the
// QApplication, it overlaps the connection to the display, and the window's first text finds
// the configuration ready instead of reading it then. Join it before the window is made.
namespace tonavik {

[[nodiscard]] std::jthread ReadFontConfigurationAhead();

} // namespace tonavik
