#include "game/state/notices.h"
