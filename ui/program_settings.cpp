#include "ui/program_settings.h"

namespace kronvel {

Settings ProgramSettings{};

} // namespace kronvel
