#include "core/status_pass.h"
