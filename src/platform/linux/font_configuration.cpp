// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/linux/font_configuration.h"

#include <fontconfig/fontconfig.h>

std::jthread tonavik::ReadFontConfigurationAhead()
{
    // FcInit is safe on any thread and does nothing once the configuration is loaded, which is
    // all Qt's own call then finds.
    return std::jthread([] { FcInit(); });
}
