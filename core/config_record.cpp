#include "core/config_record.h"
