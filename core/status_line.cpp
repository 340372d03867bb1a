#include "core/status_line.h"
