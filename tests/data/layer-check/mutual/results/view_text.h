#pragma once

#include "library/shade.h"
