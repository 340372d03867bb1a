#pragma once
// The templates "SETUP" and "ABOUT", each a table of its own.
#include "platform/resources.h"

namespace kronvel {

extern constinit const DialogTemplate SetupTemplate;
extern constinit const DialogTemplate AboutTemplate;

} // namespace kronvel
