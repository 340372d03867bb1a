#include "core/chime.h"
