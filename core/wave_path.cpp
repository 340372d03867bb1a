#include "core/wave_path.h"
