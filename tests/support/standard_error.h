// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>

#include <functional>

namespace tonavik::test {

// What `call` printed on standard error, the libraries' own messages included.
QByteArray StderrOf(const std::function<void()>& call);

} // namespace tonavik::test
