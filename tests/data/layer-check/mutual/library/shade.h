#pragma once

#include "results/view_text.h"
