#include "core/interval.h"
