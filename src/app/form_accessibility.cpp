// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/TForm1.h"

// Changes nothing: its body is empty, though the constructor calls it.
void TForm1::describeForAssistiveTechnology() {}
